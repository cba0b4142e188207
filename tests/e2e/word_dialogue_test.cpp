// The word generation dialogue seen on the terminal, with the clock frozen so
// that the words are known: the screens and their colours, the answers to
// the number prompt, the keys that keep or discard a word, and what reaches
// the best-words file.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game_steps.h"
#include "harness.h"
#include "picture.h"

namespace trombal::e2e {
namespace {

// Ten syllables over two lines, every one telling apart in a word.
constexpr std::string_view syllable_file = "ba,klo,mi,trou,re\r\nzan,pu,lei,gno,fi\r\n";

// The screens of the road of one word, the best-words file named MOTS.TXT.
// The dialogue's screens are cleared in the colours in force, so the blanks
// carry them: white (0F) after the menu, green (02) until the first word,
// light green (0A) after it.

// The name typed after the green "-> ", the cursor after it.
constexpr std::string_view naming_screen = R"(
|{0F:Nom du fichier pour sauver vos meilleurs mots }{02:-> }{0F:MOTS.TXT                       }|
|{0F:                                                                                }|
|{0F:Attention!! Si ta deja un fichier de c'te nom la, ca va l'effacer...            }|
|{0F:                                                                                }|
|{0F:                                                                                }|
|{0F:                                                                                }|
|{0F:                                                                                }|
|{0F:                                                                                }|
|{0F:                                                                                }|
|{0F:                                                                                }|
|{0F:                                                                                }|
|{0F:                                                                                }|
|{0F:                                                                                }|
|{0F:                                                                                }|
|{0F:                                                                                }|
|{0F:                                                                                }|
|{0F:                                                                                }|
|{0F:                                                                                }|
|{0F:                                                                                }|
|{0F:                                                                                }|
|{0F:                                                                                }|
|{0F:                                                                                }|
|{0F:                                                                                }|
|{0F:                                                                                }|
|{0F:                                                                                }|
cursor: row 1, column 58, shown
)";

// The name shown at the prompt comes back here inside the quotes, so the picture fits only a visit
// that typed MOTS.TXT. Green is the colour of the letters alone: the screen was cleared while
// white was still in force, and its blanks stay 0F. Unlike the naming and prompt pictures, this
// one has no cursor line.
constexpr std::string_view instruction_screen = R"(
|{0F:                                                                                }|
|{02:Entre 0 pour quitter}{0F:                                                            }|
|{02:Ou bin + pour saver le mot dans le fichier 'MOTS.TXT'}{0F:                           }|
|{0F:                                                                                }|
|{02:Press any key...}{0F:                                                                }|
|{0F:                                                                                }|
|{0F:                                                                                }|
|{0F:                                                                                }|
|{0F:                                                                                }|
|{0F:                                                                                }|
|{0F:                                                                                }|
|{0F:                                                                                }|
|{0F:                                                                                }|
|{0F:                                                                                }|
|{0F:                                                                                }|
|{0F:                                                                                }|
|{0F:                                                                                }|
|{0F:                                                                                }|
|{0F:                                                                                }|
|{0F:                                                                                }|
|{0F:                                                                                }|
|{0F:                                                                                }|
|{0F:                                                                                }|
|{0F:                                                                                }|
|{0F:                                                                                }|
)";

// The answer is typed from column 21.
constexpr std::string_view first_prompt_screen = R"(
|{02:Nombre de syllabes->      (Maximum 10)                                          }|
|{02:                                                                                }|
|{02:                                                                                }|
|{02:                                                                                }|
|{02:                                                                                }|
|{02:                                                                                }|
|{02:                                                                                }|
|{02:                                                                                }|
|{02:                                                                                }|
|{02:                                                                                }|
|{02:                                                                                }|
|{02:                                                                                }|
|{02:                                                                                }|
|{02:                                                                                }|
|{02:                                                                                }|
|{02:                                                                                }|
|{02:                                                                                }|
|{02:                                                                                }|
|{02:                                                                                }|
|{02:                                                                                }|
|{02:                                                                                }|
|{02:                                                                                }|
|{02:                                                                                }|
|{02:                                                                                }|
|{02:                                                                                }|
cursor: row 1, column 21, shown
)";

