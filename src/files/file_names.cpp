// Name normalisation: device names, the drive, the working directory, and the
// character, dot and 8.3 rules applied to each typed component.

#include "files/file_names.h"

#include <unistd.h>

#include <array>
#include <cstdlib>
#include <memory>

#include "runtime/run_time_error.h"

namespace trombal {
namespace {

using error_number::bad_file_name;
using error_number::device_unavailable;
constexpr std::size_t longest_name = 129;

constexpr std::array<std::string_view, 9> device_names = {
    "KYBD", "SCRN", "CONS", "COM1", "COM2", "LPT1", "LPT2", "LPT3", "PIPE"};

char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

std::string upper(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = upper(c);
  return result;
}

bool is_separator(char c) { return c == '\\' || c == '/'; }

bool is_refused_character(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte < 0x20 || c == '"' || std::string_view("+,:;<=>[]|").find(c) != std::string_view::npos;
}

bool is_device(std::string_view name) {
  if (name.size() < 5 || name[4] != ':') return false;
  const std::string head = upper(name.substr(0, 4));
  for (std::string_view device : device_names)
    if (head == device) return true;
  return false;
}

// The working directory split into host components; false when it cannot be
// read (removed, or outside this file system's root).
bool working_directory(std::vector<NameComponent>& into) {
  std::unique_ptr<char, decltype(&std::free)> cwd(getcwd(nullptr, 0), &std::free);
  if (!cwd || cwd.get()[0] != '/') return false;
  std::string_view rest(cwd.get());
  while (!rest.empty()) {
    const std::size_t slash = rest.find('/');
    const std::string_view part = rest.substr(0, slash);
    if (!part.empty()) into.push_back({upper(part), std::string(part), true, false});
    if (slash == std::string_view::npos) break;
    rest.remove_prefix(slash + 1);
  }
  return true;
}

// Applies the 8.3 rule to one component that is neither "." nor "..": a base
// name of more than eight characters gets a dot before its ninth, an
// extension keeps three characters, and a second dot is refused.
std::string eight_dot_three(std::string_view typed, std::source_location caller) {
  std::string result;
  bool has_dot = false;
  std::size_t base = 0;
  std::size_t extension = 0;
  for (char c : typed) {
    if (c == '.') {
      if (has_dot) raise_error(bad_file_name, caller);
      has_dot = true;
      result += c;
    } else if (!has_dot && base == 8) {
      has_dot = true;  // the inserted dot; a typed one after it is a second dot
      result += '.';
      result += c;
      extension = 1;
    } else if (has_dot) {
      if (extension < 3) result += c;
      ++extension;
    } else {
      result += c;
      ++base;
    }
  }
  // "NAME." has no extension: the lone dot is not kept.
  if (!result.empty() && result.back() == '.') result.pop_back();
  return result;
}

void add_component(std::vector<NameComponent>& components, std::string_view typed,
                   std::source_location caller) {
  if (typed.find_first_not_of('.') == std::string_view::npos) {
    if (typed.size() == 1) return;
    if (typed.size() == 2) {
      if (components.empty()) raise_error(bad_file_name, caller);  // above the root
      components.pop_back();
      return;
    }
    raise_error(bad_file_name, caller);  // three or more dots
  }
  if (typed.front() == '.') raise_error(bad_file_name, caller);
  const std::string kept = eight_dot_three(typed, caller);
  // Looked at as typed: an extension cut short may drop the wildcard.
  const bool wildcard = typed.find_first_of("*?") != std::string_view::npos;
  components.push_back({upper(kept), kept, false, wildcard});
}

}  // namespace

ParsedName parse_name(std::string_view name, std::source_location caller) {
  if (name.empty()) raise_error(error_number::bad_name_or_number, caller);
  // No device of the PC exists here: PIPE is refused as always, and the
  // others are unavailable too rather than silently opening nothing.
  if (is_device(name)) raise_error(device_unavailable, caller);

  std::string_view rest = name;
  if (name.size() >= 2 && name[1] == ':') {
    if (upper(name[0]) != 'C') raise_error(device_unavailable, caller);
    rest.remove_prefix(2);
  }

  std::vector<NameComponent> components;
  if (rest.empty() || !is_separator(rest.front())) {
    if (!working_directory(components)) raise_error(device_unavailable, caller);
  }

  for (char c : rest)
    if (is_refused_character(c)) raise_error(bad_file_name, caller);
  // A name ending in a separator, or nothing after the drive, names no file.
  if (rest.empty() || is_separator(rest.back())) raise_error(bad_file_name, caller);

  while (!rest.empty()) {
    std::size_t end = 0;
    while (end < rest.size() && !is_separator(rest[end])) ++end;
    const std::string_view typed = rest.substr(0, end);
    if (!typed.empty()) add_component(components, typed, caller);
    rest.remove_prefix(end < rest.size() ? end + 1 : end);
  }
  // The wildcard rule looks at the last component after ".." is resolved, so
  // that "A?\B\.." cannot name a file "A?".
  if (!components.empty() && components.back().wildcard) raise_error(bad_file_name, caller);

  ParsedName parsed{"C:", std::move(components)};
  // The length limit counts "C:\" and the typed part only: the working
  // directory counts as if it were the root, so that a deep working
  // directory does not make every relative name too long.
  std::size_t counted = 3;
  bool first_typed = true;
  for (const NameComponent& component : parsed.components) {
    parsed.normalised += '\\';
    parsed.normalised += component.upper;
    if (!component.host_exact) {
      counted += component.upper.size() + (first_typed ? 0 : 1);
      first_typed = false;
    }
  }
  if (parsed.components.empty()) parsed.normalised += '\\';
  if (counted > longest_name) raise_error(bad_file_name, caller);
  return parsed;
}

std::string normalise_name(std::string_view name, std::source_location caller) {
  return parse_name(name, caller).normalised;
}

}  // namespace trombal
