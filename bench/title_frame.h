#pragma once
// The title frame's 16 rows as the program draws them, read from one run.

#include <string>

#include "screen_snapshot.h"

namespace trombal::bench {

// Runs the program in `directory` until the title frame stands, and saves its
// 16 rows to `frame_path` for minimal_curses. Empty when the title never came.
Snapshot capture_title_frame(const std::string& directory, const std::string& frame_path);

}  // namespace trombal::bench
