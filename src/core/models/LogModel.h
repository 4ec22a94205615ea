#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/DateTime.h"

namespace Core {

// One record of the error log, kept in memory and stored with the backend's player
// data under "Log File".
struct LogModel {
  static constexpr const char* kTypeName =
      "Assets.QuorvaneStudioBoilerPlate.Scripts.PlayFabIntegration.Models.LogModel";

  std::string Message;
  std::optional<std::string> StackTrace;  // empty for records made without one
  std::int32_t Type = 0;                  // Error 0, Assert 1, Warning 2, Log 3, Exception 4
  std::string LogTypeName;
  std::string AppVersion;
  Platform::DateTime Date;  // UTC

  template <class Self, class Visitor>
  static void VisitFields(Self& self, Visitor&& visit) {
    visit("Message", self.Message);
    visit("StackTrace", self.StackTrace);
    visit("Type", self.Type);
    visit("LogTypeName", self.LogTypeName);
    visit("AppVersion", self.AppVersion);
    visit("Date", self.Date);
  }
};

}  // namespace Core
