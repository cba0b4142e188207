// The command line, argument list by argument list: the options it gives or
// the exact message of its usage error.

#include "cli/options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace trombal::cli {
namespace {

struct OptionsCase {
  std::string name;
  std::vector<std::string> arguments;  // after the program's name
  ParsedOptions expected;
};

Options game_in(std::vector<std::string> directories) {
  Options options;
  options.directories = std::move(directories);
  return options;
}

Options game_with_file(std::vector<std::string> directories, std::string file) {
  Options options = game_in(std::move(directories));
  options.syllable_file = std::move(file);
  return options;
}

Options action(Action what) {
  Options options;
  options.action = what;
  return options;
}

Options words(std::uint64_t count, SyllableRange range = {}, std::optional<std::uint64_t> seed = {},
              std::string file = {}, std::vector<std::string> directories = {}) {
  Options options;
  options.action = Action::Words;
  options.count = count;
  options.syllables = range;
  options.seed = seed;
  options.syllable_file = std::move(file);
  options.directories = std::move(directories);
  return options;
}

Options measure(std::vector<std::string> words, std::string file = {}, OutputFormat format = OutputFormat::Csv) {
  Options options;
  options.action = Action::Measure;
  options.measure = std::move(words);
  options.measure_file = std::move(file);
  options.format = format;
  return options;
}

Options like(std::vector<std::string> words, std::uint64_t count = 10, std::optional<double> keep = {},
             OutputFormat format = OutputFormat::Plain) {
  Options options;
  options.action = Action::Like;
  options.like = std::move(words);
  options.count = count;
  options.keep = keep;
  options.format = format;
  return options;
}

Options with(Options options, std::string like_file, std::string patterns, std::string word_list,
             std::optional<std::uint64_t> seed) {
  options.like_file = std::move(like_file);
  options.patterns = std::move(patterns);
  options.word_list = std::move(word_list);
  options.seed = seed;
  return options;
}

Options spoken(Options options, bool ipa, bool speak, std::string voice = "fr") {
  options.ipa = ipa;
  options.speak = speak;
  options.voice = std::move(voice);
  return options;
}

Options in_language(Options options, std::string language) {
  options.language = std::move(language);
  return options;
}

// -n 1 with one change made by `change`.
template <class Change>
Options one_word_with(Change change) {
  Options options = words(1);
  change(options);
  return options;
}

UsageError error(std::string message) { return UsageError{std::move(message)}; }

std::ostream& operator<<(std::ostream& out, const OptionsCase& c) { return out << c.name; }

const OptionsCase cases[] = {
    // The game.
    {"NoArgument", {}, Options{}},
    {"DirectoryShort", {"-C", "mots"}, game_in({"mots"})},
    {"DirectoryAttached", {"-Cmots"}, game_in({"mots"})},
    {"DirectoryLong", {"--directory=mots"}, game_in({"mots"})},
    {"DirectoriesInTurn", {"-C", "a", "-C", "b"}, game_in({"a", "b"})},
    {"GameWithASyllableFile", {"-C", "d", "-f", "x"}, game_with_file({"d"}, "x")},
    {"GameWithASyllableFileLong", {"--syllable-file=/tmp/x y.dat"}, game_with_file({}, "/tmp/x y.dat")},
    // Help and version end the parsing where they stand.
    {"HelpShort", {"-h"}, action(Action::Help)},
    {"HelpLong", {"--help"}, action(Action::Help)},
    {"HelpAbbreviated", {"--he"}, action(Action::Help)},
    {"HelpBeforeAMistake", {"--help", "--bogus"}, action(Action::Help)},
    {"HelpAmongOthers", {"-n", "3", "-h"}, action(Action::Help)},
    {"VersionShort", {"-V"}, action(Action::Version)},
    {"VersionLong", {"--version"}, action(Action::Version)},
    {"MistakeBeforeHelp", {"--bogus", "--help"}, error("option inconnue ou ambiguë « --bogus »")},
    // Batch mode.
    {"Count", {"-n", "5"}, words(5)},
    {"CountAttached", {"-n5"}, words(5)},
    {"CountLong", {"--count=7"}, words(7)},
    {"CountLongSeparate", {"--count", "7"}, words(7)},
    {"CountBillion", {"-n", "1000000000"}, words(1000000000)},
    {"CountLargest", {"-n", "18446744073709551615"}, words(18446744073709551615u)},
    {"LastCountWins", {"-n", "2", "-n", "4"}, words(4)},
    {"Syllables", {"-n", "1", "-s", "1"}, words(1, {1, 1})},
    {"SyllablesTen", {"-n", "1", "--syllables=10"}, words(1, {10, 10})},
    {"SyllableRange", {"-n", "20", "-s", "2-4"}, words(20, {2, 4})},
    {"SyllableRangeOfOne", {"-n", "1", "-s", "5-5"}, words(1, {5, 5})},
    {"Seed", {"-n", "5", "--seed", "42"}, words(5, {}, 42)},
    {"SeedZero", {"-n", "5", "--seed=0"}, words(5, {}, 0)},
    {"SeedLargest", {"--seed", "18446744073709551615", "-n", "1"}, words(1, {}, 18446744073709551615u)},
    {"SyllableFile", {"-n", "1", "-f", "/tmp/x y.dat"}, words(1, {}, {}, "/tmp/x y.dat")},
    {"SyllableFileLong", {"--syllable-file=liste", "-n1"}, words(1, {}, {}, "liste")},
    {"EverythingInAnyOrder", {"-s2-3", "-C", "d", "--seed=9", "-n", "3", "-f", "f"},
     words(3, {2, 3}, 9, "f", {"d"})},
    {"DashDashEndsOptions", {"-n", "1", "--"}, words(1)},
    // Pseudowords like given words.
    {"Like", {"--like=maison"}, like({"maison"})},
    {"LikeTwiceWithCount", {"--like", "maison", "-n", "5", "--like=Été"}, like({"maison", "Été"}, 5)},
    {"LikeKeepDecimal", {"--like=mot", "--keep=0.5"}, like({"mot"}, 10, 0.5)},
    {"LikeKeepComma", {"--like=mot", "--keep=0,25"}, like({"mot"}, 10, 0.25)},
    {"LikeKeepFraction", {"--like=mot", "--keep=1/3"}, like({"mot"}, 10, 1.0 / 3.0)},
    {"LikeKeepZero", {"--like=mot", "--keep=0"}, like({"mot"}, 10, 0.0)},
    {"LikeFormat", {"--like=mot", "--format=tsv"}, like({"mot"}, 10, {}, OutputFormat::Tsv)},
    {"LikeFileAndSources", {"--like-file=refs", "--patterns=p.dic", "--word-list=w", "--seed=4"},
     with(like({}), "refs", "p.dic", "w", 4)},
    // Choosing, showing and measuring the words.
    {"Unique", {"-n1", "-u"}, one_word_with([](Options& o) { o.filters.unique = true; })},
    {"UniqueLong", {"--unique", "-n1"}, one_word_with([](Options& o) { o.filters.unique = true; })},
    {"NoRealWords", {"-n1", "--no-real-words"}, one_word_with([](Options& o) { o.filters.no_real_words = true; })},
    {"Clean", {"-n1", "--clean"}, one_word_with([](Options& o) { o.filters.clean = true; })},
    {"Letters", {"-n1", "--letters=7"}, one_word_with([](Options& o) { o.filters.letters = LetterRange{7, 7}; })},
    {"LetterRange", {"-n1", "--letters", "3-12"},
     one_word_with([](Options& o) { o.filters.letters = LetterRange{3, 12}; })},
    {"Spoken", {"-n1", "--spoken=2"}, one_word_with([](Options& o) { o.filters.spoken = SyllableRange{2, 2}; })},
    {"SpokenRange", {"-n1", "--spoken", "2-40"},
     one_word_with([](Options& o) { o.filters.spoken = SyllableRange{2, 40}; })},
    {"SpokenZero", {"-n1", "--spoken=0"},
     error("nombre de syllabes orales incorrect « 0 » : K ou MIN-MAX avec 1 ≤ MIN ≤ MAX, comme 2-3")},
    {"SpokenBackwards", {"-n1", "--spoken=3-2"},
     error("nombre de syllabes orales incorrect « 3-2 » : K ou MIN-MAX avec 1 ≤ MIN ≤ MAX, comme 2-3")},
    {"SpokenWithLike", {"--like=mot", "--spoken=2"}, error("l'option « --spoken » ne sert pas avec --like")},
    {"Measure", {"--measure=maison", "--measure=Été"}, measure({"maison", "Été"})},
    {"MeasureFilePlain", {"--measure-file=mots", "--format=plain"}, measure({}, "mots", OutputFormat::Plain)},
    {"MeasureTsv", {"--measure=mot", "--format=tsv"}, measure({"mot"}, {}, OutputFormat::Tsv)},
    {"MeasureEmpty", {"--measure="}, error("mot à mesurer vide : --measure attend un mot")},
    {"MeasureNotAWord", {"--measure=a1"},
     error("mot à mesurer incorrect « a1 » : des lettres seulement sont attendues")},
    {"MeasureFileEmptyName", {"--measure-file="}, error("l'option « --measure-file » demande un nom non vide")},
    {"MeasureWithCount", {"--measure=mot", "-n", "3"}, error("l'option « -n » ne sert pas avec --measure")},
    {"MeasureWithLike", {"--measure=mot", "--like=mot"}, error("l'option « --like » ne sert pas avec --measure")},
    {"MeasureWithSpeak", {"--measure=mot", "--speak"}, error("l'option « --speak » ne sert pas avec --measure")},
    {"WordList", {"-n1", "--word-list=mots.txt"}, one_word_with([](Options& o) { o.word_list = "mots.txt"; })},
    {"SeparatorDash", {"-n1", "-y"}, one_word_with([](Options& o) { o.separator = "-"; })},
    {"Separator", {"-n1", "--separator= · "}, one_word_with([](Options& o) { o.separator = " · "; })},
    {"FormatCsv", {"-n1", "--format=csv"}, one_word_with([](Options& o) { o.format = OutputFormat::Csv; })},
    {"FormatTsv", {"-n1", "--format", "tsv"}, one_word_with([](Options& o) { o.format = OutputFormat::Tsv; })},
    {"FormatPlain", {"-n1", "--format=plain"}, words(1)},
    {"EverythingTogether", {"-n1", "-uy", "--no-real-words", "--clean", "--letters=4-9", "--format=csv"},
     one_word_with([](Options& o) {
       o.filters = {true, true, true, LetterRange{4, 9}, std::nullopt};
       o.separator = "-";
       o.format = OutputFormat::Csv;
     })},
    // Usage errors.
    {"KeepNegative", {"--like=mot", "--keep=-0.1"},
     error("part gardée incorrecte « -0.1 » : un nombre de 0 à moins de 1 est attendu, comme 0.5 ou 2/3")},
    {"KeepOverZero", {"--like=mot", "--keep=2/0"},
     error("part gardée incorrecte « 2/0 » : un nombre de 0 à moins de 1 est attendu, comme 0.5 ou 2/3")},
    {"KeepNotANumber", {"--like=mot", "--keep=nan"},
     error("part gardée incorrecte « nan » : un nombre de 0 à moins de 1 est attendu, comme 0.5 ou 2/3")},
    {"KeepWithoutLike", {"-n", "3", "--keep=0.5"}, error("l'option « --keep » ne sert qu'avec --like")},
    {"LikeWithSyllables", {"--like=mot", "--syllables=2"}, error("l'option « -s » ne sert pas avec --like")},
    {"LikeWithUnique", {"--like=mot", "-u"}, error("l'option « -u » ne sert pas avec --like")},
    {"LikeWithUniqueLong", {"--like=mot", "--unique"}, error("l'option « -u » ne sert pas avec --like")},
    {"LikeWithASyllableFileAsTyped", {"--like=mot", "--syllable-f=x"},
     error("l'option « --syllable-f » ne sert pas avec --like")},
    {"LikeFirstWrongOptionTold", {"--like=mot", "--letters=3", "-s", "2"},
     error("l'option « --letters » ne sert pas avec --like")},
    {"LikeCountLargest", {"--like=mot", "-n", "10000"}, like({"mot"}, 10000)},
    {"LikeCountTooLarge", {"-n", "10001", "--like=mot"},
     error("nombre de pseudomots incorrect « 10001 » : avec --like, de 1 à 10000 par mot")},
    {"PatternsWithWords", {"-n1", "--patterns=p"}, error("l'option « --patterns » ne sert qu'avec --like")},
    // In the game, an option of -n is told before one of --like typed earlier.
    {"GameWithOptionsOfBothJobs", {"--keep=0.5", "--seed=1", "-u"}, error("l'option « --seed » ne sert qu'avec -n")},
    {"LikeOfAHyphenatedWord", {"--like=porte-clé"},
     error("mot de référence incorrect « porte-clé » : des lettres seulement sont attendues")},
    {"UnknownShort", {"-x"}, error("option inconnue « -x »")},
    {"UnknownLong", {"--bogus=3"}, error("option inconnue ou ambiguë « --bogus »")},
    {"AmbiguousLong", {"--s", "3"}, error("option inconnue ou ambiguë « --s »")},
    {"CountMissing", {"-n"}, error("l'option « -n » demande une valeur")},
    {"CountLongMissing", {"--count"}, error("l'option « --count » demande une valeur")},
    {"SeedMissing", {"-n", "1", "--seed"}, error("l'option « --seed » demande une valeur")},
    {"DirectoryMissing", {"-C"}, error("l'option « -C » demande une valeur")},
    {"HelpWithValue", {"--help=oui"}, error("l'option « --help » ne prend pas de valeur")},
    {"CountZero", {"-n", "0"}, error("nombre de mots incorrect « 0 » : un entier à partir de 1 est attendu")},
    {"CountNegative", {"-n", "-3"}, error("nombre de mots incorrect « -3 » : un entier à partir de 1 est attendu")},
    {"CountNotANumber", {"-n", "dix"}, error("nombre de mots incorrect « dix » : un entier à partir de 1 est attendu")},
    {"CountWithSign", {"-n", "+3"}, error("nombre de mots incorrect « +3 » : un entier à partir de 1 est attendu")},
    {"CountWithBlank", {"-n", " 3"}, error("nombre de mots incorrect «  3 » : un entier à partir de 1 est attendu")},
    {"CountEmpty", {"-n", ""}, error("nombre de mots incorrect «  » : un entier à partir de 1 est attendu")},
    {"CountTooLarge", {"-n", "18446744073709551616"},
     error("nombre de mots incorrect « 18446744073709551616 » : un entier à partir de 1 est attendu")},
    {"SyllablesZero", {"-n", "1", "-s", "0"}, error("nombre de syllabes incorrect « 0 » : de 1 à 10, ou MIN-MAX comme 2-4")},
    {"SyllablesEleven", {"-n", "1", "-s", "11"}, error("nombre de syllabes incorrect « 11 » : de 1 à 10, ou MIN-MAX comme 2-4")},
    {"SyllableRangeReversed", {"-n", "1", "-s", "4-2"}, error("nombre de syllabes incorrect « 4-2 » : de 1 à 10, ou MIN-MAX comme 2-4")},
    {"SyllableRangeOpen", {"-n", "1", "-s", "2-"}, error("nombre de syllabes incorrect « 2- » : de 1 à 10, ou MIN-MAX comme 2-4")},
    {"SyllableRangeTooHigh", {"-n", "1", "-s", "2-11"}, error("nombre de syllabes incorrect « 2-11 » : de 1 à 10, ou MIN-MAX comme 2-4")},
    {"SyllablesFraction", {"-n", "1", "-s", "2.5"}, error("nombre de syllabes incorrect « 2.5 » : de 1 à 10, ou MIN-MAX comme 2-4")},
    {"SeedNegative", {"-n", "1", "--seed=-1"},
     error("graine incorrecte « -1 » : un entier de 0 à 18446744073709551615 est attendu")},
    {"SeedTooLarge", {"-n", "1", "--seed=18446744073709551616"},
     error("graine incorrecte « 18446744073709551616 » : un entier de 0 à 18446744073709551615 est attendu")},
    {"StrayArgument", {"foo"}, error("argument en trop « foo »")},
    {"StrayArgumentWithWords", {"-n", "2", "foo", "bar"}, error("argument en trop « foo »")},
    {"StrayAfterDashDash", {"--", "-n"}, error("argument en trop « -n »")},
    {"SyllablesWithoutCount", {"-s", "3"}, error("l'option « -s » ne sert qu'avec -n")},
    {"SeedWithoutCount", {"--seed", "3"}, error("l'option « --seed » ne sert qu'avec -n")},
    {"UniqueWithoutCount", {"-u"}, error("l'option « -u » ne sert qu'avec -n")},
    {"FormatWithoutCount", {"--format=csv"}, error("l'option « --format » ne sert qu'avec -n")},
    {"WordListWithoutCount", {"--word-list=x"}, error("l'option « --word-list » ne sert qu'avec -n")},
    {"SeparatorWithoutCount", {"-y", "-C", "d"}, error("l'option « -y » ne sert qu'avec -n")},
    // An empty name is an unset variable in a script, not a default.
    {"EmptySyllableFile", {"-n", "1", "-f", ""}, error("l'option « -f » demande un nom non vide")},
    {"EmptySyllableFileLong", {"-n", "1", "--syllable-file="}, error("l'option « --syllable-file » demande un nom non vide")},
    {"EmptyDirectory", {"-C", ""}, error("l'option « -C » demande un nom non vide")},
    {"EmptyWordList", {"-n", "1", "--word-list="}, error("l'option « --word-list » demande un nom non vide")},
    {"EmptyWordListAbbreviated", {"-n", "1", "--word-l="}, error("l'option « --word-l » demande un nom non vide")},
    {"EmptyLikeFileAbbreviated", {"--like-f="}, error("l'option « --like-file » demande un nom non vide")},
    {"EmptyPatterns", {"--like=mot", "--patterns="}, error("l'option « --patterns » demande un nom non vide")},
    {"LettersReversed", {"-n1", "--letters=9-3"},
     error("nombre de lettres incorrect « 9-3 » : K ou MIN-MAX avec 1 ≤ MIN ≤ MAX, comme 5-8")},
    {"LettersZero", {"-n1", "--letters=0"},
     error("nombre de lettres incorrect « 0 » : K ou MIN-MAX avec 1 ≤ MIN ≤ MAX, comme 5-8")},
    {"LettersOpen", {"-n1", "--letters=4-"},
     error("nombre de lettres incorrect « 4- » : K ou MIN-MAX avec 1 ≤ MIN ≤ MAX, comme 5-8")},
    {"LettersWord", {"-n1", "--letters=cinq"},
     error("nombre de lettres incorrect « cinq » : K ou MIN-MAX avec 1 ≤ MIN ≤ MAX, comme 5-8")},
    {"FormatUnknown", {"-n1", "--format=xml"}, error("format inconnu « xml » : plain, csv ou tsv")},
    {"FormatInCapitals", {"-n1", "--format=CSV"}, error("format inconnu « CSV » : plain, csv ou tsv")},
    {"SeparatorWithALineBreak", {"-n1", "--separator=a\nb"},
     error("séparateur incorrect : un saut de ligne couperait les mots")},
    {"TabSeparatorInTsv", {"-n1", "--separator=\t", "--format=tsv"},
     error("séparateur incorrect : une tabulation décalerait les colonnes de --format=tsv")},
    {"UniqueWithValue", {"-n1", "--unique=oui"}, error("l'option « --unique » ne prend pas de valeur")},

    // IPA and speech.
    {"Ipa", {"-n", "5", "--ipa"}, spoken(words(5), true, false)},
    {"Speak", {"--speak", "-n", "2"}, spoken(words(2), false, true)},
    {"IpaAndSpeakInAVoice", {"-n", "2", "--ipa", "--speak", "--voice=en-us"}, spoken(words(2), true, true, "en-us")},
    {"VoiceSeparate", {"-n", "1", "--ipa", "--voice", "de"}, spoken(words(1), true, false, "de")},
    {"GameSpeaks", {"--speak"}, spoken(Options{}, false, true)},
    {"GameSpeaksInAVoice", {"-C", "d", "--speak", "--voice=fr-be"}, spoken(game_in({"d"}), false, true, "fr-be")},
    {"IpaWithoutCount", {"--ipa"}, error("l'option « --ipa » ne sert qu'avec -n")},
    {"VoiceAlone", {"-n", "1", "--voice=en"}, error("l'option « --voice » ne sert qu'avec --ipa ou --speak")},
    {"VoiceInTheGameAlone", {"--voice=en"}, error("l'option « --voice » ne sert qu'avec --ipa ou --speak")},
    {"VoiceEmpty", {"-n", "1", "--ipa", "--voice="}, error("nom de voix vide pour l'option « --voice »")},
    {"VoiceMissing", {"-n", "1", "--ipa", "--voice"}, error("l'option « --voice » demande une valeur")},
    {"LikeWithIpa", {"--like=mot", "--ipa"}, spoken(like({"mot"}), true, false)},
    {"LikeSpeaksInAVoice", {"--speak", "--like=mot", "--voice=en"}, spoken(like({"mot"}), false, true, "en")},
    {"LikeWithVoiceAlone", {"--like=mot", "--voice=en"},
     error("l'option « --voice » ne sert qu'avec --ipa ou --speak")},

    // The language: its voice unless --voice is given, a code of the table only.
    {"Language", {"-n", "2", "--language=de"}, in_language(spoken(words(2), false, false, "de"), "de")},
    {"LanguageGivesItsVoice", {"--like=Haus", "--ipa", "--language", "pt-br"},
     in_language(spoken(like({"Haus"}), true, false, "pt-br"), "pt-br")},
    {"VoiceOverridesTheLanguage", {"-n", "1", "--speak", "--voice=fr-be", "--language=es"},
     in_language(spoken(words(1), false, true, "fr-be"), "es")},
    {"LanguageUnknown", {"-n", "1", "--language=klingon"},
     error("langue inconnue « klingon » : les langues connues sont fr, de, es, it, nl, pt, pt-br, en-us, en-gb, ca, da, nb, sv, pl")},
    {"LanguageCodeAsTheTableWritesIt", {"-n", "1", "--language=DE"},
     error("langue inconnue « DE » : les langues connues sont fr, de, es, it, nl, pt, pt-br, en-us, en-gb, ca, da, nb, sv, pl")},
    {"LanguageInTheGame", {"--language=de"}, error("l'option « --language » ne sert qu'avec -n")},
};

class ParseOptions : public ::testing::TestWithParam<OptionsCase> {};

TEST_P(ParseOptions, GivesTheOptionsOrTheExactError) {
  std::vector<std::string> arguments{"trombal"};
  arguments.insert(arguments.end(), GetParam().arguments.begin(), GetParam().arguments.end());
  const ParsedOptions parsed = parse_options(arguments);
  EXPECT_EQ(parsed, GetParam().expected)
      << (std::holds_alternative<UsageError>(parsed) ? std::get<UsageError>(parsed).message
                                                     : std::string("options"));
}

INSTANTIATE_TEST_SUITE_P(Table, ParseOptions, ::testing::ValuesIn(cases),
                         [](const auto& info) { return info.param.name; });

TEST(ParseOptionsAgain, EachCallStartsAfresh) {
  // getopt_long keeps its place between calls; a second parse must not
  // start where the first one stopped.
  const std::vector<std::string> first{"trombal", "-n", "3", "-x"};
  const std::vector<std::string> second{"trombal", "-n", "4"};
  EXPECT_TRUE(std::holds_alternative<UsageError>(parse_options(first)));
  EXPECT_EQ(parse_options(second), ParsedOptions(words(4)));
  EXPECT_EQ(parse_options(second), ParsedOptions(words(4)));
}

}  // namespace
}  // namespace trombal::cli
