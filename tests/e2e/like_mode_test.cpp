// --like and --like-file through the real program, as a filter: pseudowords
// matched to reference words, against a small word list drawn from the
// French one (wfrench) and the French patterns (hyphen-fr); their IPA and
// their saying through espeak-ng.

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "espeak_program.h"
#include "piped_run.h"
#include "refusal.h"
#include "support/temp_directory.h"

namespace trombal::e2e {
namespace {

std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, separator)) parts.push_back(part);
  return parts;
}

class LikeMode : public ::testing::Test {
 protected:
  LikeMode() {
    // Every 150th word of the French list: some two thousand words, enough
    // segments to draw from and cheap to measure against.
    std::ifstream french("/usr/share/dict/french");
    std::string word, small;
    for (int line = 0; std::getline(french, word); ++line) {
      if (line % 150 == 0) small += word + "\n";
      if (word == "maison" || word == "chapeau") small += word + "\n";
      if (word == "maisons" || word == "chapeaux" || word == "raison") small += word + "\n";  // never drawn
    }
    directory_.write("mots.txt", small);
    for (const std::string& w : split(small, '\n')) listed_.insert(w);
  }
  PipedResult run(std::vector<std::string> arguments, PipedOptions options = {}) const {
    arguments.insert(arguments.begin(), TROMBAL_BINARY);
    options.directory = directory_.path().string();
    return run_piped(arguments, options);
  }
  testing::TempDirectory directory_;
  std::set<std::string> listed_;
};

TEST_F(LikeMode, CsvRowsMatchedAndMeasuredForEachReference) {
  const PipedResult result =
      run({"--like=maison", "--like=Chapeau", "-n", "5", "--format=csv", "--seed=3", "--word-list=mots.txt"});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.err, "");
  const std::vector<std::string> lines = split(result.out, '\n');
  ASSERT_EQ(lines.size(), 11u) << result.out;
  EXPECT_EQ(lines[0],
            "mot,syllabes,nb_syllabes,lettres,mot_reel,voisins,old20,bits_par_lettre,syllabes_orales,reference,voisins_reference,"
            "old20_reference,bits_reference,syllabes_orales_reference,segments_changes,ecart_voisins,ecart_old20,"
            "ecart_bits\r");
  std::set<std::string> words;
  for (std::size_t k = 1; k < lines.size(); ++k) {
    ASSERT_TRUE(lines[k].ends_with("\r"));
    const std::vector<std::string> f = split(lines[k].substr(0, lines[k].size() - 1), ',');
    ASSERT_EQ(f.size(), 18u) << lines[k];
    const bool first = k <= 5;
    EXPECT_EQ(f[9], first ? "maison" : "Chapeau");
    EXPECT_EQ(f[3], first ? "6" : "7") << lines[k];          // letters
    // The written syllables, as the syllabifier cuts the pseudoword.
    EXPECT_EQ(f[2], std::to_string(split(f[1], '-').size())) << lines[k];
    EXPECT_EQ(f[4], "0");
    EXPECT_FALSE(listed_.contains(f[0])) << f[0] << " is a real word";
    EXPECT_TRUE(words.insert(f[0]).second) << f[0] << " twice";
    EXPECT_EQ(f[14], first ? "2" : "1") << lines[k];  // of 5 and 4 segments, a third changed, rounded
    EXPECT_EQ(f[13], "2") << lines[k];                 // said in two syllables, as its pseudowords
  }
  // Plain: the reference, a tab, the pseudoword; the same ones.
  const PipedResult plain = run({"--like=maison", "--like=Chapeau", "-n", "5", "--seed=3", "--word-list=mots.txt"});
  const std::vector<std::string> rows = split(plain.out, '\n');
  ASSERT_EQ(rows.size(), 10u);
  EXPECT_EQ(rows[0], "maison\t" + split(lines[1], ',')[0]);
  EXPECT_EQ(rows[9], "Chapeau\t" + split(lines[10], ',')[0]);
  // TSV: the same columns between tabs.
  const PipedResult tsv = run({"--like=maison", "-n", "1", "--format=tsv", "--word-list=mots.txt"});
  EXPECT_TRUE(tsv.out.starts_with("mot\tsyllabes\tnb_syllabes\t")) << tsv.out;
  EXPECT_EQ(split(split(tsv.out, '\n')[1], '\t').size(), 18u);
}

TEST_F(LikeMode, TheSameSeedGivesTheSameOutput) {
  auto run_with = [&](const char* seed) {
    return run({"--like=maison", "--like=tartine", "-n", "3", "--seed", seed, "--keep=0.5", "--word-list=mots.txt"});
  };
  const PipedResult first = run_with("11");
  ASSERT_EQ(first.status, 0) << first.err;
  EXPECT_EQ(run_with("11").out, first.out);
  std::set<std::string> outputs{first.out};
  for (const char* seed : {"12", "13", "14"}) outputs.insert(run_with(seed).out);
  EXPECT_GT(outputs.size(), 1u);
}

