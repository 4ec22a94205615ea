#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

namespace BackendServer {

// Milliseconds since 1970-01-01 UTC.
using UnixMs = std::int64_t;

// The clock the server reports (GetTime, LastUpdated, ...): the system clock plus
// an offset that tests set. Session lifetimes do not follow it: they count on the
// real clock, so moving the server's date does not sign anybody out.
class ServerClock {
 public:
  explicit ServerClock(std::function<UnixMs()> realClock);

  UnixMs Now() const;
  UnixMs RealNow() const { return realClock_(); }
  void SetNow(UnixMs time);
  void Advance(std::int64_t milliseconds);
  void UseReal();

 private:
  std::function<UnixMs()> realClock_;
  mutable std::mutex mutex_;
  std::int64_t offset_ = 0;
};

UnixMs SystemNowMs();
// "2026-12-27T10:00:00.000Z" (years 1 to 9999).
std::string IsoTime(UnixMs time);
// Reads "YYYY-MM-DDTHH:MM:SS[.fffffff][Z]".
std::optional<UnixMs> ParseIsoTime(const std::string& text);

}  // namespace BackendServer
