#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Log.h"

namespace {

using Platform::Debug;
using Platform::LogType;

// A message the console filter refuses stays off stderr and still reaches the
// subscribers (the error log); the others are echoed as before.
TEST(LogTest, TheConsoleFilterKeepsAMessageOffStderrOnly) {
  Debug::SetMainThread();
  std::vector<std::string> received;
  const int id = Debug::Subscribe(
      [&](const std::string& message, const std::string&, LogType) { received.push_back(message); });
  Debug::SetConsoleFilter([](const std::string& message, LogType type) {
    return !(type == LogType::Exception && message == "quiet");
  });
  testing::internal::CaptureStderr();
  Debug::LogException("quiet");
  Debug::LogException("loud");
  Debug::LogWarning("quiet");
  const std::string printed = testing::internal::GetCapturedStderr();
  Debug::Unsubscribe(id);
  EXPECT_EQ(printed, "[Exception] loud\n[Warning] quiet\n");
  EXPECT_EQ(received, (std::vector<std::string>{"quiet", "loud", "quiet"}));
}

}  // namespace
