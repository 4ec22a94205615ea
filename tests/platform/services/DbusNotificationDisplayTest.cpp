/*
 * Checks desktop notifications against a private dbus-daemon, so the user's own session bus is
 * left alone. FakeNotificationService starts the daemon, claims the notification service's name on
 * it and records the calls on a thread of its own. SessionBus then points the environment at that
 * bus, which has to happen before the display is created. The test thread shows messages and waits
 * for the recorded calls, or, with no bus at all, reads the warning from stderr. The tests are
 * compiled only where OVRELUX_HAVE_SD_BUS is defined.
 */
#include <gtest/gtest.h>

#include "platform/services/DbusNotificationDisplay.h"

#ifdef OVRELUX_HAVE_SD_BUS

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <systemd/sd-bus.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "support/TemporaryFolder.h"

// Passed to posix_spawn so that the daemon gets the test's environment. POSIX leaves this
// declaration to the program.
extern char** environ;

namespace PlatformTests {
namespace {

// A session bus of its own (dbus-daemon) with a desktop notification service on
// it, written with sd-bus, that records the Notify calls it gets.
class FakeNotificationService {
 public:
  struct Call {
    std::string app;
    std::string summary;
    std::string body;
  };

  // Without a daemon the test is skipped, not failed. Start uses the result unchecked, so ask here
  // first.
  static std::optional<std::string> Daemon() {
    for (const char* path : {"/usr/bin/dbus-daemon", "/bin/dbus-daemon"}) {
      if (std::filesystem::exists(path)) return path;
    }
    return std::nullopt;
  }

