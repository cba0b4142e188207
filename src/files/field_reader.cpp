// Reading input slots: the one-byte look-ahead of at_end and the field
// syntax of read_field (plain and quoted fields, commas and CR as ends).

#include <string>

#include "files/host_errors.h"
#include "files/text_files.h"
#include "runtime/run_time_error.h"

namespace trombal {
namespace {

// A raw field this long is refused. Bytes the field drops (NUL, a lone LF)
// count as well as those it keeps, so that a stream without any end of field
// (/dev/zero) stops here too instead of being read for ever, and memory
// never grows past the limit.
constexpr std::size_t raw_field_limit = 32767;

int next_non_space(FileSlot& file, std::source_location caller) {
  int byte;
  do {
    byte = read_byte(file, caller);
  } while (byte == ' ');
  return byte;
}

// After a CR that ends a field: an LF straight after it belongs to it.
void consume_line_feed(FileSlot& file, std::source_location caller) {
  const int byte = read_byte(file, caller);
  if (byte != '\n' && byte != end_of_data) give_back(file);
}

class RawField {
 public:
  explicit RawField(std::source_location caller) : caller_(caller) {}
  void add(int byte) {
    text_ += static_cast<char>(byte);
    count();
  }
  void drop() { count(); }
  // The value: leading spaces and tabs dropped; then either the bytes after
  // a double quote up to the next one, or the rest less trailing spaces.
  std::string value() const {
    const std::size_t start = text_.find_first_not_of(" \t");
    if (start == std::string::npos) return {};
    if (text_[start] == '"') {
      const std::size_t close = text_.find('"', start + 1);
      return text_.substr(start + 1, close == std::string::npos ? std::string::npos : close - start - 1);
    }
    const std::size_t last = text_.find_last_not_of(' ');
    return text_.substr(start, last + 1 - start);
  }

 private:
  void count() {
    if (++consumed_ >= raw_field_limit) raise_error(error_number::illegal_function_call, caller_);
  }

  std::string text_;
  std::size_t consumed_ = 0;  // kept and dropped
  std::source_location caller_;
};

// Everything up to the closing quote, commas and line ends included; then
// spaces, and a comma or CR (LF) that ends the field.
void read_quoted(FileSlot& file, RawField& raw, std::source_location caller) {
  raw.add('"');
  int byte;
  while ((byte = read_byte(file, caller)) != end_of_data && byte != '"')
    if (byte == 0) {
      raw.drop();
    } else {
      raw.add(byte);
    }
  byte = next_non_space(file, caller);
  if (byte == '\r') {
    consume_line_feed(file, caller);
  } else if (byte != ',' && byte != end_of_data) {
    give_back(file);  // it begins the next field
  }
}

// Up to a comma, a CR or the end. A lone LF separates nothing: it is
// dropped, with a CR right behind it.
void read_plain(FileSlot& file, RawField& raw, int byte, std::source_location caller) {
  bool after_line_feed = false;
  for (; byte != end_of_data && byte != ','; byte = read_byte(file, caller)) {
    if (byte == '\r' && !after_line_feed) {
      consume_line_feed(file, caller);
      return;
    }
    const bool dropped = byte == '\r' || byte == '\n' || byte == 0;
    after_line_feed = byte == '\n';
    if (dropped) {
      raw.drop();
    } else {
      raw.add(byte);
    }
  }
}

}  // namespace

int FileSlots::at_end(int slot, std::source_location caller) {
  FileSlot& file = open_slot_or_raise(slot, caller);
  if (file.is_output()) raise_error(error_number::bad_mode, caller);
  if (read_byte(file, caller) == end_of_data) return -1;
  give_back(file);
  return 0;
}

std::string FileSlots::read_field(int slot, std::source_location caller) {
  FileSlot& file = open_slot_or_raise(slot, caller);
  if (file.is_output()) raise_error(error_number::past_end, caller);
  const int first = next_non_space(file, caller);
  if (first == end_of_data) raise_error(error_number::past_end, caller);
  RawField raw(caller);
  if (first == '"') {
    read_quoted(file, raw, caller);
  } else {
    read_plain(file, raw, first, caller);
  }
  return raw.value();
}

}  // namespace trombal
