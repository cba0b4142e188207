#include "cli/batch.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <memory>
#include <string>

#include "cli/failure.h"
#include "cli/spoken_words.h"
#include "cli/word_batch.h"
#include "files/data_folder.h"
#include "files/file_names.h"
#include "files/text_files.h"
#include "runtime/error_messages.h"
#include "runtime/run_time_error.h"

namespace trombal::cli {
namespace {

constexpr std::string_view default_file = "sons.dat";

CommandFailure unreadable(std::string_view shown, int err) {
  return {1, "impossible de lire le fichier de syllabes " + in_quotes(shown) + " : " + std::strerror(err)};
}

// The syllable file open for reading; `shown` is set to the name that
// messages give it. Without -f, sons.dat as the game finds it: in the
// current folder (letter case as the game matches it), else the installed
// copy, whose folder is only looked for then.
int open_syllable_file(const std::string& file, std::string& shown) {
  int fd;
  if (!file.empty()) {
    shown = file;
    fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw unreadable(shown, errno);
  } else {
    std::string local;
    try {
      local = host_path(parse_name(default_file));
    } catch (const RunTimeError& error) {
      throw CommandFailure{1, "impossible de lire " + std::string(default_file) + " : " +
                                  std::string(error_message(error.number))};
    }
    shown = local;
    fd = open(local.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) {
      const std::filesystem::path installed_data = own_installed_data_folder();
      if (!installed_data.empty()) {
        const std::string installed = (installed_data / default_file).string();
        fd = open(installed.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0 && errno != ENOENT) throw unreadable(installed, errno);
        if (fd >= 0) shown = installed;
      }
      if (fd < 0)
        throw CommandFailure{1, "fichier de syllabes " + std::string(default_file) +
                                    " introuvable dans le dossier courant" +
                                    (installed_data.empty() ? "" : " ni dans " + installed_data.string())};
    }
    if (fd < 0) throw unreadable(shown, errno);
  }
  struct stat info;
  if (fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
    close(fd);
    throw unreadable(shown, EISDIR);
  }
  return fd;
}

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

// The table as the game loads it: every field, in file order, into slots
// 0 to 4000 (the fields past the last slot read and dropped).
std::unique_ptr<SyllableTable> load_table(const Options& options, std::string& shown) {
  auto table = std::make_unique<SyllableTable>();
  const int fd = open_syllable_file(options.syllable_file, shown);
  FileSlots files;
  try {
    files.adopt_input(syllable_slot, fd, shown);
    load_syllables(*table, files);
  } catch (const RunTimeError& error) {
    throw load_failure(shown, error.number);
  }
  return table;
}

// Each word, a tab and its IPA on a line.
void write_words_with_ipa(const SyllableChoices& syllables, const Options& options, SeededDraws& draws,
                          speech::Espeak& espeak, bool utf8, WordOutput& output) {
  for (std::uint64_t done = 0; done < options.count; ++done) {
    const std::string word = draw_word(syllables, options.syllables, draws);
    const std::string ipa = word_ipa(espeak, word, utf8);
    const std::size_t size = word.size() + 1 + ipa.size() + 1;
    char* out = output.room(size);
    std::memcpy(out, word.data(), word.size());
    out += word.size();
    *out++ = '\t';
    std::memcpy(out, ipa.data(), ipa.size());
    out += ipa.size();
    *out++ = '\n';
    output.commit(out);
  }
}

}  // namespace

void run_words(const Options& options, bool utf8) {
  // Before anything else: speech that cannot be had is refused at once.
  std::unique_ptr<speech::Espeak> espeak;
  if (options.ipa || options.speak) espeak = open_espeak(options.voice);

  std::string shown;
  const std::unique_ptr<SyllableTable> table = load_table(options, shown);
  const SyllableChoices syllables(*table, utf8);
  if (syllables.longest() == 0)
    throw CommandFailure{1, "le fichier de syllabes " + in_quotes(shown) +
                                " ne contient aucune syllabe : il ne donnerait que des mots vides"};

  SeededDraws draws(options.seed ? *options.seed : entropy_seed());
  // The words are drawn again from this copy to be said.
  const SeededDraws draws_to_say = draws;
  // A closed pipe is a write that fails with EPIPE, ending the job quietly.
  std::signal(SIGPIPE, SIG_IGN);
  WordOutput output(STDOUT_FILENO);
  if (options.ipa) {
    write_words_with_ipa(syllables, options, draws, *espeak, utf8, output);
  } else {
    write_words(syllables, options.count, options.syllables, draws, output);
  }
  // Every word is out before the first is said.
  output.flush();

  if (options.speak) {
    const std::unique_ptr<SpeechPlayer> player = open_speech_player();
    SeededDraws replay = draws_to_say;
    std::uint64_t said = 0;
    say_words(*espeak, *player, [&]() -> std::optional<std::string> {
      if (said == options.count) return std::nullopt;
      ++said;
      return draw_word(syllables, options.syllables, replay);
    }, utf8);
  }
}

}  // namespace trombal::cli