// A search long enough that a clock would have cut it under load (a fifth
// of the French list, 300 pseudowords of a long word): the same seed gives
// the same bytes alone on every processor and five at once on one.
TEST(LikeModeSeed, GivesTheSameBytesAtAnyLoadOnAnyNumberOfProcessors) {
  std::ifstream french("/usr/share/dict/french");
  if (!french) GTEST_SKIP() << "no /usr/share/dict/french (package wfrench)";
  testing::TempDirectory directory;
  std::string list;
  int line = 0;
  for (std::string word; std::getline(french, word);)
    if (++line % 5 == 0 || word == "ordinateur") list += word + "\n";
  directory.write("mots.txt", list);
  cpu_set_t allowed;
  ASSERT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
  int first_processor = 0;
  while (!CPU_ISSET(first_processor, &allowed)) ++first_processor;

  // A sanitized program is some five times slower: a smaller search is as
  // long, and fewer runs at once crowd the processor as much.
#if defined(__SANITIZE_ADDRESS__)
  const std::string count = "50";
  std::vector<PipedResult> crowded(3);
#else
  const std::string count = "300";
  std::vector<PipedResult> crowded(5);
#endif
  PipedOptions options;
  options.directory = directory.path().string();
  options.timeout = 90s;
  const std::vector<std::string> command = {TROMBAL_BINARY, "--like=ordinateur", "-n", count, "--seed", "7",
                                            "--word-list=mots.txt"};
  const PipedResult alone = run_piped(command, options);
  ASSERT_EQ(alone.status, 0) << alone.err;
  ASSERT_EQ(std::to_string(std::count(alone.out.begin(), alone.out.end(), '\n')), count) << alone.err;
  std::vector<std::thread> runs;
  for (PipedResult& result : crowded)
    runs.emplace_back([&] {
      // The child takes this thread's affinity.
      cpu_set_t one;
      CPU_ZERO(&one);
      CPU_SET(first_processor, &one);
      sched_setaffinity(0, sizeof one, &one);
      result = run_piped(command, options);
    });
  for (std::thread& run : runs) run.join();
  for (const PipedResult& result : crowded) {
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_TRUE(result.out == alone.out) << "another output at load on one processor";
  }
}

TEST_F(LikeMode, AWordThatCannotBeMatchedIsReportedAndTheOthersServed) {
  directory_.write("refs.txt", "# items\n\nmaison\na\n" + std::string(100000, 'a') + "\n  chapeau \n12\n");
  const PipedResult result = run({"--like-file=refs.txt", "-n", "2", "--word-list=mots.txt"});
  EXPECT_EQ(result.status, 1);
  const std::vector<std::string> rows = split(result.out, '\n');
  ASSERT_EQ(rows.size(), 4u) << result.out;
  EXPECT_TRUE(rows[0].starts_with("maison\t"));
  EXPECT_TRUE(rows[3].starts_with("chapeau\t"));
  EXPECT_EQ(result.err,
            "trombal: ligne 4 de « refs.txt » : « a » : trop court : un seul segment (attaque, noyau ou coda), "
            "qu'un pseudomot ne pourrait que remplacer ; il faut un mot d'au moins deux segments\n"
            "trombal: ligne 5 de « refs.txt » : « " + std::string(30, 'a') +
                "… » : mot trop long (100000 octets) : 40 lettres au plus\n"
                "trombal: ligne 7 de « refs.txt » : « 12 » : ce n'est pas un mot : des lettres seulement sont "
                "attendues\n");
  EXPECT_LT(result.took, 10s);
}

TEST_F(LikeMode, ALineWithControlBytesIsNamedWithThemSpeltOut) {
  directory_.write("refs.txt", std::string("maison\n\x1b]0;titre\x07\x1b[2J\n") + std::string("x\0y\n", 4));
  const PipedResult result = run({"--like-file=refs.txt", "-n", "1", "--word-list=mots.txt"});
  EXPECT_EQ(result.status, 1);
  EXPECT_TRUE(result.out.starts_with("maison\t")) << result.out;
  EXPECT_EQ(result.err.find('\x1b'), std::string::npos) << result.err;
  EXPECT_EQ(result.err.find('\0'), std::string::npos) << result.err;
  EXPECT_NE(result.err.find("ligne 2 de « refs.txt » : « \\x1b]0;titre\\x07\\x1b[2J »"), std::string::npos) << result.err;
  EXPECT_NE(result.err.find("ligne 3 de « refs.txt » : « x\\x00y »"), std::string::npos) << result.err;
}

