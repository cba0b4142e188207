// Names the fuzzer found mishandled.

#include <gtest/gtest.h>

#include <string>

#include "files/file_names.h"
#include "files_fixture.h"

namespace trombal {
namespace {

using testing::error_of;

class FileNamesRegression : public testing::FilesTest {};

// The wildcard rule applies to the component that ends up last: ".." must
// not bring a wildcard component to the end of the name.
TEST_F(FileNamesRegression, WildcardLeftLastByDotDotIsRefused) {
  for (const char* name : {"\\A?\\B\\..", "A*\\X\\..", "\\\x93/a\x97?t/a/.."})
    EXPECT_EQ(error_of([&] { normalise_name(name); }), 64) << name;
  // Before the end a wildcard is still allowed, and so is one climbed out of.
  EXPECT_EQ(normalise_name("\\A?\\B"), "C:\\A?\\B");
  EXPECT_EQ(normalise_name("\\A\\B?\\..\\C"), "C:\\A\\C");
}

}  // namespace
}  // namespace trombal
