#include "ServerClock.h"

#include <chrono>

#include "platform/DateTime.h"

namespace BackendServer {

ServerClock::ServerClock(std::function<UnixMs()> realClock) : realClock_(std::move(realClock)) {}

UnixMs ServerClock::Now() const {
  std::lock_guard lock(mutex_);
  return realClock_() + offset_;
}

void ServerClock::SetNow(UnixMs time) {
  std::lock_guard lock(mutex_);
  // The difference is stored, not the time itself, so the reported clock keeps running from the
  // new time.
  offset_ = time - realClock_();
}

void ServerClock::Advance(std::int64_t milliseconds) {
  std::lock_guard lock(mutex_);
  offset_ += milliseconds;
}

void ServerClock::UseReal() {
  std::lock_guard lock(mutex_);
  offset_ = 0;
}

UnixMs SystemNowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Times are written and read by the game's own date type, as its client reads them.
// That type writes seven fractional digits; the backend's official clients read at
// most three (milliseconds, all a UnixMs holds), so the last four go.
std::string IsoTime(UnixMs time) {
  std::string text =
      Platform::DateTime{Platform::DateTime::kUnixEpochTicks + time * 10'000}.ToIsoString();
  // "YYYY-MM-DDTHH:MM:SS.fffffffZ": drop "ffff" before the Z.
  text.erase(text.size() - 5, 4);
  return text;
}

std::optional<UnixMs> ParseIsoTime(const std::string& text) {
  Platform::DateTime parsed;
  if (!Platform::DateTime::TryParseIso(text, parsed)) return std::nullopt;
  // The division drops anything finer than a millisecond: .1239999 gives 123 ms.
  return (parsed.Ticks - Platform::DateTime::kUnixEpochTicks) / 10'000;
}

}  // namespace BackendServer