// The IPA is worked out on the writing thread while the matching runs on
// several: each pseudoword's, in its row, is what espeak-ng's own program
// gives, and the pseudowords are the ones drawn without --ipa.
TEST_F(LikeMode, EachPseudowordHasItsOwnIpaInPlainAndCsv) {
  const std::vector<std::string> asked = {"--like=maison", "-n", "3", "--seed", "1", "--word-list=mots.txt"};
  const auto with = [&](std::vector<std::string> more) {
    std::vector<std::string> arguments = asked;
    arguments.insert(arguments.end(), more.begin(), more.end());
    return run(arguments);
  };
  const PipedResult plain = with({"--ipa"});
  ASSERT_EQ(plain.status, 0) << plain.err;
  EXPECT_EQ(plain.err, "");
  const std::vector<std::string> lines = split(plain.out, '\n');
  ASSERT_EQ(lines.size(), 3u) << plain.out;
  std::string without_ipa;
  std::set<std::string> ipas;
  for (const std::string& line : lines) {
    const std::vector<std::string> f = split(line, '\t');
    ASSERT_EQ(f.size(), 3u) << line;
    EXPECT_EQ(f[0], "maison");
    const auto expected = espeak_program_ipa(f[1]);
    if (!expected) GTEST_SKIP() << "espeak-ng, the command-line program, is not installed";
    EXPECT_EQ(f[2], *expected) << f[1];
    ipas.insert(f[2]);
    without_ipa += f[0] + "\t" + f[1] + "\n";
  }
  EXPECT_EQ(ipas.size(), 3u) << "three pseudowords, three pronunciations";
  EXPECT_EQ(with({}).out, without_ipa);

  // CSV: the column api last, after the columns that tie a row to its
  // reference, with the same IPA.
  const PipedResult csv = with({"--ipa", "--format=csv"});
  ASSERT_EQ(csv.status, 0) << csv.err;
  const std::vector<std::string> rows = split(csv.out, '\n');
  ASSERT_EQ(rows.size(), 4u) << csv.out;
  EXPECT_EQ(rows[0],
            "mot,syllabes,nb_syllabes,lettres,mot_reel,voisins,old20,bits_par_lettre,syllabes_orales,reference,voisins_reference,"
            "old20_reference,bits_reference,syllabes_orales_reference,segments_changes,ecart_voisins,ecart_old20,"
            "ecart_bits,api\r");
  for (std::size_t k = 1; k < rows.size(); ++k) {
    const std::vector<std::string> f = split(rows[k].substr(0, rows[k].size() - 1), ',');
    ASSERT_EQ(f.size(), 19u) << rows[k];
    EXPECT_EQ(f[0] + "\t" + f[18], split(lines[k - 1], '\t')[1] + "\t" + split(lines[k - 1], '\t')[2]);
  }
}

// Said once everything is written: with no sound device, the same lines,
// one note, and no failure.
TEST_F(LikeMode, SpeakWithNoSoundDeviceWritesItsLinesAndOneNote) {
  PipedOptions silent;
  silent.extra_env = {"ALSA_CONFIG_PATH=/dev/null"};
  const std::vector<std::string> asked = {"--like=maison", "--like=chapeau", "-n", "3", "--seed", "1",
                                          "--word-list=mots.txt"};
  std::vector<std::string> speaking = asked;
  speaking.push_back("--speak");
  const PipedResult result = run(speaking, silent);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(split(result.out, '\n').size(), 6u) << result.out;
  EXPECT_EQ(result.out, run(asked).out);
  EXPECT_EQ(result.err, "trombal: aucun périphérique son : les mots ne sont pas dits\n");
}

class LikeRefused : public LikeMode, public ::testing::WithParamInterface<Refusal> {
 protected:
  LikeRefused() {
    std::filesystem::create_directories(directory_.path() / "dossier");
    directory_.write("vide.txt", "# rien\n\n");
    directory_.write("pairs.dic", "UTF-8\n2a2\n4on\n");  // even weights: no cut anywhere
    directory_.write("bytes.dic", std::string("UTF-8\n1ba\n\x03\x91\0\x1b/2\n", 15));
    directory_.write("koi9.dic", "KOI9\n1ba\n");
    directory_.write("ascii.dic", "ANSI_X3.4-1968\n1ba\n1\xF8\n");
    mkfifo((directory_.path() / "fifo").c_str(), 0600);
  }
};

TEST_P(LikeRefused, WithOneLineAndItsStatus) { expect_refused(run(GetParam().arguments), GetParam()); }

const std::string& hint = usage_hint;

