#include "console/line/line_editor.h"

#include <algorithm>

#include "runtime/way_out.h"

namespace trombal {

namespace {

constexpr int tab_width = 8;
constexpr std::string_view break_text = "*Break*";

// A word is a run of 0-9, A-Z and a-z.
bool is_word_byte(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

}  // namespace

LineEditor::LineEditor(Console& console)
    : console_(console), screen_(console.screen()), layout_(console.screen()) {}

std::string LineEditor::edit_line() {
  for (;;) {
    const KeyEvent event = next_key();
    const EditAction action = edit_action(event);
    if (action == EditAction::Type) {
      // Typed-ahead characters are gathered and go in as one group.
      pending_ += static_cast<char>(event.byte);
      if (pending_.size() == max_pending || !console_.key_waiting()) put_pending();
      continue;
    }
    put_pending();
    if (act(action)) return text_;
  }
}

// A key already typed is taken without presenting the screen; only a real
// wait presents it, with the cursor shown in the shape of the mode.
KeyEvent LineEditor::next_key() {
  if (console_.key_waiting()) return console_.take_key_event();
  screen_.show_cursor(insert_mode_ ? CursorShape::LowerHalfBlock : CursorShape::Underline);
  const KeyEvent event = console_.next_key_event();
  screen_.hide_cursor();
  return event;
}

bool LineEditor::act(EditAction action) {
  switch (action) {
    case EditAction::Type:  // handled by edit_line
    case EditAction::Nothing:
      break;
    case EditAction::Enter:
      insert_mode_ = false;
      return true;
    case EditAction::Backspace:
      if (text_.empty()) break;
      if (position_ == 0) {
        erase(0);  // at the start it takes the byte under the cursor
      } else {
        --position_;
        erase(position_);
      }
      break;
    case EditAction::Delete:
      if (position_ < text_.size()) erase(position_);
      break;
    case EditAction::Left:
      insert_mode_ = false;
      if (position_ > 0) move_to(position_ - 1);
      break;
    case EditAction::Right:
      insert_mode_ = false;
      if (position_ < text_.size()) {
        move_to(position_ + 1);
      } else {
        put_group(" ");
      }
      break;
    case EditAction::Home:
      insert_mode_ = false;
      move_to(0);
      break;
    case EditAction::End:
      insert_mode_ = false;
      move_to(text_.size());
      break;
    case EditAction::WordLeft: {
      insert_mode_ = false;
      std::size_t p = position_;
      while (p > 0 && !is_word_byte(text_[p - 1])) --p;
      while (p > 0 && is_word_byte(text_[p - 1])) --p;
      move_to(p);
      break;
    }
    case EditAction::WordRight: {
      insert_mode_ = false;
      std::size_t p = position_;
      while (p < text_.size() && is_word_byte(text_[p])) ++p;
      while (p < text_.size() && !is_word_byte(text_[p])) ++p;
      move_to(p);
      break;
    }
    case EditAction::DeleteToEnd: {
      insert_mode_ = false;
      const std::size_t old_length = text_.size();
      text_.resize(position_);
      redraw(position_, old_length);
      break;
    }
    case EditAction::Clear: {
      insert_mode_ = false;
      const std::size_t old_length = text_.size();
      text_.clear();
      position_ = 0;
      redraw(0, old_length);
      break;
    }
    case EditAction::ToggleInsert:
      insert_mode_ = !insert_mode_;
      break;
    case EditAction::Tab:
      put_group(std::string(tab_width - position_ % tab_width, ' '));
      break;
    case EditAction::ToggleKeyRow:
      screen_.toggle_key_row();
      break;
    case EditAction::EndInsert:
      insert_mode_ = false;
      break;
    case EditAction::Break:
      break_line();
    case EditAction::Beep:
      screen_.ring_bell();
      break;
  }
  return false;
}

void LineEditor::put_pending() {
  if (pending_.empty()) return;
  put_group(pending_);
  pending_.clear();
}

// Insert mode pushes the rest of the line right; overwrite mode replaces from
// the cursor on and extends the line past its end. A group that would make
// the line longer than 255 bytes is refused whole, with one beep.
void LineEditor::put_group(std::string_view bytes) {
  const std::size_t new_length =
      insert_mode_ ? text_.size() + bytes.size() : std::max(text_.size(), position_ + bytes.size());
  if (new_length > max_length) {
    screen_.ring_bell();
    return;
  }
  const std::size_t old_length = text_.size();
  const std::size_t first = position_;
  if (insert_mode_) {
    text_.insert(position_, bytes);
  } else {
    text_.replace(position_, bytes.size(), bytes);
  }
  position_ += bytes.size();
  redraw(first, old_length);
}

void LineEditor::erase(std::size_t index) {
  const std::size_t old_length = text_.size();
  text_.erase(index, 1);
  redraw(index, old_length);
}

// Redraws from the first changed byte to the end, blanks the cells a shorter
// line no longer covers, and puts the cursor back on `position`.
void LineEditor::redraw(std::size_t first, std::size_t old_length) {
  for (std::size_t i = first; i < text_.size(); ++i) {
    layout_.put(static_cast<int>(i), static_cast<std::uint8_t>(text_[i]));
  }
  for (std::size_t i = std::max(first, text_.size()); i < old_length; ++i) layout_.put(static_cast<int>(i), ' ');
  place_cursor();
}

void LineEditor::place_cursor() {
  const std::uint8_t under = position_ < text_.size() ? static_cast<std::uint8_t>(text_[position_]) : ' ';
  layout_.place_cursor(static_cast<int>(position_), under);
}

void LineEditor::move_to(std::size_t position) {
  position_ = position;
  place_cursor();
}

// Ctrl+C or Ctrl+Break: "*Break*" right after the text, in the attributes its
// cells already hold, shown before the program ends as after a report.
void LineEditor::break_line() {
  position_ = text_.size();
  layout_.move_cursor_to(static_cast<int>(position_));
  console_.terminal().discard_typed_keys();
  for (char c : break_text) {
    if (screen_.cursor_column() > TextScreen::columns) screen_.line_end();
    const int row = screen_.cursor_row();
    const int column = screen_.cursor_column();
    screen_.put_screen_byte(TextScreen::character_offset(row, column), static_cast<std::uint8_t>(c));
    screen_.set_cursor(row, column + 1);
  }
  console_.present();
  throw Break{};
}

}  // namespace trombal
