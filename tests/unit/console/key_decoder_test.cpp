#include "console/keys/key_decoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace trombal {

// Failures show key names rather than raw structs.
void PrintTo(const KeyEvent& event, std::ostream* out) { *out << key_name(event); }

namespace {

using Events = std::vector<KeyEvent>;

KeyEvent ch(std::uint8_t b) { return KeyEvent::character(b); }
KeyEvent key(Key k, std::uint8_t mods = modifier_none) { return KeyEvent::named(k, mods); }
KeyEvent alt(std::uint8_t b) { return KeyEvent::named(Key::AltCharacter, modifier_none, b); }
const KeyEvent unknown = KeyEvent::named(Key::Unknown);
constexpr std::uint8_t ctrl = modifier_ctrl, shift = modifier_shift, alt_mod = modifier_alt;

// Feeds `input` one byte at a time, as a slow line would deliver it, then
// the timeout when asked, and collects what came out.
Events decode(const std::string& input, bool then_timeout = false) {
  KeyDecoder decoder;
  Events events;
  for (char c : input) decoder.feed(static_cast<std::uint8_t>(c));
  if (then_timeout) decoder.timeout();
  while (auto event = decoder.next_event()) events.push_back(*event);
  return events;
}

struct Case {
  const char* name;
  std::string input;
  Events expected;
  friend void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }
};

class DecodesKeys : public ::testing::TestWithParam<Case> {};

TEST_P(DecodesKeys, ToTheseEvents) {
  EXPECT_EQ(decode(GetParam().input), GetParam().expected) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Xterm, DecodesKeys, ::testing::Values(
    Case{"up", "\033[A", {key(Key::Up)}},
    Case{"home, end", "\033[H\033[F", {key(Key::Home), key(Key::End)}},
    Case{"ctrl+left", "\033[1;5D", {key(Key::Left, ctrl)}},
    Case{"shift+right", "\033[1;2C", {key(Key::Right, shift)}},
    Case{"ctrl+alt+home", "\033[1;7H", {key(Key::Home, ctrl | alt_mod)}},
    Case{"alt+f1", "\033[1;3P", {key(Key::F1, alt_mod)}},
    Case{"insert, delete", "\033[2~\033[3~", {key(Key::Insert), key(Key::Delete)}},
    Case{"ctrl+page down", "\033[6;5~", {key(Key::PageDown, ctrl)}},
    Case{"f5, f12", "\033[15~\033[24~", {key(Key::F5), key(Key::F12)}},
    Case{"shift+f12", "\033[24;2~", {key(Key::F12, shift)}},
    Case{"shift+tab", "\033[Z", {key(Key::BackTab)}}));

INSTANTIATE_TEST_SUITE_P(Ss3, DecodesKeys, ::testing::Values(
    Case{"application up", "\033OA", {key(Key::Up)}},
    Case{"application home", "\033OH", {key(Key::Home)}},
    Case{"f1 to f4", "\033OP\033OQ\033OR\033OS",
         {key(Key::F1), key(Key::F2), key(Key::F3), key(Key::F4)}}));

INSTANTIATE_TEST_SUITE_P(Rxvt, DecodesKeys, ::testing::Values(
    Case{"home, end", "\033[7~\033[8~", {key(Key::Home), key(Key::End)}},
    Case{"shift+up", "\033[a", {key(Key::Up, shift)}},
    Case{"ctrl+left", "\033Od", {key(Key::Left, ctrl)}},
    Case{"ctrl+delete", "\033[3^", {key(Key::Delete, ctrl)}},
    Case{"shift+page up", "\033[5$", {key(Key::PageUp, shift)}},
    Case{"ctrl+shift+end", "\033[8@", {key(Key::End, ctrl | shift)}},
    Case{"alt by esc prefix", "\033\033[A", {key(Key::Up, alt_mod)}},
    Case{"esc prefix on no key", "\033\033x", {ch(27), alt('x')}}));

INSTANTIATE_TEST_SUITE_P(LinuxConsole, DecodesKeys, ::testing::Values(
    Case{"f1, f5", "\033[[A\033[[E", {key(Key::F1), key(Key::F5)}},
    Case{"home, end", "\033[1~\033[4~", {key(Key::Home), key(Key::End)}},
    Case{"unknown f-key form", "\033[[Zq", {unknown, ch('q')}}));

