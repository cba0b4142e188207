#include "cli/syllable_choices.h"

#include <algorithm>

namespace trombal::cli {

SyllableChoices::SyllableChoices(const std::vector<std::string>& forms) {
  for (const std::string& form : forms) longest_ = std::max(longest_, form.size());
  for (const std::string& form : forms) {
    starts_.push_back(bytes_.size());
    lengths_.push_back(form.size());
    bytes_ += form;
    if (in_cells()) {
      bytes_.resize(starts_.back() + cell);
      bytes_.back() = static_cast<char>(form.size());
    }
  }
}

}  // namespace trombal::cli