INSTANTIATE_TEST_SUITE_P(
    Table, LikeRefused,
    ::testing::Values(
        Refusal{"EmptyWord", {"--like="}, 2, "trombal: mot de référence vide : --like attend un mot" + hint},
        Refusal{"Digits", {"--like=1234"}, 2,
                "trombal: mot de référence incorrect « 1234 » : des lettres seulement sont attendues" + hint},
        Refusal{"Punctuation", {"--like=l'eau"}, 2,
                "trombal: mot de référence incorrect « l'eau » : des lettres seulement sont attendues" + hint},
        Refusal{"KeepTooLarge", {"--like=maison", "--keep=1.5"}, 2,
                "trombal: part gardée incorrecte « 1.5 » : un nombre de 0 à moins de 1 est attendu, comme 0.5 ou "
                "2/3" + hint},
        Refusal{"KeepOne", {"--like=maison", "--keep=1"}, 2,
                "trombal: part gardée incorrecte « 1 » : un nombre de 0 à moins de 1 est attendu, comme 0.5 ou 2/3" +
                    hint},
        Refusal{"Syllables", {"--like=maison", "-s", "2"}, 2, "trombal: l'option « -s » ne sert pas avec --like" + hint},
        Refusal{"SyllableFile", {"--syllable-file=x", "--like=maison"}, 2,
                "trombal: l'option « --syllable-file » ne sert pas avec --like" + hint},
        Refusal{"PatternsWithoutLike", {"--patterns=x"}, 2, "trombal: l'option « --patterns » ne sert qu'avec --like" + hint},
        Refusal{"TooMany", {"--like=maison", "-n", "10001"}, 2,
                "trombal: nombre de pseudomots incorrect « 10001 » : avec --like, de 1 à 10000 par mot" + hint},
        Refusal{"UnknownFormat", {"--like=maison", "--format=xml"}, 2,
                "trombal: format inconnu « xml » : plain, csv ou tsv" + hint},
        Refusal{"MissingPatterns", {"--like=maison", "--patterns=absent.dic", "--word-list=mots.txt"}, 1,
                "trombal: impossible de lire les motifs de césure « absent.dic » : No such file or directory\n"},
        Refusal{"FifoPatterns", {"--like=maison", "--patterns=fifo", "--word-list=mots.txt"}, 1,
                "trombal: impossible de lire les motifs de césure « fifo » : ce n'est pas un fichier ordinaire\n"},
        Refusal{"WordListAsPatterns", {"--like=maison", "--patterns=mots.txt", "--word-list=mots.txt"}, 1,
                "trombal: les motifs de césure « mots.txt » ne se chargent pas\n"},
        Refusal{"BytesAsPatterns", {"--like=maison", "--patterns=bytes.dic", "--word-list=mots.txt"}, 1,
                "trombal: les motifs de césure « bytes.dic » ne se chargent pas\n"},
        Refusal{"UnknownCharsetPatterns", {"--like=maison", "--patterns=koi9.dic", "--word-list=mots.txt"}, 1,
                "trombal: les motifs de césure « koi9.dic » ne se chargent pas : le jeu de caractères « KOI9 » est "
                "inconnu\n"},
        Refusal{"PatternsNotOfTheirCharset", {"--like=maison", "--patterns=ascii.dic", "--word-list=mots.txt"}, 1,
                "trombal: les motifs de césure « ascii.dic » ne se chargent pas : des octets ne sont pas du "
                "ANSI_X3.4-1968\n"},
        Refusal{"PatternsThatCutNothing", {"--like=maison", "--patterns=pairs.dic", "--word-list=mots.txt"}, 1,
                "trombal: les motifs de césure « pairs.dic » ne coupent aucun mot de la liste « mots.txt » : ce ne "
                "sont pas des motifs de césure de sa langue\n"},
        Refusal{"MissingWordList", {"--like=maison", "--word-list=absent.txt"}, 1,
                "trombal: impossible de lire la liste de mots « absent.txt » : No such file or directory\n"},
        Refusal{"FifoWordList", {"--like=maison", "--word-list=fifo"}, 1,
                "trombal: impossible de lire la liste de mots « fifo » : ce n'est pas un fichier ordinaire\n"},
        Refusal{"MissingReferences", {"--like-file=absent.txt"}, 1,
                "trombal: impossible de lire le fichier de mots de référence « absent.txt » : No such file or "
                "directory\n"},
        Refusal{"DirectoryOfReferences", {"--like-file=dossier"}, 1,
                "trombal: impossible de lire le fichier de mots de référence « dossier » : Is a directory\n"},
        Refusal{"FifoOfReferences", {"--like-file=fifo"}, 1,
                "trombal: impossible de lire le fichier de mots de référence « fifo » : ce n'est pas un fichier "
                "ordinaire\n"},
        Refusal{"VoiceWithoutSpeech", {"--like=maison", "--voice=en"}, 2,
                "trombal: l'option « --voice » ne sert qu'avec --ipa ou --speak" + hint},
        Refusal{"NoReference", {"--like-file=vide.txt"}, 1, "trombal: aucun mot de référence dans « vide.txt »\n"}),
    [](const auto& info) { return info.param.name; });


// --- Rules that only show on some words -------------------------------------

// The pseudowords of plain output, each reference's in its order.
std::vector<std::string> pseudowords_of(const std::string& out) {
  std::vector<std::string> words;
  for (const std::string& line : split(out, '\n')) words.push_back(line.substr(line.find('\t') + 1));
  return words;
}