// "Le mot est:" in light grey, the word in light green.
constexpr std::string_view word_screen = R"(
|Le mot est:{02:                                                                     }|
|{0A:zanremi}{02:                                                                         }|
|{02:                                                                                }|
|{02:                                                                                }|
|{02:                                                                                }|
|{02:                                                                                }|
|{02:                                                                                }|
|{02:                                                                                }|
|{02:                                                                                }|
|{02:                                                                                }|
|{02:                                                                                }|
|{02:                                                                                }|
|{02:                                                                                }|
|{02:                                                                                }|
|{02:                                                                                }|
|{02:                                                                                }|
|{02:                                                                                }|
|{02:                                                                                }|
|{02:                                                                                }|
|{02:                                                                                }|
|{02:                                                                                }|
|{02:                                                                                }|
|{02:                                                                                }|
|{02:                                                                                }|
|{02:                                                                                }|
)";

// The text and the cursor are those of the first prompt; the colour alone differs. The word is
// printed in light green after its screen was cleared in green, so the blanks around it are 02.
// The clearing that follows the word finds 0A in force and gives it to the whole screen, the
// prompt and its note included.
constexpr std::string_view prompt_after_a_word_screen = R"(
|{0A:Nombre de syllabes->      (Maximum 10)                                          }|
|{0A:                                                                                }|
|{0A:                                                                                }|
|{0A:                                                                                }|
|{0A:                                                                                }|
|{0A:                                                                                }|
|{0A:                                                                                }|
|{0A:                                                                                }|
|{0A:                                                                                }|
|{0A:                                                                                }|
|{0A:                                                                                }|
|{0A:                                                                                }|
|{0A:                                                                                }|
|{0A:                                                                                }|
|{0A:                                                                                }|
|{0A:                                                                                }|
|{0A:                                                                                }|
|{0A:                                                                                }|
|{0A:                                                                                }|
|{0A:                                                                                }|
|{0A:                                                                                }|
|{0A:                                                                                }|
|{0A:                                                                                }|
|{0A:                                                                                }|
|{0A:                                                                                }|
cursor: row 1, column 21, shown
)";

// Googletest makes a new fixture object for each test, so each test has a session of its own and
// its words start again from the first pick. Within one test the picks add up over prompts and
// visits, which is why the words expected late in a test depend on what was asked earlier in it.
class WordDialogue : public ::testing::Test {
 protected:
  // The file is written in the body because write_file needs the session to exist. It must be
  // there before a word is asked for. Slots count from 0 across both lines: "ba" is 0, "re" is 4,
  // "zan" opens the second line as 5 and "fi" is 9.
  WordDialogue() : session(frozen_session()) { write_file(session, "sons.dat", syllable_file); }

  // Menu key "a" to the first prompt, the best-words file named `name`.
  void to_first_prompt(std::string_view name = "MOTS.TXT") {
    // The three steps follow the order of the screens, and none draws a syllable: a test that
    // starts here gets "zan" as the first syllable of its first word that is not empty.
    go_to_menu(session);
    enter_dialogue(session, name);
    leave_instructions(session);
  }

  Session session;
};

