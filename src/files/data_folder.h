#pragma once
// Where an installed program keeps its read-only data (sons.dat,
// montreur.000): a folder at a fixed place relative to the executable's own
// folder, set when the build is configured, so that the installed tree can
// move as a whole.

#include <filesystem>
#include <string>

namespace trombal {

// The install layout: the executable's folder relative to the install
// prefix ("bin", "games") and the data folder relative to that folder
// ("../share/trombal").
struct InstallLayout {
  std::filesystem::path bindir;
  std::filesystem::path data_from_bindir;
};

// The layout this build installs with.
InstallLayout configured_install_layout();

// The data folder of the program at `executable` (an absolute path), or an
// empty path when it does not run from an installed tree. A program is
// installed only when its folder ends with the layout's bindir and holds no
// CMakeCache.txt: a program in a build tree never looks outside the current
// folder, even when its build folder happens to be named "bin".
std::filesystem::path installed_data_folder(const std::filesystem::path& executable,
                                            const InstallLayout& layout);

// installed_data_folder() of the running program, found through
// /proc/self/exe; empty when that cannot be read.
std::filesystem::path own_installed_data_folder();

}  // namespace trombal
