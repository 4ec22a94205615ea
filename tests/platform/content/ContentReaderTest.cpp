/*
 * Checks that a content file is read whole and that everything unsuitable is refused with a
 * ContentError naming the reason. All paths lie in a temporary folder.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "platform/JsonInput.h"
#include "platform/content/ContentReader.h"
#include "support/Files.h"
#include "support/TemporaryFolder.h"

namespace {

using Platform::ContentError;
using Platform::ContentReader;

// Turns the exception into its text so that a test can compare it; a read that succeeds gives "no
// error", which matches none of the expected messages.
std::string ReadError(const std::filesystem::path& path) {
  try {
    ContentReader::ReadFile(path);
  } catch (const ContentError& error) {
    return error.what();
  }
  return "no error";
}

// Only a regular file is read: a named pipe in its place would stall the start.
TEST(ContentReader, ReadsOnlyRegularFilesOfASaneSize) {
  TestSupport::TemporaryFolder folder;
  const auto file = folder.Path() / "content.json";
  TestSupport::WriteBytes(file, {'{', '}'});
  EXPECT_EQ(ContentReader::ReadFile(file), "{}");

  const auto pipe = folder.Path() / "pipe.json";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  EXPECT_EQ(ReadError(pipe), pipe.string() + ": it is a named pipe, not a file");
  EXPECT_EQ(ReadError(folder.Path()), folder.Path().string() + ": it is a folder, not a file");
  EXPECT_NE(ReadError(folder.Path() / "missing.json").find("cannot be opened"), std::string::npos);
  // Resizing makes the file one byte too large, the smallest size over the limit, without writing
  // that much data.
  std::filesystem::resize_file(file, Platform::kContentJsonLimits.maxBytes + 1);
  EXPECT_NE(ReadError(file).find("is larger than"), std::string::npos);
}

}  // namespace
