#include "words/vowel_letters.h"

#include <algorithm>
#include <stdexcept>

#include "encoding/utf8.h"

namespace trombal::words {

VowelLetters VowelLetters::parse(std::string_view field) {
  VowelLetters vowels;
  vowels.letters_.clear();
  bool first = true;
  while (!field.empty() || first) {
    const std::size_t comma = field.find(',');
    const std::string_view item = field.substr(0, comma);
    field = comma == std::string_view::npos ? std::string_view() : field.substr(comma + 1);
    if (first) {
      for (std::size_t at = 0; at < item.size();) {
        const auto character = decode_utf8(item, at);
        const std::size_t size = character ? character->length : 1;
        vowels.letters_.emplace_back(item.substr(at, size));
        at += size;
      }
      vowels.ascii_ = ascii_of(vowels.letters_);
      first = false;
    } else if (item == "y-onset") {
      vowels.y_onset_consonant_ = true;
    } else if (item == "silent-e") {
      vowels.silent_final_e_ = true;
    } else if (item.size() == 2) {
      vowels.groups_.emplace_back(item);
    } else {
      throw std::invalid_argument("unknown vowel rule: " + std::string(item));
    }
  }
  return vowels;
}

std::array<bool, 128> VowelLetters::ascii_of(const std::vector<std::string>& letters) {
  std::array<bool, 128> ascii{};
  for (const std::string& letter : letters)
    if (letter.size() == 1 && static_cast<unsigned char>(letter[0]) < ascii.size())
      ascii[static_cast<unsigned char>(letter[0])] = true;
  return ascii;
}

bool VowelLetters::has(std::string_view text) const {
  if (text.size() == 1 && static_cast<unsigned char>(text[0]) < ascii_.size())
    return ascii_[static_cast<unsigned char>(text[0])];
  return std::find(letters_.begin(), letters_.end(), text) != letters_.end();
}

bool VowelLetters::listed(const FrenchLetter& letter) const {
  if (!letter.letter()) return false;
  return has(letter.lower) || has(std::string_view(letter.folded).substr(0, 1));
}

std::vector<bool> VowelLetters::vowels_of(const std::vector<FrenchLetter>& syllable) const {
  std::vector<bool> vowels(syllable.size());
  for (std::size_t k = 0; k < syllable.size(); ++k) {
    vowels[k] = listed(syllable[k]);
    for (const std::string& group : groups_)
      if (k > 0 && syllable[k - 1].lower == group.substr(0, 1) && syllable[k].lower == group.substr(1) && vowels[k - 1])
        vowels[k] = true;
  }
  if (y_onset_consonant_) {
    // "yes", "be-yond": a y that only consonants come before, and a vowel after.
    for (std::size_t k = 0; k + 1 < syllable.size(); ++k) {
      if (syllable[k].lower == "y" && listed(syllable[k + 1])) vowels[k] = false;
      if (vowels[k]) break;
    }
  }
  return vowels;
}

}  // namespace trombal::words
