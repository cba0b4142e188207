// File names as the line-end warning shows them in a command to paste.

#include <gtest/gtest.h>

#include "cli/syllable_file.h"

namespace trombal::cli {
namespace {

TEST(ForShell, QuotesOnlyWhatTheShellWouldSplitOrExpand) {
  const std::pair<const char*, const char*> cases[] = {
      {"sons.dat", "sons.dat"},
      {"/usr/share/games/trombal/sons-fr.dat", "/usr/share/games/trombal/sons-fr.dat"},
      {"mes mots.dat", "'mes mots.dat'"},
      {"l'autre.dat", "'l'\\''autre.dat'"},
      {"$HOME/*.dat", "'$HOME/*.dat'"},
      {"-liste.dat", "./-liste.dat"},  // not an option of sed
      {"-x y", "'./-x y'"},
      {"", "''"},
  };
  for (const auto& [name, shown] : cases) EXPECT_EQ(for_shell(name), shown) << name;
}

}  // namespace
}  // namespace trombal::cli
