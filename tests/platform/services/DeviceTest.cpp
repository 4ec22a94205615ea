#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/services/Device.h"
#include "platform/storage/DataFolder.h"
#include "support/Files.h"
#include "support/TemporaryFolder.h"

namespace {

using Platform::DataFolder;
using Platform::Device;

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

TEST(Device, DescribesTheMachineAndTheBuild) {
  EXPECT_FALSE(Device::DeviceModel().empty());
  EXPECT_EQ(Device::OperatingSystem().rfind("Linux ", 0), 0u);
  EXPECT_EQ(Device::AppVersion(), OVRELUX_VERSION);
}

}  // namespace
