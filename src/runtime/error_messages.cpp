#include "runtime/error_messages.h"

#include <array>
#include <cstdio>

namespace trombal {

namespace {

struct ErrorText {
  int number;
  std::string_view message;
};

// ErrorMessages: every number this program raises or shows.
constexpr std::array<ErrorText, 18> kErrorMessages{{
    {5, "Illegal function call"},
    {6, "Overflow"},
    {7, "Out of memory"},
    {13, "Type mismatch"},
    {14, "Out of string space"},
    {52, "Bad file name or number"},
    {53, "File not found"},
    {54, "Bad file mode"},
    {55, "File already open"},
    {61, "Disk full"},
    {62, "Input past end of file"},
    {64, "Bad file name"},
    {67, "Too many files"},
    {68, "Device unavailable"},
    {70, "Permission denied"},
    {75, "Path/File access error"},
    {76, "Path not found"},
    {255, "Unprintable error"},
}};

constexpr std::string_view kUnprintable = "Unprintable error";
constexpr std::string_view kModuleName = "TROMBAL!";

// The part of a source path that stays the same wherever the tree lies.
std::string_view stable_path(std::string_view path) {
  const auto src = path.rfind("/src/");
  if (src != std::string_view::npos) return path.substr(src + 5);
  const auto slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// 32-bit FNV-1a, folded to 16 bits.
std::uint16_t hash16(std::string_view text) {
  std::uint32_t h = 2166136261u;
  for (unsigned char c : text) {
    h ^= c;
    h *= 16777619u;
  }
  return static_cast<std::uint16_t>((h >> 16) ^ (h & 0xFFFF));
}

}  // namespace

std::string_view error_message(int number) {
  for (const ErrorText& e : kErrorMessages) {
    if (e.number == number) return e.message;
  }
  return kUnprintable;
}

std::pair<std::uint16_t, std::uint16_t> location_pair(std::source_location where) {
  return {hash16(stable_path(where.file_name())), static_cast<std::uint16_t>(where.line())};
}

std::string report_line(int number, std::source_location where) {
  const auto [segment, offset] = location_pair(where);
  char address[10];
  std::snprintf(address, sizeof address, "%04X:%04X", static_cast<unsigned>(segment),
                static_cast<unsigned>(offset));
  std::string line(error_message(number));
  line += " in ";
  line += "module ";
  line += kModuleName;
  line += " at address ";
  line += address;
  return line;
}

}  // namespace trombal