// The runs of consonant letters of a folded word, each marked as standing at
// the word's start ("^br"), at its end ("st$") or within it.
std::vector<std::string> consonant_runs(const std::string& word) {
  std::vector<std::string> runs;
  for (std::size_t at = 0; at < word.size();) {
    const std::size_t start = word.find_first_not_of("aeiouy", at);
    if (start == std::string::npos) break;
    const std::size_t end = std::min(word.find_first_of("aeiouy", start), word.size());
    runs.push_back((start == 0 ? "^" : "") + word.substr(start, end - start) + (end == word.size() ? "$" : ""));
    at = end;
  }
  return runs;
}

// A reference the list does not hold brings segments next to each other that
// no word of the list has ("zbr" in vazbrakou): every pair of neighbouring
// segments of a pseudoword, the word's ends included, comes from the list's
// own words, so each run of consonants of a pseudoword stands in some word of
// the list, at the same end of it.
TEST_F(LikeMode, AReferenceOutsideTheListGivesOnlyNeighbourSegmentsTheListHas) {
  // The list's words folded enough for their consonants: ç is a c, every
  // other accented letter a vowel.
  std::string words = "\n";
  for (const std::string& listed : listed_) {
    std::string folded;
    for (std::size_t k = 0; k < listed.size(); ++k) {
      const auto byte = static_cast<unsigned char>(listed[k]);
      if (byte < 0x80) {
        folded += static_cast<char>(std::tolower(byte));
      } else if (byte == 0xC3 && k + 1 < listed.size()) {
        folded += static_cast<unsigned char>(listed[++k]) == 0xA7 ? 'c' : 'e';
      }
    }
    words += folded + "\n";
  }
  for (const std::string reference : {"vazbrakou", "tarbouchon"}) {
    ASSERT_FALSE(listed_.contains(reference));
    const PipedResult result = run({"--like=" + reference, "-n", "10", "--seed=1", "--word-list=mots.txt"});
    ASSERT_NE(result.status, 2) << result.err;
    if (reference == std::string("tarbouchon")) {
      EXPECT_EQ(result.status, 0) << result.err;
      ASSERT_EQ(split(result.out, '\n').size(), 10u) << result.out;
    }
    for (std::string pseudoword : pseudowords_of(result.out)) {
      // Its accented vowels as any vowel, for the consonants between them.
      std::string plain;
      for (std::size_t k = 0; k < pseudoword.size(); ++k)
        if (static_cast<unsigned char>(pseudoword[k]) == 0xC3 && k + 1 < pseudoword.size())
          plain += static_cast<unsigned char>(pseudoword[++k]) == 0xA7 ? 'c' : 'e';
        else
          plain += pseudoword[k];
      pseudoword = plain;
      EXPECT_EQ(pseudoword.find("zbr"), std::string::npos) << pseudoword;
      for (std::string run : consonant_runs(pseudoword)) {
        if (run.front() == '^') run.front() = '\n';
        if (run.back() == '$') run.back() = '\n';
        EXPECT_NE(words.find(run), std::string::npos) << pseudoword << ": its consonants "
                                                       << run << " stand in no word of the list";
      }
    }
  }
}

// Capitals are lowered before the word is cut and folded, the accented ones
// from À to Þ and Œ too: a word in capitals has the pseudowords of the same
// word in small letters, given on the command line or in a file.
TEST_F(LikeMode, AWordInCapitalsIsMatchedAsInSmallLetters) {
  for (const auto& [capitals, small] : std::vector<std::pair<std::string, std::string>>{
           {"DÉJÀ", "déjà"}, {"CHÂTEAU", "château"}, {"GARÇON", "garçon"}, {"HÔTEL", "hôtel"}, {"Maison", "maison"},
           {"CŒUR", "cœur"}}) {
    const PipedResult lower = run({"--like=" + small, "-n", "4", "--seed=5", "--word-list=mots.txt"});
    const PipedResult upper = run({"--like=" + capitals, "-n", "4", "--seed=5", "--word-list=mots.txt"});
    EXPECT_EQ(upper.status, lower.status) << capitals << ": " << upper.err;
    EXPECT_EQ(pseudowords_of(upper.out), pseudowords_of(lower.out)) << capitals;
    std::string said = lower.err;  // what is said of the word, of the word as given
    if (const std::size_t at = said.find("« " + small + " »"); at != std::string::npos)
      said.replace(at + 3, small.size(), capitals);
    EXPECT_EQ(upper.err, said);
    if (small != "cœur") {  // none found in this list
      EXPECT_TRUE(upper.out.starts_with(capitals + "\t")) << capitals << ": " << upper.err;
    }
    directory_.write("capitales.txt", capitals + "\n");
    const PipedResult listed = run({"--like-file=capitales.txt", "-n", "4", "--seed=5", "--word-list=mots.txt"});
    EXPECT_EQ(listed.out, upper.out) << capitals << ": " << listed.err;
  }
}

