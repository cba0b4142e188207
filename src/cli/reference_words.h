#pragma once
// The reference words of --like and --like-file, in the order given: those
// of --like first, then the file's lines (UTF-8, a byte-order mark and
// accents written apart taken as such; blank lines and lines starting with #
// skipped). They are read as they are asked for, so that a file of any
// length is read in bounded memory.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "cli/data_file.h"
#include "cli/options.h"
#include "files/host_file.h"

namespace trombal::cli {

struct ReferenceWord {
  std::string text;     // as given (a file's overlong line cut short)
  std::string where;    // for messages: "" for --like, « FILE », ligne N for the file
  std::string problem;  // why it cannot be matched, found on reading; empty if none
};

// The longest line of a file of references that is read whole; the rest of
// a longer line is skipped, and the line reported.
inline constexpr std::size_t longest_reference_line = 1000;

// Whose words are read: --like and --like-file's, or --measure and
// --measure-file's (read the same way).
enum class ReferenceSource { like, measure };

class ReferenceReader {
 public:
  // Opens the file of words, if any. Throws CommandFailure (status 1) when
  // it cannot be opened or is not a regular file (a FIFO could keep the
  // program waiting without end).
  explicit ReferenceReader(const Options& options, ReferenceSource source = ReferenceSource::like);

  // The next reference, or nothing after the last. Throws CommandFailure
  // when the file cannot be read.
  std::optional<ReferenceWord> next();

 private:
  bool fill();  // reads more of the file; false at its end
  std::optional<ReferenceWord> end_line();

  const std::vector<std::string>& given_;  // --like's words
  std::size_t next_given_ = 0;
  std::string file_;
  const DataFileKind& kind_;  // named in messages
  HostFile opened_;
  std::vector<char> buffer_;
  std::size_t buffered_ = 0, taken_ = 0;  // bytes in buffer_, of which those read
  bool ended_ = false;
  std::string line_;
  std::size_t length_ = 0;  // of the whole line, kept part or not
  std::size_t number_ = 0;  // of the line being read
};

// The words of --measure and --measure-file, read as the references are,
// all at once (ReferenceReader::next until the last).
std::vector<ReferenceWord> measured_words(const Options& options);

}  // namespace trombal::cli
