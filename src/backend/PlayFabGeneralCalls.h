#pragma once

#include "platform/DateTime.h"
#include "platform/engine/Pending.h"

namespace Backend {

// The backend's clock, which the daily offers use in place of the device's.
class PlayFabGeneralCalls {
 public:
  static constexpr const char* kErrorRecord = "Get Server Time Errror: ";

  // The server's time (UTC). Not gated. An error answer gives the minimum
  // date-time and an Exception record "Get Server Time Errror: <message>"; a
  // client holding no session gives the minimum date-time at once, sending
  // nothing and recording nothing. Callers asking while a request is under way
  // share its answer.
  static Platform::Pending<Platform::DateTime> GetServerTime();

  static void ResetStatics();
};

}  // namespace Backend