  // False when the bus or the service cannot be set up.
  bool Start(bool readsMarkup) {
    readsMarkup_ = readsMarkup;
    const auto socket = folder_.Path() / "bus";
    address_ = "unix:path=" + socket.string();
    const std::string daemon = *Daemon();
    const std::string listen = "--address=" + address_;
    // posix_spawn wants writable pointers and a null at the end. `daemon` and `listen` own the
    // characters and must live until it returns. With --nofork the daemon stays the direct child
    // whose pid the destructor signals and waits for.
    std::vector<char*> argv = {const_cast<char*>(daemon.c_str()), const_cast<char*>("--session"),
                               const_cast<char*>("--nofork"),     const_cast<char*>("--nopidfile"),
                               const_cast<char*>(listen.c_str()), nullptr};
    // The daemon's own complaints (fd limits in containers) stay out of the output.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    // Descriptor 2 is stderr.
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    const int spawned =
        ::posix_spawn(&daemon_, daemon.c_str(), &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0) return false;
    // The socket appears once the daemon has set it up, so this polls for up to 500 times 10 ms,
    // or 5 s. If it never comes, the connection below fails and Start returns false.
    for (int i = 0; i < 500 && !std::filesystem::exists(socket); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Address and client mode must be set before the bus is started, and a name can only be
    // requested on a started one. The first failure ends the chain. `this` is registered with the
    // table and comes back as `self` in the handlers. Calls are handled only by the thread started
    // afterwards, when the object is already in place.
    if (sd_bus_new(&bus_) < 0 || sd_bus_set_address(bus_, address_.c_str()) < 0 ||
        sd_bus_set_bus_client(bus_, 1) < 0 || sd_bus_start(bus_) < 0 ||
        sd_bus_request_name(bus_, "org.freedesktop.Notifications", 0) < 0 ||
        sd_bus_add_object_vtable(bus_, nullptr, "/org/freedesktop/Notifications",
                                 "org.freedesktop.Notifications", kVtable, this) < 0) {
      return false;
    }
    loop_ = std::thread([this] {
      while (!stop_) {
        // A positive result means something was handled and more may be queued, so it asks again
        // before waiting.
        if (sd_bus_process(bus_, nullptr) > 0) continue;
        // The wait is in microseconds: 20'000 are 20 ms, which is also about how long a set stop_
        // can go unnoticed.
        sd_bus_wait(bus_, 20'000);
      }
    });
    return true;
  }

  // The thread uses bus_, so it is joined before the bus is closed. The daemon goes after that, so
  // that the last messages can still be flushed to it, and waitpid keeps it from staying behind as
  // a zombie.
  ~FakeNotificationService() {
    stop_ = true;
    if (loop_.joinable()) loop_.join();
    if (bus_) sd_bus_flush_close_unref(bus_);
    if (daemon_ > 0) {
      ::kill(daemon_, SIGTERM);
      ::waitpid(daemon_, nullptr, 0);
    }
  }

  const std::string& address() const { return address_; }

  // The calls so far, once there are `count` (5 s at most).
  std::vector<Call> WaitForCalls(std::size_t count) {
    for (int i = 0; i < 500; ++i) {
      {
        // The service thread may be appending, so the list is copied while the lock is held.
        const std::lock_guard lock(mutex_);
        if (calls_.size() >= count) return calls_;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Too few calls arrived in time. The caller gets what there is, and its own size check reports
    // the shortage.
    const std::lock_guard lock(mutex_);
    return calls_;
  }

 private:
  // Answers with the capability list. "body-markup" is how a service says that it reads markup in
  // the text, so this reply decides whether the display should escape. readsMarkup_ is set before
  // the thread starts and needs no lock.
  static int Capabilities(sd_bus_message* message, void* self, sd_bus_error*) {
    const bool markup = static_cast<FakeNotificationService*>(self)->readsMarkup_;
    char* withMarkup[] = {const_cast<char*>("body"), const_cast<char*>("body-markup"), nullptr};
    char* plain[] = {const_cast<char*>("body"), nullptr};
    sd_bus_message* reply = nullptr;
    sd_bus_message_new_method_return(message, &reply);
    sd_bus_message_append_strv(reply, markup ? withMarkup : plain);
    // A null bus means the one the message belongs to. Sending takes its own reference, so the
    // reply is released here whatever the result.
    const int sent = sd_bus_send(nullptr, reply, nullptr);
    sd_bus_message_unref(reply);
    return sent;
  }

  static int Notify(sd_bus_message* message, void* self, sd_bus_error*) {
    const char* app = nullptr;
    std::uint32_t replaces = 0;
    const char* icon = nullptr;
    const char* summary = nullptr;
    const char* body = nullptr;
    // Reads the first five of the eight arguments and leaves actions, hints and time-out unread.
    // The strings point into the message, so Call keeps copies. A negative return makes sd-bus
    // answer with an error.
    const int read = sd_bus_message_read(message, "susss", &app, &replaces, &icon, &summary, &body);
    if (read < 0) return read;
    auto* service = static_cast<FakeNotificationService*>(self);
    {
      const std::lock_guard lock(service->mutex_);
      service->calls_.push_back({app, summary, body});
    }
    return sd_bus_reply_method_return(message, "u", static_cast<std::uint32_t>(1));
  }

  static constexpr sd_bus_vtable kVtable[] = {
      SD_BUS_VTABLE_START(0),
      SD_BUS_METHOD("GetCapabilities", "", "as", &Capabilities, SD_BUS_VTABLE_UNPRIVILEGED),
      SD_BUS_METHOD("Notify", "susssasa{sv}i", "u", &Notify, SD_BUS_VTABLE_UNPRIVILEGED),
      SD_BUS_VTABLE_END};

  TestSupport::TemporaryFolder folder_;
  std::string address_;
  // Stays 0 until a daemon runs. The destructor checks this because kill with pid 0 would signal
  // the test's own process group.
  pid_t daemon_ = 0;
  // Used by the loop thread alone from the end of Start until the destructor has joined it, since
  // an sd-bus connection must not be shared between threads.
  sd_bus* bus_ = nullptr;
  bool readsMarkup_ = false;
  std::atomic<bool> stop_{false};
  std::thread loop_;
  std::mutex mutex_;
  std::vector<Call> calls_;
};

// Points the session bus address at `address` while it lives.
class SessionBus {
 public:
  explicit SessionBus(const std::string& address) {
    if (const char* old = std::getenv("DBUS_SESSION_BUS_ADDRESS")) old_ = old;
    ::setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);
  }
  ~SessionBus() {
    if (old_) {
      ::setenv("DBUS_SESSION_BUS_ADDRESS", old_->c_str(), 1);
    } else {
      ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    }
  }

 private:
  // Empty when the variable was not set, so that it is removed again and not left behind as an
  // empty string.
  std::optional<std::string> old_;
};

// The desktop gets the game's name, the title and the text; the text is escaped
// only for a service that reads markup in it.
TEST(DbusNotificationDisplay, ShowsThroughTheDesktopNotificationService) {
  if (!FakeNotificationService::Daemon()) GTEST_SKIP() << "dbus-daemon is not installed";
  for (const bool markup : {true, false}) {
    FakeNotificationService service;
    ASSERT_TRUE(service.Start(markup));
    // Declared after the service, so the old address is back before the bus goes away. The display
    // sits in an inner block and is destroyed before both.
    const SessionBus bus(service.address());
    {
      Platform::DbusNotificationDisplay display;
      display.Show("Research Complete", "Research Heat & <Cold> complete!");
      display.Show("Research Complete", "Research Health complete!");
      const auto calls = service.WaitForCalls(2);
      ASSERT_EQ(calls.size(), 2u) << markup;
      EXPECT_EQ(calls[0].app, "Ovrelux");
      EXPECT_EQ(calls[0].summary, "Research Complete");
      // A service that reads markup would take the word in angle brackets for a tag, while a plain
      // one would show the escapes as they are.
      EXPECT_EQ(calls[0].body, markup ? "Research Heat &amp; &lt;Cold&gt; complete!"
                                      : "Research Heat & <Cold> complete!");
      EXPECT_EQ(calls[1].body, "Research Health complete!");
    }
  }
}

// Without a session bus the display says so once and drops what follows, without
// holding anything up.
TEST(DbusNotificationDisplay, WithoutABusItWarnsOnce) {
  const TestSupport::TemporaryFolder folder;
  // The folder is new and empty, so no socket exists at this address.
  const SessionBus bus("unix:path=" + (folder.Path() / "no-bus").string());
  testing::internal::CaptureStderr();
  const auto started = std::chrono::steady_clock::now();
  {
    Platform::DbusNotificationDisplay display;
    display.Show("A", "B");
    display.Show("C", "D");
    // Gives the display time to try the bus and to warn. Its destructor runs before stderr is
    // read, and the 3 s limit below covers both.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
  const std::string written = testing::internal::GetCapturedStderr();
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(3));
  const std::string warning = "No desktop notifications";
  const auto first = written.find(warning);
  ASSERT_NE(first, std::string::npos) << written;
  // Searching on from just behind the first match finds a second warning if there is one.
  EXPECT_EQ(written.find(warning, first + 1), std::string::npos) << written;
}

}  // namespace
}  // namespace PlatformTests

#endif
