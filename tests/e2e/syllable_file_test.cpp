// The game with a syllable file of the user's own (-f), and what the
// command line says of a syllable file before the game's screen opens: a
// file that cannot be read, a file whose lines would run together, and the
// system's reasons in the user's language.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "french_locale.h"
#include "game_steps.h"
#include "harness.h"
#include "piped_run.h"
#include "support/file_bytes.h"
#include "support/temp_directory.h"

namespace trombal::e2e {
namespace {

namespace fs = std::filesystem;

// The game started with `arguments`, in `folder` when given (the files the
// command line looks at must be there before the program starts).
SessionOptions game_with(std::vector<std::string> arguments, const testing::TempDirectory* folder = nullptr) {
  SessionOptions options = frozen_session();
  if (folder) options.working_directory = folder->path().string();
  options.command = {TROMBAL_BINARY};
  options.command.insert(options.command.end(), arguments.begin(), arguments.end());
  return options;
}

TEST(GameWithASyllableFile, PlaysWordsOfThatFileByItsHostPath) {
  // Neither the 8.3 rules nor the refused characters apply to a path typed
  // on the command line: the player's own file is opened as it is.
  testing::TempDirectory elsewhere;
  const fs::path file = elsewhere.path() / "Mes syllabes+.liste";
  testing::write_bytes(file, "zorg\r\n");
  Session session(game_with({"-f", file.string()}));
  go_to_menu(session);
  enter_dialogue(session, "MOTS.TXT");
  leave_instructions(session);
  show_word(session, "2", "zorgzorg");
  answer_word(session, "+");
  leave_dialogue(session);
  // Each visit reads the file again, as it reads sons.dat.
  testing::write_bytes(file, "pif\r\n");
  enter_dialogue(session, "AUTRES.TXT");
  leave_instructions(session);
  show_word(session, "1", "pif");
  answer_word(session, "+");
  leave_dialogue(session);
  session.send("c");
  EXPECT_EQ(session.wait_exit(), 0);
  EXPECT_EQ(session.file("MOTS.TXT"), "zorgzorg\r\n");
  EXPECT_EQ(session.file("AUTRES.TXT"), "pif\r\n");
  EXPECT_EQ(testing::read_bytes(file), "pif\r\n");
}

TEST(GameWithASyllableFile, ARelativePathIsTakenFromTheFolderOfMinusC) {
  testing::TempDirectory work;
  fs::create_directories(work.path() / "mots");
  testing::write_bytes(work.path() / "mots/liste.dat", "ku\r\n");
  SessionOptions options = game_with({"-C", "mots", "-f", "liste.dat"});
  options.working_directory = work.path().string();
  Session session(options);
  go_to_menu(session);
  enter_dialogue(session, "MOTS.TXT");
  leave_instructions(session);
  show_word(session, "3", "kukuku");
  answer_word(session, " ");
  leave_dialogue(session);
  session.send("c");
  EXPECT_EQ(session.wait_exit(), 0);
}

// Once the game runs, a failure of the file is the game's own report, as
// for sons.dat; the file itself is never written.
TEST(GameWithASyllableFile, LaterFailuresAreTheGamesOwnReports) {
  testing::TempDirectory work;
  {
    work.write("liste.dat", "zorg\r\n");
    Session session(game_with({"-f", "liste.dat"}, &work));
    ASSERT_TRUE(session.wait_for_text(11, 29, "P R E S S", first_screen)) << session.picture();
    fs::remove(fs::path(session.directory()) / "liste.dat");
    go_to_menu(session);
    enter_dialogue(session, "MOTS.TXT");
    session.send(" ");  // the files are opened after the instruction screen
    await_report(session, "File not found");
    EXPECT_EQ(dismiss_report(session), 0);
    EXPECT_FALSE(fs::exists(fs::path(session.directory()) / "MOTS.TXT"));
  }
  {
    work.write("liste.dat", "zorg\r\n");
    Session session(game_with({"-f", "liste.dat"}, &work));
    go_to_menu(session);
    enter_dialogue(session, "LISTE.DAT");  // the same file as the syllables
    session.send(" ");
    await_report(session, "File already open");
    EXPECT_EQ(dismiss_report(session), 0);
    EXPECT_EQ(session.file("liste.dat"), "zorg\r\n");
  }
}

// A file the game could not read is told before its screen opens. A FIFO
// is one: the game reads its syllable file again at each visit to the word
// dialogue, where a FIFO's reading would wait for ever with keys that do
// nothing.
TEST(GameWithASyllableFile, AFileThatCannotBeReadIsToldBeforeTheScreenOpens) {
  testing::TempDirectory work;
  ASSERT_EQ(mkfifo((work.path() / "tube").c_str(), 0600), 0);
  // « and » are code page 437's 0xAE and 0xAF.
  const std::pair<const char*, std::string> cases[] = {
      {"absente.dat", "trombal: impossible de lire le fichier de syllabes \xAE absente.dat \xAF : No such"},
      {"tube", "trombal: impossible de lire le fichier de syllabes \xAE tube \xAF : ce n'est pas un fi"},
  };
  for (const auto& [file, told] : cases) {
    SCOPED_TRACE(file);
    Session session(game_with({"-f", file}, &work));
    ASSERT_TRUE(session.wait_for_text(1, 1, told)) << session.picture();
    EXPECT_EQ(session.wait_exit(), 1);
    session.settle();
    for (int row = 1; row <= 25; ++row)
      EXPECT_EQ(session.row_text(row).find("P R E S S"), std::string::npos) << session.picture();
  }
}

// Before the screen opens, as a filter sees it: standard error, no terminal
// (the game then reads its keys from an empty standard input and ends).
class BeforeTheScreen : public ::testing::Test {
 protected:
  BeforeTheScreen() {
    directory_.write("montreur.000", testing::read_bytes(fs::path(TROMBAL_SOURCE_DIR) / "data/montreur.000"));
  }
  PipedResult run(std::vector<std::string> arguments, PipedOptions options = {}) const {
    arguments.insert(arguments.begin(), {"/bin/sh", "-c", "exec \"$0\" \"$@\" </dev/null", TROMBAL_BINARY});
    options.directory = directory_.path().string();
    return run_piped(arguments, options);
  }
  testing::TempDirectory directory_;
};

std::string lone_line_feed_warning(const std::string& shown) {
  return "trombal: attention : le fichier de syllabes « " + shown +
         " » a des fins de ligne LF seules, ses lignes vont se coller en une seule syllabe ; pour les "
         "mettre en CR LF : sed -i 's/\\r*$/\\r/' " + shown + "\n";
}

TEST_F(BeforeTheScreen, LinesThatWouldRunTogetherAreWarnedOfAndReadAllTheSame) {
  directory_.write("linux.dat", "ba\nbe\nbo\n");
  const std::string sons = (directory_.path() / "sons.dat").string();
  directory_.write("sons.dat", "ku\npi\n");

  // Batch mode: the warning, and the words of the one syllable read.
  PipedResult result = run({"-n", "2", "-f", "linux.dat"});
  EXPECT_EQ(result.err, lone_line_feed_warning("linux.dat"));
  EXPECT_EQ(result.out, "babebobabebobabebo\nbabebobabebobabebo\n");
  EXPECT_EQ(result.status, 0);
  result = run({"-n", "1", "-s", "1"});
  EXPECT_EQ(result.err, lone_line_feed_warning(sons));
  EXPECT_EQ(result.out, "kupi\n");

  // The game: the file given with -f, else sons.dat as the game finds it.
  result = run({"-f", "linux.dat"});
  EXPECT_EQ(result.err, lone_line_feed_warning("linux.dat"));
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(run({}).err, lone_line_feed_warning(sons));

  // A name the shell would split is quoted in the command shown.
  directory_.write("mes mots.dat", "ba\nbe\n");
  EXPECT_NE(run({"-n", "1", "-f", "mes mots.dat"}).err.find("sed -i 's/\\r*$/\\r/' 'mes mots.dat'\n"),
            std::string::npos);

  // The command shown mends the file.
  PipedOptions here;
  here.directory = directory_.path().string();
  ASSERT_EQ(run_piped({"/bin/sh", "-c", "sed -i 's/\\r*$/\\r/' linux.dat"}, here).status, 0);
  EXPECT_EQ(directory_.read("linux.dat"), "ba\r\nbe\r\nbo\r\n");
  result = run({"-n", "1", "-s", "1", "--seed", "1", "-f", "linux.dat"});
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.out.size(), 3u) << result.out;
}

TEST_F(BeforeTheScreen, FilesWithTheirOwnLineEndsGiveNoWarning) {
  directory_.write("sons.dat", "ba,be\r\nbo\r\n");
  directory_.write("virgules.dat", "ba,be,bo\n");  // one line: nothing runs together
  EXPECT_EQ(run({}).err, "");
  EXPECT_EQ(run({"-f", "virgules.dat"}).err, "");
  EXPECT_EQ(run({"-n", "1", "-f", "virgules.dat"}).err, "");
  // No sons.dat at all: the game says so itself, in the word dialogue.
  fs::remove(directory_.path() / "sons.dat");
  PipedResult result = run({});
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.status, 0);
  // A FIFO without a writer is not waited for: only a file is looked at.
  ASSERT_EQ(mkfifo((directory_.path() / "sons.dat").c_str(), 0600), 0);
  PipedOptions quick;
  quick.timeout = 5s;
  result = run({}, quick);
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.status, 0);
}

