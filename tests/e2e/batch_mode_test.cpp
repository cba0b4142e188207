// The command line through the real program, as a filter: words on standard
// output through a pipe, with standard input closed and no controlling
// terminal; help, version, and each error with its message and status.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "espeak_program.h"
#include "piped_run.h"
#include "refusal.h"
#include "support/temp_directory.h"

namespace trombal::e2e {
namespace {

namespace fs = std::filesystem;

PipedOptions in_locale(std::string locale) {
  PipedOptions options;
  options.locale = std::move(locale);
  return options;
}

PipedOptions output_to(std::string file) {
  PipedOptions options;
  options.stdout_file = std::move(file);
  return options;
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  return lines;
}

std::string without(std::string text, const std::string& part) {
  for (std::size_t at; (at = text.find(part)) != std::string::npos;) text.erase(at, part.size());
  return text;
}

constexpr std::string_view syllable_file = "ba,klo,mi,trou,re\r\nzan,pu,lei,gno,fi\r\n";

class BatchMode : public ::testing::Test {
 protected:
  BatchMode() { write("syl.dat", syllable_file); }
  void write(const std::string& name, std::string_view bytes) const {
    fs::create_directories((directory_.path() / name).parent_path());
    directory_.write(name, bytes);
  }
  PipedResult run(std::vector<std::string> arguments, PipedOptions options = {}) const {
    arguments.insert(arguments.begin(), TROMBAL_BINARY);
    if (options.directory == ".") options.directory = directory_.path().string();
    return run_piped(arguments, options);
  }
  testing::TempDirectory directory_;
};

// The words of a seed are the same everywhere: PCG32 from the seed, and
// each draw's output mapped by Lemire's multiply-and-reject. These lists
// were checked against a separate implementation of both algorithms.
TEST_F(BatchMode, ASeedGivesTheseWords) {
  PipedResult result = run({"-n", "8", "--seed", "42", "-f", "syl.dat"});
  EXPECT_EQ(result.out, "leirere\nmifire\nleignore\nfileire\nbafigno\nbaleiklo\nkloleimi\ngnopufi\n");
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.status, 0);

  // A range draws each word's count first.
  result = run({"-n", "6", "-s", "1-4", "--seed", "2026", "-f", "syl.dat"});
  EXPECT_EQ(result.out, "mimi\nzanleitrou\nmibalei\ngnomi\nmiklo\npumibazan\n");
  EXPECT_EQ(result.status, 0);

  result = run({"--seed=18446744073709551615", "-s10", "-n2", "--syllable-file=syl.dat"});
  EXPECT_EQ(result.out, "gnognoreputrouleiklotrouleimi\nbazanzanleifibaleiklobaba\n");
}

TEST_F(BatchMode, WithoutASeedTheWordsDiffer) {
  const PipedResult first = run({"-n", "20", "-f", "syl.dat"});
  const PipedResult second = run({"-n", "20", "-f", "syl.dat"});
  EXPECT_EQ(first.status, 0);
  EXPECT_EQ(std::count(first.out.begin(), first.out.end(), '\n'), 20);
  EXPECT_NE(first.out, second.out);
}

TEST_F(BatchMode, SonsDatOfTheCurrentFolderOrOfMinusC) {
  write("sons.dat", "zo\r\n");
  write("ailleurs/SONS.DAT", "ku\r\n");  // matched without regard to case, as the game does
  EXPECT_EQ(run({"-n", "2", "-s", "2"}).out, "zozo\nzozo\n");
  EXPECT_EQ(run({"-C", "ailleurs", "-n", "1", "-s", "3"}).out, "kukuku\n");
  // -f is taken from the folder -C went to.
  write("ailleurs/autre.dat", "pi\r\n");
  EXPECT_EQ(run({"-C", "ailleurs", "-n", "1", "-s", "1", "-f", "autre.dat"}).out, "pi\n");
}

TEST_F(BatchMode, CodePage437AsUtf8InAUtf8LocaleElseAsItIs) {
  write("accents.dat", "\x82t\x82\r\n");
  EXPECT_EQ(run({"-n", "1", "-s", "2", "-f", "accents.dat"}).out, "étéété\n");
  EXPECT_EQ(run({"-n", "1", "-s", "2", "-f", "accents.dat"}, in_locale("C")).out, "\x82t\x82\x82t\x82\n");
}

TEST_F(BatchMode, AFileOfMoreThan4001FieldsKeepsItsFirst4001) {
  std::string fields;
  for (int i = 0; i < 5000; ++i) fields += "s" + std::to_string(i) + ",";
  write("long.dat", fields);
  const PipedResult result = run({"-n", "40000", "-s", "1", "--seed", "1", "-f", "long.dat"});
  ASSERT_EQ(result.status, 0) << result.err;
  std::set<int> drawn;
  std::size_t start = 0;
  for (std::size_t end; (end = result.out.find('\n', start)) != std::string::npos; start = end + 1)
    drawn.insert(std::stoi(result.out.substr(start + 1, end - start - 1)));
  EXPECT_EQ(*drawn.begin(), 0);
  EXPECT_EQ(*drawn.rbegin(), 4000);
  EXPECT_EQ(drawn.size(), 4001u);
}

TEST_F(BatchMode, AnEndlessSyllableFileIsReadOnlyAsFarAsItsSlots) {
  // An endless stream of fields through a pipe: the reading stops at the
  // 4001st field instead of waiting for an end that never comes.
  PipedOptions in_folder;
  in_folder.directory = directory_.path().string();
  const PipedResult result =
      run_piped({"/bin/sh", "-c", "yes ab, | \"$0\" -n 2 -s 1 -f /dev/stdin", TROMBAL_BINARY}, in_folder);
  EXPECT_EQ(result.out, "ab\nab\n");
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.status, 0);
  EXPECT_LT(result.took, 5s);
}

