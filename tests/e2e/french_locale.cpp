#include "french_locale.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace trombal::e2e {
namespace {

namespace fs = std::filesystem;

// The folder, removed again at the process's end.
struct LocaleFolder {
  fs::path path;
  bool made = false;
  LocaleFolder() {
    std::string pattern = (fs::temp_directory_path() / "trombal-locale-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return;
    path = pattern;
    const std::string target = (path / "fr_FR.UTF-8").string();
    const pid_t child = fork();
    if (child == 0) {
      execlp("localedef", "localedef", "--quiet", "-i", "fr_FR", "-f", "UTF-8", target.c_str(),
             static_cast<char*>(nullptr));
      _exit(127);
    }
    int status = 0;
    made = child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0 && fs::exists(target);
  }
  ~LocaleFolder() {
    std::error_code ignored;
    if (!path.empty()) fs::remove_all(path, ignored);
  }
};

}  // namespace

std::optional<FrenchLocale> french_locale() {
  static const LocaleFolder folder;
  if (!folder.made) return std::nullopt;
  return FrenchLocale{"fr_FR.UTF-8", "LOCPATH=" + folder.path.string()};
}

}  // namespace trombal::e2e
