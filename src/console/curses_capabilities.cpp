#include "console/curses_capabilities.h"

#include <curses.h>
#include <term.h>

#include <cstdlib>
#include <string_view>

namespace trombal::curses_capabilities {

std::string string_capability(const char* name) {
  const char* value = tigetstr(name);
  // tigetstr gives (char*)-1 for a name that is no string capability.
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return {};
  return value;
}

void keep_normal_screen_buffer() {
  // newterm has already sent smcup; rmcup undoes it, and with both gone
  // neither endwin nor a later refresh switches buffers again.
  const std::string leave = exit_ca_mode ? exit_ca_mode : "";
  const bool entered = enter_ca_mode != nullptr;
  enter_ca_mode = nullptr;
  exit_ca_mode = nullptr;
  if (entered && !leave.empty()) putp(leave.c_str());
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
    return sequence ? sequence : "";
  }
  // DECSCUSR - CSI Ps SP q, a VT520 control that xterm and its kin took up.
  if (takes_decscusr()) return "\033[" + std::to_string(n) + " q";
  return {};
}

}  // namespace trombal::curses_capabilities