// Each reference draws from a seed of its own, made from the run's seed and
// the reference's place: the same word twice gets two lists, and a word's
// list does not depend on the word before it.
TEST_F(LikeMode, EachReferenceHasDrawsOfItsOwn) {
  const PipedResult twice =
      run({"--like=chocolatier", "--like=chocolatier", "-n", "5", "--seed=2", "--word-list=mots.txt"});
  ASSERT_EQ(twice.status, 0) << twice.err;
  const std::vector<std::string> words = pseudowords_of(twice.out);
  ASSERT_EQ(words.size(), 10u) << twice.out;
  EXPECT_NE(std::vector<std::string>(words.begin(), words.begin() + 5),
            std::vector<std::string>(words.begin() + 5, words.end()))
      << twice.out;
  const PipedResult after_other =
      run({"--like=maison", "--like=chocolatier", "-n", "5", "--seed=2", "--word-list=mots.txt"});
  ASSERT_EQ(after_other.status, 0) << after_other.err;
  const std::vector<std::string> other = pseudowords_of(after_other.out);
  ASSERT_EQ(other.size(), 10u);
  EXPECT_EQ(std::vector<std::string>(other.begin() + 5, other.end()),
            std::vector<std::string>(words.begin() + 5, words.end()));
}

// A refused line of the file sets the status even when every other word is
// served in full.
TEST_F(LikeMode, ARefusedLineOfTheFileEndsWithStatusOne) {
  directory_.write("refs.txt", "maison\nl'eau\nchapeau\n");
  const PipedResult result = run({"--like-file=refs.txt", "-n", "2", "--word-list=mots.txt"});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err,
            "trombal: ligne 2 de « refs.txt » : « l'eau » : ce n'est pas un mot : des lettres seulement sont "
            "attendues\n");
  const std::vector<std::string> rows = split(result.out, '\n');
  ASSERT_EQ(rows.size(), 4u) << result.out;
  EXPECT_TRUE(rows[0].starts_with("maison\t"));
  EXPECT_TRUE(rows[3].starts_with("chapeau\t"));
  // The same words without the refused line: served, status 0.
  directory_.write("refs.txt", "maison\nchapeau\n");
  EXPECT_EQ(run({"--like-file=refs.txt", "-n", "2", "--word-list=mots.txt"}).status, 0);
}

// A file written another way gives the same words as a plain UTF-8 file
// with LF line ends: CR LF ends (as Windows writes them) without their CR,
// a byte-order mark, accents written apart (as macOS writes them); and so do
// accents written apart in --like.
TEST_F(LikeMode, AFileWrittenAnotherWayGivesTheSameWords) {
  directory_.write("lf.txt", "maison\nmétallique\n");
  const PipedResult lf = run({"--like-file=lf.txt", "-n", "3", "--seed=4", "--word-list=mots.txt"});
  ASSERT_EQ(lf.status, 0) << lf.err;
  for (const char* bytes : {"maison\r\nmétallique\r\n", "\xEF\xBB\xBFmaison\nmétallique\n",
                            "maison\nme\xCC\x81tallique\n"}) {
    directory_.write("autre.txt", bytes);
    const PipedResult other = run({"--like-file=autre.txt", "-n", "3", "--seed=4", "--word-list=mots.txt"});
    EXPECT_EQ(other.err, "") << bytes;
    EXPECT_EQ(other.status, 0) << bytes;
    EXPECT_EQ(other.out, lf.out) << bytes;
  }
  const PipedResult apart =
      run({"--like=maison", "--like=me\xCC\x81tallique", "-n", "3", "--seed=4", "--word-list=mots.txt"});
  EXPECT_EQ(apart.out, lf.out);
}

// A line that is not UTF-8 is named as such, and an overlong form is no
// letter.
TEST_F(LikeMode, ALineThatIsNotUtf8IsNamed) {
  directory_.write("latin1.txt", "maison\n\xE9t\xE9\nmais\xC1\xA1\n");
  const PipedResult latin1 = run({"--like-file=latin1.txt", "-n", "1", "--word-list=mots.txt"});
  EXPECT_EQ(latin1.status, 1);
  const std::string not_utf8 = " : ce n'est pas de l'UTF-8 : le fichier est à convertir (iconv -f latin1 -t utf-8 pour du Latin-1)\n";
  EXPECT_NE(latin1.err.find("ligne 2 de « latin1.txt » : « \xE9t\xE9 »" + not_utf8), std::string::npos) << latin1.err;
  EXPECT_NE(latin1.err.find("ligne 3 de « latin1.txt » : « mais\xC1\xA1 »" + not_utf8), std::string::npos) << latin1.err;
}

// Runs the program on one processor (one worker, so that no thread's stack
// counts) with a bound on its data, or says why it cannot.
std::vector<std::string> in_little_memory(const std::string& data_bytes) {
  for (const char* tool : {"/usr/bin/taskset", "/usr/bin/prlimit"})  // util-linux
    if (!std::filesystem::exists(tool)) return {};
  return {"/usr/bin/taskset", "-c", "0", "/usr/bin/prlimit", "--data=" + data_bytes, TROMBAL_BINARY};
}

