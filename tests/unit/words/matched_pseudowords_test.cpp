// Matched pseudowords against a tiny word list, whose places and
// neighbouring pairs the test works out again on its own.

#include "words/matched_pseudowords.h"

#include "files/bounded_text.h"
#include "words/ascii_fold.h"
#include "words/french_syllables.h"
#include "words/spoken_syllables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <pcg_random.hpp>
#include <set>
#include <string>
#include <vector>


namespace trombal::words {
namespace {


// Patterns that cut before each consonant of the list: every word below is
// consonant-vowel syllables.
constexpr const char* patterns = "UTF-8\n1b\n1d\n1l\n1m\n1n\n1p\n1r\n1s\n1t\n";

const std::vector<std::string> tiny_list = {"bala", "bato", "lama", "mato", "tala", "pita", "dola", "sima",
                                            "rato", "nola", "pomi", "tamo", "bami", "sola", "dira", "lito"};

// A draw from PCG32 by plain multiplication (the test needs a stream, not
// an unbiased one).
DrawBelow draws_from(std::uint64_t seed) {
  auto engine = std::make_shared<pcg32>(seed);
  return [engine](std::uint32_t bound) {
    return static_cast<std::uint32_t>((std::uint64_t{(*engine)()} * bound) >> 32);
  };
}

class MatchedPseudowords : public ::testing::Test {
 protected:
  MatchedPseudowords() {
    hyphenator_ = std::make_unique<Hyphenator>(patterns);
    syllabifier_ = std::make_unique<Syllabifier>(Syllabifier::by_patterns(*hyphenator_));
    inventory_ = std::make_unique<SegmentInventory>(tiny_list, *syllabifier_);
    measurer_ = std::make_unique<WordMeasurer>(WordList(tiny_list));
    // What the list shows, worked out here: each segment with its place,
    // each pair of neighbouring non-empty segments with their kinds.
    for (const std::string& word : tiny_list) {
      const auto segmented = segment_word(*syllabifier_, word);
      std::string previous = "^";
      for (std::size_t s = 0; s < segmented->segments.size(); ++s) {
        const Segment& segment = segmented->segments[s];
        places_.insert(place(segmented->syllables.size(), s, segment));
        if (segment.text.empty()) continue;
        pairs_.insert(previous + "|" + segment_key(segment.kind, segment.text));
        previous = segment_key(segment.kind, segment.text);
      }
      pairs_.insert(previous + "|$");
    }
  }

  static std::string place(std::size_t syllables, std::size_t s, const Segment& segment) {
    return std::to_string(syllables) + "/" + std::to_string(s) + "/" + segment_key(segment.kind, segment.text);
  }

  MatchResult match(std::string_view reference, double keep, int count, std::uint64_t seed = 1,
                    int candidates_per_pseudoword = MatchSettings{}.candidates_per_pseudoword) const {
    MatchSettings settings;
    settings.keep = keep;
    settings.count = count;
    settings.candidates_per_pseudoword = candidates_per_pseudoword;
    return match_pseudowords(reference, {*measurer_, *inventory_, *syllabifier_}, settings, draws_from(seed));
  }

  // Checks a pseudoword's shape, kept segments, places and pairs.
  void expect_matched(const MatchResult& result, const MatchedPseudoword& pseudoword, int changes) const {
    const auto reference = segment_word(*syllabifier_, result.folded);
    const std::string word = pseudoword.word();
    ASSERT_EQ(pseudoword.syllables.size(), reference->syllables.size()) << word;
    EXPECT_EQ(hyphenator_->cut(word), pseudoword.syllables) << word;  // the patterns cut it so too
    // Each syllable cut again into segments of the reference's lengths.
    std::vector<Segment> segments;
    for (const std::string& syllable : pseudoword.syllables)
      for (Segment& segment : split_syllable(syllable)) segments.push_back(std::move(segment));
    ASSERT_EQ(segments.size(), reference->segments.size());
    int changed = 0;
    std::string previous = "^";
    for (std::size_t s = 0; s < segments.size(); ++s) {
      EXPECT_EQ(segments[s].text.size(), reference->segments[s].text.size()) << word;
      if (segments[s].text != reference->segments[s].text) ++changed;
      EXPECT_TRUE(places_.contains(place(segments.size() / 3, s, segments[s]))) << word << " segment " << s;
      if (segments[s].text.empty()) continue;
      const std::string key = segment_key(segments[s].kind, segments[s].text);
      EXPECT_TRUE(pairs_.contains(previous + "|" + key)) << word << ": " << previous << " then " << key;
      previous = key;
    }
    EXPECT_TRUE(pairs_.contains(previous + "|$")) << word;
    EXPECT_EQ(changed, changes) << word;
    EXPECT_EQ(pseudoword.changed_segments, changes) << word;
  }