TEST_F(BatchMode, AClosedPipeEndsItQuietlyAtOnce) {
  // A billion words would take minutes; the reader leaves after one line.
  PipedOptions head;
  head.read_at_most = 8;
  const PipedResult result = run({"-n", "1000000000", "--seed", "3", "-f", "syl.dat"}, head);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "");
  EXPECT_LT(result.took, 10s);
}

TEST_F(BatchMode, HelpAndVersion) {
  for (const char* option : {"-h", "--help"}) {
    const PipedResult help = run({option});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.starts_with("Utilisation : trombal [-C DOSSIER] [-f FICHIER] [--speak [--voice=VOIX]]\n")) << help.out;
    for (const char* shown : {"--count=N", "--syllables=K", "--seed=S", "--syllable-file=FICHIER",
                              "--directory=DOSSIER", "--version", "trombal -n 5 --seed 42", "--unique",
                              "--no-real-words", "--clean", "--letters=K", "--separator=TEXTE", "--format=FORMAT",
                              "--word-list=FICHIER", "grossier.txt"})
      EXPECT_NE(help.out.find(shown), std::string::npos) << shown;
    EXPECT_EQ(help.err, "");
  }
  const PipedResult version = run({"--version"});
  EXPECT_EQ(version.out, "trombal 1.1\n");
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(run({"-V"}).out, "trombal 1.1\n");
  // Accents become plain letters where the locale cannot show them.
  EXPECT_NE(run({"--help"}, in_locale("C")).out.find("K syllabes par mot, de 1 a 10 (3 par defaut)"),
            std::string::npos);
}

class Refused : public BatchMode, public ::testing::WithParamInterface<Refusal> {
 protected:
  Refused() {
    write("vide.dat", "");
    write("virgules.dat", ",,\r\n");
    write("blancs.dat", "ba\r\n  ");
    write("dossier/x", "");
    mkfifo((directory_.path() / "tube").c_str(), 0600);  // a list nobody writes
  }
};

TEST_P(Refused, WithOneLineAndItsStatus) { expect_refused(run(GetParam().arguments), GetParam()); }

const std::string& hint = usage_hint;

INSTANTIATE_TEST_SUITE_P(
    Table, Refused,
    ::testing::Values(
        Refusal{"UnknownOption", {"--couleur"}, 2, "trombal: option inconnue ou ambiguë « --couleur »" + hint},
        Refusal{"MissingValue", {"-n"}, 2, "trombal: l'option « -n » demande une valeur" + hint},
        Refusal{"CountOutOfRange", {"-n", "0"}, 2,
                "trombal: nombre de mots incorrect « 0 » : un entier à partir de 1 est attendu" + hint},
        Refusal{"SyllablesOutOfRange", {"-n", "1", "-s", "11"}, 2,
                "trombal: nombre de syllabes incorrect « 11 » : de 1 à 10, ou MIN-MAX comme 2-4" + hint},
        Refusal{"StrayArgument", {"foo"}, 2, "trombal: argument en trop « foo »" + hint},
        Refusal{"MissingFile", {"-n", "1", "-f", "absent.dat"}, 1,
                "trombal: impossible de lire le fichier de syllabes « absent.dat » : No such file or directory\n"},
        Refusal{"Directory", {"-n", "1", "-f", "dossier"}, 1,
                "trombal: impossible de lire le fichier de syllabes « dossier » : Is a directory\n"},
        Refusal{"EmptyFile", {"-n", "1", "-f", "vide.dat"}, 1,
                "trombal: le fichier de syllabes « vide.dat » ne contient aucune syllabe : il ne donnerait "
                "que des mots vides\n"},
        Refusal{"OnlyEmptyFields", {"-n", "1", "-f", "virgules.dat"}, 1,
                "trombal: le fichier de syllabes « virgules.dat » ne contient aucune syllabe : il ne donnerait "
                "que des mots vides\n"},
        Refusal{"SpacesAfterTheLastField", {"-n", "1", "-f", "blancs.dat"}, 1,
                "trombal: le fichier de syllabes « blancs.dat » finit par des espaces après son dernier champ\n"},
        Refusal{"MissingDirectory", {"-C", "nulle-part", "-n", "1"}, 1,
                "trombal: impossible d'aller dans le dossier « nulle-part » : No such file or directory\n"},
        Refusal{"MissingDirectoryForTheGame", {"-C", "nulle-part"}, 1,
                "trombal: impossible d'aller dans le dossier « nulle-part » : No such file or directory\n"},
        Refusal{"EmptySyllableFileName", {"-n", "3", "-f", ""}, 2,
                "trombal: l'option « -f » demande un nom non vide" + hint},
        Refusal{"LettersReversed", {"-n", "3", "--letters=9-3"}, 2,
                "trombal: nombre de lettres incorrect « 9-3 » : K ou MIN-MAX avec 1 ≤ MIN ≤ MAX, comme 5-8" + hint},
        Refusal{"UnknownFormat", {"-n", "3", "--format=xml"}, 2,
                "trombal: format inconnu « xml » : plain, csv ou tsv" + hint},
        Refusal{"MissingWordList", {"-n", "3", "-f", "syl.dat", "--no-real-words", "--word-list=absente.txt"}, 1,
                "trombal: impossible de lire la liste de mots « absente.txt » : No such file or directory\n"},
        Refusal{"EmptyWordList", {"-n", "3", "-f", "syl.dat", "--format=csv", "--word-list=vide.dat"}, 1,
                "trombal: la liste de mots « vide.dat » ne contient aucun mot\n"},
        Refusal{"FolderAsWordList", {"-n", "3", "-f", "syl.dat", "--no-real-words", "--word-list=dossier"}, 1,
                "trombal: impossible de lire la liste de mots « dossier » : Is a directory\n"},
        Refusal{"FifoAsWordList", {"-n", "3", "-f", "syl.dat", "--no-real-words", "--word-list=tube"}, 1,
                "trombal: impossible de lire la liste de mots « tube » : ce n'est pas un fichier ordinaire\n"},
        Refusal{"NoRudeWords", {"-n", "3", "-f", "syl.dat", "--clean"}, 1,
                "trombal: liste de mots grossiers grossier.txt introuvable dans le dossier courant\n"}),
    [](const auto& info) { return info.param.name; });

