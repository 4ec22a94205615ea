/*
 * Show puts a notification in a bounded queue and a single worker thread takes them out in order
 * and makes the D-Bus calls. The mutex guards the queue and the stop flag, while the bus
 * connection is a local of the worker and so needs no lock. The first failure to connect or to
 * deliver ends the showing for the worker's lifetime, though it goes on emptying the queue.
 */
#include "platform/services/DbusNotificationDisplay.h"

#include <cstdint>
#include <cstring>
#include <utility>

#include "platform/engine/Log.h"

#ifdef OVRELUX_HAVE_SD_BUS
#include <systemd/sd-bus.h>
#endif

namespace Platform {
namespace {

#ifdef OVRELUX_HAVE_SD_BUS
constexpr const char* kService = "org.freedesktop.Notifications";
constexpr const char* kObject = "/org/freedesktop/Notifications";
constexpr const char* kInterface = "org.freedesktop.Notifications";
// Five seconds, in microseconds, for each call. The destructor joins the worker, so this also
// bounds how long a silent service can delay it.
constexpr std::uint64_t kCallTimeoutUsec = 5'000'000;
// How long the desktop shows one notification: the service's own choice.
constexpr std::int32_t kServerDefaultTimeout = -1;

// The service's own message is there only when an error was filled in; otherwise the negative
// errno that sd-bus returned is put into words.
std::string ErrorText(int code, const sd_bus_error& error) {
  if (error.message) return error.message;
  return std::strerror(-code);
}

// True when the service reads markup in notification bodies.
bool ReadsBodyMarkup(sd_bus* bus) {
  sd_bus_error error{nullptr, nullptr, 0};  // SD_BUS_ERROR_NULL
  sd_bus_message* reply = nullptr;
  bool markup = false;
  sd_bus_message* call = nullptr;
  // Each step runs only if the one before succeeded. A failure at any of them leaves markup false,
  // and the body then goes out unescaped.
  if (sd_bus_message_new_method_call(bus, &call, kService, kObject, kInterface,
                                     "GetCapabilities") >= 0 &&
      sd_bus_call(bus, call, kCallTimeoutUsec, &error, &reply) >= 0 &&
      sd_bus_message_enter_container(reply, 'a', "s") >= 0) {
    const char* capability = nullptr;
    while (sd_bus_message_read(reply, "s", &capability) > 0) {
      if (capability && std::strcmp(capability, "body-markup") == 0) markup = true;
    }
  }
  sd_bus_message_unref(call);
  sd_bus_message_unref(reply);
  sd_bus_error_free(&error);
  return markup;
}

// One Notify call; empty on success, else why not.
std::string Notify(sd_bus* bus, const std::string& title, const std::string& body) {
  sd_bus_error error{nullptr, nullptr, 0};  // SD_BUS_ERROR_NULL
  sd_bus_message* call = nullptr;
  sd_bus_message* reply = nullptr;
  int code = sd_bus_message_new_method_call(bus, &call, kService, kObject, kInterface, "Notify");
  // app_name, replaces_id, app_icon, summary, body, actions, hints, expire_timeout
  if (code >= 0) {
    // The 0 for replaces_id asks for a new notification instead of changing one already shown.
    code = sd_bus_message_append(call, "susss", DbusNotificationDisplay::kAppName,
                                 static_cast<std::uint32_t>(0), "", title.c_str(), body.c_str());
  }
  // For an array type the argument is the element count, so 0 sends an empty list of actions, and
  // below an empty map of hints. The signature requires both to be present.
  if (code >= 0) code = sd_bus_message_append(call, "as", 0);
  if (code >= 0) code = sd_bus_message_append(call, "a{sv}", 0);
  if (code >= 0) code = sd_bus_message_append(call, "i", kServerDefaultTimeout);
  if (code >= 0) code = sd_bus_call(bus, call, kCallTimeoutUsec, &error, &reply);
  // Copied into a string before the error is freed, since the message belongs to it.
  std::string problem = code >= 0 ? std::string() : ErrorText(code, error);
  sd_bus_message_unref(call);
  sd_bus_message_unref(reply);
  sd_bus_error_free(&error);
  return problem;
}
#endif

}  // namespace

std::string DbusNotificationDisplay::EscapeMarkup(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  // A single pass over the input, so the ampersand of an entity just written is not escaped again.
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// The thread starts while the object is being constructed. worker_ is declared last, so the mutex,
// the queue and the flag already exist when Run uses them.
DbusNotificationDisplay::DbusNotificationDisplay() : worker_([this] { Run(); }) {}

DbusNotificationDisplay::~DbusNotificationDisplay() {
  {
    const std::lock_guard lock(mutex_);
    // Set under the mutex, so the worker cannot miss it between testing its condition and going to
    // sleep.
    stopping_ = true;
    waiting_.clear();
  }
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
}

void DbusNotificationDisplay::Show(const std::string& title, const std::string& text) {
  {
    const std::lock_guard lock(mutex_);
    // When the queue is full the new notification is dropped, and those already waiting keep their
    // places.
    if (waiting_.size() >= kMostWaiting) return;
    waiting_.push_back({title, text});
  }
  wake_.notify_one();
}

void DbusNotificationDisplay::Run() {
#ifdef OVRELUX_HAVE_SD_BUS
  sd_bus* bus = nullptr;
  bool unavailable = false;
  bool markup = false;
#endif
  for (;;) {
    Waiting next;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
      if (stopping_) break;
      // Moved out under the lock and sent after it is released, so Show never waits for a bus
      // call.
      next = std::move(waiting_.front());
      waiting_.pop_front();
    }
#ifdef OVRELUX_HAVE_SD_BUS
    if (unavailable) continue;
    // The bus is opened for the first notification, not at startup, and the service is asked about
    // markup once, right after.
    if (!bus) {
      const int code = sd_bus_open_user(&bus);
      if (code < 0) {
        Debug::LogWarning(std::string("No desktop notifications: the session bus cannot be "
                                      "reached (") +
                          std::strerror(-code) + ").");
        unavailable = true;
        bus = nullptr;
        continue;
      }
      markup = ReadsBodyMarkup(bus);
    }
    const std::string problem =
        Notify(bus, next.title, markup ? EscapeMarkup(next.text) : next.text);
    if (!problem.empty()) {
      Debug::LogWarning("No desktop notifications: the notification service did not answer (" +
                        problem + ").");
      unavailable = true;
    }
#else
    (void)next;
    static bool logged = false;
    if (!logged) Debug::LogWarning("No desktop notifications: this build has no D-Bus support.");
    logged = true;
#endif
  }
#ifdef OVRELUX_HAVE_SD_BUS
  if (bus) sd_bus_flush_close_unref(bus);
#endif
}

}  // namespace Platform
