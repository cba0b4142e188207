#pragma once
// A fresh temporary directory that a test works in: the process's working
// directory while the object lives, removed with everything in it afterwards.

#include <filesystem>
#include <string>
#include <string_view>

namespace trombal::testing {

class TempDirectory {
 public:
  TempDirectory();
  ~TempDirectory();
  TempDirectory(const TempDirectory&) = delete;
  TempDirectory& operator=(const TempDirectory&) = delete;

  const std::filesystem::path& path() const { return path_; }
  void write(std::string_view name, std::string_view bytes) const;
  std::string read(std::string_view name) const;

 private:
  std::filesystem::path path_;
  std::filesystem::path previous_;
};

}  // namespace trombal::testing
