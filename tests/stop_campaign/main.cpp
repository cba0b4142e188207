// The stop campaign: scripted sessions of the real game, each stopped by
// a hang-up, TERM, INT or the terminal's closing at a moment drawn from its
// seed, against each set-up of the sound device, the viewer's file and the
// terminal. Prints the figures by set-up and stop, and each failure with
// the seed that replays it; exits 1 when any moment failed.
//
//   stop_campaign --moments 1000 --jobs 4
//   stop_campaign --seed 4711 --moments 1     (replays one moment)

#include <getopt.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "campaign_table.h"
#include "moment.h"

namespace {

using namespace trombal::campaign;

struct Settings {
  int moments = 64;
  std::uint64_t seed = 1;
  int jobs = 4;
  bool verbose = false;
  std::vector<SetUp> set_ups{all_set_ups.begin(), all_set_ups.end()};
};

void usage(std::FILE* out) {
  std::fputs(
      "Usage: stop_campaign [--moments N] [--seed S] [--jobs J] [--set-up NAME]... [--verbose]\n"
      "  -n, --moments N   moments to run (64: every set-up and stop twice)\n"
      "  -s, --seed S      seed of the first moment; the others follow it\n"
      "  -j, --jobs J      sessions run side by side (4)\n"
      "  -u, --set-up NAME only this set-up (repeatable); one of:\n",
      out);
  for (SetUp set_up : all_set_ups) std::fprintf(out, "                      \"%s\"\n", std::string(name_of(set_up)).c_str());
  std::fputs("  -v, --verbose     one line per moment\n", out);
}

bool parse(int argc, char** argv, Settings& settings) {
  static const option options[] = {{"moments", required_argument, nullptr, 'n'},
                                   {"seed", required_argument, nullptr, 's'},
                                   {"jobs", required_argument, nullptr, 'j'},
                                   {"set-up", required_argument, nullptr, 'u'},
                                   {"verbose", no_argument, nullptr, 'v'},
                                   {"help", no_argument, nullptr, 'h'},
                                   {nullptr, 0, nullptr, 0}};
  std::vector<SetUp> chosen;
  for (int c; (c = getopt_long(argc, argv, "n:s:j:u:vh", options, nullptr)) != -1;) {
    switch (c) {
      case 'n': settings.moments = std::atoi(optarg); break;
      case 's': settings.seed = std::strtoull(optarg, nullptr, 10); break;
      case 'j': settings.jobs = std::max(1, std::atoi(optarg)); break;
      case 'u': {
        SetUp set_up;
        if (!set_up_named(optarg, set_up)) {
          std::fprintf(stderr, "stop_campaign: no set-up called \"%s\"\n", optarg);
          return false;
        }
        chosen.push_back(set_up);
        break;
      }
      case 'v': settings.verbose = true; break;
      case 'h': usage(stdout); std::exit(0);
      default: usage(stderr); return false;
    }
  }
  if (!chosen.empty()) settings.set_ups = chosen;
  return optind == argc && settings.moments > 0;
}

// The seeds of the moments to run: from the first on, those whose set-up
// is among the chosen.
std::vector<std::uint64_t> seeds(const Settings& settings) {
  std::vector<std::uint64_t> taken;
  for (std::uint64_t seed = settings.seed; taken.size() < static_cast<std::size_t>(settings.moments); ++seed) {
    const SetUp set_up = draw_moment(seed).set_up;
    for (SetUp wanted : settings.set_ups)
      if (wanted == set_up) taken.push_back(seed);
  }
  return taken;
}

std::string describe(const MomentResult& result) {
  const Moment& m = result.moment;
  return "seed " + std::to_string(m.seed) + " (" + std::string(name_of(m.set_up)) + ", " +
         std::string(name_of(m.stop)) + ", before \"" + result.step + "\" +" + std::to_string(m.delay_ms) +
         " ms, " + std::to_string(m.menu_keys) + " menu keys, " + std::to_string(m.kept_words) + " words kept, waiting in " +
         (result.waiting_in.empty() ? "nothing" : result.waiting_in) + "): " + std::to_string(result.took.count()) +
         " ms";
}

}  // namespace

int main(int argc, char** argv) {
  Settings settings;
  if (!parse(argc, argv, settings)) return 2;
  // The full disk needs a file system of its own, which only root mounts.
  if (std::string why; std::find(settings.set_ups.begin(), settings.set_ups.end(), SetUp::FullDisk) !=
                           settings.set_ups.end() &&
                       !full_disk_available(why)) {
    std::cout << "set-up \"" << name_of(SetUp::FullDisk) << "\" skipped: " << why << std::endl;
    std::erase(settings.set_ups, SetUp::FullDisk);
    if (settings.set_ups.empty()) return 0;
  }
  const std::vector<std::uint64_t> to_run = seeds(settings);

  CampaignTable table;
  std::mutex lock;
  std::atomic<std::size_t> next{0};
  std::vector<std::thread> workers;
  for (int j = 0; j < settings.jobs; ++j) {
    workers.emplace_back([&] {
      for (std::size_t i; (i = next++) < to_run.size();) {
        MomentResult result;
        try {
          result = run_moment(draw_moment(to_run[i]));
        } catch (const std::exception& error) {
          result.moment = draw_moment(to_run[i]);
          result.failure = std::string("the session could not run: ") + error.what();
        }
        std::lock_guard guard(lock);
        table.add(result);
        if (!result.failure.empty())
          std::cout << "FAILED " << describe(result) << ": " << result.failure
                    << "\n  replay: stop_campaign --seed " << result.moment.seed << " --moments 1" << std::endl;
        else if (settings.verbose)
          std::cout << "ok " << describe(result) << std::endl;
      }
    });
  }
  for (std::thread& worker : workers) worker.join();

  table.print(std::cout);
  std::cout << table.runs() << " moments, " << table.failures() << " failed" << std::endl;
  return table.failures() == 0 ? 0 : 1;
}