// Goes by hand through the naming steps that the other tests leave to enter_dialogue, so that each
// screen on the way can be compared whole. The file is looked at three times: before the
// instructions are left, after the dialogue, and after the program has ended.
TEST_F(WordDialogue, RoadOfOneWordFromMenuKeyToTheBestWordsFile) {
  go_to_menu(session);
  session.send("a");
  // The question takes 46 columns and "-> " three more, so the name starts in column 50. The eight
  // characters of MOTS.TXT then bring the cursor to column 58, as the naming picture has it.
  expect_screen(session, [](const Session& s) { return s.cursor_row() == 1 && s.cursor_column() == 50; },
                "the cursor at the name");
  session.send("MOTS.TXT");
  EXPECT_TRUE(wait_for_screen(session, naming_screen));

  session.send(Session::enter);
  EXPECT_TRUE(wait_for_screen(session, instruction_screen));
  // Enter has only accepted the name. A user who reads the instructions has not yet lost anything:
  // the file is opened once a key has dismissed them.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(session.directory()) / "MOTS.TXT"))
      << "nothing is created before the key";

  leave_instructions(session);
  EXPECT_TRUE(wait_for_screen(session, first_prompt_screen)) << "before the first word the prompt is green";

  // The first three picks of the run are slots 5, 4 and 2 of the ten.
  show_word(session, "3", "zanremi");
  // Slots 5, 4 and 2 are "zan", "re" and "mi". The whole screen is compared, so a leftover of the
  // prompt or of its note under the word would show.
  EXPECT_TRUE(wait_for_screen(session, word_screen));

  answer_word(session, "+");
  EXPECT_TRUE(wait_for_screen(session, prompt_after_a_word_screen)) << "after a word the prompt has its colour";

  leave_dialogue(session);
  EXPECT_EQ(session.file("MOTS.TXT"), "zanremi\r\n") << "closed on the answer 0";
  session.send("c");
  EXPECT_EQ(session.wait_exit(), 0);
  // Read again once the program is gone: ending it must neither write the word a second time nor
  // empty a file that the dialogue had already closed.
  EXPECT_EQ(session.file("MOTS.TXT"), "zanremi\r\n");
}

// Every run starts from the same generator state and the clock stands
// still, so the words depend only on how many syllables were drawn before.
struct Answer {
  // Kept as text and not as a number, because the spelling is part of the test: fractions, a sign
  // and values over the maximum all go in as a user would type them.
  std::string typed;
  // An empty string is not the same as none. "-1" holds "": it is accepted and leads to a word
  // screen with nothing on it. "11" holds none: no word screen comes, and no key is needed to get
  // past one.
  std::optional<std::string> word;  // none: refused, the prompt comes again
};

// The limit is tested on the number as typed, the fraction dropped afterwards: "10.5" is refused
// although its whole part is 10, while "9.99" gives nine syllables and "2.5" two. Numbers below
// one, "-1" and "0.5", are not refused but give an empty word.
TEST_F(WordDialogue, AnswersToTheNumberPromptGiveWholeSyllablesOrThePromptAgain) {
  to_first_prompt();
  // The order of the rows matters, since each word goes on where the last one stopped. The first
  // four answers draw nothing, so "10" still begins with "zanremi", the run's first three picks.
  // "2.5" then takes picks 11 and 12, "1" takes pick 13 and "9.99" picks 14 to 22. A row added,
  // removed or moved changes the words of the rows after it.
  const std::vector<Answer> answers{
      {"11", std::nullopt},
      {"10.5", std::nullopt},
      {"-1", ""},
      {"0.5", ""},
      {"10", "zanremipuremizanleiretrou"},  // zan re mi pu re mi zan lei re trou
      {"2.5", "klogno"},
      {"1", "re"},
      {"9.99", "gnobatroubatroubaklopure"},  // gno ba trou ba trou ba klo pu re
  };
  for (const Answer& answer : answers) {
    SCOPED_TRACE("answer " + answer.typed);
    if (!answer.word) {
      // Row 1, column 21 holds for each refused answer because a number over the maximum clears
      // the screen before the prompt returns. An answer that is no number, such as "x", instead
      // puts the new prompt three rows further down.
      type_answer(session, 1, 21, answer.typed);
      expect_screen(session, prompt_shown, "the prompt again on a cleared screen");
      continue;
    }
    show_word(session, answer.typed, *answer.word);
    // The longest word here has 25 letters and fits on row 2, so row 3 must be blank whatever the
    // answer was.
    EXPECT_TRUE(row_is(session, 3, "")) << session.picture();
    // The space discards the word and brings the next prompt. It is sent for the empty words too,
    // as they wait for a key like the others.
    answer_word(session, " ");
  }
  leave_dialogue(session);
  // Six words were shown and each was answered with a space, so the file opened for this visit
  // must have stayed empty.
  EXPECT_EQ(session.file("MOTS.TXT"), "") << "no word was kept";
}

