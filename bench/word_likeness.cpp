// word_likeness: how much the words that syllable files make look like the
// words of a language, the language of the word list given. A character
// 4-gram model is trained on the held-out half of the list, the half that
// build_syllables never sees, and scores in bits per letter: words drawn
// from each syllable file (2, 3 and 4 syllables, uniform slot draws as the
// game makes them), real held-out words, pwgen and apg passwords, and
// uniform random letters, all in one table. The model reads a-z only, so
// every word is scored folded (accents dropped, capitals lowered), the real
// words as the batch words: like with like. Beside the score, the guards
// that keep it honest: mean length, distinct syllables, the entropy of the
// syllable draw, the share of words that carry an accent, and the share
// that are words of the list.
//
//   word_likeness [--words LIST] [--words-charset SET] [--count N] FILE...
//
// Every source is drawn from a PCG of fixed seed, so the figures repeat
// exactly, except those of pwgen and apg, which seed themselves.

#include <getopt.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <pcg_random.hpp>
#include <set>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <vector>

#include "command_output.h"
#include "files/text_files.h"
#include "syllables/syllable_table.h"
#include "words/letter_model.h"
#include "runtime/run_time_error.h"
#include "piece_letters.h"
#include "slot_sharing.h"
#include "word_drawing.h"
#include "files/bounded_text.h"
#include "words/dictionaries.h"