// A sanitized build cannot run, or even start, in that little room.
bool needs_more_memory(const PipedResult& result) {
  return result.err.find("Sanitizer") != std::string::npos ||
         result.err.find("error while loading shared libraries") != std::string::npos;
}

// A file of many references is read as it is matched: 60,000 lines take
// no more room than a few (they took some 450 bytes a line).
TEST_F(LikeMode, AFileOfManyReferencesIsReadInBoundedMemory) {
  std::vector<std::string> command = in_little_memory("30000000");
  if (command.empty()) GTEST_SKIP() << "taskset or prlimit is missing";
  std::string lines;
  for (int k = 0; k < 60000; ++k) lines += "a\n";
  directory_.write("uns.txt", lines + "maison\n");
  for (const char* argument : {"--like-file=uns.txt", "-n", "1", "--seed=1", "--word-list=mots.txt"})
    command.emplace_back(argument);
  PipedOptions options;
  options.directory = directory_.path().string();
  options.timeout = 60s;
  const PipedResult result = run_piped(command, options);
  if (needs_more_memory(result)) GTEST_SKIP() << "the sanitizers need more memory than that";
  EXPECT_EQ(result.err.find("mémoire"), std::string::npos);
  EXPECT_EQ(result.err.find("erreur inattendue"), std::string::npos);
  EXPECT_NE(result.err.find("ligne 60000 de « uns.txt » : « a » : trop court"), std::string::npos);
  EXPECT_TRUE(result.out.starts_with("maison\t")) << result.out;
  EXPECT_EQ(result.status, 1);
}

// Memory that runs out in a job of the command line ends it with one line.
TEST(LikeModeMemory, RunningOutIsSaidInOneFrenchLine) {
  std::vector<std::string> command = in_little_memory("20000000");
  if (command.empty()) GTEST_SKIP() << "taskset or prlimit is missing";
  if (!std::filesystem::exists("/usr/share/dict/french")) GTEST_SKIP() << "no /usr/share/dict/french (package wfrench)";
  for (const char* argument : {"--like=maison", "-n", "2"}) command.emplace_back(argument);
  const PipedResult result = run_piped(command);
  if (needs_more_memory(result)) GTEST_SKIP() << "the sanitizers need more memory than that";
  EXPECT_EQ(result.err, "trombal: mémoire épuisée\n");
  EXPECT_EQ(result.status, 1);
}

// The manual and the refusal of 10001 say "at most 10000": 10000 itself is
// asked, and the words found are written.
TEST_F(LikeMode, TenThousandPseudowordsCanBeAsked) {
  const PipedResult result = run({"--like=maison", "-n", "10000", "--seed=1", "--word-list=mots.txt"});
  EXPECT_EQ(result.err.find("incorrect"), std::string::npos) << result.err;
  EXPECT_NE(result.status, 2);
  EXPECT_GT(split(result.out, '\n').size(), 100u);
}