INSTANTIATE_TEST_SUITE_P(Characters, DecodesKeys, ::testing::Values(
    Case{"letters in order", "ab", {ch('a'), ch('b')}},
    Case{"control bytes as typed", "\r\003\032\034", {ch(13), ch(3), ch(26), ch(28)}},
    Case{"DEL is Backspace", "\177\010", {ch(8), ch(8)}},
    Case{"esc then a letter is Alt", "\033x", {alt('x')}},
    Case{"esc then DEL is Alt+Backspace", "\033\177", {alt(8)}},
    Case{"e-acute", "\xC3\xA9", {ch(0x82)}},
    Case{"block glyph typed", "\xE2\x96\x88", {ch(0xDB)}},
    Case{"alt+e-acute", "\033\xC3\xA9", {alt(0x82)}},
    Case{"euro sign lacks a byte", "\xE2\x82\xAC" "a", {unknown, ch('a')}}));

INSTANTIATE_TEST_SUITE_P(UnknownSequences, DecodesKeys, ::testing::Values(
    Case{"csi with parameters", "\033[99;7Xq", {unknown, ch('q')}},
    Case{"csi with private marker", "\033[?1;2cz", {unknown, ch('z')}},
    Case{"csi with intermediate", "\033[4 qz", {unknown, ch('z')}},
    Case{"ss3", "\033Ozq", {unknown, ch('q')}},
    Case{"csi cut by a control byte", "\033[12\003", {unknown, ch(3)}},
    Case{"known key after unknown", "\033[200~\033[B", {unknown, key(Key::Down)}},
    Case{"endless csi is swallowed", "\033[" + std::string(100, '1') + "Ax",
         {unknown, ch('x')}}));

INSTANTIATE_TEST_SUITE_P(MalformedUtf8, DecodesKeys, ::testing::Values(
    Case{"latin-1 byte before ascii", "\xE9" "a", {unknown, ch('a')}},
    Case{"stray continuation", "\x82" "b", {unknown, ch('b')}},
    Case{"overlong slash", "\xC0\xAF", {unknown, unknown}},
    Case{"cut by esc sequence", "\xC3\033[A", {unknown, key(Key::Up)}},
    Case{"surrogate", "\xED\xA0\x80" "c", {unknown, unknown, unknown, ch('c')}}));

TEST(KeyDecoder, ReadsTheUpperHalfOfASingleByteSetAsItsCharacters) {
  // Latin-1, with 0x81 taken out of the set.
  KeyDecoder::UpperHalf latin1{};
  for (int i = 0; i < 128; ++i) latin1[i] = static_cast<char32_t>(0x80 + i);
  latin1[0x81 - 0x80] = 0;
  const Case cases[] = {
      {"e-acute", "\xE9", {ch(0x82)}},
      {"c-cedilla then a letter", "\xE7" "a", {ch(0x87), ch('a')}},
      {"alt+e-acute", "\033\xE9", {alt(0x82)}},
      {"currency sign lacks a byte", "\xA4", {unknown}},
      {"no character of the set", "\x81", {unknown}},
      {"before a sequence", "\xE9\033[A", {ch(0x82), key(Key::Up)}},
  };
  for (const Case& c : cases) {
    KeyDecoder decoder(KeyTable(), latin1);
    Events events;
    for (char b : c.input) decoder.feed(static_cast<std::uint8_t>(b));
    EXPECT_FALSE(decoder.partial()) << c.name << ": nothing waits for more bytes";
    while (auto event = decoder.next_event()) events.push_back(*event);
    EXPECT_EQ(events, c.expected) << c.name;
  }
}

TEST(KeyDecoder, WaitsForTheRestOfASplitSequence) {
  KeyDecoder decoder;
  for (char c : std::string("\033[1;5")) decoder.feed(static_cast<std::uint8_t>(c));
  EXPECT_FALSE(decoder.has_event());
  EXPECT_TRUE(decoder.partial());
  decoder.feed('D');
  EXPECT_EQ(decoder.next_event(), key(Key::Left, ctrl));
  EXPECT_FALSE(decoder.partial());

  decoder.feed(0xE2);
  decoder.feed(0x96);
  EXPECT_FALSE(decoder.has_event());
  decoder.feed(0x88);
  EXPECT_EQ(decoder.next_event(), ch(0xDB));
}