TEST_F(BeforeTheScreen, TheGameRefusesAFileAsBatchModeDoes) {
  directory_.write("vide.dat", ",,\r\n");
  PipedResult result = run({"-f", "vide.dat"});
  EXPECT_EQ(result.err,
            "trombal: le fichier de syllabes « vide.dat » ne contient aucune syllabe : il ne donnerait que des mots "
            "vides\n");
  EXPECT_EQ(result.status, 1);
  result = run({"-f", "absente.dat"});
  EXPECT_EQ(result.err,
            "trombal: impossible de lire le fichier de syllabes « absente.dat » : No such file or directory\n");
  EXPECT_EQ(result.status, 1);
  // -s and --seed stay with -n.
  EXPECT_EQ(run({"-f", "vide.dat", "-s", "2"}).status, 2);
  EXPECT_EQ(run({"--seed", "1"}).status, 2);
}

TEST_F(BeforeTheScreen, AFifoIsRefusedByTheGameAndReadOnceByBatchMode) {
  ASSERT_EQ(mkfifo((directory_.path() / "tube").c_str(), 0600), 0);
  PipedOptions quick;
  quick.timeout = 5s;
  PipedResult result = run({"-f", "tube"}, quick);
  EXPECT_EQ(result.err,
            "trombal: impossible de lire le fichier de syllabes « tube » : ce n'est pas un fichier ordinaire\n");
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.status, 1);
  // Batch mode reads the file once, as far as the table's last slot, so a
  // stream serves it.
  quick.directory = directory_.path().string();
  result = run_piped({"/bin/sh", "-c", "timeout 10 sh -c 'yes ab, > tube' >/dev/null 2>&1 & exec \"$0\" -n 2 -s 1 -f tube",
                      TROMBAL_BINARY},
                     quick);
  EXPECT_EQ(result.out, "ab\nab\n");
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.status, 0);
}

