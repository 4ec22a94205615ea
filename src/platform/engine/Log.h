#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace Platform {

enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

const char* LogTypeName(LogType type);

// The engine's log. Messages go to stderr (errors and warnings) and to every
// subscriber of the main-thread hook, in subscription order. Messages logged from
// another thread go to stderr only.
//
// Secrets (session tickets, entity tokens, passwords, the device id, the save
// password) are registered with AddSecret when they become known; every message
// and stack trace has them replaced by "[secret]" before it is printed or handed
// to a subscriber, so no secret reaches stderr, the error log or its upload.
class Debug {
 public:
  using Handler =
      std::function<void(const std::string& message, const std::string& stackTrace, LogType type)>;
  // Decides whether a message that would be echoed to stderr is: false keeps it off
  // the console (the subscribers still get it). Runs on the thread that logs.
  using ConsoleFilter = std::function<bool(const std::string& message, LogType type)>;

  static void Log(std::string_view message);
  static void LogWarning(std::string_view message);
  static void LogError(std::string_view message);
  static void LogException(std::string_view message, std::string_view stackTrace = {});
  static void Write(LogType type, std::string_view message, std::string_view stackTrace = {});

  // Subscribes to messages logged on the main thread; returns an id for Unsubscribe.
  static int Subscribe(Handler handler);
  static void Unsubscribe(int id);
  // Marks the calling thread as the main thread (the driver does this at start).
  static void SetMainThread();
  static bool IsMainThread();
  // Any thread. Texts shorter than kShortestSecret are not registered (they would
  // blank out ordinary words); callers never make secrets that short.
  static constexpr std::size_t kShortestSecret = 6;
  static void AddSecret(std::string_view secret);
  // The text with every registered secret replaced by "[secret]".
  static std::string Redact(std::string_view text);
  // When false, plain Log messages are not echoed to stderr (tests, headless runs).
  static void SetEchoInfo(bool echo);
  // Any thread; an empty filter echoes every message.
  static void SetConsoleFilter(ConsoleFilter filter);
};

}  // namespace Platform
