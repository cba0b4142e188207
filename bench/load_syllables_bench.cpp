// load_syllables over syllable files of 1000, 2000 and 4001 fields, built
// from the shipped sons.dat's own syllables and line shape (ten fields a
// line), so that the time per field is that of the real file. Each iteration
// opens slot 1 as the dialogue does and loads it; loading closes it.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "files/text_files.h"
#include "syllables/syllable_table.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> shipped_syllables() {
  std::ifstream in(fs::path(TROMBAL_SOURCE_DIR) / "data" / "sons.dat", std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::vector<std::string> fields(1);
  for (char c : bytes) {
    if (c == ',' || c == '\r') {
      fields.emplace_back();
    } else if (c != '\n' && c != 0x1A) {
      fields.back() += c;
    }
  }
  std::erase(fields, std::string());
  return fields;
}

// A directory of its own for the whole program run, left as the current one.
const fs::path& bench_directory() {
  static const fs::path directory = [] {
    std::string pattern = (fs::temp_directory_path() / "trombal-load-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    fs::current_path(pattern);
    return fs::path(pattern);
  }();
  return directory;
}

std::string make_file(int fields) {
  static const std::vector<std::string> syllables = shipped_syllables();
  const std::string name = "s" + std::to_string(fields) + ".dat";
  std::ofstream out(bench_directory() / name, std::ios::binary);
  for (int i = 0; i < fields; ++i) {
    out << syllables[static_cast<std::size_t>(i) % syllables.size()];
    out << (i + 1 == fields || i % 10 == 9 ? "\r\n" : ",");
  }
  return name;
}

void BM_load_syllables(benchmark::State& state) {
  const int fields = static_cast<int>(state.range(0));
  const std::string name = make_file(fields);
  const auto table = std::make_unique<trombal::SyllableTable>();
  trombal::FileSlots files;
  for (auto _ : state) {
    files.open_file("i", 1, name);
    trombal::load_syllables(*table, files);
    benchmark::DoNotOptimize(table->count);
  }
  if (table->count != static_cast<float>(fields)) state.SkipWithError("the table does not hold every field");
  state.SetComplexityN(fields);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(fs::file_size(bench_directory() / name)));
}

BENCHMARK(BM_load_syllables)->Arg(1000)->Arg(2000)->Arg(4001)->Unit(benchmark::kMicrosecond)->Complexity(benchmark::oN);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code ignored;
  fs::remove_all(bench_directory(), ignored);
  return 0;
}
