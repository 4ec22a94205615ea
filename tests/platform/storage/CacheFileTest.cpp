/*
 * Checks that a cached payload comes back only under the key it was written with and only while
 * its file is intact. The fixture points the process-wide CacheFolder at a path inside a fresh
 * temporary directory, so the bare name given to CacheFile and the path from File() mean the same
 * file, which tests can then damage or replace behind the cache's back. Failures are expected as
 * false or empty results. The folder test works through environment variables instead, and needs
 * CacheFolder::Reset before each Get so that the folder is worked out anew.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/storage/CacheFile.h"
#include "support/Files.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

namespace {

// "PATH", as messages name a file.
std::string Quoted(const std::filesystem::path& path) {
  std::string text(1, '"');
  text.append(path.string()).push_back('"');
  return text;
}

namespace fs = std::filesystem;
using Platform::CacheFile;
using Platform::CacheFolder;
using TestSupport::ReadBytes;
using TestSupport::WriteBytes;

// The code version is mixed in after the name, so a payload stored by code of another version has
// a different key and is not found.
CacheFile::Key KeyOf(const char* what) {
  CacheFile::KeyBuilder key;
  key.Add(what).Add(CacheFile::CodeVersion());
  return key.Finish();
}

// Gives the same bytes on each call, so tests can call it again to compare. Neighbouring bytes
// differ by 7 modulo 256 (3, 10, 17, ...), which makes shifted or dropped bytes show up.
std::vector<std::uint8_t> Payload() {
  std::vector<std::uint8_t> bytes(100000);
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + 3);
  return bytes;
}

class CacheFileTest : public ::testing::Test {
 protected:
  // Only names the folder: one test still puts a plain file at this path afterwards, before the
  // cache first uses it.
  void SetUp() override { CacheFolder::Set(folder.Path() / "cache"); }
  fs::path File() const { return folder.Path() / "cache" / "thing.cache"; }

  TestSupport::TemporaryFolder folder;
  const CacheFile::Key key = KeyOf("thing");
};

TEST_F(CacheFileTest, KeepsAPayloadForItsKey) {
  EXPECT_FALSE(CacheFile::Read("thing.cache", key));
  ASSERT_TRUE(CacheFile::Write("thing.cache", key, Payload()));
  EXPECT_EQ(CacheFile::Read("thing.cache", key), Payload());
  std::vector<std::uint8_t> into(Payload().size());
  EXPECT_TRUE(CacheFile::ReadInto("thing.cache", key, into));
  EXPECT_EQ(into, Payload());
  // ReadInto wants a buffer of exactly the payload's size; one byte short is a miss, not a partial
  // read.
  std::vector<std::uint8_t> wrongSize(Payload().size() - 1);
  EXPECT_FALSE(CacheFile::ReadInto("thing.cache", key, wrongSize));
  // Made for other code or other content: not used.
  EXPECT_FALSE(CacheFile::Read("thing.cache", KeyOf("other")));
  // A rewrite replaces it whole; no temporary file is left behind.
  ASSERT_TRUE(CacheFile::Write("thing.cache", key, std::vector<std::uint8_t>{1, 2, 3}));
  EXPECT_EQ(CacheFile::Read("thing.cache", key), (std::vector<std::uint8_t>{1, 2, 3}));
  // The braces are the end iterator, so this counts the entries of the folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path() / "cache"), {}), 1);
  // Only the owner may list or enter the folder (mode 0700).
  EXPECT_EQ(fs::status(folder.Path() / "cache").permissions() & fs::perms::all,
            fs::perms::owner_all);
}

TEST_F(CacheFileTest, ADamagedOrCutShortFileIsNotUsed) {
  // Offset at which the payload starts, so a good file here has 60 + 100000 bytes. Index header -
  // 1 is the last byte of the checksum, and "cut in the header" leaves 59 bytes. These offsets
  // have to follow any change of the file's layout.
  const std::size_t header = 60;
  struct Case {
    const char* what;
    // Takes the vector by reference because some cases change the length and not just a byte.
    std::function<void(std::vector<std::uint8_t>&)> damage;
  };
  const Case cases[] = {
      {"a payload byte", [](auto& b) { b[header + 5000] ^= 0x40; }},
      {"the last byte", [](auto& b) { b.back() ^= 1; }},
      {"cut short", [](auto& b) { b.erase(b.end() - 10, b.end()); }},
      {"cut in the header", [](auto& b) { b.erase(b.begin() + (header - 1), b.end()); }},
      {"a byte too many", [](auto& b) { b.push_back(0); }},
      {"the checksum", [](auto& b) { b[header - 1] ^= 1; }},
      {"the size", [](auto& b) { b[44] ^= 1; }},
      {"the magic", [](auto& b) { b[0] = 'X'; }},
      {"the format version", [](auto& b) { b[8] = 2; }},
      {"empty", [](auto& b) { b.clear(); }},
  };
  ASSERT_TRUE(CacheFile::Write("thing.cache", key, Payload()));
  const std::vector<std::uint8_t> good = ReadBytes(File());
  for (const Case& c : cases) {
    // Each case starts from a copy of the good file, so damages do not add up and a miss is due to
    // this one alone.
    std::vector<std::uint8_t> bytes = good;
    c.damage(bytes);
    WriteBytes(File(), bytes);
    EXPECT_FALSE(CacheFile::Read("thing.cache", key)) << c.what;
    // The buffer has the right size, so a refusal comes from the file and not from the size check.
    std::vector<std::uint8_t> into(Payload().size());
    EXPECT_FALSE(CacheFile::ReadInto("thing.cache", key, into)) << c.what;
  }
  // Written again, it is sound again.
  ASSERT_TRUE(CacheFile::Write("thing.cache", key, Payload()));
  EXPECT_EQ(CacheFile::Read("thing.cache", key), Payload());
}

// Something else at a cache file's name is reported, never waited on (a named pipe
// would hold a plain open for ever), and the payload is made afresh over it.
TEST_F(CacheFileTest, SomethingElseInAFilesPlaceIsReportedAndReplaced) {
  // The text picks the case and is also the wording expected at the end of the log message.
  for (const char* what : {"a named pipe", "a folder"}) {
    SCOPED_TRACE(what);
    // Asking for the folder makes it exist; mkfifo and create_directory below need the parent, and
    // nothing has been written yet.
    ASSERT_FALSE(CacheFolder::Get().empty());
    fs::remove_all(File());
    // Compared through std::string, as == on two char pointers would compare addresses.
    if (what == std::string("a folder")) {
      fs::create_directory(File());
    } else {
      ASSERT_EQ(::mkfifo(File().c_str(), 0600), 0);
    }
    TestSupport::LogCapture log;
    EXPECT_FALSE(CacheFile::Read("thing.cache", key));
    std::vector<std::uint8_t> into(Payload().size());
    EXPECT_FALSE(CacheFile::ReadInto("thing.cache", key, into));
    EXPECT_TRUE(log.AnyContains(Quoted(File()).append(" cannot be read: it is ").append(what)));
    // Only the pipe round goes on to write: a file cannot be renamed over a directory.
    if (what == std::string("a named pipe")) {
      ASSERT_TRUE(CacheFile::Write("thing.cache", key, Payload()));
      EXPECT_EQ(CacheFile::Read("thing.cache", key), Payload());
    }
  }
}

TEST_F(CacheFileTest, AFolderThatCannotBeWrittenMeansNoCache) {
  // A file where the folder should be, and a folder without write permission.
  WriteBytes(folder.Path() / "cache", {1});
  // With a plain file in the way Get gives an empty path, the same answer as for a cache that is
  // switched off.
  EXPECT_TRUE(CacheFolder::Get().empty());
  EXPECT_FALSE(CacheFile::Write("thing.cache", key, Payload()));
  EXPECT_FALSE(CacheFile::Read("thing.cache", key));

  // Permission bits do not hold root back, so the write would succeed there and the expectation
  // fail.
  if (::geteuid() != 0) {  // root writes anywhere
    fs::create_directories(folder.Path() / "locked");
    ::chmod((folder.Path() / "locked").c_str(), 0500);
    CacheFolder::Set(folder.Path() / "locked");
    EXPECT_FALSE(CacheFile::Write("thing.cache", key, Payload()));
    ::chmod((folder.Path() / "locked").c_str(), 0700);
  }
  CacheFolder::Set({});  // switched off
  EXPECT_FALSE(CacheFile::Write("thing.cache", key, Payload()));
}

TEST(CacheFolderTest, FollowsTheXdgRules) {
  // Copies the value, since the pointer from getenv may become invalid once setenv runs. Unset
  // (nullopt) stays distinct from set but empty, which matters when restoring.
  const auto get = [](const char* name) -> std::optional<std::string> {
    const char* v = std::getenv(name);
    return v ? std::optional<std::string>(v) : std::nullopt;
  };
  const auto savedXdg = get("XDG_CACHE_HOME");
  const auto savedHome = get("HOME");
  TestSupport::TemporaryFolder folder;
  struct Case {
    std::optional<std::string> xdg, home;
    std::string expected;  // under `folder`; empty: no cache
  };
  const std::string base = folder.Path().string();
  const Case cases[] = {
      {base + "/xdg", base + "/home", base + "/xdg/ovrelux"},
      {std::nullopt, base + "/home", base + "/home/.cache/ovrelux"},
      {"", base + "/home", base + "/home/.cache/ovrelux"},
      {"relative/cache", base + "/home", base + "/home/.cache/ovrelux"},  // ignored
      {std::nullopt, std::nullopt, ""},
  };
  for (const Case& c : cases) {
    // Both variables are set or removed in each case, so nothing carries over from the case before
    // or from the real environment.
    for (auto [name, value] : {std::pair{"XDG_CACHE_HOME", c.xdg}, std::pair{"HOME", c.home}}) {
      if (value) {
        ::setenv(name, value->c_str(), 1);
      } else {
        ::unsetenv(name);
      }
    }
    // Drops the folder chosen before; without it Get could go on answering with the previous
    // case's folder.
    CacheFolder::Reset();
    EXPECT_EQ(CacheFolder::Get().string(), c.expected) << c.xdg.value_or("-");
  }
  // The environment belongs to the whole process, so later tests would otherwise see the last
  // case, with both variables unset.
  for (auto [name, value] : {std::pair{"XDG_CACHE_HOME", savedXdg}, std::pair{"HOME", savedHome}}) {
    if (value) {
      ::setenv(name, value->c_str(), 1);
    } else {
      ::unsetenv(name);
    }
  }
}

// The expected values are those of XXH64 with seed 0. Inputs this short do not reach the
// algorithm's loop over 32-byte blocks.
TEST(CacheFileChecksumTest, IsXxHash64) {
  const auto sum = [](const std::string& s) {
    return CacheFile::Checksum({reinterpret_cast<const std::uint8_t*>(s.data()), s.size()});
  };
  EXPECT_EQ(sum(""), 0xEF46DB3751D8E999u);
  EXPECT_EQ(sum("a"), 0xD24EC4F1A98C6E5Bu);
  EXPECT_EQ(sum("abc"), 0x44BC2CF5AD770999u);
}

}  // namespace