TEST_F(BeforeTheScreen, TheSystemsReasonsComeInTheUsersLanguage) {
  const auto french = french_locale();
  if (!french) GTEST_SKIP() << french_locale_missing;
  PipedOptions options;
  options.locale = french->name;
  options.extra_env = {french->locpath};
  const std::string reason = " : Aucun fichier ou dossier de ce type\n";
  EXPECT_EQ(run({"-f", "absente.dat"}, options).err,
            "trombal: impossible de lire le fichier de syllabes « absente.dat »" + reason);
  EXPECT_EQ(run({"-C", "nulle-part"}, options).err, "trombal: impossible d'aller dans le dossier « nulle-part »" + reason);
  EXPECT_EQ(run({"-n", "1", "-C", "nulle-part"}, options).err,
            "trombal: impossible d'aller dans le dossier « nulle-part »" + reason);
}

TEST(GameInAFrenchLocale, StillDrawsItsScreens) {
  const auto french = french_locale();
  if (!french) GTEST_SKIP() << french_locale_missing;
  testing::TempDirectory work;
  work.write("liste.dat", "\x82t\x82\r\n");  // été, in code page 437
  SessionOptions options = game_with({"-f", "liste.dat"}, &work);
  options.extra_env = {french->locpath, "LC_ALL=" + french->name};
  Session session(options);
  go_to_menu(session);
  enter_dialogue(session, "MOTS.TXT");
  leave_instructions(session);
  show_word(session, "2", "\x82t\x82\x82t\x82");
  answer_word(session, " ");
  leave_dialogue(session);
  session.send("c");
  EXPECT_EQ(session.wait_exit(), 0);
}

}  // namespace
}  // namespace trombal::e2e

namespace trombal::e2e {
namespace {

// The recipe for a syllable file of one's own, as the README and both
// manual pages give it, run for real on a list typed on Linux: every line
// one syllable, in code page 437, and no warning.
TEST(SyllableRecipe, MakesOneSyllableALineInCodePage437) {
  PipedOptions in_source;
  in_source.directory = TROMBAL_SOURCE_DIR;
  const PipedResult found = run_piped(
      {"/bin/sh", "-c",
       "grep -h 'iconv -f UTF-8 -t CP437' README.md; command -v groff >/dev/null || exit 0; "
       "for page in docs/trombal.6 docs/trombal.fr.6; do "
       "groff -k -man -Tutf8 -P-cbou -rLL=300n $page | grep 'iconv -f UTF-8 -t CP437'; done"},
      in_source);
  std::vector<std::string> recipes;
  std::istringstream lines(found.out);
  for (std::string line; std::getline(lines, line);) recipes.push_back(line.substr(line.find_first_not_of(' ')));
  ASSERT_GE(recipes.size(), 1u) << "the README gives the recipe";

  for (const std::string& recipe : recipes) {
    SCOPED_TRACE(recipe);
    testing::TempDirectory work;
    work.write("mes-syllabes.txt", "ba\nbé\nbo\nbu\n");
    PipedOptions there;
    there.directory = work.path().string();
    ASSERT_EQ(run_piped({"/bin/sh", "-c", recipe}, there).status, 0);
    EXPECT_EQ(work.read("sons.dat"), "ba\r\nb\x82\r\nbo\r\nbu\r\n");
    const PipedResult words = run_piped({TROMBAL_BINARY, "-n", "1", "-s", "1"}, there);
    EXPECT_EQ(words.err, "");
    EXPECT_EQ(words.status, 0);
  }
}

}  // namespace
}  // namespace trombal::e2e