  std::unique_ptr<Hyphenator> hyphenator_;
  std::unique_ptr<Syllabifier> syllabifier_;
  std::unique_ptr<SegmentInventory> inventory_;
  std::unique_ptr<WordMeasurer> measurer_;
  std::set<std::string> places_;
  std::set<std::string> pairs_;
};

TEST_F(MatchedPseudowords, KeepTheShapeAndTheKeptShareWithSeenPlacesAndPairs) {
  EXPECT_EQ(segments_to_change(4, 2.0 / 3.0), 1);  // 2.67 kept, rounded to 3
  EXPECT_EQ(segments_to_change(4, 0.5), 2);
  EXPECT_EQ(segments_to_change(4, 0), 4);
  EXPECT_EQ(segments_to_change(2, 0.9), 1);  // never none
  for (const double keep : {2.0 / 3.0, 0.5, 0.0}) {
    const MatchResult result = match("bala", keep, 3);
    EXPECT_EQ(result.syllables, (std::vector<std::string>{"ba", "la"}));
    ASSERT_EQ(result.pseudowords.size(), 3u) << keep << ": " << result.shortfall;
    EXPECT_EQ(result.shortfall, "");
    for (const MatchedPseudoword& pseudoword : result.pseudowords)
      expect_matched(result, pseudoword, segments_to_change(4, keep));
  }
}

TEST_F(MatchedPseudowords, NeverARealWordNorTheReferenceNorTwiceTheSame) {
  // More than there are: every one the list allows, then a shortfall.
  const MatchResult result = match("Bala", 0.5, 500);
  ASSERT_FALSE(result.pseudowords.empty());
  EXPECT_LT(result.pseudowords.size(), 500u);
  EXPECT_NE(result.shortfall.find("sur 500"), std::string::npos) << result.shortfall;
  std::set<std::string> seen;
  int more_changed = 0;
  for (const MatchedPseudoword& pseudoword : result.pseudowords) {
    const std::string word = pseudoword.word();
    EXPECT_NE(word, "bala");
    EXPECT_FALSE(measurer_->list().contains(word)) << word;
    EXPECT_TRUE(seen.insert(word).second) << word << " twice";
    EXPECT_FALSE(pseudoword.measures.real);
    // Two changed, or three once the list has no more with two.
    expect_matched(result, pseudoword, pseudoword.changed_segments == 3 ? 3 : 2);
    more_changed += pseudoword.changed_segments == 3 ? 1 : 0;
  }
  EXPECT_GT(more_changed, 0);
  // Ranked: the closest to the reference's measures first.
  const auto gap = [&](const MatchedPseudoword& p) {
    return std::abs(p.measures.bits_per_letter - result.measures.bits_per_letter) / 0.3 +
           std::abs(p.measures.old20 - result.measures.old20) / 0.4;
  };
  for (std::size_t k = 1; k < result.pseudowords.size(); ++k)
    EXPECT_LE(gap(result.pseudowords[k - 1]), gap(result.pseudowords[k]) + 1e-9);
}

TEST_F(MatchedPseudowords, TheSameSeedGivesTheSamePseudowords) {
  auto words_of = [](const MatchResult& result) {
    std::vector<std::string> words;
    for (const MatchedPseudoword& pseudoword : result.pseudowords) words.push_back(pseudoword.word());
    return words;
  };
  // One candidate gathered for each asked: the first ones the draws find,
  // before the ranking can make every seed agree.
  std::set<std::vector<std::string>> lists;
  for (std::uint64_t seed = 1; seed <= 4; ++seed) {
    const std::vector<std::string> words = words_of(match("tamo", 0.5, 2, seed, 1));
    EXPECT_EQ(words.size(), 2u);
    EXPECT_EQ(words_of(match("tamo", 0.5, 2, seed, 1)), words) << seed;
    lists.insert(words);
  }
  EXPECT_GT(lists.size(), 1u);
}

TEST_F(MatchedPseudowords, SaysWhyAWordCannotBeMatched) {
  struct Case {
    const char* reference;
    const char* shortfall;
  };
  const Case cases[] = {
      {"a", "trop court"},
      {"balatomi", "pas assez de segments de remplacement"},  // no word of four syllables in the list
      {"bal4", "pas un mot"},
      {"balabalabalabalabalabalabalabalabalabalaba", "mot trop long"},
  };
  for (const Case& c : cases) {
    const MatchResult result = match(c.reference, 2.0 / 3.0, 3);
    EXPECT_TRUE(result.pseudowords.empty()) << c.reference;
    EXPECT_NE(result.shortfall.find(c.shortfall), std::string::npos) << c.reference << ": " << result.shortfall;
  }
}

// French lists cut by French's own syllable rules, as written.
struct FrenchMatch {
  explicit FrenchMatch(std::vector<std::string> words, std::vector<std::string_view> rude = {})
      : list(std::move(words)), inventory(list, syllabifier), measurer(WordList(folded(list))), rude_words(rude) {}

