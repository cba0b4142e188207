// The word generation dialogue seen on the terminal, with the clock frozen so
// that the words are known: the screens and their colours, the answers to
// the number prompt, the keys that keep or discard a word, and what reaches
// the best-words file.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "game_steps.h"
#include "harness.h"
#include "picture.h"

namespace trombal::e2e {
namespace {

// Ten syllables over two lines, every one telling apart in a word.
const std::vector<std::string> syllables{"ba", "klo", "mi", "trou", "re", "zan", "pu", "lei", "gno", "fi"};
constexpr std::string_view syllable_file = "ba,klo,mi,trou,re\r\nzan,pu,lei,gno,fi\r\n";

constexpr double frozen_clock = 45000.25;  // 12:30:00.25

// The generator as documented, fed the frozen clock before every pick: the
// clock's value fixes bits 8-23 of the state, the low byte runs on with
// every pick of the run.
class WordModel {
 public:
  WordModel() {
    std::uint64_t bits;
    std::memcpy(&bits, &frozen_clock, sizeof bits);
    seed_ = static_cast<std::uint32_t>(((bits >> 32) ^ (bits >> 48)) & 0xFFFF);
  }
  std::uint32_t seed() const { return seed_; }

  float pick() {
    state_ = seed_ << 8 | (state_ & 0xFF);
    state_ = (state_ * 16598013u + 12820163u) & 0xFFFFFF;
    return static_cast<float>(state_) / 16777216.0F;
  }

  std::string word(int syllable_count) {
    std::string word;
    for (int i = 0; i < syllable_count; ++i) {
      word += syllables[static_cast<std::size_t>(std::floor(double{pick()} * 10.0))];
    }
    return word;
  }

 private:
  std::uint32_t seed_ = 0;
  std::uint32_t state_ = 327680;
};

std::string blank_rows(int count, std::string_view attribute) {
  std::string rows;
  for (int i = 0; i < count; ++i) rows += "|{" + std::string(attribute) + ":" + std::string(80, ' ') + "}|\n";
  return rows;
}

// A row of `text` in `attribute`, filled out with blanks in `fill`.
std::string row_picture(std::string_view parts, int width, std::string_view fill) {
  return "|" + std::string(parts) + "{" + std::string(fill) + ":" + std::string(80 - width, ' ') + "}|\n";
}

class WordDialogue : public ::testing::Test {
 protected:
  WordDialogue() : session(frozen_session()) { write_file(session, "sons.dat", syllable_file); }

  // Menu key "a" to the first prompt, the best-words file named `name`.
  void to_first_prompt(std::string_view name = "MOTS.TXT") {
    go_to_menu(session);
    enter_dialogue(session, name);
    leave_instructions(session);
  }

  Session session;
};

TEST_F(WordDialogue, RoadOfOneWordFromMenuKeyToTheBestWordsFile) {
  go_to_menu(session);
  session.send("a");
  expect_screen(session, [](const Session& s) { return s.cursor_row() == 1 && s.cursor_column() == 50; },
                "the cursor at the name");
  session.send("MOTS.TXT");
  ASSERT_TRUE(session.wait_for_text(1, 50, "MOTS.TXT")) << session.picture();
  EXPECT_TRUE(region_matches(
      session, 1, 1,
      row_picture("{0F:Nom du fichier pour sauver vos meilleurs mots }{02:-> }{0F:MOTS.TXT}", 57, "0F") +
          blank_rows(1, "0F") +
          row_picture("{0F:Attention!! Si ta deja un fichier de c'te nom la, ca va l'effacer...}", 68, "0F") +
          blank_rows(22, "0F")));

  session.send(Session::enter);
  ASSERT_TRUE(session.wait_for_text(5, 1, "Press any key...")) << session.picture();
  EXPECT_TRUE(region_matches(
      session, 1, 1,
      blank_rows(1, "0F") + row_picture("{02:Entre 0 pour quitter}", 20, "0F") +
          row_picture("{02:Ou bin + pour saver le mot dans le fichier 'MOTS.TXT'}", 54, "0F") +
          blank_rows(1, "0F") + row_picture("{02:Press any key...}", 16, "0F") + blank_rows(20, "0F")));
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(session.directory()) / "MOTS.TXT"))
      << "nothing is created before the key";

