/*
 * Sends messages through Debug::Write, which redacts them, prints them to stderr if the type, the
 * echo setting and the filter allow it, and on the main thread hands them to the subscribers. Two
 * function-local statics hold the shared state: one the handlers and console settings, the other
 * the secrets. Mutexes guard the filter and the secrets, which other threads may use while
 * logging.
 */
#include "platform/engine/Log.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "platform/engine/StaticRegistry.h"

namespace Platform {
namespace {

struct LogState {
  std::vector<std::pair<int, Debug::Handler>> handlers;
  int nextId = 1;
  // Starts as the thread that first uses the log, until SetMainThread is called.
  std::thread::id mainThread = std::this_thread::get_id();
  std::atomic<bool> echoInfo{false};  // read by other threads' messages
  std::mutex consoleMutex;            // the filter may be set while a worker thread logs
  Debug::ConsoleFilter consoleFilter;
  // Write touches this only after its main-thread test, so it needs no lock.
  bool dispatching = false;
};

// Built on first use, so static initialisers elsewhere can log whatever order they run in.
LogState& State() {
  static LogState state;
  return state;
}

struct SecretList {
  std::mutex mutex;
  std::vector<std::string> secrets;  // longest first, so a secret inside another goes too
};

SecretList& Secrets() {
  static SecretList list;
  return list;
}

// nextId is left alone by this reset, so an id from before it cannot remove a later subscription.
const bool registered = StaticRegistry::Register([] {
  auto& state = State();
  state.handlers.clear();
  state.echoInfo = false;
  {
    const std::lock_guard lock(state.consoleMutex);
    state.consoleFilter = nullptr;
  }
  auto& secrets = Secrets();
  const std::lock_guard lock(secrets.mutex);
  secrets.secrets.clear();
});

constexpr std::string_view kRedacted = "[secret]";

}  // namespace

const char* LogTypeName(LogType type) {
  switch (type) {
    case LogType::Error:
      return "Error";
    case LogType::Assert:
      return "Assert";
    case LogType::Warning:
      return "Warning";
    case LogType::Log:
      return "Log";
    case LogType::Exception:
      return "Exception";
  }
  return "Log";
}

void Debug::Log(std::string_view message) { Write(LogType::Log, message); }
void Debug::LogWarning(std::string_view message) { Write(LogType::Warning, message); }
void Debug::LogError(std::string_view message) { Write(LogType::Error, message); }
void Debug::LogException(std::string_view message, std::string_view stackTrace) {
  Write(LogType::Exception, message, stackTrace);
}

void Debug::Write(LogType type, std::string_view message, std::string_view stackTrace) {
  (void)registered;
  auto& state = State();
  const std::string text = Redact(message);
  if (type != LogType::Log || state.echoInfo) {
    Debug::ConsoleFilter filter;
    {
      const std::lock_guard lock(state.consoleMutex);
      // Copied under the lock but called outside it, so a filter that calls SetConsoleFilter does
      // not wait for a lock its own thread holds.
      filter = state.consoleFilter;
    }
    if (!filter || filter(text, type)) {
      std::fprintf(stderr, "[%s] %s\n", LogTypeName(type), text.c_str());
    }
  }
  // A handler that logs must not recurse into the handlers.
  if (std::this_thread::get_id() != state.mainThread || state.dispatching) return;
  state.dispatching = true;
  const std::string trace = Redact(stackTrace);
  // Because of the copy, a handler removed during this loop still gets this message, and one added
  // waits for the next.
  const auto handlers = state.handlers;  // a handler may unsubscribe
  for (const auto& [id, handler] : handlers) handler(text, trace, type);
  state.dispatching = false;
}

int Debug::Subscribe(Handler handler) {
  auto& state = State();
  state.handlers.emplace_back(state.nextId, std::move(handler));
  return state.nextId++;
}

void Debug::Unsubscribe(int id) {
  auto& handlers = State().handlers;
  std::erase_if(handlers, [id](const auto& entry) { return entry.first == id; });
}

void Debug::SetMainThread() { State().mainThread = std::this_thread::get_id(); }

bool Debug::IsMainThread() { return std::this_thread::get_id() == State().mainThread; }

void Debug::AddSecret(std::string_view secret) {
  // The limit also keeps out an empty text, which the loop in Redact would find again without end.
  if (secret.size() < kShortestSecret) return;
  auto& list = Secrets();
  const std::lock_guard lock(list.mutex);
  auto& secrets = list.secrets;
  if (std::find(secrets.begin(), secrets.end(), secret) != secrets.end()) return;
  secrets.emplace_back(secret);
  // With "abcdef" and "abcdefgh" registered, "abcdefgh" becomes "[secret]"; the shorter one first
  // would leave "[secret]gh".
  std::stable_sort(secrets.begin(), secrets.end(),
                   [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
}

std::string Debug::Redact(std::string_view text) {
  std::string out(text);
  auto& list = Secrets();
  const std::lock_guard lock(list.mutex);
  for (const std::string& secret : list.secrets) {
    // The search goes on behind the inserted marker, so a secret that occurs in the marker's own
    // text cannot keep the loop running.
    for (std::size_t at = out.find(secret); at != std::string::npos;
         at = out.find(secret, at + kRedacted.size())) {
      out.replace(at, secret.size(), kRedacted);
    }
  }
  return out;
}

void Debug::SetEchoInfo(bool echo) { State().echoInfo = echo; }

void Debug::SetConsoleFilter(ConsoleFilter filter) {
  auto& state = State();
  const std::lock_guard lock(state.consoleMutex);
  state.consoleFilter = std::move(filter);
}

}  // namespace Platform
