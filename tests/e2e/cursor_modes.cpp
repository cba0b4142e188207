#include "cursor_modes.h"

#include <cstdlib>
#include <sstream>

namespace trombal::e2e {

void CursorModes::feed(std::string_view bytes) {
  for (const char byte : bytes) {
    switch (state_) {
      case State::Text:
        if (byte == '\x1b') state_ = State::Escape;
        break;
      case State::Escape:
        if (byte == '[') {
          state_ = State::Csi;
          parameters_.clear();
        } else {
          state_ = byte == '\x1b' ? State::Escape : State::Text;
        }
        break;
      case State::Csi:
        if (byte >= 0x40 && byte <= 0x7E) {
          finish(byte);
          state_ = State::Text;
        } else if (byte >= 0x20 && byte <= 0x3F) {
          parameters_ += byte;
        } else {
          state_ = byte == '\x1b' ? State::Escape : State::Text;  // a broken sequence
        }
        break;
    }
  }
}

void CursorModes::finish(char final_byte) {
  // DECTCEM (private mode 25), set with h and reset with l, perhaps among
  // other modes: CSI ? 12 ; 25 h.
  if ((final_byte == 'h' || final_byte == 'l') && parameters_.starts_with("?")) {
    std::istringstream modes(parameters_.substr(1));
    std::string mode;
    while (std::getline(modes, mode, ';')) {
      if (mode == "25") visible_ = final_byte == 'h';
    }
  }
  // DECSCUSR: CSI Ps SP q; 0-2 block, 3-4 underline, 5-6 bar.
  if (final_byte == 'q' && parameters_.ends_with(" ")) {
    const std::string number = parameters_.substr(0, parameters_.size() - 1);
    const int style = number.empty() ? 0 : std::atoi(number.c_str());
    shape_ = style <= 2 ? Shape::Block : style <= 4 ? Shape::Underline : Shape::Bar;
  }
}

}  // namespace trombal::e2e
