#include "support/temp_directory.h"

#include <stdlib.h>

#include <stdexcept>

#include "support/file_bytes.h"

namespace trombal::testing {

TempDirectory::TempDirectory() : previous_(std::filesystem::current_path()) {
  std::string pattern = (std::filesystem::temp_directory_path() / "trombal-test-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
  std::filesystem::current_path(path_);
}

TempDirectory::~TempDirectory() {
  std::error_code ignored;
  std::filesystem::current_path(previous_, ignored);
  std::filesystem::remove_all(path_, ignored);
}

void TempDirectory::write(std::string_view name, std::string_view bytes) const { write_bytes(path_ / name, bytes); }

std::string TempDirectory::read(std::string_view name) const { return read_bytes(path_ / name); }

}  // namespace trombal::testing
