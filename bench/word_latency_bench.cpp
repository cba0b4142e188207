// Word screens with and without --speak: the time from the Enter of the
// number prompt to the word on the screen, and from the key on the word
// screen (which hushes the word) to the next prompt. Two games run side by
// side, one word of each in turn, so that both see the same machine load.

#include <chrono>
#include <cstdio>
#include <exception>
#include <string_view>
#include <tuple>
#include <iostream>
#include <memory>
#include <vector>

#include "benches.h"
#include "game_steps.h"
#include "stats.h"
#include "work_directory.h"

namespace trombal::bench {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

bool word_shown(const e2e::Session& s) { return e2e::row_is(s, 1, "Le mot est:"); }

// A game at its first number prompt.
std::unique_ptr<e2e::Session> game_at_prompt(const std::string& directory, std::vector<std::string> command) {
  auto session = std::make_unique<e2e::Session>(session_options(directory, std::move(command)));
  e2e::go_to_menu(*session);
  e2e::enter_dialogue(*session, "BENCH.TXT");
  e2e::leave_instructions(*session);
  return session;
}

// Milliseconds from sending `keys` to `shown`; < 0 when it never came.
double milliseconds_until(e2e::Session& session, std::string_view keys, bool (*shown)(const e2e::Session&)) {
  const auto start = Clock::now();
  session.send(keys);
  if (!session.wait_for(shown, 10s)) return -1;
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

bool word_latency_bench(int words) {
  const WorkDirectory plain_directory, spoken_directory;
  std::unique_ptr<e2e::Session> plain, spoken;
  try {
    plain = game_at_prompt(plain_directory.path(), {});
    spoken = game_at_prompt(spoken_directory.path(), {TROMBAL_BINARY, "--speak"});
  } catch (const std::exception& failure) {
    std::cerr << "bench: " << failure.what() << "\n";
    return false;
  }
  std::vector<double> plain_word, spoken_word, plain_key, spoken_key;
  for (int word = 0; word < words; ++word) {
    for (auto [session, to_word, to_prompt] :
         {std::tuple{plain.get(), &plain_word, &plain_key}, std::tuple{spoken.get(), &spoken_word, &spoken_key}}) {
      // The answer typed and echoed first: only the Enter is timed.
      session->send("3");
      if (!session->wait_for_text(1, 21, "3", 10s)) return false;
      const double shown = milliseconds_until(*session, e2e::Session::enter, word_shown);
      // Long enough for the word to be made and under way.
      session->settle(30ms);
      const double back = milliseconds_until(*session, "x", e2e::prompt_shown);
      if (shown < 0 || back < 0) {
        std::cerr << "bench: a word screen never came\n" << session->picture();
        return false;
      }
      to_word->push_back(shown);
      to_prompt->push_back(back);
    }
  }
  std::cout << "Word screens, median of " << words << " words each\n"
            << "                       plain    --speak   ratio\n";
  const auto row = [](const char* what, const std::vector<double>& a, const std::vector<double>& b) {
    std::printf("  %-18s %6.2f ms %6.2f ms   %.3f\n", what, median(a), median(b), median(b) / median(a));
  };
  row("Enter to word", plain_word, spoken_word);
  row("key to prompt", plain_key, spoken_key);
  return true;
}

}  // namespace trombal::bench
