// The command line through the real program, as a filter: words on standard
// output through a pipe, with standard input closed and no controlling
// terminal; help, version, and each error with its message and status.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "piped_run.h"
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
    EXPECT_TRUE(help.out.starts_with("Utilisation : trombal [-C DOSSIER] [-f FICHIER]\n")) << help.out;
    for (const char* shown : {"--count=N", "--syllables=K", "--seed=S", "--syllable-file=FICHIER",
                              "--directory=DOSSIER", "--version", "trombal -n 5 --seed 42"})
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

struct Refusal {
  std::string name;
  std::vector<std::string> arguments;
  int status;
  std::string message;  // the whole of standard error
};

std::ostream& operator<<(std::ostream& out, const Refusal& r) { return out << r.name; }

class Refused : public BatchMode, public ::testing::WithParamInterface<Refusal> {
 protected:
  Refused() {
    write("vide.dat", "");
    write("virgules.dat", ",,\r\n");
    write("blancs.dat", "ba\r\n  ");
    write("dossier/x", "");
  }
};

TEST_P(Refused, WithOneLineAndItsStatus) {
  const PipedResult result = run(GetParam().arguments);
  EXPECT_EQ(result.err, GetParam().message);
  EXPECT_EQ(result.status, GetParam().status);
  EXPECT_EQ(result.out, "");
}

const std::string hint = " (voir « trombal --help »)\n";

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
                "trombal: impossible d'aller dans le dossier « nulle-part » : No such file or directory\n"}),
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

}  // namespace
}  // namespace trombal::e2e
