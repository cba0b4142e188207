#include "title_frame.h"

#include "frame_file.h"
#include "work_directory.h"

namespace trombal::bench {

using namespace std::chrono_literals;

Snapshot capture_title_frame(const std::string& directory, const std::string& frame_path) {
  e2e::Session session(session_options(directory));
  if (!session.wait_for_text(11, 29, "P R E S S", 20s)) return {};
  session.settle(300ms);
  Snapshot frame = take_snapshot(session);
  frame.resize(frame_rows * frame_columns);
  save_frame(frame_path, frame);
  return frame;
}

}  // namespace trombal::bench
