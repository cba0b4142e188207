#include "work_directory.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace trombal::bench {

WorkDirectory::WorkDirectory() {
  std::string pattern = (std::filesystem::temp_directory_path() / "trombal-bench-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "mkdtemp");
  path_ = pattern;
  const std::filesystem::path data = std::filesystem::path(TROMBAL_SOURCE_DIR) / "data";
  for (const char* name : {"sons.dat", "montreur.000"})
    std::filesystem::copy_file(data / name, std::filesystem::path(path_) / name);
}

WorkDirectory::~WorkDirectory() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

e2e::SessionOptions session_options(const std::string& directory, std::vector<std::string> command) {
  e2e::SessionOptions options;
  options.working_directory = directory;
  options.command = std::move(command);
  return options;
}

}  // namespace trombal::bench