TEST_F(BatchMode, NoSonsDatInABuildTreesFolder) {
  // The build tree's program never reads data from outside the current
  // folder, so the game's own sons.dat in the source tree stays unseen.
  const PipedResult result = run({"-n", "1"});
  EXPECT_EQ(result.err, "trombal: fichier de syllabes sons.dat introuvable dans le dossier courant\n");
  EXPECT_EQ(result.status, 1);
}

TEST_F(BatchMode, AFailedWriteIsAFailure) {
  const PipedResult result = run({"-n", "100000", "-f", "syl.dat"}, output_to("/dev/full"));
  EXPECT_EQ(result.err, "trombal: erreur d'écriture sur la sortie standard : No space left on device\n");
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(run({"--version"}, output_to("/dev/full")).status, 1);
}

TEST_F(BatchMode, MessagesInPlainLettersOutsideUtf8) {
  const PipedResult result = run({"-n", "0"}, in_locale("C"));
  EXPECT_EQ(result.err,
            "trombal: nombre de mots incorrect < 0 > : un entier a partir de 1 est attendu "
            "(voir < trombal --help >)\n");
}

// --- Words chosen, shown and measured --------------------------------------

// A word list where ba,klo,mi,... make some real words; capitals and accents
// fold as the list's words do.
constexpr std::string_view word_list = "bami\nKLO\nmîre\ntrou\nzanpu\nfifi\n";
const std::set<std::string> real_words = {"bami", "klo", "mire", "trou", "zanpu", "fifi"};
constexpr std::string_view rude_list = "gnopu\nleire\n";

bool holds_rude(const std::string& word) {
  return word.find("gnopu") != std::string::npos || word.find("leire") != std::string::npos;
}

TEST_F(BatchMode, FiltersOnlyDropWordsFromTheSeedsStream) {
  write("mots.txt", word_list);
  write("grossier.txt", rude_list);
  const std::vector<std::string> stream =
      lines_of(run({"-n", "3000", "-s", "1-3", "--seed", "7", "-f", "syl.dat"}).out);
  ASSERT_EQ(stream.size(), 3000u);

  for (const bool unique : {false, true}) {
    std::vector<std::string> expected;
    std::set<std::string> seen;
    int real = 0, rude = 0, length = 0, repeated = 0;
    for (const std::string& word : stream) {
      if (expected.size() == 300) break;
      if (word.size() < 4 || word.size() > 9) {
        ++length;
      } else if (real_words.contains(word)) {
        ++real;
      } else if (holds_rude(word)) {
        ++rude;
      } else if (unique && !seen.insert(word).second) {
        ++repeated;
      } else {
        expected.push_back(word);
      }
    }
    ASSERT_EQ(expected.size(), 300u);
    // Each filter had words to drop, so each is seen at work.
    EXPECT_GT(real, 0);
    EXPECT_GT(rude, 0);
    EXPECT_GT(length, 0);
    if (unique) {
      EXPECT_GT(repeated, 0);
    }

    std::vector<std::string> arguments{"-n", "300", "-s", "1-3", "--seed", "7", "-f", "syl.dat", "--no-real-words",
                                       "--word-list=mots.txt", "--clean", "--letters=4-9"};
    if (unique) arguments.push_back("--unique");
    const PipedResult result = run(arguments);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(lines_of(result.out), expected) << (unique ? "with --unique" : "without --unique");
  }
}

