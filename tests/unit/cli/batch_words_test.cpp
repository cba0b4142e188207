// Batch mode's pieces: the draws, the words they make, the output buffer and
// the text for the user's locale.

#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <fcntl.h>
#include <map>
#include <string>
#include <vector>

#include "cli/failure.h"
#include "cli/locale_text.h"
#include "cli/seeded_draws.h"
#include "cli/word_batch.h"
#include "cli/word_output.h"

namespace trombal::cli {
namespace {

TEST(SeededDraws, EveryNumberBelowTheBoundAndNoOther) {
  for (const std::uint32_t bound : {1u, 2u, 3u, 7u, 4001u}) {
    SeededDraws draws(42);
    std::map<std::uint32_t, int> seen;
    for (std::uint32_t i = 0; i < bound * 200; ++i) ++seen[draws.below(bound)];
    ASSERT_EQ(seen.size(), bound) << "bound " << bound;
    EXPECT_EQ(seen.rbegin()->first, bound - 1);
    // Each value comes about 200 times; far off means a biased mapping.
    for (const auto& [value, times] : seen) EXPECT_GT(times, 100) << value << " of " << bound;
  }
}

TEST(SeededDraws, RejectsTheBiasedOutputsOfALargeBound) {
  // Just above 2^31, about half the outputs must be drawn again; a mapping
  // that kept them would put three quarters of the results below 2^31.
  const std::uint32_t bound = 0x80000001u;
  SeededDraws draws(7);
  int low = 0;
  for (int i = 0; i < 20000; ++i) {
    const std::uint32_t value = draws.below(bound);
    ASSERT_LT(value, bound);
    low += value < 0x40000000u;
  }
  EXPECT_NEAR(low, 10000, 500);
}

TEST(SeededDraws, TheSameSeedTheSameDraws) {
  SeededDraws a(123), b(123), c(124);
  std::vector<std::uint32_t> from_a, from_b, from_c;
  for (int i = 0; i < 50; ++i) {
    from_a.push_back(a.below(4001));
    from_b.push_back(b.below(4001));
    from_c.push_back(c.below(4001));
  }
  EXPECT_EQ(from_a, from_b);
  EXPECT_NE(from_a, from_c);
}

SyllableTable table_of(const std::vector<std::string>& syllables) {
  SyllableTable table;
  for (std::size_t i = 0; i < syllables.size(); ++i) table.slots[i] = syllables[i];
  table.count = static_cast<Single>(syllables.size());
  return table;
}

// The words by their plain definition, with the same draws: the count
// first (when the range holds more than one), then each syllable.
std::string plain_words(const std::vector<std::string>& syllables, std::uint64_t count,
                        SyllableRange range, std::uint64_t seed) {
  SeededDraws draws(seed);
  std::string out;
  const auto spread = static_cast<std::uint32_t>(range.max - range.min + 1);
  for (std::uint64_t word = 0; word < count; ++word) {
    const std::uint32_t length = static_cast<std::uint32_t>(range.min) + (spread > 1 ? draws.below(spread) : 0);
    for (std::uint32_t i = 0; i < length; ++i)
      out += syllables[draws.below(static_cast<std::uint32_t>(syllables.size()))];
    out += '\n';
  }
  return out;
}

// What write_words puts through a small buffer into a file.
std::string written_words(const SyllableTable& table, std::uint64_t count, SyllableRange range,
                          std::uint64_t seed, std::size_t capacity) {
  char name[] = "/tmp/trombal-words-XXXXXX";
  const int fd = mkstemp(name);
  unlink(name);
  const SyllableChoices choices = shown_syllables(table, false);
  SeededDraws draws(seed);
  {
    WordOutput output(fd, capacity);
    write_words(choices, count, range, draws, output);
    output.flush();
  }
  std::string bytes(static_cast<std::size_t>(lseek(fd, 0, SEEK_END)), '\0');
  pread(fd, bytes.data(), bytes.size(), 0);
  close(fd);
  return bytes;
}

struct WordsCase {
  std::string name;
  std::vector<std::string> syllables;
  SyllableRange range;
};

class WriteWords : public ::testing::TestWithParam<WordsCase> {};

TEST_P(WriteWords, AreTheSyllablesDrawnJoinedOnePerLine) {
  const WordsCase& c = GetParam();
  // A buffer too small for one word grows; a large one takes many words.
  for (const std::size_t capacity : {std::size_t{1}, std::size_t{1000}, std::size_t{1} << 20}) {
    EXPECT_EQ(written_words(table_of(c.syllables), 3000, c.range, 99, capacity),
              plain_words(c.syllables, 3000, c.range, 99))
        << "buffer of " << capacity;
  }
}

const WordsCase word_cases[] = {
    {"ShortSyllables", {"ba", "klo", "mi", "trou", "re"}, {3, 3}},
    {"OneSyllable", {"zo"}, {1, 4}},
    {"EmptyAmongOthers", {"", "ba", ""}, {2, 2}},
    {"FifteenBytesFitACell", {"abcdefghijklmno", "p"}, {1, 10}},
    {"SixteenBytesDoNot", {"abcdefghijklmnop", "q"}, {1, 10}},
    {"LongField", {std::string(5000, 'x'), "y", "zz"}, {10, 10}},
};

INSTANTIATE_TEST_SUITE_P(Table, WriteWords, ::testing::ValuesIn(word_cases),
                         [](const auto& info) { return info.param.name; });

TEST(WriteWords, EveryCountOfTheRangeAndEverySlotComeUp) {
  const std::string words = written_words(table_of({"a", "b", "c", "d"}), 2000, {2, 5}, 5, 1 << 16);
  std::map<std::size_t, int> lengths;
  std::map<char, int> letters;
  std::size_t start = 0;
  for (std::size_t end; (end = words.find('\n', start)) != std::string::npos; start = end + 1) {
    ++lengths[end - start];
    for (std::size_t i = start; i < end; ++i) ++letters[words[i]];
  }
  EXPECT_EQ(lengths.size(), 4u);
  EXPECT_EQ(lengths.begin()->first, 2u);
  EXPECT_EQ(lengths.rbegin()->first, 5u);
  EXPECT_EQ(letters.size(), 4u);
}

TEST(SyllableChoices, HoldOnlyTheLoadedSlotsInTheirOutputForm) {
  SyllableTable table = table_of({"\x82t\x82", "\xDB"});
  table.slots[2] = "never loaded";
  const SyllableChoices utf8 = shown_syllables(table, true);
  ASSERT_EQ(utf8.size(), 2u);
  EXPECT_EQ(std::string(utf8.bytes(0), utf8.length(0)), "été");
  EXPECT_EQ(std::string(utf8.bytes(1), utf8.length(1)), "█");
  const SyllableChoices raw = shown_syllables(table, false);
  EXPECT_EQ(std::string(raw.bytes(0), raw.length(0)), "\x82t\x82");
}

TEST(WordOutput, AGoneReaderIsNotAFailure) {
  std::signal(SIGPIPE, SIG_IGN);
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  close(ends[0]);
  EXPECT_THROW(write_text(ends[1], "mot\n"), ReaderGone);
  close(ends[1]);
}

TEST(WordOutput, AFailedWriteSaysWhy) {
  const int fd = open("/dev/full", O_WRONLY);
  ASSERT_GE(fd, 0);
  try {
    write_text(fd, "mot\n");
    ADD_FAILURE() << "no failure";
  } catch (const CommandFailure& failure) {
    EXPECT_EQ(failure.status, 1);
    EXPECT_EQ(failure.message, "erreur d'écriture sur la sortie standard : No space left on device");
  }
  close(fd);
}

TEST(MessageForOutput, AsciiLookAlikesOutsideUtf8) {
  const std::string message = "l'option « -n » demande une valeur : à partir de 1, ambiguë";
  EXPECT_EQ(message_for_output(message, true), message);
  EXPECT_EQ(message_for_output(message, false), "l'option < -n > demande une valeur : a partir de 1, ambigue");
  // Bytes that are not UTF-8, such as a Latin-1 file name, pass as they are.
  EXPECT_EQ(message_for_output("fichier \xE9t\xE9", false), "fichier \xE9t\xE9");
  // A character code page 437 lacks.
  EXPECT_EQ(message_for_output("\xE2\x82\xAC", false), "?");
}

TEST(ControlsSpeltOut, ControlCharactersAreShownNotSent) {
  const struct {
    std::string message, shown;
  } cases[] = {
      {"« \x1b[2J » : ce n'est pas un mot", "« \\x1b[2J » : ce n'est pas un mot"},
      {std::string("a\0b", 3), "a\\x00b"},
      {"tab\there\x7f", "tab\\x09here\\x7f"},
      {"csi \xc2\x9b" "31m", "csi \\u009b31m"},  // C1 control in UTF-8
      {"é à œ « »", "é à œ « »"},                   // letters and quotes untouched
      {"\xc2", "\xc2"},                             // a lone lead byte at the end
  };
  for (const auto& c : cases) EXPECT_EQ(controls_spelt_out(c.message), c.shown) << c.shown;
}

}  // namespace
}  // namespace trombal::cli
