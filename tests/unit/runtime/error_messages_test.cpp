#include "runtime/error_messages.h"

#include <gtest/gtest.h>

#include <regex>

namespace trombal {
namespace {

TEST(ErrorMessages, KnownNumbersHaveTheirTextOthersAreUnprintable) {
  const struct {
    int number;
    const char* message;
  } cases[] = {
      {5, "Illegal function call"}, {6, "Overflow"},
      {7, "Out of memory"},         {13, "Type mismatch"},
      {14, "Out of string space"},  {52, "Bad file name or number"},
      {53, "File not found"},       {54, "Bad file mode"},
      {55, "File already open"},    {61, "Disk full"},
      {62, "Input past end of file"}, {64, "Bad file name"},
      {67, "Too many files"},       {68, "Device unavailable"},
      {70, "Permission denied"},    {75, "Path/File access error"},
      {76, "Path not found"},       {255, "Unprintable error"},
      {1, "Unprintable error"},     {0, "Unprintable error"},
      {63, "Unprintable error"},    {300, "Unprintable error"},
  };
  for (const auto& c : cases) EXPECT_EQ(error_message(c.number), c.message) << c.number;
}

TEST(ErrorMessages, ReportLineIsMessageModuleAndAddress) {
  const auto here = std::source_location::current();
  const auto [segment, offset] = location_pair(here);
  char address[10];
  std::snprintf(address, sizeof address, "%04X:%04X", unsigned{segment}, unsigned{offset});
  EXPECT_EQ(report_line(53, here),
            std::string("File not found in module TROMBAL! at address ") + address);
  EXPECT_TRUE(std::regex_match(report_line(1, here),
                               std::regex("Unprintable error in module TROMBAL! at address "
                                          "[0-9A-F]{4}:[0-9A-F]{4}")));
}

TEST(ErrorMessages, LocationPairIdentifiesTheCallSite) {
  const auto first = std::source_location::current();
  const auto second = std::source_location::current();
  EXPECT_EQ(location_pair(first), location_pair(first));
  EXPECT_NE(location_pair(first), location_pair(second));
  EXPECT_EQ(location_pair(first).second, first.line());
}

}  // namespace
}  // namespace trombal