  static std::vector<std::string> folded(const std::vector<std::string>& words) {
    std::vector<std::string> out;
    for (const std::string& word : words) out.push_back(*fold_lower_case(word));
    return out;
  }

  std::vector<std::string> words_like(std::string_view reference, int count, bool clean = false) const {
    MatchSettings settings;
    settings.count = count;
    const MatchResult result = match_pseudowords(
        reference, {measurer, inventory, syllabifier, clean ? &rude_words : nullptr}, settings, draws_from(3));
    std::vector<std::string> words;
    for (const MatchedPseudoword& pseudoword : result.pseudowords) words.push_back(pseudoword.word());
    return words;
  }

  std::vector<std::string> list;
  Syllabifier syllabifier = Syllabifier::french();
  SegmentInventory inventory;
  WordMeasurer measurer;
  RudeWords rude_words;
};

TEST(FrenchMatchedPseudowords, AreWrittenWithTheAccentsOfTheirSegments) {
  // The French list (wfrench), as written.
  std::vector<std::string> spellings;
  WordList::of_text(trombal::read_text_file("/usr/share/dict/french"), &spellings);
  const FrenchMatch french(std::move(spellings));
  // Vowel-initial words are served: their first syllable is a vowel alone;
  // each pseudoword has the reference's written and spoken syllables.
  for (const char* reference : {"église", "olive", "arbre", "idée", "Épée", "oreille", "usine"}) {
    const std::vector<std::string> words = french.words_like(reference, 10);
    EXPECT_EQ(words.size(), 10u) << reference;
    for (const std::string& word : words) {
      EXPECT_EQ(french_syllables(word).size(), french_syllables(lowered_spelling(reference)).size()) << word;
      EXPECT_EQ(spoken_syllable_count(word), spoken_syllable_count(lowered_spelling(reference))) << word;
    }
  }
  // The accents come with the segments that carry them: "tête" gives ê
  // where its segment is kept.
  const std::vector<std::string> words = french.words_like("fenêtre", 10);
  EXPECT_TRUE(std::any_of(words.begin(), words.end(), [](const std::string& w) { return w.find("ê") != std::string::npos; }));
}

TEST(FrenchMatchedPseudowords, LookUpRealAndRudeWordsFolded) {
  // "pote" can only become "pâte" or "pate", both the real word pâte once
  // folded.
  EXPECT_EQ(FrenchMatch({"pâte", "pote", "papa"}).words_like("pote", 5), std::vector<std::string>{});
  // The rude word is found in the folded pseudoword, accents or not.
  const FrenchMatch french({"pâte", "pote", "râpe", "rame", "rote", "rude", "lute"}, {"rat"});
  const std::vector<std::string> all = french.words_like("rote", 50);
  EXPECT_NE(std::find(all.begin(), all.end(), "râte"), all.end());
  const std::vector<std::string> clean = french.words_like("rote", 50, true);
  EXPECT_EQ(std::find(clean.begin(), clean.end(), "râte"), clean.end());
  EXPECT_NE(std::find(clean.begin(), clean.end(), "rute"), clean.end());
}

}  // namespace
}  // namespace trombal::words
