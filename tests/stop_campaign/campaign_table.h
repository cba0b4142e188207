#pragma once
// The campaign's figures by set-up and stop: runs, ended in time, terminal
// restored, words kept, worst time.

#include <chrono>
#include <map>
#include <ostream>
#include <utility>

#include "moment.h"

namespace trombal::campaign {

class CampaignTable {
 public:
  void add(const MomentResult& result);
  // One row per set-up and stop that ran, then the totals.
  void print(std::ostream& out) const;
  int runs() const { return total_.runs; }
  int failures() const { return failures_; }

 private:
  struct Figures {
    int runs = 0;
    int ended_in_time = 0;
    int restored = 0;
    int words_kept = 0;
    std::chrono::milliseconds worst{0};
    void add(const MomentResult& result);
  };

  std::map<std::pair<SetUp, Stop>, Figures> rows_;
  Figures total_;
  int failures_ = 0;
};

}  // namespace trombal::campaign