// Outside UTF-8 the IPA is written in the locale's characters, as every
// message is: one byte for each character of the UTF-8 IPA, all of them
// ASCII; the pseudowords are the same.
TEST_F(LikeMode, IpaOutsideUtf8IsInPlainCharacters) {
  const std::vector<std::string> asked = {"--like=maison", "-n", "3", "--seed=1", "--ipa", "--word-list=mots.txt"};
  const PipedResult utf8 = run(asked);
  ASSERT_EQ(utf8.status, 0) << utf8.err;
  PipedOptions c_locale;
  c_locale.locale = "C";
  const PipedResult plain = run(asked, c_locale);
  ASSERT_EQ(plain.status, 0) << plain.err;
  const std::vector<std::string> wide = split(utf8.out, '\n'), narrow = split(plain.out, '\n');
  ASSERT_EQ(narrow.size(), wide.size());
  for (std::size_t k = 0; k < wide.size(); ++k) {
    const std::vector<std::string> w = split(wide[k], '\t'), n = split(narrow[k], '\t');
    ASSERT_EQ(n.size(), 3u) << narrow[k];
    EXPECT_EQ(n[1], w[1]);
    EXPECT_TRUE(std::all_of(n[2].begin(), n[2].end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        << n[2];
    const auto characters = std::count_if(w[2].begin(), w[2].end(),
                                          [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
    EXPECT_EQ(static_cast<std::ptrdiff_t>(n[2].size()), characters) << w[2] << " as " << n[2];
    EXPECT_NE(n[2], w[2]) << "the UTF-8 IPA has characters beyond ASCII";
  }
}

// A row's measures are those batch mode gives the same word against the
// same list; its gaps are its measures less the reference's; the rows come
// closest first, by |gap of bits|/0.3 + |gap of OLD20|/0.4.
TEST_F(LikeMode, ARowsMeasuresAreBatchModesAndItsGapsAreToTheReference) {
  const PipedResult like = run({"--like=maison", "-n", "8", "--seed=3", "--format=csv", "--word-list=mots.txt"});
  ASSERT_EQ(like.status, 0) << like.err;
  std::vector<std::vector<std::string>> rows;
  for (const std::string& line : split(like.out, '\n')) rows.push_back(split(line.substr(0, line.size() - 1), ','));
  ASSERT_EQ(rows.size(), 9u) << like.out;
  rows.erase(rows.begin());

  // Batch mode measures each pseudoword, and the reference, as a syllable
  // of its own.
  // The syllable file is code page 437: the pseudowords' accented letters
  // in its bytes.
  const auto in_cp437 = [](const std::string& word) {
    static const std::map<std::string, char> bytes = {
        {"é", '\x82'}, {"è", '\x8A'}, {"ê", '\x88'}, {"ë", '\x89'}, {"à", '\x85'}, {"â", '\x83'}, {"î", '\x8C'},
        {"ï", '\x8B'}, {"ô", '\x93'}, {"ù", '\x97'}, {"û", '\x96'}, {"ü", '\x81'}, {"ç", '\x87'}, {"ÿ", '\x98'}};
    std::string out;
    for (std::size_t k = 0; k < word.size(); ++k) {
      const auto found = k + 1 < word.size() ? bytes.find(word.substr(k, 2)) : bytes.end();
      if (found == bytes.end()) {
        out += word[k];
      } else {
        out += found->second;
        ++k;
      }
    }
    return out;
  };
  std::string fields = "maison";
  for (const std::vector<std::string>& row : rows) fields += "," + in_cp437(row[0]);
  directory_.write("mots.dat", fields + "\r\n");
  const PipedResult batch = run({"-n", "9", "-s", "1", "-u", "--format=csv", "-f", "mots.dat", "--word-list=mots.txt"});
  ASSERT_EQ(batch.status, 0) << batch.err;
  std::map<std::string, std::vector<std::string>> measured;
  for (const std::string& line : split(batch.out, '\n')) {
    const std::vector<std::string> f = split(line.substr(0, line.size() - 1), ',');
    measured[f[0]] = f;
  }
  ASSERT_EQ(measured.size(), 10u) << batch.out;  // and the header
  const double reference_old20 = std::stod(measured["maison"][6]);
  const double reference_bits = std::stod(measured["maison"][7]);

  double previous = 0;
  for (const std::vector<std::string>& row : rows) {
    ASSERT_EQ(row.size(), 18u);
    // The reference's own measures, as batch mode gives them.
    EXPECT_EQ(std::vector<std::string>(row.begin() + 10, row.begin() + 13),
              std::vector<std::string>(measured["maison"].begin() + 5, measured["maison"].begin() + 8));
    EXPECT_EQ(std::stoi(row[15]), std::stoi(row[5]) - std::stoi(measured["maison"][5])) << row[0];
    ASSERT_TRUE(measured.contains(row[0])) << row[0];
    const std::vector<std::string>& expected = measured[row[0]];
    // lettres, mot_reel, voisins, old20, bits_par_lettre
    EXPECT_EQ(std::vector<std::string>(row.begin() + 3, row.begin() + 8),
              std::vector<std::string>(expected.begin() + 3, expected.begin() + 8))
        << row[0];
    const double old20_gap = std::stod(row[16]), bits_gap = std::stod(row[17]);
    EXPECT_NEAR(old20_gap, std::stod(row[6]) - reference_old20, 0.011) << row[0];
    EXPECT_NEAR(bits_gap, std::stod(row[7]) - reference_bits, 0.011) << row[0];
    // Two decimals shown: a distance known to within 0.03.
    const double distance = std::abs(bits_gap) / 0.3 + std::abs(old20_gap) / 0.4;
    EXPECT_GE(distance, previous - 0.06) << row[0] << " comes after a farther one";
    previous = distance;
  }
}

// --keep says what part of the reference's segments each pseudoword keeps,
// rounded, at least one changed: maison's five (m, ai, s, o, n).
TEST_F(LikeMode, KeepSetsHowManySegmentsChange) {
  for (const auto& [keep, changed] : std::vector<std::pair<std::string, std::string>>{
           {"0", "5"}, {"0.5", "2"}, {"2/3", "2"}, {"0.75", "1"}, {"0.95", "1"}}) {
    const PipedResult result =
        run({"--like=maison", "-n", "3", "--seed=3", "--format=csv", "--keep=" + keep, "--word-list=mots.txt"});
    const std::vector<std::string> rows = split(result.out, '\n');
    ASSERT_GT(rows.size(), 1u) << keep << ": " << result.err;
    for (std::size_t k = 1; k < rows.size(); ++k) EXPECT_EQ(split(rows[k], ',')[14], changed) << keep << ": " << rows[k];
  }
}

}  // namespace
}  // namespace trombal::e2e
