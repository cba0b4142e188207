// Finding a normalised name on a file system whose names are case-sensitive,
// spelt in the host's encoding.

#include <dirent.h>
#include <sys/stat.h>

#include <memory>

#include "files/file_names.h"
#include "files/host_name_encoding.h"

namespace trombal {
namespace {

char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

struct CloseDirectory {
  void operator()(DIR* dir) const { closedir(dir); }
};

bool same_ignoring_case(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (upper(a[i]) != upper(b[i])) return false;
  return true;
}

// The entry of directory `dir` that `typed`, spelt as on the host, names:
// the typed name itself when it exists, else the first (in byte order) that
// differs only in letter case, else the typed name. An unreadable directory keeps the typed name,
// and opening then tells what is wrong.
std::string find_entry(const std::string& dir, const std::string& typed) {
  struct stat info;
  if (lstat((dir + "/" + typed).c_str(), &info) == 0) return typed;
  std::unique_ptr<DIR, CloseDirectory> stream(opendir(dir.empty() ? "/" : dir.c_str()));
  if (!stream) return typed;
  std::string best;
  while (const dirent* entry = readdir(stream.get())) {
    const std::string_view candidate(entry->d_name);
    if (same_ignoring_case(candidate, typed) && (best.empty() || candidate < best))
      best = candidate;
  }
  return best.empty() ? typed : best;
}

}  // namespace

std::string host_path(const ParsedName& name) {
  std::string path;
  for (const NameComponent& component : name.components)
    path += "/" + (component.host_exact ? component.typed : find_entry(path, host_spelling(component.typed)));
  return path.empty() ? "/" : path;
}

}  // namespace trombal
