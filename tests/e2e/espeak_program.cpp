#include "espeak_program.h"

#include <dlfcn.h>

#include "piped_run.h"

namespace trombal::e2e {

std::optional<std::string> espeak_program_ipa(const std::string& word) {
  const PipedResult result = run_piped({"/usr/bin/espeak-ng", "-q", "--ipa", "-v", "fr", word});
  if (result.status != 0) return std::nullopt;
  const std::size_t first = result.out.find_first_not_of(" \n");
  const std::size_t last = result.out.find_last_not_of(" \n");
  return first == std::string::npos ? "" : result.out.substr(first, last - first + 1);
}

bool espeak_ng_installed() {
  void* library = dlopen("libespeak-ng.so.1", RTLD_LAZY | RTLD_LOCAL);
  if (library) dlclose(library);
  return library != nullptr;
}

}  // namespace trombal::e2e
