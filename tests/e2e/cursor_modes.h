#pragma once
// Whether the cursor is shown, and its shape, followed in the program's
// output as xterm follows them. libvterm restores both on DECRC and on
// leaving the alternate screen, which xterm does not, so the harness reads
// them from the byte stream itself.

#include <string>
#include <string_view>

namespace trombal::e2e {

class CursorModes {
 public:
  enum class Shape { Block, Underline, Bar };

  // Takes the next bytes of output; a sequence may be split across calls.
  void feed(std::string_view bytes);

  bool visible() const { return visible_; }
  Shape shape() const { return shape_; }

 private:
  void finish(char final_byte);

  enum class State { Text, Escape, Csi } state_ = State::Text;
  std::string parameters_;  // parameter and intermediate bytes of the CSI sequence being read
  bool visible_ = true;
  Shape shape_ = Shape::Block;
};

}  // namespace trombal::e2e
