#include "cli/syllable_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <optional>

#include "cli/data_file.h"
#include "cli/failure.h"
#include "files/line_ends.h"
#include "runtime/error_messages.h"
#include "runtime/run_time_error.h"

namespace trombal::cli {
namespace {

constexpr DataFileKind syllable_file_kind{"sons.dat", "le ", "fichier de syllabes"};
// Enough of a file for its line ends: a syllable list is far smaller.
constexpr std::size_t line_end_sample = 1 << 20;

CommandFailure load_failure(std::string_view shown, int number) {
  using namespace error_number;
  switch (number) {
    case past_end:
      return {1, "le fichier de syllabes " + in_quotes(shown) +
                     " finit par des espaces après son dernier champ"};
    case illegal_function_call:
      return {1, "un champ du fichier de syllabes " + in_quotes(shown) + " fait 32767 octets ou plus"};
    case out_of_memory:
      return {1, "mémoire épuisée en lisant " + in_quotes(shown)};
    default:
      return {1, "erreur de lecture du fichier de syllabes " + in_quotes(shown) + " : " +
                     std::string(error_message(number))};
  }
}

// The warning for a file whose lines would run together (files/line_ends.h),
// in French, without the program's name; nothing when its line ends are
// fine. Looks at the start of a regular file, without moving its offset.
std::optional<std::string> line_end_warning(int fd, std::string_view shown) {
  struct stat info;
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  std::string start(std::min<std::size_t>(line_end_sample, static_cast<std::size_t>(info.st_size)), '\0');
  const ssize_t got = pread(fd, start.data(), start.size(), 0);
  if (got <= 0) return std::nullopt;
  start.resize(static_cast<std::size_t>(got));
  if (!lines_run_together(start)) return std::nullopt;
  return "attention : le fichier de syllabes " + in_quotes(shown) +
         " a des fins de ligne LF seules, ses lignes vont se coller en une seule syllabe ;"
         " pour les mettre en CR LF : sed -i 's/\\r*$/\\r/' " + for_shell(shown);
}

SyllableFile read_file(const std::string& file, bool regular_only,
                       const std::function<void(std::string_view)>& warn,
                       std::string_view own = syllable_file_kind.name) {
  SyllableFile read;
  const DataFileKind kind{own, syllable_file_kind.article, syllable_file_kind.noun};
  HostFile opened = open_data_file(file, kind, read.shown, regular_only);
  if (const auto warning = line_end_warning(opened.fd(), read.shown)) warn(*warning);
  try {
    read.table = load_syllable_table(opened.release(), read.shown);
  } catch (const RunTimeError& error) {
    throw load_failure(read.shown, error.number);
  }
  if (!holds_a_syllable(*read.table))
    throw CommandFailure{1, "le fichier de syllabes " + in_quotes(read.shown) +
                                " ne contient aucune syllabe : il ne donnerait que des mots vides"};
  return read;
}

}  // namespace

SyllableFile read_syllable_file(const std::string& file, const std::function<void(std::string_view)>& warn,
                                std::string_view own) {
  return read_file(file, false, warn, own);
}

void check_game_syllable_file(const std::string& file, const std::function<void(std::string_view)>& warn) {
  if (!file.empty()) {
    read_file(file, true, warn);
    return;
  }
  std::string shown;
  HostFile opened;
  try {
    opened = open_data_file(file, syllable_file_kind, shown);
  } catch (const CommandFailure&) {
    return;
  }
  if (const auto warning = line_end_warning(opened.fd(), shown)) warn(*warning);
}

std::string for_shell(std::string_view text) {
  const bool plain = !text.empty() && text.find_first_not_of(
                                          "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                          "0123456789._/+-:,=@%") == std::string_view::npos;
  // A name that starts with a dash would be read as an option.
  const std::string prefix = text.starts_with('-') ? "./" : "";
  if (plain) return prefix + std::string(text);
  std::string quoted = "'" + prefix;
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

}  // namespace trombal::cli
