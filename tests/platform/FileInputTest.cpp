#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/FileInput.h"
#include "platform/FileOutput.h"
#include "support/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;
using Platform::FileInput;
using Platform::FileOutput;
using Outcome = FileInput::Outcome;

// What is found at a small file's name decides the outcome, before any byte is read:
// a named pipe (which would block a plain open) and a huge file return at once.
TEST(FileInput, TellsAMissingFileFromOneThatCannotBeReadAndNeverBlocks) {
  TestSupport::TemporaryFolder folder;
  const fs::path root = folder.Path();
  std::ofstream(root / "exact") << "12345678";
  std::ofstream(root / "over") << "123456789";
  std::ofstream(root / "empty").close();
  fs::create_directory(root / "folder");
  ASSERT_EQ(::mkfifo((root / "pipe").c_str(), 0600), 0);
  std::ofstream(root / "a-file").close();
  // 2 GiB without taking the room: refused by its size, not read.
  std::ofstream(root / "huge").close();
  fs::resize_file(root / "huge", 2ull << 30);
  struct Case {
    const char* name;
    Outcome outcome;
    const char* reason;
  };
  const Case cases[] = {
      {"exact", Outcome::Ok, ""},
      {"empty", Outcome::Ok, ""},
      {"missing", Outcome::Missing, "No such file"},
      {"a-file/below", Outcome::Missing, "Not a directory"},
      {"over", Outcome::TooLarge, "larger than 8 bytes"},
      {"huge", Outcome::TooLarge, "larger than 8 bytes"},
      {"folder", Outcome::NotAFile, "it is a folder, not a file"},
      {"pipe", Outcome::NotAFile, "it is a named pipe, not a file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const FileInput input = FileInput::Read(root / c.name, 8);
    EXPECT_EQ(input.outcome, c.outcome);
    EXPECT_NE(input.reason.find(c.reason), std::string::npos) << input.reason;
    if (c.outcome == Outcome::Ok) {
      EXPECT_EQ(input.bytes, c.name == std::string("exact") ? "12345678" : "");
    }
    const FileInput::Opened opened = FileInput::Open(root / c.name, 8);
    EXPECT_EQ(opened.outcome, c.outcome);
    EXPECT_EQ(opened.fd() >= 0, c.outcome == Outcome::Ok);
  }
  EXPECT_EQ(FileInput::Open(root / "exact", 8).size, 8u);

  // Root opens anything: only another user meets a permission error.
  if (::geteuid() != 0) {
    fs::permissions(root / "exact", fs::perms::none);
    const FileInput input = FileInput::Read(root / "exact", 8);
    EXPECT_EQ(input.outcome, Outcome::CannotOpen);
    EXPECT_NE(input.reason.find("Permission denied"), std::string::npos) << input.reason;
  }
}

TEST(FileOutput, AppendsToARegularFileOnlyAndKeepsItsCap) {
  TestSupport::TemporaryFolder folder;
  const fs::path file = folder.Path() / "events";
  EXPECT_TRUE(FileOutput::Append(file, "one\n", 8).Ok());
  EXPECT_TRUE(FileOutput::Append(file, "two\n", 8).Ok());
  EXPECT_EQ(FileOutput::Append(file, "x", 8).outcome, FileOutput::Outcome::Full);
  EXPECT_EQ(FileInput::Read(file, 100).bytes, "one\ntwo\n");
  struct stat info {};
  ASSERT_EQ(::stat(file.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);

  // A named pipe without a reader would hold a plain open for ever.
  const fs::path pipe = folder.Path() / "pipe";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const FileOutput toPipe = FileOutput::Append(pipe, "x", 8);
  EXPECT_EQ(toPipe.outcome, FileOutput::Outcome::Failed);
  EXPECT_EQ(toPipe.reason, "it is a named pipe, not a file");
  fs::create_directory(folder.Path() / "folder");
  EXPECT_EQ(FileOutput::Append(folder.Path() / "folder", "x", 8).reason,
            "it is a folder, not a file");
}

}  // namespace