TEST_F(BatchMode, AnImpossibleAskEndsSoonWithWhatItFound) {
  // Ten syllables make ten words of one syllable, never 5000.
  PipedResult result = run({"-n", "5000", "-s", "1", "-u", "-f", "syl.dat"});
  std::vector<std::string> words = lines_of(result.out);
  EXPECT_EQ(std::set<std::string>(words.begin(), words.end()).size(), 10u);
  EXPECT_EQ(words.size(), 10u);
  EXPECT_EQ(result.err,
            "trombal: 10 mots trouvés sur les 5000 demandés : la recherche s'est arrêtée sans en trouver d'autres\n");
  EXPECT_EQ(result.status, 1);
  EXPECT_LT(result.took, 1s);

  // The same over the shipped sons.dat.
  result = run({"-n", "5000", "-s", "1", "--unique", "-f", TROMBAL_SOURCE_DIR "/data/sons.dat"});
  words = lines_of(result.out);
  EXPECT_EQ(std::set<std::string>(words.begin(), words.end()).size(), words.size());
  EXPECT_NE(result.err.find(std::to_string(words.size()) + " mots trouvés sur les 5000 demandés"), std::string::npos)
      << result.err;
  EXPECT_GT(words.size(), 500u);
  EXPECT_EQ(result.status, 1);
  EXPECT_LT(result.took, 1s);

  // No word of 40 letters from syllables of two to four: none at all.
  result = run({"-n", "3", "-s", "2", "--letters=40", "-f", "syl.dat"});
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "trombal: 0 mot trouvé sur les 3 demandés : la recherche s'est arrêtée sans en trouver d'autres\n");
  EXPECT_EQ(result.status, 1);
  EXPECT_LT(result.took, 1s);

  // One word asked: the count in the singular.
  result = run({"-n", "1", "-s", "2", "--letters=40", "-f", "syl.dat"});
  EXPECT_EQ(result.err, "trombal: 0 mot trouvé sur 1 demandé : la recherche s'est arrêtée sans en trouver d'autres\n");
  EXPECT_EQ(result.status, 1);
}

// -u makes its set ready for the words asked; under a memory limit that
// cannot hold them it takes the room the limit leaves, writes what it can
// and then says that memory ran out.
TEST_F(BatchMode, UniqueUnderAMemoryLimitWritesWhatItCan) {
  const std::string prlimit = "/usr/bin/prlimit";  // util-linux
  if (!fs::exists(prlimit)) GTEST_SKIP() << prlimit << " is missing";
  write("words.txt", "");
  const fs::path words = directory_.path() / "words.txt";
  PipedOptions options = output_to(words.string());
  options.directory = directory_.path().string();
  const PipedResult result = run_piped({prlimit, "--as=200000000", TROMBAL_BINARY, "-n", "100000000", "-u",
                                        "--seed", "1", "-f", TROMBAL_SOURCE_DIR "/data/sons-fr.dat"},
                                       options);
  if (result.err.find("Sanitizer") != std::string::npos) GTEST_SKIP() << "the sanitizers need more memory than that";
  EXPECT_EQ(result.err, "trombal: mémoire épuisée pour retenir les mots déjà écrits\n");
  EXPECT_EQ(result.status, 1);
  EXPECT_GT(fs::file_size(words), 1000000u);
}

// OLD20 over a list of fewer than 21 words reaches its farthest word; a line
// of 60,000 letters among them is measured once a row, not once for each
// distance out to its length (48 s a row).
TEST_F(BatchMode, ATableOverAShortListWithALongLineEndsSoon) {
  write("longue.txt", "bami\nklotrou\nzanpu\n" + std::string(60000, 'a') + "\nreba\n");
  PipedOptions options;
  options.timeout = 10s;
  const PipedResult result =
      run({"-n", "3", "-s", "2", "--seed", "1", "-f", "syl.dat", "--format=csv", "--word-list=longue.txt"}, options);
  ASSERT_EQ(result.status, 0) << result.err;
  const std::vector<std::string> rows = lines_of(result.out);
  ASSERT_EQ(rows.size(), 4u) << result.out;
  // The long line, some 60,000 away, is one of the five words of the mean.
  for (std::size_t k = 1; k < rows.size(); ++k) EXPECT_NE(rows[k].find(",0,0,1200"), std::string::npos) << rows[k];
  EXPECT_LT(result.took, 5s);
}

TEST_F(BatchMode, LettersCountCharactersAsShownNotBytes) {
  write("accents.dat", "\x82t\x82,ba\r\n");  // été: three letters, five bytes of UTF-8
  const std::vector<std::string> words = lines_of(run({"-n", "50", "-s", "1-2", "--letters=5-6", "-f", "accents.dat"}).out);
  ASSERT_EQ(words.size(), 50u);
  const std::set<std::string> shapes(words.begin(), words.end());
  EXPECT_EQ(shapes, (std::set<std::string>{"étéba", "baété", "étéété"}));
}

TEST_F(BatchMode, TheSeparatorChangesOnlyHowTheWordsAreShown) {
  const std::set<std::string> syllables = {"ba", "klo", "mi", "trou", "re", "zan", "pu", "lei", "gno", "fi"};
  const std::vector<std::string> plain = lines_of(run({"-n", "200", "-s", "1-4", "--seed", "11", "-f", "syl.dat"}).out);
  ASSERT_EQ(plain.size(), 200u);
  for (const std::vector<std::string>& option :
       {std::vector<std::string>{"-y"}, {"--separator=-"}, {"--separator", " + "}}) {
    const std::string separator = option.size() == 1 ? "-" : " + ";
    std::vector<std::string> arguments{"-n", "200", "-s", "1-4", "--seed", "11", "-f", "syl.dat"};
    arguments.insert(arguments.end(), option.begin(), option.end());
    const std::vector<std::string> shown = lines_of(run(arguments).out);
    ASSERT_EQ(shown.size(), 200u) << option[0];
    for (std::size_t i = 0; i < shown.size(); ++i) {
      EXPECT_EQ(without(shown[i], separator), plain[i]) << option[0];
      // Between the separators stand the syllables themselves.
      std::size_t start = 0;
      for (std::size_t end;; start = end + separator.size()) {
        end = shown[i].find(separator, start);
        EXPECT_TRUE(syllables.contains(shown[i].substr(start, end - start))) << shown[i];
        if (end == std::string::npos) break;
      }
    }
  }
}

