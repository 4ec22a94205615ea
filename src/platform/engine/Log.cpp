#include "platform/engine/Log.h"

#include <cstdio>
#include <thread>
#include <utility>
#include <vector>

#include "platform/engine/StaticRegistry.h"

namespace Platform {
namespace {

struct LogState {
  std::vector<std::pair<int, Debug::Handler>> handlers;
  int nextId = 1;
  std::thread::id mainThread = std::this_thread::get_id();
  bool echoInfo = false;
  bool dispatching = false;
};

LogState& State() {
  static LogState state;
  return state;
}

const bool registered = StaticRegistry::Register([] {
  auto& state = State();
  state.handlers.clear();
  state.echoInfo = false;
});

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
  if (type != LogType::Log || state.echoInfo) {
    std::fprintf(stderr, "[%s] %.*s\n", LogTypeName(type), static_cast<int>(message.size()),
                 message.data());
  }
  // A handler that logs must not recurse into the handlers.
  if (std::this_thread::get_id() != state.mainThread || state.dispatching) return;
  state.dispatching = true;
  const std::string text(message);
  const std::string trace(stackTrace);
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

void Debug::SetEchoInfo(bool echo) { State().echoInfo = echo; }

}  // namespace Platform
