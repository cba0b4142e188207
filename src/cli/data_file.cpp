#include "cli/data_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "cli/failure.h"
#include "files/data_folder.h"
#include "files/file_names.h"
#include "runtime/error_messages.h"
#include "runtime/run_time_error.h"

namespace trombal::cli {

std::string unreadable_message(const DataFileKind& kind, std::string_view shown, int err) {
  return "impossible de lire " + std::string(kind.article) + std::string(kind.noun) + " " +
         in_quotes(shown) + " : " + std::strerror(err);
}

int open_data_file(const std::string& given, const DataFileKind& kind, std::string& shown,
                   bool regular_only) {
  // Without waiting for a writer: a FIFO is refused, or read as usual once
  // open, but the open itself never hangs.
  const int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK;
  const auto unreadable = [&](std::string_view name, int err) {
    return CommandFailure{1, unreadable_message(kind, name, err)};
  };
  int fd;
  if (!given.empty()) {
    shown = given;
    fd = open(given.c_str(), flags);
    if (fd < 0) throw unreadable(shown, errno);
  } else {
    std::string local;
    try {
      local = host_path(parse_name(kind.name));
    } catch (const RunTimeError& error) {
      throw CommandFailure{1, "impossible de lire " + std::string(kind.name) + " : " +
                                  std::string(error_message(error.number))};
    }
    shown = local;
    fd = open(local.c_str(), flags);
    if (fd < 0 && errno == ENOENT) {
      const std::filesystem::path installed_data = own_installed_data_folder();
      if (!installed_data.empty()) {
        const std::string installed = (installed_data / kind.name).string();
        fd = open(installed.c_str(), flags);
        if (fd < 0 && errno != ENOENT) throw unreadable(installed, errno);
        if (fd >= 0) shown = installed;
      }
      if (fd < 0)
        throw CommandFailure{1, std::string(kind.noun) + " " + std::string(kind.name) +
                                    " introuvable dans le dossier courant" +
                                    (installed_data.empty() ? "" : " ni dans " + installed_data.string())};
    }
    if (fd < 0) throw unreadable(shown, errno);
  }
  struct stat info;
  if (fstat(fd, &info) != 0) {
    const int err = errno;
    close(fd);
    throw unreadable(shown, err);
  }
  if (S_ISDIR(info.st_mode)) {
    close(fd);
    throw unreadable(shown, EISDIR);
  }
  if (regular_only && !S_ISREG(info.st_mode)) {
    close(fd);
    throw CommandFailure{1, "impossible de lire " + std::string(kind.article) + std::string(kind.noun) +
                                " " + in_quotes(shown) + " : ce n'est pas un fichier ordinaire"};
  }
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

}  // namespace trombal::cli