// Hand-worked measures against a list of four words (ab, xy, abc, ete),
// the word itself not its own neighbour: "ab" has abc at distance 1 and
// xy, abc, ete at 2, 1, 3 (OLD20 over the three: 2.00); "xy" has ab, abc,
// ete at 2, 3, 3 (2.67); "ete" has every other at 3.
// The cell of syllabes_orales, the ninth of a CSV row without quotes.
std::string spoken_cell(const std::string& row) {
  std::size_t at = 0;
  for (int comma = 0; comma < 8; ++comma) at = row.find(',', at) + 1;
  return row.substr(at, row.find(',', at) - at);
}

// A table counts syllabes_orales from the same source with or without
// --ipa, and --spoken keeps words by that count: the words it keeps are
// those of the unfiltered stream whose cell holds the count asked. Open
// syllables in e, where the rule and espeak-ng can part (tinerera).
TEST_F(BatchMode, SpokenSyllablesComeFromOneSourceForColumnAndFilter) {
  write("liste.txt", "maison\n");
  write("e.dat", "ti,ne,re,ra,lo\r\nde,ve,ro,ue,me\r\n");
  const std::vector<std::string> base{"-n", "40", "-s", "2-4", "-f", "e.dat", "--word-list=liste.txt", "--seed", "5"};
  std::vector<std::string> arguments = base;
  arguments.push_back("--format=csv");
  const PipedResult table = run(arguments);
  ASSERT_EQ(table.status, 0) << table.err;
  const std::vector<std::string> rows = lines_of(table.out);
  ASSERT_EQ(rows.size(), 41u);
  if (espeak_ng_installed()) {
    arguments.push_back("--ipa");
    const PipedResult with_ipa = run(arguments);
    ASSERT_EQ(with_ipa.status, 0) << with_ipa.err;
    const std::vector<std::string> ipa_rows = lines_of(with_ipa.out);
    ASSERT_EQ(ipa_rows.size(), rows.size());
    for (std::size_t i = 1; i < rows.size(); ++i) EXPECT_EQ(spoken_cell(ipa_rows[i]), spoken_cell(rows[i])) << rows[i];
  }
  std::map<std::string, int> by_count;
  for (std::size_t i = 1; i < rows.size(); ++i) ++by_count[spoken_cell(rows[i])];
  ASSERT_GE(by_count.size(), 2u) << table.out;
  const std::string asked = std::max_element(by_count.begin(), by_count.end(), [](const auto& a, const auto& b) {
                              return a.second < b.second;
                            })->first;
  arguments = base;
  arguments[1] = "1000";
  arguments.push_back("--spoken=" + asked);
  arguments.push_back("--format=csv");
  const PipedResult kept = run(arguments);
  ASSERT_EQ(kept.status, 0) << kept.err;
  std::vector<std::string> kept_rows = lines_of(kept.out);
  ASSERT_EQ(kept_rows.size(), 1001u);
  for (std::size_t i = 1; i < kept_rows.size(); ++i) ASSERT_EQ(spoken_cell(kept_rows[i]), asked) << kept_rows[i];
  // The first of them are the unfiltered stream's of that count, in order.
  std::size_t k = 1;
  for (std::size_t i = 1; i < rows.size(); ++i) {
    if (spoken_cell(rows[i]) != asked) continue;
    EXPECT_EQ(kept_rows[k++], rows[i]);
  }
}

