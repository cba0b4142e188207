// Matched pseudowords (--like) measured on reference words that the
// syllable builder holds out of the French list: how close the pseudowords
// come to their references, and what the matching costs.
//   like_matching --words FILE [--patterns FILE] [--references 500] [--count 10]
//                 [--seed 1] [--threads 8] [--samples 3] [--lexicon FILE]
// --lexicon measures against another list (a small one, to time the
// drawing apart from the neighbour search, whose cost is reported alone);
// --patterns cuts syllables at hyphenation points instead of by French's
// rules, as the program's own --patterns does. --language CODE takes the
// word list, the patterns and the vowel letters of the language as
// --language does, and draws its references from the plain words of 4 to 12
// letters of the held-out half (not acronyms nor Roman numerals).

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <numeric>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "cli/language_lists.h"
#include "cli/language_syllables.h"
#include "cli/seeded_draws.h"
#include "languages/language_table.h"
#include "files/bounded_text.h"
#include <map>
#include <set>

#include "words/ascii_fold.h"
#include "words/dictionaries.h"
#include "words/matched_pseudowords.h"
#include "words/segments.h"

using namespace trombal::words;
using Clock = std::chrono::steady_clock;

namespace {

double seconds_since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

struct Outcome {
  MatchResult match;
  double seconds = 0;
  int resyllabified_equal = 0;  // pseudowords that the syllabifier cuts into as many syllables
};

}  // namespace

