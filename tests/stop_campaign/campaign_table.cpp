#include "campaign_table.h"

#include <cstdio>
#include <string>

namespace trombal::campaign {

void CampaignTable::Figures::add(const MomentResult& result) {
  ++runs;
  ended_in_time += result.ended_in_time;
  restored += result.restored;
  words_kept += result.words_kept;
  worst = std::max(worst, result.took);
}

void CampaignTable::add(const MomentResult& result) {
  rows_[{result.moment.set_up, result.moment.stop}].add(result);
  total_.add(result);
  failures_ += !result.failure.empty();
}

namespace {
std::string row(std::string_view set_up, std::string_view stop, int runs, int in_time, int restored, int kept,
                std::string_view worst) {
  char line[200];
  std::snprintf(line, sizeof line, "| %-26.*s | %-6.*s | %5d | %13d | %17d | %36d | %10.*s |\n",
                static_cast<int>(set_up.size()), set_up.data(), static_cast<int>(stop.size()), stop.data(), runs,
                in_time, restored, kept, static_cast<int>(worst.size()), worst.data());
  return line;
}

std::string worst_text(std::chrono::milliseconds worst) {
  if (worst >= wait_cap) return ">= " + std::to_string(wait_cap.count()) + " ms";
  return std::to_string(worst.count()) + " ms";
}
}  // namespace

void CampaignTable::print(std::ostream& out) const {
  out << "| set-up                     | stop   |  runs | ended in time | terminal restored | kept words whole on disk or reported |      worst |\n"
      << "|----------------------------|--------|------:|--------------:|------------------:|-------------------------------------:|-----------:|\n";
  for (const auto& [key, figures] : rows_)
    out << row(name_of(key.first), name_of(key.second), figures.runs, figures.ended_in_time, figures.restored,
               figures.words_kept, worst_text(figures.worst));
  out << row("all", "", total_.runs, total_.ended_in_time, total_.restored, total_.words_kept,
             worst_text(total_.worst));
}

}  // namespace trombal::campaign