TEST_F(BatchMode, CsvHasItsColumnsAndQuotesWhatItMust) {
  write("quotes.dat", "\"a,b\",x\"y,12,\x82t\x82\r\n");
  write("liste.txt", "ab\nxy\nabc\nété\n");
  const std::vector<std::string> base{"-n", "4", "-s", "1", "-u", "-f", "quotes.dat", "--word-list=liste.txt"};
  const std::string bits = "[0-9]+\\.[0-9]{2}";

  std::vector<std::string> arguments = base;
  arguments.push_back("--format=csv");
  PipedResult result = run(arguments);
  EXPECT_EQ(result.status, 0) << result.err;
  std::vector<std::string> rows = lines_of(result.out);
  ASSERT_EQ(rows.size(), 5u) << result.out;
  EXPECT_EQ(rows[0], "mot,syllabes,nb_syllabes,lettres,mot_reel,voisins,old20,bits_par_lettre,syllabes_orales,"
                     "morceaux\r");
  std::sort(rows.begin() + 1, rows.end());
  // The written syllables cut at what is not a letter; the pieces drawn as
  // the file has them. syllabes_orales as espeak-ng reads the word shown
  // ("a, b", "x y", "douze") when it is installed, by the rule of its
  // letters otherwise.
  const bool ipa = espeak_ng_installed();
  const std::string spoken[] = {ipa ? "2" : "1", ipa ? "3" : "1", ipa ? "1" : "0"};
  const std::string csv_expected[] = {
      "\"a,b\",a-b,2,3,1,1,2.00," + bits + "," + spoken[0] + ",\"a,b\"\r",
      "\"x\"\"y\",x-y,2,3,1,0,2.67," + bits + "," + spoken[1] + ",\"x\"\"y\"\r",
      "12,,0,2,0,,,," + spoken[2] + ",12\r",  // no letter: no measure
      "été,é-té,2,3,1,0,3.00," + bits + ",2,été\r",
  };
  for (std::size_t i = 0; i < 4; ++i)
    EXPECT_TRUE(std::regex_match(rows[i + 1], std::regex(csv_expected[i]))) << rows[i + 1] << " against " << csv_expected[i];

  // TSV: the same cells between tabs, unquoted.
  arguments = base;
  arguments.push_back("--format=tsv");
  result = run(arguments);
  rows = lines_of(result.out);
  ASSERT_EQ(rows.size(), 5u) << result.out;
  EXPECT_EQ(rows[0], "mot\tsyllabes\tnb_syllabes\tlettres\tmot_reel\tvoisins\told20\tbits_par_lettre\tsyllabes_orales\t"
                     "morceaux");
  for (const std::string& expected : {"a,b\ta-b\t2\t3\t1\t1\t2.00\t" + bits + "\t" + spoken[0] + "\ta,b",
                                      "x\"y\tx-y\t2\t3\t1\t0\t2.67\t" + bits + "\t" + spoken[1] + "\tx\"y",
                                      "12\t\t0\t2\t0\t\t\t\t" + spoken[2] + "\t12"})
    EXPECT_EQ(std::count_if(rows.begin() + 1, rows.end(),
                            [&](const std::string& row) { return std::regex_match(row, std::regex(expected)); }),
              1)
        << expected << " in\n" << result.out;

  // With a separator the word is shown with it, its syllables with "-".
  result = run({"-n", "1", "-s", "2", "--seed", "1", "-f", "syl.dat", "--word-list=liste.txt", "--separator=.",
                "--format=csv"});
  rows = lines_of(result.out);
  ASSERT_EQ(rows.size(), 2u);
  const std::string word = rows[1].substr(0, rows[1].find(','));
  EXPECT_EQ(std::count(word.begin(), word.end(), '.'), 1) << rows[1];
  std::string dashed = word;
  std::replace(dashed.begin(), dashed.end(), '.', '-');
  EXPECT_TRUE(rows[1].ends_with("," + dashed + "\r")) << rows[1];
}

TEST_F(BatchMode, TablesAreUtf8InEveryLocale) {
  // A table is UTF-8 whatever the locale: a syllable's tab is its glyph
  // there, which TSV holds, and accents stay; plain lines follow the locale.
  write("tab.dat", "ba,\"k\tlo\",\x82t\x82\r\n");
  write("mots.txt", word_list);
  const std::vector<std::string> asked{"-n", "12", "-s", "1", "--seed", "4", "-f", "tab.dat", "--word-list=mots.txt"};
  std::vector<std::string> table = asked;
  table.push_back("--format=tsv");
  const PipedResult in_c = run(table, in_locale("C"));
  EXPECT_EQ(in_c.status, 0) << in_c.err;
  EXPECT_EQ(in_c.out, run(table).out);
  EXPECT_NE(in_c.out.find("\nk\u25CBlo\tk-lo\t"), std::string::npos) << in_c.out;
  EXPECT_NE(in_c.out.find("\nété\t"), std::string::npos) << in_c.out;
  const PipedResult plain = run(asked, in_locale("C"));
  EXPECT_NE(plain.out.find("\nk\tlo\n"), std::string::npos) << plain.out;
  EXPECT_EQ(plain.out.find("été"), std::string::npos) << plain.out;
}

TEST_F(BatchMode, AnUnreadableWordListIsNamed) {
  // A regular file whose reading fails, even for root: the program's memory
  // at address 0.
  PipedResult result = run({"-n", "1", "-f", "syl.dat", "--no-real-words", "--word-list=/proc/self/mem"});
  EXPECT_TRUE(result.err.starts_with("trombal: impossible de lire la liste de mots « /proc/self/mem » : ")) << result.err;
  EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1);
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out, "");

  if (geteuid() == 0) GTEST_SKIP() << "root reads every file";
  write("interdite.txt", "ab\n");
  fs::permissions(directory_.path() / "interdite.txt", fs::perms::none);
  result = run({"-n", "1", "-f", "syl.dat", "--no-real-words", "--word-list=interdite.txt"});
  EXPECT_EQ(result.err, "trombal: impossible de lire la liste de mots « interdite.txt » : Permission denied\n");
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out, "");
}


