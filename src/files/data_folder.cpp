// Telling an installed program from one in its build tree.

#include "files/data_folder.h"

#include <system_error>

namespace trombal {
namespace {

// Whether the path's last components are those of `tail`.
bool ends_with(const std::filesystem::path& path, const std::filesystem::path& tail) {
  auto p = path.end();
  auto t = tail.end();
  while (t != tail.begin()) {
    if (p == path.begin()) return false;
    --p;
    --t;
    if (*p != *t) return false;
  }
  return true;
}

}  // namespace

InstallLayout configured_install_layout() {
  return {TROMBAL_INSTALL_BINDIR, TROMBAL_DATA_FROM_BINDIR};
}

std::filesystem::path installed_data_folder(const std::filesystem::path& executable,
                                            const InstallLayout& layout) {
  const std::filesystem::path folder = executable.parent_path().lexically_normal();
  const std::filesystem::path bindir = layout.bindir.lexically_normal();
  // lexically_normal keeps a trailing separator as an empty last component.
  const std::filesystem::path wanted = bindir.has_filename() ? bindir : bindir.parent_path();
  if (!executable.is_absolute() || wanted.empty() || !ends_with(folder, wanted)) return {};
  std::error_code error;
  if (std::filesystem::exists(folder / "CMakeCache.txt", error) || error) return {};
  return (folder / layout.data_from_bindir).lexically_normal();
}

std::filesystem::path own_installed_data_folder() {
  std::error_code error;
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {};
  return installed_data_folder(executable, configured_install_layout());
}

}  // namespace trombal