int main(int argc, char** argv) {
  std::string words_path = "/usr/share/dict/french", words_charset, patterns, lexicon_path, language_code;
  std::string references_out, pseudowords_out;  // files for bench/run's --like and --ipa runs
  std::size_t reference_count = 500, threads = 8, samples = 3;
  int count = 10;
  int candidates = MatchSettings{}.candidates_per_pseudoword, measured_per = MatchSettings{}.measured_per_pseudoword;
  std::uint64_t seed = 1;
  for (int k = 1; k + 1 < argc; k += 2) {
    const std::string option = argv[k], value = argv[k + 1];
    if (option == "--words") words_path = value;
    else if (option == "--patterns") patterns = value;
    else if (option == "--language") language_code = value;
    else if (option == "--write-references") references_out = value;
    else if (option == "--write-pseudowords") pseudowords_out = value;
    else if (option == "--references") reference_count = std::stoul(value);
    else if (option == "--count") count = std::stoi(value);
    else if (option == "--seed") seed = std::stoull(value);
    else if (option == "--threads") threads = std::stoul(value);
    else if (option == "--samples") samples = std::stoul(value);
    else if (option == "--lexicon") lexicon_path = value;
    else if (option == "--candidates") candidates = std::stoi(value);
    else if (option == "--measured") measured_per = std::stoi(value);
    else {
      std::fprintf(stderr, "like_matching: unknown option %s\n", option.c_str());
      return 2;
    }
  }

  std::optional<trombal::languages::Language> language;
  if (!language_code.empty()) {
    language = trombal::languages::language_of(language_code);
    if (!language) {
      std::fprintf(stderr, "like_matching: unknown language %s\n", language_code.c_str());
      return 2;
    }
    words_path = language->word_list;
    words_charset = language->word_list_charset;
  }

  // The loading, step by step, as the program does it.
  auto start = Clock::now();
  const WordMeasurer measurer(WordList::of_text(lexicon_path.empty() ? trombal::read_text_file_in(words_path, words_charset)
                                                                     : trombal::read_text_file(lexicon_path)));
  const double lexicon_seconds = seconds_since(start);
  start = Clock::now();
  const std::vector<DictionaryWord> dictionary = dictionary_words(trombal::read_text_file_in(words_path, words_charset));
  std::vector<std::string> spellings;
  for (const DictionaryWord& word : dictionary) spellings.push_back(word.spelling);
  // The syllabifier as the program chooses it for the language.
  trombal::cli::Options syllable_options;
  syllable_options.language = language_code;
  syllable_options.patterns = patterns;
  const trombal::cli::LanguageSyllables language_syllables = trombal::cli::language_syllables(syllable_options);
  const Syllabifier& syllabifier = *language_syllables.syllabifier;
  const SpokenRule spoken = trombal::cli::spoken_rule(syllable_options);
  const SegmentInventory inventory(spellings, syllabifier);
  const double inventory_seconds = seconds_since(start);

  // References: spellings of the held-out half, drawn with the seed, each
  // folded form once.
  std::vector<std::string> held_out;
  std::vector<std::string> folded_seen;
  for (const DictionaryWord& word : dictionary)
    if (is_held_out(word.folded) &&
        (!language || (letter_count(word.spelling) >= 4 && letter_count(word.spelling) <= 12 &&
                       std::count_if(word.spelling.begin(), word.spelling.end(),
                                     [](char c) { return c >= 'A' && c <= 'Z'; }) <= 1)))
      held_out.push_back(word.spelling);
  trombal::cli::SeededDraws draws(seed);
  for (std::size_t k = 0; k < held_out.size() && k < reference_count; ++k)
    std::swap(held_out[k], held_out[k + draws.below(static_cast<std::uint32_t>(held_out.size() - k))]);
  held_out.resize(std::min(held_out.size(), reference_count));

  MatchSettings settings;
  settings.count = count;
  settings.candidates_per_pseudoword = candidates;
  settings.measured_per_pseudoword = measured_per;
  std::vector<Outcome> outcomes(held_out.size());
  std::atomic<std::size_t> next{0};
  start = Clock::now();
  {
    std::vector<std::jthread> workers;
    for (std::size_t t = 0; t < threads; ++t)
      workers.emplace_back([&] {
        for (std::size_t k; (k = next++) < held_out.size();) {
          trombal::cli::SeededDraws own(seed * 1000003 + k);
          const auto begun = Clock::now();
          outcomes[k].match = match_pseudowords(held_out[k], {measurer, inventory, syllabifier}, settings,
                                                [&](std::uint32_t bound) { return own.below(bound); });
          outcomes[k].seconds = seconds_since(begun);
          for (const MatchedPseudoword& p : outcomes[k].match.pseudowords)
            if (syllabifier.cut(p.word()).size() == p.syllables.size()) ++outcomes[k].resyllabified_equal;
        }
      });
  }
  const double matching_seconds = seconds_since(start);

  // The cost of one word's measures, alone, on the pseudowords found.
  std::vector<std::string> measured;
  for (const Outcome& o : outcomes)
    for (const MatchedPseudoword& p : o.match.pseudowords)
      if (measured.size() < 200) measured.push_back(p.word());
  start = Clock::now();
  double sink = 0;
  for (const std::string& word : measured) sink += measurer.measure(*fold_lower_case(word)).old20;
  const double measure_seconds = measured.empty() ? 0 : seconds_since(start) / static_cast<double>(measured.size());

  // The endings that French always writes accented: the ends of 2 or 3
  // letters (folded) of at least 50 words of the list, at least 99 % of
  // which carry an accent in those letters (-ee, -ees, -ere, -ete...).
  const auto written_end = [](const std::string& word, std::size_t letters) {
    std::size_t at = word.size();
    for (std::size_t seen = 0; at > 0 && seen < letters;)
      if ((static_cast<unsigned char>(word[--at]) & 0xC0) != 0x80) ++seen;
    return word.substr(at);
  };
  std::map<std::string, std::pair<int, int>> endings;  // words, accented
  for (const DictionaryWord& word : dictionary)
    for (std::size_t letters : {2, 3}) {
      if (word.folded.size() < letters + 1) continue;
      auto& [words, accented] = endings[word.folded.substr(word.folded.size() - letters)];
      ++words;
      const std::string end = written_end(word.spelling, letters);
      if (end.size() != letters) ++accented;
    }
  std::set<std::string> accented_endings;
  for (const auto& [end, tally] : endings)
    if (tally.first >= 50 && tally.second >= 0.99 * tally.first) accented_endings.insert(end);
  const auto unaccented_end = [&](const std::string& word, const std::string& folded) {
    for (std::size_t letters : {2, 3})
      if (folded.size() > letters && accented_endings.contains(folded.substr(folded.size() - letters)) &&
          written_end(word, letters).size() == letters)
        return true;
    return false;
  };
  const auto has_accent = [](const std::string& word) {
    return std::any_of(word.begin(), word.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
  };

  std::size_t served = 0, items = 0, real = 0, letters_equal = 0, syllables_equal = 0, resyllabified = 0;
  std::size_t unaccented = 0, spoken_equal = 0, accented_references = 0, accented_items = 0, accented_carrying = 0;
  std::size_t vowel_initial = 0, vowel_initial_served = 0;
  std::vector<std::string> vowel_initial_unserved;
  double bits_gap = 0, old20_gap = 0, changed = 0, segments_total = 0;
  std::vector<double> times;
  for (const Outcome& o : outcomes) {
    const MatchResult& m = o.match;
    const std::string& reference = held_out[static_cast<std::size_t>(&o - outcomes.data())];
    const bool full = m.pseudowords.size() == static_cast<std::size_t>(count);
    if (full) ++served;
    if (has_accent(reference)) ++accented_references;
    if (m.syllables.size() >= 2 && is_vowel_letter(m.folded[0])) {
      ++vowel_initial;
      if (full) ++vowel_initial_served;
      else vowel_initial_unserved.push_back(reference + " (" + m.shortfall + ")");
    }
    const int reference_spoken = spoken.count(reference);
    times.push_back(o.seconds);
    resyllabified += static_cast<std::size_t>(o.resyllabified_equal);
    for (const MatchedPseudoword& p : m.pseudowords) {
      ++items;
      const std::string word = p.word();
      if (measurer.list().contains(p.folded)) ++real;
      // Letters as written: a folded ß is two letters long.
      if (letter_count(word) == letter_count(reference)) ++letters_equal;
      if (unaccented_end(word, p.folded)) ++unaccented;
      if (spoken.count(word) == reference_spoken) ++spoken_equal;
      if (has_accent(reference)) {
        ++accented_items;
        if (has_accent(word)) ++accented_carrying;
      }
      if (p.syllables.size() == m.syllables.size()) ++syllables_equal;
      bits_gap += std::abs(p.measures.bits_per_letter - m.measures.bits_per_letter);
      old20_gap += std::abs(p.measures.old20 - m.measures.old20);
      changed += p.changed_segments;
      int segments = 0;
      for (const std::string& s : m.syllables)
        for (const Segment& g : split_syllable(s)) segments += g.text.empty() ? 0 : 1;
      segments_total += segments;
    }
  }
  std::sort(times.begin(), times.end());
  const double n = static_cast<double>(std::max<std::size_t>(items, 1));
  std::printf("references            %zu held-out words, N = %d, seed %llu, %zu threads, %d candidates and %d measured a pseudoword\n",
              held_out.size(), count, static_cast<unsigned long long>(seed), threads, candidates, measured_per);
  std::printf("served with N         %zu (%.1f %%)\n", served, 100.0 * served / std::max<std::size_t>(held_out.size(), 1));
  std::printf("pseudowords           %zu\n", items);
  std::printf("letters equal         %.2f %%\n", 100.0 * letters_equal / n);
  std::printf("real words, folded     %zu (%.2f %%)\n", real, 100.0 * real / n);
  std::printf("syllables equal       %.2f %% (cut again by the syllabifier: %.2f %%)\n", 100.0 * syllables_equal / n,
              100.0 * resyllabified / n);
  std::printf("spoken syllables eq.  %.2f %% (by rule)\n", 100.0 * spoken_equal / n);
  std::printf("unaccented endings    %zu (%.2f %%) of the %zu endings written accented in 99 %% of the list's words\n",
              unaccented, 100.0 * unaccented / n, accented_endings.size());
  std::printf("accented references   %zu; their pseudowords with an accent %.1f %%\n", accented_references,
              100.0 * accented_carrying / static_cast<double>(std::max<std::size_t>(accented_items, 1)));
  std::printf("vowel-initial, 2+ syl %zu, served with N %zu\n", vowel_initial, vowel_initial_served);
  for (const std::string& unserved : vowel_initial_unserved) std::printf("  not served: %s\n", unserved.c_str());
  for (std::size_t k = 0; k < outcomes.size(); ++k)
    if (outcomes[k].match.pseudowords.size() != static_cast<std::size_t>(count))
      std::printf("  short: %s (%s)\n", held_out[k].c_str(), outcomes[k].match.shortfall.c_str());
  std::printf("segments kept         %.3f of the non-empty segments\n", 1.0 - changed / std::max(segments_total, 1.0));
  std::printf("mean |ecart_bits|     %.3f bits per letter\n", bits_gap / n);
  std::printf("mean |ecart_old20|    %.3f\n", old20_gap / n);
  if (!lexicon_path.empty()) std::printf("measured against      %s (%zu words)\n", lexicon_path.c_str(), measurer.list().size());
  std::printf("loading               list and measures %.3f s, segment inventory %.3f s (%zu words cut)\n",
              lexicon_seconds, inventory_seconds, inventory.words());
  std::printf("matching              %.2f s in all; per reference median %.3f s, max %.3f s\n", matching_seconds,
              times.empty() ? 0 : times[times.size() / 2], times.empty() ? 0 : times.back());
  std::printf("one word's measures   %.2f ms (ned1 and OLD20 over the list, %g)\n", measure_seconds * 1000,
              sink > 0 ? 1.0 : 0.0);
  const auto write_lines = [](const std::string& path, const std::vector<std::string>& lines) {
    if (path.empty()) return;
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file) return;
    for (const std::string& line : lines) std::fprintf(file, "%s\n", line.c_str());
    std::fclose(file);
  };
  write_lines(references_out, held_out);
  std::vector<std::string> pseudowords;
  for (const Outcome& o : outcomes)
    for (const MatchedPseudoword& p : o.match.pseudowords) pseudowords.push_back(p.word());
  write_lines(pseudowords_out, pseudowords);
  std::printf("samples\n");
  for (std::size_t k = 0; k < outcomes.size() && k < samples; ++k) {
    const MatchResult& m = outcomes[k].match;
    std::printf("  %s (old20 %.2f, bits %.2f):", held_out[k].c_str(), m.measures.old20, m.measures.bits_per_letter);
    for (const MatchedPseudoword& p : m.pseudowords) std::printf(" %s", p.word().c_str());
    std::printf("\n");
  }
  return 0;
}