TEST(KeyDecoder, TimeoutDecidesWhatIsPending) {
  struct TimeoutCase {
    std::string input;
    Events expected;
  };
  const TimeoutCase cases[] = {
      {"\033", {ch(27)}},
      {"\033\033", {ch(27), ch(27)}},
      {"\033[", {alt('[')}},
      {"\033O", {alt('O')}},
      {"\033[1;5", {unknown}},
      {"\033\033[1", {ch(27), unknown}},
      {"\xE2\x82", {unknown}},
      {"\033\xC3", {unknown}},
  };
  for (const TimeoutCase& c : cases) {
    EXPECT_TRUE(decode(c.input).empty()) << testing::PrintToString(c.input);
    EXPECT_EQ(decode(c.input, true), c.expected) << testing::PrintToString(c.input);
  }
}

TEST(KeyDecoder, TimeoutEndsTheSwallowingOfAnEndlessSequence) {
  KeyDecoder decoder;
  for (char c : "\033[" + std::string(40, '1')) decoder.feed(static_cast<std::uint8_t>(c));
  EXPECT_EQ(decoder.next_event(), unknown);
  decoder.timeout();
  decoder.feed('1');
  EXPECT_EQ(decoder.next_event(), ch('1'));
}

TEST(KeyDecoder, ClearDropsEventsAndPartialInput) {
  KeyDecoder decoder;
  decoder.feed('a');
  decoder.feed(27);
  decoder.feed('[');
  decoder.clear();
  decoder.feed('A');
  EXPECT_EQ(decoder.next_event(), ch('A'));
  EXPECT_FALSE(decoder.has_event());
}

TEST(KeyTable, AddedSequencesOverrideAndExtend) {
  KeyTable table;
  table.add("\033Ow", Key::F12);
  table.add("\033[7~", Key::End);  // a terminal that says so in terminfo
  table.add("\177", Key::Delete);  // not an escape sequence: ignored
  KeyDecoder decoder(table);
  for (char c : std::string("\033Ow\033[7~\177")) decoder.feed(static_cast<std::uint8_t>(c));
  EXPECT_EQ(decoder.next_event(), key(Key::F12));
  EXPECT_EQ(decoder.next_event(), key(Key::End));
  EXPECT_EQ(decoder.next_event(), ch(8));
}

TEST(KeyTable, TerminfoModifiedNamesCarryTheirModifiers) {
  auto find = [](const std::string& name) {
    auto keys = terminfo_keys();
    auto it = std::find_if(keys.begin(), keys.end(),
                           [&](const TerminfoKey& k) { return k.capability == name; });
    EXPECT_NE(it, keys.end()) << name;
    return it == keys.end() ? KeyEvent{} : key(it->key, it->modifiers);
  };
  EXPECT_EQ(find("kLFT"), key(Key::Left, shift));
  EXPECT_EQ(find("kLFT5"), key(Key::Left, ctrl));
  EXPECT_EQ(find("kRIT3"), key(Key::Right, alt_mod));
  EXPECT_EQ(find("kDC6"), key(Key::Delete, ctrl | shift));
  EXPECT_EQ(find("kcbt"), key(Key::BackTab));
  EXPECT_EQ(find("kf12"), key(Key::F12));
}

TEST(KeyName, NamesEveryKindOfKey) {
  const std::pair<KeyEvent, const char*> cases[] = {
      {ch('a'), "a"},
      {ch(' '), "Space"},
      {ch(13), "Enter"},
      {ch(3), "Ctrl+C"},
      {ch(27), "Esc"},
      {ch(0x82), "\xC3\xA9 (0x82)"},
      {key(Key::Left, ctrl), "Ctrl+Left"},
      {key(Key::F12, shift | alt_mod), "Alt+Shift+F12"},
      {key(Key::BackTab), "Shift+Tab"},
      {alt('x'), "Alt+x"},
      {unknown, "Unknown"},
      {KeyEvent::hang_up(), "HangUp"},
  };
  for (const auto& [event, name] : cases) EXPECT_EQ(key_name(event), name);
}

}  // namespace
}  // namespace trombal