// Asks first for an empty word and keeps it, then tries three keys that must discard and ends with
// "+". Having "+" last shows that the discarded words did not stop a later one from being kept.
TEST_F(WordDialogue, OnlyPlusKeepsTheWordAndAnEmptyWordIsKeptAsAnEmptyLine) {
  to_first_prompt();
  show_word(session, "-1", "");
  answer_word(session, "+");
  const struct {
    std::string_view key;
    // The empty word before these drew nothing, so the four words share out the first eight picks
    // in pairs: zan re, mi pu, re mi, zan lei. Discarded words use up their picks as well; without
    // that, "+" would meet "zanre" again. "=" is on the same key as "+" on a US keyboard, without
    // Shift.
    std::string_view word;
  } words[] = {{"=", "zanre"}, {Session::enter, "mipu"}, {"x", "remi"}, {"+", "zanlei"}};
  for (const auto& [key, word] : words) {
    show_word(session, "2", word);
    answer_word(session, key);
  }
  leave_dialogue(session);
  // The first line end is the whole of the empty word's line. "zanlei" follows it directly, so the
  // three discarded words left not even a blank line behind.
  EXPECT_EQ(session.file("MOTS.TXT"), "\r\nzanlei\r\n");
}

// Three visits in one session: one that leaves at the first prompt, one that keeps a word, and one
// that leaves at once again. The file has something in it before the first and the third, so an
// empty file afterwards can only come from the visit itself.
TEST_F(WordDialogue, EveryVisitEmptiesTheBestWordsFileItNames) {
  write_file(session, "MOTS.TXT", "vieux\r\nmots\r\n");
  to_first_prompt();
  leave_dialogue(session);
  EXPECT_EQ(session.file("MOTS.TXT"), "") << "the answer 0 at the first prompt";
  // The file must have been emptied, not removed.
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(session.directory()) / "MOTS.TXT"));

  // The lower-case name has to reach the file that stands there in capitals: the word kept in this
  // visit is looked for in MOTS.TXT below. It is "zan", the first pick, as the visit before drew
  // none.
  enter_dialogue(session, "mots.txt");  // names match without regard to case
  leave_instructions(session);
  show_word(session, "1", "zan");
  answer_word(session, "+");
  leave_dialogue(session);
  EXPECT_EQ(session.file("MOTS.TXT"), "zan\r\n");

  enter_dialogue(session, "MOTS.TXT");
  leave_instructions(session);
  leave_dialogue(session);
  EXPECT_EQ(session.file("MOTS.TXT"), "") << "a second visit loses the words of the first";
}

TEST_F(WordDialogue, AnEmptyAnswerGoesBackToTheMenuAsZeroDoes) {
  to_first_prompt();
  // Enter is sent alone, and the menu awaited directly, since leave_dialogue would answer the
  // prompt with 0 and so test the other way out.
  session.send(Session::enter);
  await_menu(session);
  EXPECT_EQ(session.file("MOTS.TXT"), "") << "the best-words file is closed, empty";
}