// Syllables are copied a cell of 16 bytes at a time when every one is
// shorter: a real word of one letter, or of 15, 16 or 17 letters, at the
// edge of that cell, is still a real word, measured as one, and its letters
// are all there.
TEST_F(BatchMode, RealWordsOfOneLetterAndAtTheCellsEdgeAreKnown) {
  for (const std::size_t length : {15u, 16u, 17u}) {
    std::string long_word;
    while (long_word.size() < length) long_word += "tra";
    long_word.resize(length);
    SCOPED_TRACE(long_word);
    write("bord.dat", "a,ba," + long_word + "\r\n");
    write("bord.txt", "a\n" + long_word + "\n");
    const std::vector<std::string> base{"-s", "1", "--seed", "3", "-f", "bord.dat", "--word-list=bord.txt"};
    const auto with = [&](std::vector<std::string> more) {
      more.insert(more.end(), base.begin(), base.end());
      return run(more);
    };

    PipedResult result = with({"-n", "3", "-u"});
    EXPECT_EQ(result.status, 0) << result.err;
    std::vector<std::string> words = lines_of(result.out);
    EXPECT_EQ(std::set<std::string>(words.begin(), words.end()), (std::set<std::string>{"a", "ba", long_word}));

    result = with({"-n", "30", "--no-real-words"});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(lines_of(result.out), std::vector<std::string>(30, "ba"));

    result = with({"-n", "30", "-u", "--format=csv"});
    EXPECT_EQ(result.err, "trombal: 3 mots trouvés sur les 30 demandés : la recherche s'est arrêtée sans en trouver "
                          "d'autres\n");
    std::vector<std::string> rows = lines_of(result.out);
    ASSERT_EQ(rows.size(), 4u) << result.out;
    std::sort(rows.begin() + 1, rows.end());
    EXPECT_TRUE(rows[1].starts_with("a,a,1,1,1,")) << rows[1];
    EXPECT_TRUE(rows[2].starts_with("ba,ba,1,2,0,")) << rows[2];
    EXPECT_TRUE(std::regex_search(rows[3], std::regex("^" + long_word + ",[a-z-]+,[0-9]+," + std::to_string(length) +
                                                      ",1,.*," + long_word + "\r$")))
        << rows[3];
  }
}

// A word list with a byte-order mark or accents written apart knows its
// words; one in Latin-1 is read for its UTF-8 lines, and the others are
// counted once on standard error, naming the file.
TEST_F(BatchMode, AWordListInAnotherEncodingKeepsItsWordsOrSaysWhatItLeftOut) {
  write("accents.dat", "\x82t\x82,ba\r\n");  // été in code page 437
  const auto real_words = [&](const std::string& list) {
    const PipedResult result = run({"-n", "4", "-s", "1", "--seed", "2", "-f", "accents.dat", "--no-real-words",
                                    "--word-list=" + list});
    return result;
  };
  write("marked.txt", "\xEF\xBB\xBF" "été\nchat\n");
  write("apart.txt", "chat\ne\xCC\x81te\xCC\x81\n");
  for (const char* list : {"marked.txt", "apart.txt"}) {
    const PipedResult result = real_words(list);
    EXPECT_EQ(result.err, "") << list;
    EXPECT_EQ(result.out, "ba\nba\nba\nba\n") << list;
  }
  write("latin1.txt", "\xE9t\xE9\nchat\n\xE9l\xE8ve\n");
  PipedResult result = real_words("latin1.txt");
  EXPECT_EQ(result.err, "trombal: la liste de mots « latin1.txt » : 2 lignes laissées de côté, elles ne sont pas en "
                        "UTF-8 (iconv -f latin1 -t utf-8 convertit un fichier Latin-1)\n");
  EXPECT_EQ(result.status, 0);
  write("one.txt", "\xE9t\xE9\nchat\n");
  EXPECT_NE(real_words("one.txt").err.find(": 1 ligne laissée de côté, elle n'est pas en UTF-8"), std::string::npos);
  write("none.txt", "\xE9t\xE9\n\xE9l\xE8ve\n");
  result = real_words("none.txt");
  EXPECT_EQ(result.err, "trombal: la liste de mots « none.txt » ne contient aucun mot : 2 lignes ne sont pas en UTF-8\n");
  EXPECT_EQ(result.status, 1);
}

// Outside UTF-8 the IPA is written in the locale's characters, as the
// messages are: one ASCII byte for each character of the UTF-8 IPA.
TEST_F(BatchMode, IpaOutsideUtf8IsInPlainCharacters) {
  write("mots.dat", "bonjour,ch\x83teau,oiseau\r\n");
  const std::vector<std::string> asked{"-n", "9", "-s", "1", "--seed", "2", "-f", "mots.dat", "--ipa"};
  const PipedResult utf8 = run(asked);
  ASSERT_EQ(utf8.status, 0) << utf8.err;
  const PipedResult plain = run(asked, in_locale("C"));
  ASSERT_EQ(plain.status, 0) << plain.err;
  const std::vector<std::string> wide = lines_of(utf8.out), narrow = lines_of(plain.out);
  ASSERT_EQ(wide.size(), 9u);
  ASSERT_EQ(narrow.size(), 9u);
  for (std::size_t k = 0; k < wide.size(); ++k) {
    const std::string w = wide[k].substr(wide[k].find('\t') + 1), n = narrow[k].substr(narrow[k].find('\t') + 1);
    EXPECT_TRUE(std::all_of(n.begin(), n.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) << n;
    const auto characters =
        std::count_if(w.begin(), w.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
    EXPECT_EQ(static_cast<std::ptrdiff_t>(n.size()), characters) << w << " as " << n;
    EXPECT_NE(n, w) << "the UTF-8 IPA has characters beyond ASCII";
  }
}

}  // namespace
}  // namespace trombal::e2e

