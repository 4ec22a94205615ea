#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace BackendServer {

enum class FaultKind { None, Error, Hang, Slow, Garbage, TooLarge };

// One injected fault. `count` 0 lasts until cleared; otherwise it serves that many
// requests and then clears itself.
struct Fault {
  FaultKind kind = FaultKind::None;
  int httpCode = 500;
  int delayMs = 2000;
  int count = 0;
};

struct FaultSpec {
  std::string operation;  // "Client/GetTime", or "*" for every operation
  Fault fault;
};

// Reads "OPERATION=KIND[:ARG]" (error:CODE, slow:MS); the message says what is wrong.
std::optional<FaultSpec> ParseFaultSpec(const std::string& text, std::string& message);
std::optional<FaultKind> ParseFaultKind(const std::string& text);
const char* FaultKindName(FaultKind kind);

// The faults in force, per operation, shared by the request threads.
class FaultTable {
 public:
  // Kind None clears the operation's fault; on "*" it clears every fault.
  void Set(const std::string& operation, const Fault& fault);

  // The fault for this request, if any (the operation's own before "*"); counts it
  // down. `key` receives the entry it came from, for WaitWhileHanging.
  std::optional<Fault> Take(const std::string& operation, std::string& key);

  // Holds a hanging request until the fault that made it hang is set again or
  // cleared, `disconnected()` says the client left, the deadline passes or the
  // table stops. Returns false when the table stopped.
  bool WaitWhileHanging(const std::string& key, std::chrono::steady_clock::time_point deadline,
                        const std::function<bool()>& disconnected);
  // Sleeps, ending early when the table stops. Returns false when it stopped.
  bool Sleep(std::chrono::milliseconds duration);
  // Ends every wait at once; later waits return at once.
  void Stop();

 private:
  std::uint64_t EpochOf(const std::string& key) const;

  std::mutex mutex_;
  std::condition_variable changed_;
  std::map<std::string, Fault> faults_;
  std::map<std::string, std::uint64_t> epochs_;
  std::uint64_t clearEpoch_ = 0;
  bool stopped_ = false;
};

}  // namespace BackendServer