// The answer starts in column 21 and the note's bracket stands in column 27, which leaves six
// columns. "0000.5" fills 21 to 26 exactly; the seventh character of "1.00000" lands on the
// bracket and replaces it. Both are still read as numbers: the first gives an empty word, the
// second one syllable.
TEST_F(WordDialogue, AnAnswerOfSevenCharactersRunsOverTheMaximumNote) {
  to_first_prompt();
  session.send("0000.5");
  EXPECT_TRUE(wait_for_region(session, 1, 1, R"(
|{02:Nombre de syllabes->0000.5(Maximum 10)                                          }|
)")) << "six fit before it";
  session.send(Session::enter);
  // The word is empty, so row 2 has nothing to wait for; the heading on row 1 is the sign that the
  // word screen has come.
  ASSERT_TRUE(session.wait_for_text(1, 1, "Le mot est:")) << session.picture();
  answer_word(session, " ");

  session.send("1.00000");
  // The prompt is light green here although the word before it was empty: the colour changes with
  // the word screen, not with the letters printed on it.
  EXPECT_TRUE(wait_for_region(session, 1, 1, R"(
|{0A:Nombre de syllabes->1.00000Maximum 10)                                          }|
)"));
  session.send(Session::enter);
  expect_screen(session, [&](const Session& s) { return row_is(s, 2, "zan"); }, "the word of one syllable");
  answer_word(session, " ");
  leave_dialogue(session);
}

// Refused answers walk the prompt down the screen; the menu frame covers
// rows 1 to 16 only, so the last of them stay below it.
TEST_F(WordDialogue, LeavingKeepsWhatTheDialogueLeftBelowRow16) {
  // Each "x" moves the prompt down three rows: the message comes two rows below the answer and the
  // new prompt one row below that. The prompt thus stands on rows 1, 4, 7, 10, 13 and 16 in the
  // loop, and the refusal on row 16 puts it on 19, the first one clear of the menu frame.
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
  // Row 18 has the message for the "x" typed on row 16, and row 19 the prompt with the 0 that
  // ended the dialogue. The repeated prompt comes without the note on the maximum. All is plain
  // green because no word was shown in this visit.
  EXPECT_TRUE(wait_for_region(session, 17, 1, R"(
|{02:                                                                                }|
|{02:Redo from start                                                                 }|
|{02:Nombre de syllabes->0                                                           }|
|{02:                                                                                }|
|{02:                                                                                }|
|{02:                                                                                }|
|{02:                                                                                }|
|{02:                                                                                }|
|{02:                                                                                }|
)"));
  EXPECT_EQ(session.file("MOTS.TXT"), "");
  session.send("c");
  EXPECT_EQ(session.wait_exit(), 0);
}

// Every visit closes the slots it opened: the viewer's file is opened for
// output by the next dialogue (refused if still open), the dialogue's file
// is shown by the next viewer, and the file can go away between visits.
TEST_F(WordDialogue, VisitsInAnyOrderLeaveNoSlotOpen) {
  go_to_menu(session);
  const struct {
    std::string_view word;
    // The viewer shows a word in capitals with a space after each letter, twice its length in all.
    // Starting at 40 less the length centres it: "zanre" takes ten columns, 35 to 44, and "mipu"
    // eight, 36 to 43.
    int column;  // 40 - its length
    std::string_view shown;
  } rounds[] = {{"zanre", 35, "Z A N R E "}, {"mipu", 36, "M I P U "}};
  // The second round asks for two syllables like the first but gets "mipu", picks 3 and 4: neither
  // going back to the menu nor opening the viewer starts the picks again.
  for (const auto& round : rounds) {
    SCOPED_TRACE(std::string(round.word));
    enter_dialogue(session, "MOTS.TXT");
    leave_instructions(session);
    show_word(session, "2", round.word);
    answer_word(session, "+");
    leave_dialogue(session);

    enter_viewer(session, "MOTS.TXT");
    ASSERT_TRUE(session.wait_for_text(11, round.column, round.shown)) << session.picture();
    session.send(" ");
    await_menu(session);
    // remove returns false when there is no such file, so this also checks that the viewer left it
    // in place. On POSIX systems a file can be removed while a program has it open; a slot left
    // open therefore shows up not here but when the next round opens the name for output.
    ASSERT_TRUE(std::filesystem::remove(std::filesystem::path(session.directory()) / "MOTS.TXT"));
  }
  session.send("c");
  EXPECT_EQ(session.wait_exit(), 0);
}

}  // namespace
}  // namespace trombal::e2e
