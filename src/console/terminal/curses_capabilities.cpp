#include "console/terminal/curses_capabilities.h"

#include <curses.h>
#include <term.h>
#undef columns
#undef lines


#include <cstdlib>
#include <cstring>
#include <string_view>

namespace trombal::curses_capabilities {

namespace {

// tputs hands each byte to a callback that takes nothing but the byte; the
// bytes of the one call under way are gathered here.
thread_local std::string* gathered = nullptr;

int gather_byte(int byte) {
  gathered->push_back(static_cast<char>(byte));
  return byte;
}

}  // namespace

std::string padded(const std::string& capability) {
  if (capability.empty()) return {};
  std::string bytes;
  gathered = &bytes;
  tputs(capability.c_str(), 1, gather_byte);
  gathered = nullptr;
  return bytes;
}

std::string sendable_capability(const char* name) { return padded(string_capability(name)); }

std::string string_capability(const char* name) {
  const char* value = tigetstr(name);
  // tigetstr gives (char*)-1 for a name that is no string capability.
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return {};
  return value;
}

bool load_terminfo(int fd) {
  int error = 0;
  return setupterm(nullptr, fd, &error) == OK;
}

bool can_address_cursor(int fd) {
  int error = 0;
  if (setupterm(nullptr, fd, &error) != OK) return false;
  const bool addressable = !string_capability("cup").empty();
  del_curterm(cur_term);
  return addressable;
}

KeyTable terminal_key_table() {
  KeyTable table;
  for (const TerminfoKey& key : terminfo_keys()) {
    const std::string sequence = string_capability(key.capability.c_str());
    if (!sequence.empty()) table.add(sequence, key.key, key.modifiers);
  }
  return table;
}

std::string keep_normal_screen_buffer() {
  // The terminfo variables of <term.h> are a copy that curses itself no
  // longer reads; the strings tigetstr points at are the ones it sends.
  // Emptied in place, they send nothing.
  std::string leave;
  for (const char* name : {"smcup", "rmcup"}) {
    char* value = tigetstr(name);
    if (value == nullptr || value == reinterpret_cast<char*>(-1)) continue;
    if (std::string_view(name) == "rmcup") leave = padded(value);
    value[0] = '\0';
  }
  return leave;
}

std::string place_cursor_sequence(int row, int column) {
  const std::string cup = string_capability("cup");
  if (cup.empty()) return {};
  const char* sequence = tiparm(cup.c_str(), row - 1, column - 1);
  return sequence ? padded(sequence) : "";
}

namespace {
// Terminals known to take DECSCUSR though their terminfo entry lacks Ss.
bool takes_decscusr() {
  // XT: ncurses' flag for terminals that follow xterm's extensions.
  if (tigetflag("XT") > 0) return true;
  const char* term = std::getenv("TERM");
  if (term == nullptr) return false;
  const std::string_view name = term;
  for (std::string_view family : {"xterm", "tmux", "screen", "rxvt-unicode", "alacritty", "foot",
                                  "kitty", "st-", "vte", "gnome", "konsole", "wezterm"})
    if (name.starts_with(family)) return true;
  return false;
}
}  // namespace

std::string cursor_style(int n) {
  const std::string ss = string_capability("Ss");
  if (!ss.empty()) {
    const char* sequence = tiparm(ss.c_str(), n);
    return sequence ? padded(sequence) : "";
  }
  // DECSCUSR - CSI Ps SP q, a VT520 control that xterm and its kin took up.
  if (takes_decscusr()) return "\033[" + std::to_string(n) + " q";
  return {};
}

}  // namespace trombal::curses_capabilities

namespace trombal::curses_capabilities {

namespace {
// Whether curses, in a UTF-8 locale, swaps the line-drawing set for UTF-8
// (as ncurses decides it: the variable first, then U8, then the console).
bool curses_sends_line_drawing_as_utf8() {
  if (!locale_is_utf8()) return false;
  if (const char* variable = std::getenv("NCURSES_NO_UTF8_ACS")) return std::atoi(variable) != 0;
  if (const int u8 = tigetnum("U8"); u8 >= 0) return u8 != 0;
  const char* term = std::getenv("TERM");
  return term != nullptr && std::strstr(term, "linux") != nullptr;
}
}  // namespace

LineDrawing line_drawing() {
  LineDrawing drawing;
  drawing.reverse_video = !string_capability("rev").empty();
  if (curses_sends_line_drawing_as_utf8()) return drawing;
  // acsc pairs each VT100 letter with the terminal's own character for it;
  // curses fills the letters it lacks with stand-ins of its own (UTF-8 ones
  // in a UTF-8 locale), which are not the terminal's.
  const std::string pairs = string_capability("acsc");
  for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) drawing.letters += pairs[i];
  return drawing;
}

}  // namespace trombal::curses_capabilities
