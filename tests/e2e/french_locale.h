#pragma once
// A French UTF-8 locale for the tests. The system may have none generated
// (generating one into the system needs root), so it is made with localedef
// into a folder of this test process, which a program reaches through
// LOCPATH; the system's message catalogues (libc-l10n) still serve it.
//
//   const auto french = french_locale();
//   if (!french) GTEST_SKIP() << french_locale_missing;
//   options.extra_env = {french->locpath, "LC_ALL=" + french->name};

#include <optional>
#include <string>
#include <string_view>

namespace trombal::e2e {

struct FrenchLocale {
  std::string name;     // "fr_FR.UTF-8"
  std::string locpath;  // "LOCPATH=..."
};

inline constexpr std::string_view french_locale_missing =
    "no French locale: localedef or the fr_FR sources of the locales package are missing";

// Made on the first call (a second or two), removed when the process ends;
// nothing when localedef fails.
std::optional<FrenchLocale> french_locale();

}  // namespace trombal::e2e
