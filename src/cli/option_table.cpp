// The options, each a row; above them, how each one's value is checked and
// kept.

#include "cli/option_table.h"

#include <string>

#include "cli/failure.h"
#include "cli/option_values.h"
#include "encoding/composed_accents.h"
#include "languages/language_table.h"
#include "words/ascii_fold.h"

namespace trombal::cli {
namespace {

using Refusal = std::optional<UsageError>;

Refusal refused(std::string message) { return UsageError{std::move(message)}; }

// An empty file or folder name is a mistake (an unset variable in a
// script), never a default.
Refusal empty_name(std::string_view value, std::string_view named) {
  if (!value.empty()) return std::nullopt;
  return refused("l'option " + in_quotes(named) + " demande un nom non vide");
}

// A file or folder name kept in `name`, refused when empty.
Refusal take_name(const GivenOption& given, std::string_view named, std::string& name) {
  if (Refusal refusal = empty_name(given.value, named)) return refusal;
  name = given.value;
  return std::nullopt;
}

// Reads the value with `read` and hands it to `keep`; a value that does
// not read is refused as "<named> « value » : <expected>".
template <class Read, class Keep>
Refusal read_value(const GivenOption& given, Read read, std::string_view named, std::string_view expected,
                   Keep keep) {
  const auto value = read(given.value);
  if (!value) return refused(std::string(named) + " " + in_quotes(given.value) + " : " + std::string(expected));
  keep(*value);
  return std::nullopt;
}

Refusal take_directory(const GivenOption& given, Options& options) {
  if (Refusal refusal = empty_name(given.value, given.typed)) return refusal;
  options.directories.emplace_back(given.value);
  return std::nullopt;
}

Refusal take_count(const GivenOption& given, Options& options) {
  return read_value(given, counting_value, "nombre de mots incorrect", "un entier à partir de 1 est attendu",
                    [&](std::uint64_t count) { options.count = count; });
}

Refusal take_syllables(const GivenOption& given, Options& options) {
  return read_value(given, syllable_range, "nombre de syllabes incorrect", "de 1 à 10, ou MIN-MAX comme 2-4",
                    [&](SyllableRange range) { options.syllables = range; });
}

Refusal take_seed(const GivenOption& given, Options& options) {
  return read_value(given, unsigned_value, "graine incorrecte", "un entier de 0 à 18446744073709551615 est attendu",
                    [&](std::uint64_t seed) { options.seed = seed; });
}

Refusal take_syllable_file(const GivenOption& given, Options& options) {
  return take_name(given, given.typed, options.syllable_file);
}

Refusal take_ipa(const GivenOption&, Options& options) {
  options.ipa = true;
  return std::nullopt;
}

Refusal take_speak(const GivenOption&, Options& options) {
  options.speak = true;
  return std::nullopt;
}

Refusal take_voice(const GivenOption& given, Options& options) {
  if (given.value.empty()) return refused("nom de voix vide pour l'option « --voice »");
  options.voice = given.value;
  return std::nullopt;
}

Refusal take_unique(const GivenOption&, Options& options) {
  options.filters.unique = true;
  return std::nullopt;
}

Refusal take_no_real_words(const GivenOption&, Options& options) {
  options.filters.no_real_words = true;
  return std::nullopt;
}

Refusal take_clean(const GivenOption&, Options& options) {
  options.filters.clean = true;
  return std::nullopt;
}

Refusal take_letters(const GivenOption& given, Options& options) {
  return read_value(given, letter_range, "nombre de lettres incorrect", "K ou MIN-MAX avec 1 ≤ MIN ≤ MAX, comme 5-8",
                    [&](LetterRange range) { options.filters.letters = range; });
}

Refusal take_spoken(const GivenOption& given, Options& options) {
  return read_value(given, spoken_range, "nombre de syllabes orales incorrect",
                    "K ou MIN-MAX avec 1 ≤ MIN ≤ MAX, comme 2-3",
                    [&](SyllableRange range) { options.filters.spoken = range; });
}

Refusal take_separator(const GivenOption& given, Options& options) {
  if (given.value.find_first_of("\r\n") != std::string_view::npos)
    return refused("séparateur incorrect : un saut de ligne couperait les mots");
  options.separator = given.value;
  return std::nullopt;
}

Refusal take_dash_separator(const GivenOption&, Options& options) {
  options.separator = "-";
  return std::nullopt;
}

Refusal take_format(const GivenOption& given, Options& options) {
  return read_value(given, output_format, "format inconnu", "plain, csv ou tsv",
                    [&](OutputFormat format) { options.format = format; });
}

Refusal take_word_list(const GivenOption& given, Options& options) {
  return take_name(given, given.typed, options.word_list);
}

// A word given on the command line, kept in `words`: letters only, accents
// typed apart (as some systems send them) joined first.
Refusal take_word(std::string_view value, std::string_view what, std::string_view option,
                  std::vector<std::string>& words) {
  if (value.empty()) return refused(std::string(what) + " vide : " + std::string(option) + " attend un mot");
  std::string word = composed_accents(value);
  if (!words::fold_any_case(word))
    return refused(std::string(what) + " incorrect " + in_quotes(value) + " : des lettres seulement sont attendues");
  words.push_back(std::move(word));
  return std::nullopt;
}

Refusal take_like(const GivenOption& given, Options& options) {
  return take_word(given.value, "mot de référence", "--like", options.like);
}

Refusal take_like_file(const GivenOption& given, Options& options) {
  return take_name(given, "--like-file", options.like_file);
}

Refusal take_measure(const GivenOption& given, Options& options) {
  return take_word(given.value, "mot à mesurer", "--measure", options.measure);
}

Refusal take_measure_file(const GivenOption& given, Options& options) {
  return take_name(given, "--measure-file", options.measure_file);
}

Refusal take_keep(const GivenOption& given, Options& options) {
  return read_value(given, share_value, "part gardée incorrecte",
                    "un nombre de 0 à moins de 1 est attendu, comme 0.5 ou 2/3",
                    [&](double keep) { options.keep = keep; });
}

Refusal take_patterns(const GivenOption& given, Options& options) {
  return take_name(given, "--patterns", options.patterns);
}

// A code of the table; an unknown one is refused with the list of the
// known ones.
Refusal take_language(const GivenOption& given, Options& options) {
  if (languages::language_of(given.value)) {
    options.language = given.value;
    return std::nullopt;
  }
  std::string known;
  for (const languages::Language& language : languages::known_languages())
    known += (known.empty() ? "" : ", ") + std::string(language.code);
  return refused("langue inconnue " + in_quotes(given.value) + " : les langues connues sont " + known);
}

constexpr Modes batch_modes = words_mode | like_mode;
// The jobs that write tables of measures.
constexpr Modes table_modes = batch_modes | measure_mode;

constexpr OptionRow rows[] = {
    {.letter = 'C', .name = "directory", .value = "DOSSIER", .take = take_directory,
     .help = "joue dans DOSSIER (et y lit sons.dat)"},
    {.letter = 'n', .name = "count", .value = "N", .goes_with = batch_modes, .chooses = Action::Words,
     .take = take_count, .help = "écrit N mots et s'arrête"},
    {.letter = 's', .name = "syllables", .value = "K", .goes_with = words_mode, .take = take_syllables,
     .help = "K syllabes par mot, de 1 à 10 (3 par défaut) ;\n"
             "MIN-MAX : un nombre tiré de MIN à MAX par mot"},
    {.name = "seed", .value = "S", .goes_with = batch_modes, .take = take_seed,
     .help = "graine du tirage, de 0 à 18446744073709551615 :\n"
             "la même graine redonne les mêmes mots"},
    {.letter = 'f', .name = "syllable-file", .value = "FICHIER", .goes_with = game_mode | words_mode,
     .named_as_typed = true, .take = take_syllable_file, .help = "lit les syllabes dans FICHIER, pas sons.dat"},
    {.name = "ipa", .goes_with = table_modes, .take = take_ipa,
     .help = "écrit la prononciation de chaque mot (API) ;\n"
             "avec --like, celle du pseudomot"},
    {.name = "speak", .goes_with = game_mode | batch_modes, .take = take_speak,
     .help = "dit à voix haute chaque mot, ou chaque pseudomot\n"
             "de --like (dans le jeu aussi)"},
    {.name = "voice", .value = "VOIX", .take = take_voice,
     .help = "voix d'espeak-ng pour --ipa et --speak\n"
             "(celle de la langue, fr par défaut)"},
    {.name = "language", .value = "CODE", .goes_with = table_modes, .take = take_language,
     .help = "la langue des mots (fr par défaut) : sa liste\n"
             "de mots, ses motifs, sa voix, ses syllabes pour -n"},
    {.letter = 'h', .name = "help", .chooses = Action::Help, .help = "affiche cette aide"},
    {.letter = 'V', .name = "version", .chooses = Action::Version, .help = "affiche la version"},

    {.letter = 'u', .name = "unique", .goes_with = words_mode, .take = take_unique, .part = HelpPart::WordsOnly,
     .help = "jamais deux fois le même mot"},
    {.name = "no-real-words", .goes_with = words_mode, .take = take_no_real_words, .part = HelpPart::WordsOnly,
     .help = "écarte les mots de la liste de mots"},
    {.name = "clean", .goes_with = batch_modes, .take = take_clean, .part = HelpPart::WordsOnly,
     .help = "écarte les mots qui contiennent un mot grossier"},
    {.name = "letters", .value = "K", .goes_with = words_mode, .take = take_letters, .part = HelpPart::WordsOnly,
     .help = "K lettres par mot ; MIN-MAX : de MIN à MAX"},
    {.name = "spoken", .value = "K", .goes_with = words_mode, .take = take_spoken, .part = HelpPart::WordsOnly,
     .help = "K syllabes dites par mot ; MIN-MAX : de MIN à MAX"},
    {.name = "separator", .value = "TEXTE", .goes_with = words_mode, .take = take_separator,
     .part = HelpPart::WordsOnly, .help = "TEXTE entre les syllabes d'un mot"},
    {.letter = 'y', .goes_with = words_mode, .take = take_dash_separator, .part = HelpPart::WordsOnly,
     .help = "un tiret entre les syllabes (--separator=-)"},
    {.name = "format", .value = "FORMAT", .goes_with = table_modes, .take = take_format, .part = HelpPart::WordsOnly,
     .help = "plain (un mot par ligne, par défaut), csv ou\n"
             "tsv : un tableau avec les mesures de chaque mot"},
    {.name = "word-list", .value = "FICHIER", .goes_with = table_modes, .take = take_word_list,
     .part = HelpPart::WordsOnly,
     .help = "la liste des vrais mots, un par ligne\n"
             "(/usr/share/dict/french par défaut)"},

    {.name = "like", .value = "MOT", .goes_with = like_mode, .chooses = Action::Like, .take = take_like,
     .part = HelpPart::Like,
     .help = "des pseudomots comme MOT (option répétable) :\n"
             "mêmes syllabes, autant de lettres, deux tiers\n"
             "des segments gardés, jamais un mot de la liste"},
    {.name = "like-file", .value = "FICHIER", .goes_with = like_mode, .chooses = Action::Like,
     .take = take_like_file, .part = HelpPart::Like,
     .help = "les mots de FICHIER, un par ligne (lignes vides\n"
             "et lignes commençant par # sautées)"},
    {.letter = 'n', .name = "count", .value = "N", .part = HelpPart::Like,
     .help = "avec --like : N pseudomots par mot (10)", .help_only = true},
    {.name = "keep", .value = "PART", .goes_with = like_mode, .take = take_keep, .part = HelpPart::Like,
     .help = "la part des segments gardés, de 0 à moins de 1\n"
             "(2/3 par défaut)"},
    {.name = "patterns", .value = "FICHIER", .goes_with = like_mode, .take = take_patterns, .part = HelpPart::Like,
     .help = "coupe les syllabes aux points de césure des\n"
             "motifs de FICHIER, pas par les règles du français"},

    {.name = "measure", .value = "MOT", .goes_with = measure_mode, .chooses = Action::Measure,
     .take = take_measure, .part = HelpPart::Measure,
     .help = "les mesures de MOT, vrai mot ou non, une ligne\n"
             "du tableau (option répétable)"},
    {.name = "measure-file", .value = "FICHIER", .goes_with = measure_mode, .chooses = Action::Measure,
     .take = take_measure_file, .part = HelpPart::Measure,
     .help = "les mots de FICHIER, un par ligne, lus comme\n"
             "ceux de --like-file"},
};

}  // namespace

std::span<const OptionRow> option_rows() { return rows; }

std::string option_name(const OptionRow& row) {
  return row.letter != 0 ? std::string{'-', row.letter} : "--" + std::string(row.name);
}

}  // namespace trombal::cli