namespace trombal::e2e {
namespace {

// Without espeak-ng (its data hidden), syllabes_orales is counted by the
// chosen language's rule, not French's: the same spellings part by
// language (table: French 1, English 2; Hause: French 1, German 2).
TEST_F(BatchMode, WithoutEspeakNgSpokenSyllablesFollowTheLanguage) {
  write("liste.txt", "haus\ntable\n");
  fs::create_directories(directory_.path() / "data" / "espeak-ng-data");
  PipedOptions hidden;
  hidden.extra_env = {"ESPEAK_DATA_PATH=" + (directory_.path() / "data").string()};
  struct Case {
    const char* language;
    const char* word;
    const char* spoken;
  };
  const Case cases[] = {
      {"fr", "table", "1"},        {"en-us", "table", "2"},  {"en-us", "wanted", "2"}, {"en-us", "make", "1"},
      {"fr", "Hause", "1"},        {"de", "Hause", "2"},     {"de", "Bäume", "2"},     {"es", "poesía", "4"},
      {"es", "tierra", "2"},       {"nl", "huizen", "2"},
  };
  for (const Case& c : cases) {
    const PipedResult result = run({"--language=" + std::string(c.language), "--word-list=liste.txt",
                                    "--measure=" + std::string(c.word), "--format=csv"},
                                   hidden);
    ASSERT_EQ(result.status, 0) << result.err;
    const std::vector<std::string> rows = lines_of(result.out);
    ASSERT_EQ(rows.size(), 2u) << result.out;
    EXPECT_EQ(spoken_cell(rows[1]), std::string(c.spoken) + "\r") << c.language << " " << c.word << ": " << rows[1];
  }
}

}  // namespace
}  // namespace trombal::e2e

namespace trombal::e2e {
namespace {

// The cell of column `column` (0 first) of a CSV or TSV row without quotes.
std::string cell_of(const std::string& row, std::size_t column, char separator) {
  std::size_t begin = 0;
  for (std::size_t k = 0; k < column; ++k) begin = row.find(separator, begin) + 1;
  const std::size_t end = row.find(separator, begin);
  return row.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
}

// The syllabes column of a measured word follows --language as --like's
// matching does: French by its own rules, another language by its
// patterns cut again between its vowel groups; shown as written.
TEST_F(BatchMode, MeasuredWordsAreCutByTheLanguagesSyllables) {
  write("liste.txt", "haus\ntable\n");
  struct Case {
    const char* language;
    const char* word;
    const char* syllables;
  };
  const Case cases[] = {
      {"fr", "Feuer", "Feuer"},       {"de", "Feuer", "Feu-er"},        {"fr", "ÉCOLE", "É-CO-LE"},
      {"es", "guerra", "gue-rra"},    {"es", "ciudad", "ciu-dad"},      {"fr", "ciudad", "ci-u-dad"},
      {"nl", "eieren", "ei-e-ren"},   {"en-us", "reading", "read-ing"}, {"en-us", "Biology", "Bi-ol-o-gy"},
  };
  for (const Case& c : cases) {
    const PipedResult result = run({"--language=" + std::string(c.language), "--word-list=liste.txt",
                                    "--measure=" + std::string(c.word), "--format=tsv"});
    ASSERT_EQ(result.status, 0) << result.err;
    const std::vector<std::string> rows = lines_of(result.out);
    ASSERT_EQ(rows.size(), 2u) << result.out;
    EXPECT_EQ(cell_of(rows[1], 1, '\t'), c.syllables) << c.language << " " << c.word;
  }
}

// A batch table's syllabes are the same step's: each row's cut is the one
// --measure gives the word in that language, and Spanish cuts some of
// them otherwise than French.
TEST_F(BatchMode, TablesCutWordsAsMeasuredWordsAre) {
  write("liste.txt", "haus\ntable\n");
  int differ = 0;
  std::map<std::string, std::string> french;
  for (const char* language : {"fr", "es", "de"}) {
    const PipedResult table = run({"--language=" + std::string(language), "--word-list=liste.txt", "-f", "syl.dat",
                                   "-n", "12", "--seed", "1", "--format=tsv"});
    ASSERT_EQ(table.status, 0) << table.err;
    const std::vector<std::string> rows = lines_of(table.out);
    ASSERT_EQ(rows.size(), 13u) << table.out;
    std::vector<std::string> measure = {"--language=" + std::string(language), "--word-list=liste.txt",
                                        "--format=tsv"};
    for (std::size_t k = 1; k < rows.size(); ++k) measure.push_back("--measure=" + cell_of(rows[k], 0, '\t'));
    const PipedResult measured = run(measure);
    ASSERT_EQ(measured.status, 0) << measured.err;
    const std::vector<std::string> measured_rows = lines_of(measured.out);
    ASSERT_EQ(measured_rows.size(), rows.size());
    for (std::size_t k = 1; k < rows.size(); ++k) {
      const std::string word = cell_of(rows[k], 0, '\t'), syllables = cell_of(rows[k], 1, '\t');
      EXPECT_EQ(syllables, cell_of(measured_rows[k], 1, '\t')) << language << " " << word;
      EXPECT_EQ(without(syllables, "-"), word);
      if (std::string(language) == "fr") french[word] = syllables;
      else if (french.count(word) != 0 && french[word] != syllables) ++differ;
    }
  }
  EXPECT_GT(differ, 0) << "no word of the table is cut otherwise than French's rules cut it";
}

}  // namespace
}  // namespace trombal::e2e
