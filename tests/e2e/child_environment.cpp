#include "child_environment.h"

#include <algorithm>

namespace trombal::e2e {

std::string name_of(std::string_view entry) { return std::string(entry.substr(0, entry.find('='))); }

void set_entry(std::vector<std::string>& env, std::string entry) {
  const std::string name = name_of(entry);
  std::erase_if(env, [&](const std::string& e) { return name_of(e) == name; });
  env.push_back(std::move(entry));
}

std::vector<char*> exec_array(std::vector<std::string>& words) {
  std::vector<char*> pointers;
  for (std::string& word : words) pointers.push_back(word.data());
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace trombal::e2e
