#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/services/Device.h"
#include "platform/storage/DataFolder.h"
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

using Platform::DataFolder;
using Platform::Device;

// Keeps the nine permission bits and drops the file type. A failed stat leaves 0, which matches no
// expected mode.
mode_t ModeOf(const std::filesystem::path& path) {
  struct stat info {};
  ::stat(path.c_str(), &info);
  return info.st_mode & 0777;
}

TEST(Device, TheIdIsMadeOnceAndKeptPrivatelyInTheDataFolder) {
  TestSupport::TemporaryFolder root;
  const auto folder = root.Path() / "nested" / "data";
  DataFolder::Set(folder);
  const std::string id = Device::UniqueIdentifier().value();
  EXPECT_EQ(id.size(), 32u);
  EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_EQ(ModeOf(folder), 0700u);
  EXPECT_EQ(ModeOf(folder / "device-id"), 0600u);

  Device::ResetStatics();  // a later run reads the same id
  EXPECT_EQ(Device::UniqueIdentifier().value(), id);

  TestSupport::WriteBytes(folder / "device-id", {'x', 'y'});
  Device::ResetStatics();
  const std::string replaced = Device::UniqueIdentifier().value();
  EXPECT_NE(replaced, id);
  EXPECT_EQ(replaced.size(), 32u);
  EXPECT_EQ(TestSupport::FilesStartingWith(folder, "device-id.unreadable-").size(), 1u);
}

// An id file that is there but cannot be read is not a missing one: a new id would
// sign in to a new account and leave the player's behind. No id is given (the game
// plays offline), the file is left as it is, and it is read again next time.
TEST(Device, AnIdFileThatCannotBeReadGivesNoIdAndIsLeftAlone) {
  struct Case {
    const char* what;
    void (*make)(const std::filesystem::path&);
    const char* reason;
  };
  const Case cases[] = {
      {"a folder", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); },
       "it is a folder, not a file"},
      {"a named pipe", [](const std::filesystem::path& p) { ::mkfifo(p.c_str(), 0600); },
       "it is a named pipe, not a file"},
  };
  for (const auto& [file, read] : {std::pair{"device-id", &Device::UniqueIdentifier},
                                   std::pair{"custom-id", &Device::CustomIdentifier}}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(file) + " as " + c.what);
      TestSupport::TemporaryFolder folder;
      DataFolder::Set(folder.Path());
      Device::ResetStatics();
      const auto path = folder.Path() / file;
      c.make(path);
      TestSupport::LogCapture log;
      EXPECT_EQ(read(), std::nullopt);
      EXPECT_EQ(log.Count(Platform::LogType::Error), 1);
      EXPECT_TRUE(log.AnyContains(Quoted(path).append(" cannot be read: ").append(c.reason)));
      EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(path)));
      EXPECT_TRUE(TestSupport::FilesStartingWith(folder.Path(), std::string(file) + ".").empty())
          << "nothing moved aside";

      // Once it can be read again, it is the id.
      std::filesystem::remove(path);
      std::ofstream(path) << "0123456789abcdef0123456789abcdef\n";
      EXPECT_EQ(read(), "0123456789abcdef0123456789abcdef");
    }
  }
  // Far too large to be an id: damage, replaced like any damaged id.
  TestSupport::TemporaryFolder folder;
  DataFolder::Set(folder.Path());
  Device::ResetStatics();
  std::ofstream(folder.Path() / "device-id") << std::string(1 << 16, 'a');
  EXPECT_EQ(Device::UniqueIdentifier().value().size(), 32u);
  EXPECT_EQ(TestSupport::FilesStartingWith(folder.Path(), "device-id.unreadable-").size(), 1u);
}

TEST(Device, DescribesTheMachineAndTheBuild) {
  EXPECT_FALSE(Device::DeviceModel().empty());
  EXPECT_EQ(Device::OperatingSystem().rfind("Linux ", 0), 0u);
  EXPECT_EQ(Device::AppVersion(), OVRELUX_VERSION);
}

}  // namespace
