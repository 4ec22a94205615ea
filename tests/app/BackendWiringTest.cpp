/*
 * Checks how the backend address and title id are chosen between settings text and two environment
 * variables, and which values are refused. Both guards are made before a variable is changed, so
 * their destructors put back what the process started with.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

#include "app/BackendWiring.h"
#include "platform/Settings.h"

namespace {

// Puts an environment variable back as it was when the test ends.
class ScopedVariable {
 public:
  explicit ScopedVariable(const char* name) : name_(name) {
    // Copied, because a later setenv may invalidate the pointer getenv returns; an unset variable
    // leaves saved_ empty.
    if (const char* value = std::getenv(name)) saved_ = value;
  }
  ~ScopedVariable() {
    if (saved_) {
      ::setenv(name_, saved_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> saved_;
};

TEST(BackendWiring, TheEnvironmentOverridesTheSettingsAndEveryValueIsChecked) {
  const ScopedVariable url("OVRELUX_BACKEND_URL");
  const ScopedVariable title("OVRELUX_BACKEND_TITLE_ID");
  Platform::Settings::LoadFromText(R"({"backendUrl": "http://127.0.0.1:7000",
                                       "backendTitleId": "FROMFILE"})");
  ::unsetenv("OVRELUX_BACKEND_URL");
  ::setenv("OVRELUX_BACKEND_TITLE_ID", "", 1);  // empty: the setting holds
  auto config = App::ReadBackendConfig();
  EXPECT_EQ(config.baseUrl, "http://127.0.0.1:7000");
  EXPECT_EQ(config.titleId, "FROMFILE");

  ::setenv("OVRELUX_BACKEND_URL", "https://backend.example.com", 1);
  ::setenv("OVRELUX_BACKEND_TITLE_ID", "AB12", 1);
  config = App::ReadBackendConfig();
  EXPECT_EQ(config.baseUrl, "https://backend.example.com");
  EXPECT_EQ(config.titleId, "AB12");

  ::setenv("OVRELUX_BACKEND_URL", "http://backend.example.com", 1);
  EXPECT_THROW(App::ReadBackendConfig(), Platform::SettingsError);
  ::setenv("OVRELUX_BACKEND_URL", "", 1);
  ::setenv("OVRELUX_BACKEND_TITLE_ID", "x/../y", 1);
  // The empty URL falls back to the valid setting, which leaves the title id as the cause of the
  // error.
  EXPECT_THROW(App::ReadBackendConfig(), Platform::SettingsError);
}

}  // namespace
