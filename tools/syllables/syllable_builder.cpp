#include "syllable_builder.h"

#include <map>
#include <set>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "files/bounded_text.h"
#include "words/hyphenator.h"
#include "words/letter_model.h"
#include "piece_counts.h"
#include "pruning.h"
#include "syllable_file.h"
#include "words/dictionaries.h"

namespace syllables {

using namespace trombal::words;

namespace {

// The text of a source, within the reader's bounds, in UTF-8 (converted from
// `charset` when one is given); a fault names the file after `what`.
std::string text_of(const std::string& path, const std::string& what = "", const std::string& charset = "") {
  try {
    return trombal::read_text_file_in(path, charset);
  } catch (const std::runtime_error& error) {  // FileError or CharsetError
    throw std::runtime_error(path + ": " + what + error.what());
  }
}

}  // namespace

std::string build_syllable_file(const DictionarySources& sources, const Report& report) {
  const std::vector<DictionaryWord> words = dictionary_words(text_of(sources.words, "", sources.words_charset));
  std::vector<DictionaryWord> pieces_from;  // the learning half only
  if (sources.lemmas) {
    // Nouns, adjectives, verbs and adverbs: proper names, pronouns,
    // prepositions and the like are few and not the stuff of invented words.
    const std::set<std::string> lemma_parts{"nom", "adj", "v1", "v2", "v3", "adv"};
    for (DictionaryWord& lemma : hunspell_lemmas(text_of(*sources.lemmas), lemma_parts))
      if (!is_held_out(lemma.folded)) pieces_from.push_back(std::move(lemma));
    if (pieces_from.empty())
      throw std::runtime_error(*sources.lemmas + ": no lemma with a po: field of a known part of speech");
  } else {
    for (const DictionaryWord& word : words)
      if (!is_held_out(word.folded)) pieces_from.push_back(word);
  }
  const std::vector<std::string> learning = words_of_half(words, false);
  if (learning.empty()) {
    const std::size_t held_out = words_of_half(words, true).size();
    if (held_out == 0) throw std::runtime_error(sources.words + ": no word of letters alone");
    throw std::runtime_error(sources.words + ": no word of letters alone in the learning half (" +
                             std::to_string(held_out) +
                             " in the held-out half, which is kept back to measure the list and never read here)");
  }
  const LetterModel model(std::vector<std::string_view>(learning.begin(), learning.end()));

  const std::string patterns_failure = "cannot load the hyphenation patterns: ";
  const std::string patterns = text_of(sources.patterns, patterns_failure);
  const Hyphenator hyphenator = [&]() -> Hyphenator {
    try {
      return Hyphenator(patterns);
    } catch (const std::runtime_error& error) {
      throw std::runtime_error(sources.patterns + ": " + patterns_failure + error.what());
    }
  }();
  const PieceCounts pieces = count_pieces(pieces_from, hyphenator, sources.longest);
  if (!pieces.left_out.empty() && report) {
    int occurrences = 0;
    for (const auto& [piece, count] : pieces.left_out) occurrences += count;
    report(std::to_string(pieces.left_out.size()) + " pieces (" + std::to_string(occurrences) +
           " occurrences) left out: code page 437 lacks a letter of theirs, as of " + pieces.left_out.begin()->first);
  }
  const std::map<std::string, int>& counts = pieces.counts;
  const PruningSettings settings;
  const std::vector<std::string> table = choose_syllables(counts, model, table_slots, settings);
  if (table.empty()) {
    // Only pieces seen at least least_count times are candidates.
    throw std::runtime_error((sources.lemmas ? *sources.lemmas : sources.words) + ": too few pieces to fill a table: " +
                             std::to_string(counts.size()) + " found, none of them seen " +
                             std::to_string(settings.least_count) + " times or more");
  }
  return syllable_file_bytes(table);
}

}  // namespace syllables
