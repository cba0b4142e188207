#include "languages/language_table.h"

namespace trombal::languages {
namespace {

// Made from languages.txt when the build is configured.
constexpr Language rows[] = {
#include "languages/language_rows.inc"
};

}  // namespace

std::span<const Language> known_languages() { return rows; }

std::optional<Language> language_of(std::string_view code) {
  for (const Language& language : rows)
    if (language.code == code) return language;
  return std::nullopt;
}

}  // namespace trombal::languages
