/*
 * Turns fault descriptions into FaultSpec values and keeps the table of faults that request
 * threads consult. A request calls Take to get its fault and the key of the entry it came from,
 * then passes that key to WaitWhileHanging if it has to hang. Set and Stop change state under the
 * same mutex and notify changed_, which is what wakes the waiting threads. Epoch counters, not the
 * fault entries themselves, tell a waiter that its fault was set again or cleared.
 */
#include "FaultTable.h"

#include "WholeNumber.h"

namespace BackendServer {

std::optional<FaultKind> ParseFaultKind(const std::string& text) {
  if (text == "none") return FaultKind::None;
  if (text == "error") return FaultKind::Error;
  if (text == "hang") return FaultKind::Hang;
  if (text == "slow") return FaultKind::Slow;
  if (text == "garbage") return FaultKind::Garbage;
  if (text == "too-large") return FaultKind::TooLarge;
  return std::nullopt;
}

const char* FaultKindName(FaultKind kind) {
  switch (kind) {
    case FaultKind::None:
      return "none";
    case FaultKind::Error:
      return "error";
    case FaultKind::Hang:
      return "hang";
    case FaultKind::Slow:
      return "slow";
    case FaultKind::Garbage:
      return "garbage";
    case FaultKind::TooLarge:
      return "too-large";
  }
  return "none";
}

std::optional<FaultSpec> ParseFaultSpec(const std::string& text, std::string& message) {
  const size_t equals = text.find('=');
  if (equals == std::string::npos || equals == 0) {
    message = "a fault is OPERATION=KIND[:ARG], e.g. Client/GetTime=hang";
    return std::nullopt;
  }
  FaultSpec spec;
  spec.operation = text.substr(0, equals);
  // For "Client/GetTime=error:503" the operation is "Client/GetTime", kind is cut to "error" and
  // argument becomes "503". A trailing colon with nothing after it leaves the argument empty, so
  // the defaults of Fault stay.
  std::string kind = text.substr(equals + 1);
  std::string argument;
  const size_t colon = kind.find(':');
  if (colon != std::string::npos) {
    argument = kind.substr(colon + 1);
    kind.resize(colon);
  }
  const auto parsed = ParseFaultKind(kind);
  // "none" parses as a kind but is refused here, since a spec has to inject something.
  if (!parsed || *parsed == FaultKind::None) {
    message = "unknown fault kind '" + kind + "' (error, hang, slow, garbage, too-large)";
    return std::nullopt;
  }
  spec.fault.kind = *parsed;
  if (!argument.empty()) {
    if (spec.fault.kind == FaultKind::Error) {
      const auto code = ParseWholeNumber(argument, 400, 599);
      if (!code) {
        message = "error:CODE needs an HTTP status from 400 to 599";
        return std::nullopt;
      }
      spec.fault.httpCode = static_cast<int>(*code);
    } else if (spec.fault.kind == FaultKind::Slow) {
      const auto delay = ParseWholeNumber(argument, 0, 600000);
      if (!delay) {
        message = "slow:MS needs milliseconds from 0 to 600000";
        return std::nullopt;
      }
      spec.fault.delayMs = static_cast<int>(*delay);
    } else {
      message =
          std::string("the fault kind ") + FaultKindName(spec.fault.kind) + " takes no argument";
      return std::nullopt;
    }
  }
  return spec;
}

void FaultTable::Set(const std::string& operation, const Fault& fault) {
  {
    std::lock_guard lock(mutex_);
    if (fault.kind == FaultKind::None) {
      if (operation == "*") {
        faults_.clear();
        // Added to every key's epoch by EpochOf, so clearing "*" releases hanging requests
        // whichever entry they came from.
        ++clearEpoch_;
      } else {
        faults_.erase(operation);
      }
    } else {
      faults_[operation] = fault;
    }
    // Counts up on clearing too, even if the operation had no entry, so a waiter on this key sees
    // a change either way.
    ++epochs_[operation];
  }
  changed_.notify_all();
}

std::optional<Fault> FaultTable::Take(const std::string& operation, std::string& key) {
  std::lock_guard lock(mutex_);
  auto found = faults_.find(operation);
  if (found == faults_.end()) found = faults_.find("*");
  if (found == faults_.end()) return std::nullopt;
  // This is "*" when the fallback matched, so the waiter watches the entry that really applied.
  key = found->first;
  Fault fault = found->second;
  // With count 2 the first request leaves 1 and the second erases the entry. A count of 0 is never
  // decremented. Erasing here leaves the epoch alone, so the last counted request can still hang.
  if (found->second.count > 0 && --found->second.count == 0) faults_.erase(found);
  return fault;
}

// The caller must hold mutex_.
std::uint64_t FaultTable::EpochOf(const std::string& key) const {
  const auto found = epochs_.find(key);
  return (found == epochs_.end() ? 0 : found->second) + clearEpoch_;
}

bool FaultTable::WaitWhileHanging(const std::string& key,
                                  std::chrono::steady_clock::time_point deadline,
                                  const std::function<bool()>& disconnected) {
  std::unique_lock lock(mutex_);
  const std::uint64_t epoch = EpochOf(key);
  while (!stopped_ && EpochOf(key) == epoch && std::chrono::steady_clock::now() < deadline) {
    // Waits in slices of 100 ms because a client leaving does not notify changed_ and has to be
    // polled for.
    changed_.wait_for(lock, std::chrono::milliseconds(100));
    // The callback runs without the mutex, so a slow check does not hold up other requests.
    lock.unlock();
    const bool gone = disconnected && disconnected();
    lock.lock();
    if (gone) break;
  }
  return !stopped_;
}

bool FaultTable::Sleep(std::chrono::milliseconds duration) {
  std::unique_lock lock(mutex_);
  // Set notifies the same condition variable; the predicate keeps those wakeups from cutting the
  // sleep short.
  changed_.wait_for(lock, duration, [&] { return stopped_; });
  return !stopped_;
}

void FaultTable::Stop() {
  {
    std::lock_guard lock(mutex_);
    stopped_ = true;
  }
  changed_.notify_all();
}

}  // namespace BackendServer
