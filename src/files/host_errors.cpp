// errno to error number.

#include "files/host_errors.h"

#include <cerrno>

#include "runtime/run_time_error.h"

namespace trombal {
namespace {

// Another process's lock or use of the file.
bool is_sharing_conflict(int err) { return err == EAGAIN || err == EWOULDBLOCK || err == ETXTBSY || err == EBUSY; }

bool is_access_denial(int err) { return err == EACCES || err == EPERM || err == EROFS || err == EISDIR; }

}  // namespace

int open_error(int err, bool for_output, bool directory_missing) {
  using namespace error_number;
  if (err == ENOTDIR || (err == ENOENT && directory_missing)) return path_not_found;
  if (is_sharing_conflict(err)) return permission_denied;
  if (is_access_denial(err)) return access_error;
  // A missing file, the limit on open files and everything else.
  return for_output ? too_many_files : not_found;
}

int create_error(int err) {
  using namespace error_number;
  if (err == ENOSPC || err == EDQUOT) return too_many_files;  // the directory is full
  if (err == ENOTDIR) return path_not_found;
  if (is_sharing_conflict(err)) return permission_denied;
  if (is_access_denial(err)) return access_error;
  if (err == ENOENT) return not_found;
  return too_many_files;
}

int transfer_error(int err) {
  using namespace error_number;
  if (err == ENOSPC || err == EDQUOT || err == EFBIG) return disk_full;
  return is_sharing_conflict(err) ? permission_denied : access_error;
}

}  // namespace trombal
