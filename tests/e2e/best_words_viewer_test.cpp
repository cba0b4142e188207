// The best-words viewer seen on the terminal: its prompt under the menu, the
// backdrop of montreur.000 cell for cell, each field upper-cased and spread
// on row 11 in white on black, the wipe of columns 3 to 74, and the return
// to the menu.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "expected_frames.h"
#include "game_steps.h"
#include "harness.h"
#include "picture.h"

namespace trombal::e2e {
namespace {

constexpr int word_row = 11;

// The backdrop above and below the word row: a showman's booth at night,
// its sign, curtains, stage and audience, three stars blinking (8F).
constexpr std::string_view backdrop_rows_1_to_10 = R"(
|{1F:  }{1E:•}{1F:   }{1E:•}{1F:   }{1E:•}{1F:   }{1E:•}{1F:   }{1E:•}{1F:   }{1E:•}{1F:   }{1E:•}{1F:   }{1E:•}{1F:   }{1E:•}{1F:   }{1E:•}{1F:   }{1E:•}{1F:   }{1E:•}{1F:   }{1E:•}{1F:   }{1E:•}{1F:   }{1E:•}{1F:   }{1E:•}{1F:   }{1E:•}{1F:   }{1E:•}{1F:   }{1E:•}{1F:     }|
|{1F: }{19:══════════════}{1E: }{1C:♦}{1E: TROMBAL PRÉSENTE }{1C:♦}{1E: LE MONTREUR DE MOTS LAIDS }{1C:♦}{1E: }{19:══════════════}{1F: }|
|{1F:  }{1E:•}{1F:   }{1E:•}{1F:   }{1E:•}{1F:   }{1E:•}{1F:   }{1E:•}{1F:   }{1E:•}{1F:   }{1E:•}{1F:   }{1E:•}{1F:   }{1E:•}{1F:   }{1E:•}{1F:   }{1E:•}{1F:   }{1E:•}{1F:   }{1E:•}{1F:   }{1E:•}{1F:   }{1E:•}{1F:   }{1E:•}{1F:   }{1E:•}{1F:   }{1E:•}{1F:   }{1E:•}{1F:     }|
|{6E:░░}{4E:▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀}{6E:░░}|
|{6E:☼░}{4C:▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓}{4E:│}{4C:▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓}{4E:│}{4C:▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓}{4E:│}{4C:▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓}{6E:░☼}|
|{6E:░░}{4C:█▓}{44:▀}{4C:▒▒▒▒▒▒▒▒▒▒▒▒▒}{04:▀}{0F:  }{0E:♦}{0F: }{04:▀}{4C:▒▒▒▒▒▒▒▒▒▒▒▒▒}{04:▀}{0F:  }{0E:♦}{0F: }{04:▀}{4C:▒▒▒▒▒▒▒▒▒▒▒▒▒}{04:▀}{0F:  }{0E:♦}{0F: }{04:▀}{4C:▒▒▒▒▒▒▒▒▒▒▒▒▒}{44:▀}{4C:▓█}{6E:░░}|
|{6E:░░}{4C:█▓▒░▒}{44:▀▀}{4C:░░░░░}{44:▀}{04:▀}{0F:          }{04:▀▀}{4C:░░░░░}{04:▀▀}{0F:  }{09:·}{0F:       }{04:▀▀}{4C:░░░░░}{04:▀▀}{0F:   }{0E:▄█▀▀}{0F:   }{04:▀}{44:▀}{4C:░░░░░}{44:▀▀}{4C:▒░▒▓█}{6E:░░}|
|{6E:☼░}{4C:█▓▒░▒▓█▓▒░▒}{0C:▌}{0F:    }{09:·}{0F:          ·                }{8F:☼}{0F:    ∙    }{0E:██}{0F:   }{0B:·}{0F:    }{0C:▐}{4C:▒░▒▓█▓▒░▒▓█}{6E:░☼}|
|{6E:░░}{4C:█▓▒░▒▓█▓▒░}{0F:           *         }{8F:☼}{0F:          }{0B:*}{0F:           ·}{0E:▀█▄▄}{0F:       }{4C:░▒▓█▓▒░▒▓█}{6E:░░}|
|{6E:▄▄}{4E:▄▄▄▄▄▄▄▄}{0E:▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄}{4E:▄▄▄▄▄▄▄▄}{6E:▄▄}|
)";

constexpr std::string_view backdrop_rows_12_to_25 = R"(
|{6E:▀▀}{4E:▀▀▀▀▀▀▀}{0E:▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀}{4E:▀▀▀▀▀▀▀}{6E:▀▀}|
|{6E:░░}{4C:█▓▒░▒▓}{0F:        }{5F:  }{0F:      }{06:▄}{0F:          ∙             ·                      }{4C:▓▒░▒▓█}{6E:░░}|
|{6E:☼░}{4C:█▓▒░▒▓}{0F:       }{05:▀}{5F:▄▄}{05:▀}{0F:   }{06:▄▀}{0F:                   }{09:·}{0F:             }{09:*}{0F:   }{8F:☼}{0F:          }{4C:▓▒░▒▓█}{6E:░☼}|
|{6E:░░}{4E:▬▬▬▬▬▬}{0E:♦}{0F:     }{0C:▄████}{0F:▄}{06:▄▀}{0F:                                                 }{0E:♦}{4E:▬▬▬▬▬▬}{6E:░░}|
|{6E:░░}{4C:█▓▒░▒▓█}{0F:      }{1C:▀}{0C:▀▀}{1C:▀}{0F:          }{0B:·}{0F:                }{0B:∙}{0F:                  ·     }{4C:█▓▒░▒▓█}{6E:░░}|
|{6E:☼░}{4C:█▓▒░▒▓█▓}{06:▄▄▄▄▄}{61:▀}{06:▄▄}{61:▀}{06:▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄}{4C:▓█▓▒░▒▓█}{6E:░☼}|
|{6E:░░▄▄▄☼▄▄▄▄▄☼▄▄▄▄▄☼▄▄▄▄▄☼▄▄▄▄▄☼▄▄▄▄▄☼▄▄▄▄▄☼▄▄▄▄▄☼▄▄▄▄▄☼▄▄▄▄▄☼▄▄▄▄▄☼▄▄▄▄▄☼▄▄▄▄▄▄░░}|
|{6E:░░}{4E:════════════════════════════════════════════════════════════════════════════}{6E:░░}|
|{6E:☼░}{4C:░░░░░░}{4E:♦}{4C:░░░░░░░░░░░}{4E:♦}{4C:░░░░░░░░░░░}{4E:♦}{4C:░░░░░░░░░░░}{4E:♦}{4C:░░░░░░░░░░░}{4E:♦}{4C:░░░░░░░░░░░}{4E:♦}{4C:░░░░░░░░░}{6E:░☼}|
|{6E:░░}{4E:═══════════════════════════════}{08:████}{4E:═════════════════════════════════════════}{6E:░░}|
|{0F: }{08:▄▄▄▄}{0F:    }{08:▄████▄}{0F:          }{08:▄████▄▄▄████▄▄}{0F:   }{08:▄▄▄▄}{0F:  }{08:▄████▄}{0F:         }{08:▄████▄}{0F:   }{08:▄▄▄▄}{0F:  }{08:▄█}|
|{08:██████}{0F:   }{08:██████}{0F:  }{08:▄████▄}{0F:  }{08:██████}{0F: }{08:██████}{0F:   }{08:██████}{0F: }{08:██████}{0F:  }{08:▄████▄}{0F: }{08:██████}{0F:  }{08:██████}{0F: }{08:██}|
|{08:▀████▀}{0F:  }{08:▄▄████▄▄}{0F: }{08:██████}{0F: }{08:▄▄████▄▄▄████▄▄}{0F:  }{08:▀████▀▄▄████▄▄}{0F: }{08:██████▄▄████▄▄}{0F: }{08:▀████▀▄▄█}|
|{08:████████████████████████████████████████████████████████████████████████████████}|
)";