  leave_instructions(session);
  const std::string prompt_row = "Nombre de syllabes->      (Maximum 10)";
  EXPECT_TRUE(region_matches(session, 1, 1, row_picture("{02:" + prompt_row + "}", 38, "02") + blank_rows(24, "02")))
      << "before the first word the prompt is green";

  // From the first state at 45000.25 the picks are 0.5384485, 0.4555889 and
  // 0.2353261: slots 5, 4 and 2 of ten.
  show_word(session, "3", "zanremi");
  EXPECT_TRUE(region_matches(session, 1, 1,
                             row_picture("Le mot est:", 11, "02") + row_picture("{0A:zanremi}", 7, "02") +
                                 blank_rows(23, "02")));

  answer_word(session, "+");
  EXPECT_TRUE(region_matches(session, 1, 1, row_picture("{0A:" + prompt_row + "}", 38, "0A") + blank_rows(24, "0A")))
      << "after a word the prompt has the word's colour";

  leave_dialogue(session);
  EXPECT_EQ(session.file("MOTS.TXT"), "zanremi\r\n") << "closed on the answer 0";
  session.send("c");
  EXPECT_EQ(session.wait_exit(), 0);
  EXPECT_EQ(session.file("MOTS.TXT"), "zanremi\r\n");
}

struct Answer {
  std::string typed;
  int syllables;  // -1: refused, the prompt comes again
};

TEST_F(WordDialogue, AnswersToTheNumberPromptGiveWholeSyllablesOrThePromptAgain) {
  WordModel model;
  ASSERT_EQ(model.seed(), 0xB9EDu);
  to_first_prompt();
  const std::vector<Answer> answers{
      {"11", -1}, {"10.5", -1}, {"-1", 0}, {"0.5", 0}, {"10", 10}, {"2.5", 2}, {"1", 1}, {"9.99", 9},
  };
  for (const Answer& answer : answers) {
    SCOPED_TRACE("answer " + answer.typed);
    if (answer.syllables < 0) {
      type_answer(session, 1, 21, answer.typed);
      expect_screen(session, prompt_shown, "the prompt again on a cleared screen");
      continue;
    }
    const std::string word = model.word(answer.syllables);
    show_word(session, answer.typed, word);
    EXPECT_TRUE(row_is(session, 2, word)) << session.picture();
    EXPECT_TRUE(row_is(session, 3, "")) << session.picture();
    answer_word(session, " ");
  }
  leave_dialogue(session);
  EXPECT_EQ(session.file("MOTS.TXT"), "") << "no word was kept";
}

TEST_F(WordDialogue, OnlyPlusKeepsTheWordAndAnEmptyWordIsKeptAsAnEmptyLine) {
  WordModel model;
  to_first_prompt();
  show_word(session, "-1", "");
  answer_word(session, "+");
  std::string kept = "\r\n";
  for (std::string_view key : {std::string_view("="), Session::enter, std::string_view("x"), std::string_view("+")}) {
    const std::string word = model.word(2);
    show_word(session, "2", word);
    answer_word(session, key);
    if (key == "+") kept += word + "\r\n";
  }
  leave_dialogue(session);
  EXPECT_EQ(session.file("MOTS.TXT"), kept);
}

TEST_F(WordDialogue, EveryVisitEmptiesTheBestWordsFileItNames) {
  WordModel model;
  write_file(session, "MOTS.TXT", "vieux\r\nmots\r\n");
  to_first_prompt();
  leave_dialogue(session);
  EXPECT_EQ(session.file("MOTS.TXT"), "") << "the answer 0 at the first prompt";
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(session.directory()) / "MOTS.TXT"));

  enter_dialogue(session, "mots.txt");  // names match without regard to case
  leave_instructions(session);
  const std::string word = model.word(1);
  show_word(session, "1", word);
  answer_word(session, "+");
  leave_dialogue(session);
  EXPECT_EQ(session.file("MOTS.TXT"), word + "\r\n");

  enter_dialogue(session, "MOTS.TXT");
  leave_instructions(session);
  leave_dialogue(session);
  EXPECT_EQ(session.file("MOTS.TXT"), "") << "a second visit loses the words of the first";
}