namespace {

namespace fs = std::filesystem;
using trombal::words::LetterModel;

constexpr std::uint64_t seed = 20261230;

struct Row {
  std::string source;
  std::vector<std::string> words;  // folded to a-z
  std::size_t accented = 0;        // words that carry a letter beyond a-z
  // Only for words made of syllables.
  int distinct_syllables = 0;
  double entropy = 0;
};

// The fields of a syllable file as the game loads them: through its own
// file slots and load_syllables, from the file's folder (names there are
// the short names the game accepts).
std::vector<std::string> load_table(const fs::path& file) {
  const fs::path previous = fs::current_path();
  fs::current_path(fs::absolute(file).parent_path());
  trombal::SyllableTable table;
  try {
    trombal::FileSlots files;
    files.open_file("i", trombal::syllable_slot, file.filename().string());
    trombal::load_syllables(table, files);
  } catch (const trombal::RunTimeError& error) {
    fs::current_path(previous);
    throw std::runtime_error(file.string() + ": the game cannot load it (error " + std::to_string(error.number) +
                             (error.number == 64 ? ", a name longer than eight letters, a dot and three)" : ")"));
  }
  fs::current_path(previous);
  const auto count = static_cast<std::size_t>(table.count);
  return {table.slots.begin(), table.slots.begin() + static_cast<std::ptrdiff_t>(count)};
}

std::vector<std::string> only_letters(std::vector<std::string> words) {
  std::erase_if(words, [](const std::string& word) {
    return word.empty() || word.find_first_not_of("abcdefghijklmnopqrstuvwxyz") != std::string::npos;
  });
  return words;
}

bool beyond_ascii(const std::string& word) {
  return std::any_of(word.begin(), word.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

// A drawn word of code page 437 letters, folded, into the row; a word with
// another byte (a syllable file of one's own may hold any) is left out.
void add_drawn_word(Row& row, const std::string& cp437) {
  if (cp437.empty() || !std::all_of(cp437.begin(), cp437.end(),
                                    [](char c) { return syllables::is_piece_letter(static_cast<unsigned char>(c)); }))
    return;
  row.words.push_back(syllables::folded_piece(cp437));
  row.accented += beyond_ascii(cp437) ? 1 : 0;
}

std::string percent(double share) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f %%", 100 * share);
  return text;
}

void print_table(const std::vector<Row>& rows, const LetterModel& model,
                 const std::unordered_set<std::string>& dictionary) {
  std::printf("| Source | Words | Mean length | Bits per letter | Distinct syllables | Entropy (bits) | Accented | Real words |\n");
  std::printf("|---|---|---|---|---|---|---|---|\n");
  for (const Row& row : rows) {
    double bits = 0;
    std::size_t letters = 0;
    std::size_t real = 0;
    for (const std::string& word : row.words) {
      bits += model.word_bits(word);
      letters += word.size();
      real += dictionary.contains(word) ? 1 : 0;
    }
    const double words = static_cast<double>(row.words.size());
    char syllable_columns[64] = "| - | - ";
    if (row.distinct_syllables > 0)
      std::snprintf(syllable_columns, sizeof syllable_columns, "| %d | %.2f ", row.distinct_syllables, row.entropy);
    std::printf("| %s | %zu | %.2f | %.2f %s| %s | %s |\n", row.source.c_str(), row.words.size(),
                static_cast<double>(letters) / words, bits / static_cast<double>(letters), syllable_columns,
                percent(static_cast<double>(row.accented) / words).c_str(),
                percent(static_cast<double>(real) / words).c_str());
  }
}

[[noreturn]] void usage() {
  std::cerr << "Usage: word_likeness [--words LIST] [--words-charset SET] [--count N] FILE...\n";
  std::exit(2);
}

}  // namespace

int main(int argc, char** argv) {
  std::string word_list = "/usr/share/dict/french", words_charset;
  int count = 5000;
  const option long_options[] = {{"words", required_argument, nullptr, 'w'},
                                            {"words-charset", required_argument, nullptr, 'e'},
                                            {"count", required_argument, nullptr, 'n'},
                                            {nullptr, 0, nullptr, 0}};
  for (int c; (c = getopt_long(argc, argv, "w:e:n:", long_options, nullptr)) != -1;) {
    if (c == 'w') {
      word_list = optarg;
    } else if (c == 'e') {
      words_charset = optarg;
    } else if (c == 'n') {
      count = std::atoi(optarg);
      if (count < 1) usage();
    } else {
      usage();
    }
  }
  if (optind == argc) usage();

  try {
    const std::vector<trombal::words::DictionaryWord> words = trombal::words::dictionary_words(trombal::read_text_file_in(word_list, words_charset));
    const std::vector<std::string> held_out = trombal::words::words_of_half(words, true);
    if (held_out.empty()) throw std::runtime_error(word_list + ": no word of letters alone");
    // Whether a held-out word is written with an accent in the list, for
    // the real words' share: by its folded form, as the other columns.
    std::set<std::string> accented_held_out;
    for (const trombal::words::DictionaryWord& word : words)
      if (beyond_ascii(word.spelling) && trombal::words::is_held_out(word.folded)) accented_held_out.insert(word.folded);
    const LetterModel model(std::vector<std::string_view>(held_out.begin(), held_out.end()));
    std::unordered_set<std::string> dictionary;
    for (const trombal::words::DictionaryWord& word : words) dictionary.insert(word.folded);

    pcg32 random(seed);
    std::vector<Row> rows;
    for (int file = optind; file < argc; ++file) {
      const std::vector<std::string> table = load_table(argv[file]);
      if (table.empty()) throw std::runtime_error(std::string(argv[file]) + ": no syllable");
      const int distinct = static_cast<int>(std::set<std::string>(table.begin(), table.end()).size());
      const double entropy = syllables::entropy_bits(table);
      for (int syllable_count = 2; syllable_count <= 4; ++syllable_count) {
        Row row{fs::path(argv[file]).filename().string() + ", " + std::to_string(syllable_count) + " syllables", {}, 0,
                distinct, entropy};
        for (int k = 0; k < count; ++k)
          add_drawn_word(row, syllables::spell(table, syllables::draw_slots(random, table.size(), syllable_count)));
        rows.push_back(std::move(row));
      }
    }

    Row real{"real held-out words", {}};
    for (int k = 0; k < count; ++k) {
      real.words.push_back(held_out[random(static_cast<std::uint32_t>(held_out.size()))]);
      real.accented += accented_held_out.contains(real.words.back()) ? 1 : 0;
    }
    rows.push_back(std::move(real));

    const std::string n = std::to_string(count);
    rows.push_back({"pwgen -0 -A 8", only_letters(bench::command_lines({"pwgen", "-1", "-0", "-A", "8", n}))});
    rows.push_back({"apg -a 0 -M l -m 8 -x 8",
                    only_letters(bench::command_lines({"apg", "-a", "0", "-M", "l", "-m", "8", "-x", "8", "-n", n}))});

    Row letters{"random letters, 8", {}};
    for (int k = 0; k < count; ++k) {
      std::string word;
      for (int i = 0; i < 8; ++i) word += static_cast<char>('a' + random(26));
      letters.words.push_back(std::move(word));
    }
    rows.push_back(std::move(letters));

    std::printf("Model: 4-gram, interpolated Kneser-Ney, trained on %zu held-out words of %s\n\n", held_out.size(),
                word_list.c_str());
    print_table(rows, model, dictionary);
  } catch (const std::exception& error) {
    std::cerr << "word_likeness: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