// What the viewer's clearing leaves under the menu: white on black.
constexpr std::string_view cleared_rows_17_to_25 = R"(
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

class BestWordsViewer : public ::testing::Test {
 protected:
  // Shows `contents` as the best-words file MOTS.TXT, up to the first word.
  void open(std::string_view contents) {
    write_file(session, "MOTS.TXT", contents);
    go_to_menu(session);
    enter_viewer(session, "MOTS.TXT");
  }

  Session session;
};

TEST_F(BestWordsViewer, PromptStandsOnRow20UnderTheIntactMenu) {
  go_to_menu(session);
  session.send("b");
  EXPECT_TRUE(wait_for_region(session, 17, 1, R"(
|                                                                                |
|                                                                                |
|                                                                                |
|{0F:Nom du fichier des meilleurs mots -> }                                           |
|                                                                                |
|                                                                                |
|                                                                                |
|                                                                                |
|                                                                                |
cursor: row 20, column 38, shown
)"));
  EXPECT_TRUE(frame_shown(session, menu_frame()));
}

// Each field waits for its key; the empty one shows nothing but still waits.
// Row 11 of the backdrop is black from column 3 to 78, so the wipe of
// columns 3 to 74 leaves it as it was.
TEST_F(BestWordsViewer, ShowsEachFieldUpperCasedAndSpreadOverTheBackdrop) {
  open("bat\r\nx\r\n\r\n2b\r\n\x82"
       "cole\r\nbon,jour\r\n");
  const struct {
    const char* what;
    std::string_view row_11;
  } fields[] = {
      {"bat in columns 37 to 42",
       R"(|{6E:■■}{0F:                                  B A T                                     }{6E:■■}|)"},
      {"x in columns 39 and 40",
       R"(|{6E:■■}{0F:                                    X                                       }{6E:■■}|)"},
      {"an empty line",
       R"(|{6E:■■}{0F:                                                                            }{6E:■■}|)"},
      {"only a to z are upper-cased",
       R"(|{6E:■■}{0F:                                   2 B                                      }{6E:■■}|)"},
      {"code page 437 e acute kept",
       R"(|{6E:■■}{0F:                                é C O L E                                   }{6E:■■}|)"},
      {"a comma splits a word in two",
       R"(|{6E:■■}{0F:                                  B O N                                     }{6E:■■}|)"},
      {"and the second half",
       R"(|{6E:■■}{0F:                                 J O U R                                    }{6E:■■}|)"},
  };
  for (const auto& field : fields) {
    SCOPED_TRACE(field.what);
    // A frame of the terminal may arrive in pieces: each part is waited for.
    ASSERT_TRUE(wait_for_region(session, word_row, 1, field.row_11));
    EXPECT_TRUE(wait_for_region(session, 1, 1, backdrop_rows_1_to_10));
    EXPECT_TRUE(wait_for_region(session, 12, 1, backdrop_rows_12_to_25));
    session.settle();
    EXPECT_TRUE(region_matches(session, word_row, 1, field.row_11)) << "the field stays until its key";
    ASSERT_TRUE(session.running()) << "the viewer waits for a key";
    session.send(" ");
  }
  await_menu(session);
  EXPECT_TRUE(wait_for_region(session, 17, 1, cleared_rows_17_to_25)) << "the viewer clears the screen before the menu";
  session.send("c");
  EXPECT_EQ(session.wait_exit(), 0);
}

// The wipe reaches columns 3 to 74 only: letters of long fields outside
// them stay until a later word writes over them, so each long field is
// followed by an x that leaves them alone. 40 letters need column 0.
TEST_F(BestWordsViewer, LettersOfLongFieldsOutsideTheWipeStayAndFortyEndTheProgram) {
  const std::string letters = "abcdefghijklmnopqrstuvwxyzabcdefghijklmn";
  const struct {
    int length;
    std::string_view shown;    // row 11 with the field
    std::string_view after_x;  // row 11 once the x that follows is shown
  } fields[] = {
      {36,
       R"(|{6E:■■}{0F: A B C D E F G H I J K L M N O P Q R S T U V W X Y Z A B C D E F G H I J    }{6E:■■}|)",
       R"(|{6E:■■}{0F:                                    X                                       }{6E:■■}|)"},
      {37,
       R"(|{6E:■■}{0F:A B C D E F G H I J K L M N O P Q R S T U V W X Y Z A B C D E F G H I J K   }{6E:■■}|)",
       R"(|{6E:■■}{0F:                                    X                                   K   }{6E:■■}|)"},
      {38,
       R"(|{6E:■}{0F:A B C D E F G H I J K L M N O P Q R S T U V W X Y Z A B C D E F G H I J K L  }{6E:■■}|)",
       R"(|{6E:■}{0F:A                                    X                                    L  }{6E:■■}|)"},
      {39,
       R"(|{0F:A B C D E F G H I J K L M N O P Q R S T U V W X Y Z A B C D E F G H I J K L M }{6E:■■}|)",
       R"(|{0F:A                                     X                                   L M }{6E:■■}|)"},
  };
  std::string contents;
  for (const auto& field : fields) contents += letters.substr(0, static_cast<std::size_t>(field.length)) + "\r\nx\r\n";
  open(contents + letters + "\r\n");
  for (const auto& field : fields) {
    SCOPED_TRACE(std::to_string(field.length) + " characters");
    ASSERT_TRUE(wait_for_region(session, word_row, 1, field.shown));
    session.send(" ");
    ASSERT_TRUE(wait_for_region(session, word_row, 1, field.after_x));
    session.send(" ");
  }
  // The fortieth: the report, and row 11 as the last wipe left it.
  const int report_row = await_report(session, "Illegal function call");
  EXPECT_GT(report_row, word_row);
  EXPECT_TRUE(region_matches(session, word_row, 1, R"(|{0F:A                                                                         L M }{6E:■■}|)"))
      << "nothing of the fortieth is written";
  EXPECT_EQ(dismiss_report(session), status_after_report);
}

TEST_F(BestWordsViewer, AnEmptyFileReturnsToTheMenuWithoutAKey) {
  open("");
  await_menu(session);
  EXPECT_TRUE(wait_for_region(session, 17, 1, cleared_rows_17_to_25));
  session.send("c");
  EXPECT_EQ(session.wait_exit(), 0);
}

}  // namespace
}  // namespace trombal::e2e