TEST_F(WordDialogue, AnAnswerOfSevenCharactersRunsOverTheMaximumNote) {
  WordModel model;
  to_first_prompt();
  session.send("0000.5");
  ASSERT_TRUE(session.wait_for_text(1, 21, "0000.5")) << session.picture();
  EXPECT_TRUE(row_is(session, 1, "Nombre de syllabes->0000.5(Maximum 10)")) << "six fit before it";
  session.send(Session::enter);
  ASSERT_TRUE(session.wait_for_text(1, 1, "Le mot est:")) << session.picture();
  answer_word(session, " ");

  session.send("1.00000");
  ASSERT_TRUE(session.wait_for_text(1, 21, "1.00000")) << session.picture();
  EXPECT_TRUE(region_matches(session, 1, 1, row_picture("{0A:Nombre de syllabes->1.00000Maximum 10)}", 38, "0A")));
  session.send(Session::enter);
  const std::string word = model.word(1);
  expect_screen(session, [&](const Session& s) { return row_is(s, 2, word); }, "the word of one syllable");
  answer_word(session, " ");
  leave_dialogue(session);
}

// Refused answers walk the prompt down the screen; the menu frame covers
// rows 1 to 16 only, so the last of them stay below it.
TEST_F(WordDialogue, LeavingKeepsWhatTheDialogueLeftBelowRow16) {
  to_first_prompt();
  int row = 1;
  for (; row < 17; row += 3) {
    type_answer(session, row, 21, "x");
    expect_screen(
        session,
        [&](const Session& s) {
          return row_is(s, row + 2, "Redo from start") &&
                 row_is(s, row + 3, "Nombre de syllabes->") && s.cursor_row() == row + 3 && s.cursor_column() == 21;
        },
        "the prompt again below Redo from start");
  }
  ASSERT_EQ(row, 19);
  type_answer(session, 19, 21, "0");
  await_menu(session);
  session.settle();
  EXPECT_TRUE(region_matches(session, 17, 1,
                             blank_rows(1, "02") + row_picture("{02:Redo from start}", 15, "02") +
                                 row_picture("{02:Nombre de syllabes->0}", 21, "02") + blank_rows(6, "02")));
  EXPECT_EQ(session.file("MOTS.TXT"), "");
  session.send("c");
  EXPECT_EQ(session.wait_exit(), 0);
}

// Every visit closes the slots it opened: the viewer's file is opened for
// output by the next dialogue (refused if still open), the dialogue's file
// is shown by the next viewer, and the file can go away between visits.
TEST_F(WordDialogue, VisitsInAnyOrderLeaveNoSlotOpen) {
  WordModel model;
  go_to_menu(session);
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE("round " + std::to_string(round + 1));
    enter_dialogue(session, "MOTS.TXT");
    leave_instructions(session);
    const std::string word = model.word(2);
    show_word(session, "2", word);
    answer_word(session, "+");
    leave_dialogue(session);

    enter_viewer(session, "MOTS.TXT");
    std::string spread;
    for (char c : word) spread += std::string{static_cast<char>(c - 'a' + 'A'), ' '};
    ASSERT_TRUE(session.wait_for_text(11, 40 - static_cast<int>(word.size()), spread)) << session.picture();
    session.send(" ");
    await_menu(session);
    ASSERT_TRUE(std::filesystem::remove(std::filesystem::path(session.directory()) / "MOTS.TXT"));
  }
  session.send("c");
  EXPECT_EQ(session.wait_exit(), 0);
}

}  // namespace
}  // namespace trombal::e2e
