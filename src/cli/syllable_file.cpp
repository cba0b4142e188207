#include "cli/syllable_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "cli/data_file.h"
#include "cli/failure.h"
#include "files/line_ends.h"
#include "files/text_files.h"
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

}  // namespace

OpenSyllableFile open_syllable_file(const std::string& file) {
  OpenSyllableFile open;
  open.fd = open_data_file(file, syllable_file_kind, open.shown).release();
  return open;
}

std::unique_ptr<SyllableTable> load_syllable_table(OpenSyllableFile file) {
  auto table = std::make_unique<SyllableTable>();
  FileSlots files;
  try {
    files.adopt_input(syllable_slot, file.fd, file.shown);
    load_syllables_until_full(*table, files);
  } catch (const RunTimeError& error) {
    throw load_failure(file.shown, error.number);
  }
  return table;
}

CommandFailure no_syllable(std::string_view shown) {
  return {1, "le fichier de syllabes " + in_quotes(shown) +
                 " ne contient aucune syllabe : il ne donnerait que des mots vides"};
}

std::optional<std::string> line_end_warning(const OpenSyllableFile& file) {
  struct stat info;
  if (fstat(file.fd, &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  std::string start(std::min<std::size_t>(line_end_sample, static_cast<std::size_t>(info.st_size)), '\0');
  const ssize_t got = pread(file.fd, start.data(), start.size(), 0);
  if (got <= 0) return std::nullopt;
  start.resize(static_cast<std::size_t>(got));
  if (!lines_run_together(start)) return std::nullopt;
  return "attention : le fichier de syllabes " + in_quotes(file.shown) +
         " a des fins de ligne LF seules, ses lignes vont se coller en une seule syllabe ;"
         " pour les mettre en CR LF : sed -i 's/\\r*$/\\r/' " + for_shell(file.shown);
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
