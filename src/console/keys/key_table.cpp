#include "console/keys/key_table.h"

#include <vector>

namespace trombal {

namespace {

// The xterm modifier parameter m stands for the flags m - 1 (2 Shift, 3 Alt,
// 5 Ctrl, ...); 2 to 8 cover every mix of the three.
constexpr int first_modifier_parameter = 2;
constexpr int last_modifier_parameter = 8;

// Keys sent as a final letter: CSI X in normal cursor mode, SS3 X in
// application mode, and CSI 1;m X when modified (xterm's PC-style keys).
struct LetterKey {
  char final;
  Key key;
  bool csi_plain;  // also sent as CSI X without modifiers
};
constexpr LetterKey letter_keys[] = {
    {'A', Key::Up, true},    {'B', Key::Down, true}, {'C', Key::Right, true},
    {'D', Key::Left, true},  {'H', Key::Home, true}, {'F', Key::End, true},
    {'P', Key::F1, false},   {'Q', Key::F2, false},  {'R', Key::F3, false},
    {'S', Key::F4, false},
};

// Keys sent as CSI n ~ (VT220 editing and function keys), CSI n;m ~ when
// modified in xterm, and CSI n ^ / n $ / n @ (Ctrl, Shift, both) in rxvt.
struct NumberKey {
  int number;
  Key key;
};
constexpr NumberKey number_keys[] = {
    {1, Key::Home},   {2, Key::Insert},  {3, Key::Delete}, {4, Key::End},
    {5, Key::PageUp}, {6, Key::PageDown}, {7, Key::Home},  {8, Key::End},
    {11, Key::F1},    {12, Key::F2},      {13, Key::F3},   {14, Key::F4},
    {15, Key::F5},    {17, Key::F6},      {18, Key::F7},   {19, Key::F8},
    {20, Key::F9},    {21, Key::F10},     {23, Key::F11},  {24, Key::F12},
};

const std::string csi = "\033[";
const std::string ss3 = "\033O";

// Sequences written out once: rxvt's modified arrows, the Linux console's
// F1-F5, and Shift+Tab.
const KeySequence fixed_sequences[] = {
    // rxvt: Shift+arrow is CSI lowercase, Ctrl+arrow SS3 lowercase.
    {csi + "a", Key::Up, modifier_shift},
    {csi + "b", Key::Down, modifier_shift},
    {csi + "c", Key::Right, modifier_shift},
    {csi + "d", Key::Left, modifier_shift},
    {ss3 + "a", Key::Up, modifier_ctrl},
    {ss3 + "b", Key::Down, modifier_ctrl},
    {ss3 + "c", Key::Right, modifier_ctrl},
    {ss3 + "d", Key::Left, modifier_ctrl},
    // Linux console: CSI [ A to CSI [ E.
    {csi + "[A", Key::F1},
    {csi + "[B", Key::F2},
    {csi + "[C", Key::F3},
    {csi + "[D", Key::F4},
    {csi + "[E", Key::F5},
    // CBT - ECMA-48 8.3.7, what every family sends for Shift+Tab.
    {csi + "Z", Key::BackTab},
};

std::vector<KeySequence> make_builtin_sequences() {
  std::vector<KeySequence> rows;
  for (const LetterKey& k : letter_keys) {
    if (k.csi_plain) rows.push_back({csi + k.final, k.key});
    rows.push_back({ss3 + k.final, k.key});
    for (int m = first_modifier_parameter; m <= last_modifier_parameter; ++m)
      rows.push_back({csi + "1;" + std::to_string(m) + k.final, k.key,
                      static_cast<std::uint8_t>(m - 1)});
  }
  for (const NumberKey& k : number_keys) {
    const std::string n = std::to_string(k.number);
    rows.push_back({csi + n + "~", k.key});
    for (int m = first_modifier_parameter; m <= last_modifier_parameter; ++m)
      rows.push_back({csi + n + ";" + std::to_string(m) + "~", k.key,
                      static_cast<std::uint8_t>(m - 1)});
    rows.push_back({csi + n + "^", k.key, modifier_ctrl});
    rows.push_back({csi + n + "$", k.key, modifier_shift});
    rows.push_back({csi + n + "@", k.key, modifier_ctrl | modifier_shift});
  }
  rows.insert(rows.end(), std::begin(fixed_sequences), std::end(fixed_sequences));
  return rows;
}

// ncurses' extended names for modified keys: kUP, kLFT, ... alone mean
// Shift; with a digit d appended they carry the xterm parameter d.
struct ModifiedCapability {
  const char* base;
  Key key;
};
constexpr ModifiedCapability modified_capabilities[] = {
    {"kUP", Key::Up},     {"kDN", Key::Down},   {"kLFT", Key::Left},
    {"kRIT", Key::Right}, {"kHOM", Key::Home},  {"kEND", Key::End},
    {"kIC", Key::Insert}, {"kDC", Key::Delete}, {"kPRV", Key::PageUp},
    {"kNXT", Key::PageDown},
};

// The standard capabilities.
const TerminfoKey standard_capabilities[] = {
    {"kcuu1", Key::Up, 0},       {"kcud1", Key::Down, 0},  {"kcub1", Key::Left, 0},
    {"kcuf1", Key::Right, 0},    {"khome", Key::Home, 0},  {"kend", Key::End, 0},
    {"kich1", Key::Insert, 0},   {"kdch1", Key::Delete, 0}, {"kpp", Key::PageUp, 0},
    {"knp", Key::PageDown, 0},   {"kf1", Key::F1, 0},      {"kf2", Key::F2, 0},
    {"kf3", Key::F3, 0},         {"kf4", Key::F4, 0},      {"kf5", Key::F5, 0},
    {"kf6", Key::F6, 0},         {"kf7", Key::F7, 0},      {"kf8", Key::F8, 0},
    {"kf9", Key::F9, 0},         {"kf10", Key::F10, 0},    {"kf11", Key::F11, 0},
    {"kf12", Key::F12, 0},       {"kcbt", Key::BackTab, 0},
};

std::vector<TerminfoKey> make_terminfo_keys() {
  std::vector<TerminfoKey> keys(std::begin(standard_capabilities),
                                std::end(standard_capabilities));
  for (const ModifiedCapability& c : modified_capabilities) {
    keys.push_back({c.base, c.key, modifier_shift});
    for (int m = first_modifier_parameter + 1; m <= last_modifier_parameter; ++m)
      keys.push_back({c.base + std::to_string(m), c.key, static_cast<std::uint8_t>(m - 1)});
  }
  return keys;
}

}  // namespace

std::span<const KeySequence> builtin_key_sequences() {
  static const std::vector<KeySequence> rows = make_builtin_sequences();
  return rows;
}

std::span<const TerminfoKey> terminfo_keys() {
  static const std::vector<TerminfoKey> keys = make_terminfo_keys();
  return keys;
}

KeyTable::KeyTable() {
  for (const KeySequence& row : builtin_key_sequences()) add(row.bytes, row.key, row.modifiers);
}

void KeyTable::add(std::string_view bytes, Key key, std::uint8_t modifiers) {
  if (bytes.size() < 2 || bytes[0] != '\033') return;
  sequences_.insert_or_assign(std::string(bytes), KeyEvent::named(key, modifiers));
}

KeyTable::Result KeyTable::match(std::string_view input) const {
  auto it = sequences_.lower_bound(input);
  if (it == sequences_.end()) return {};
  if (it->first == input) return {Match::Complete, it->second};
  if (it->first.starts_with(input)) return {Match::Partial, {}};
  return {};
}

}  // namespace trombal
