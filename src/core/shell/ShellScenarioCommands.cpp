/*
 * Registers text commands that drive the toast service, the application events and the wall clock.
 * Each handler checks its arguments before it acts and returns an empty string on success, else
 * the reason it refused. The event commands share AppEvent, which adds the argument check around a
 * plain function.
 */
#include "core/shell/ShellScenarioCommands.h"

#include "core/notifications/InGameNotificationController.h"
#include "core/utilities/ScenarioChecks.h"
#include "platform/DateTime.h"
#include "platform/engine/Application.h"

namespace Core {
namespace {

using Arguments = std::vector<std::string>;

// A command without arguments that sends one app event.
ShellScenarioCommands::Handler AppEvent(const char* name, void (*send)()) {
  // The name is captured as a pointer and must outlive the handler; the callers pass string
  // literals.
  return [name, send](const Arguments& arguments) {
    if (!arguments.empty()) return std::string(name) + " takes no arguments";
    send();
    return std::string();
  };
}

}  // namespace

void ShellScenarioCommands::Register(const RegisterCommand& registerCommand) {
  registerCommand("toast", [](const Arguments& arguments) {
    if (arguments.size() != 1) return std::string("toast needs one text");
    if (!InGameNotificationController::Instance) return std::string("there is no toast service");
    // The service can exist while no main scene runs, so a refused toast is reported separately
    // from a missing service.
    if (!InGameNotificationController::Instance->ShowNotification(arguments[0])) {
      return std::string("no main scene runs to show the toast in");
    }
    return std::string();
  });
  registerCommand("focus-lost",
                  AppEvent("focus-lost", [] { Platform::Application::NotifyFocus(false); }));
  registerCommand("focus-gained",
                  AppEvent("focus-gained", [] { Platform::Application::NotifyFocus(true); }));
  registerCommand("pause", AppEvent("pause", [] { Platform::Application::NotifyPause(true); }));
  registerCommand("resume", AppEvent("resume", [] { Platform::Application::NotifyPause(false); }));
  registerCommand("quit", AppEvent("quit", [] {
                    // The notification goes first, so that quit handlers such as GameController's
                    // final save run before the end is requested.
                    Platform::Application::NotifyQuit();
                    Platform::Application::Quit();
                  }));
  registerCommand("advance-clock", [](const Arguments& arguments) {
    double seconds = 0;
    // The count is tested first, so arguments[0] is read only when it exists.
    if (arguments.size() != 1 || !ScenarioChecks::ParseNumber(arguments[0], seconds)) {
      return std::string("advance-clock needs one number of seconds");
    }
    Platform::WallClock::Advance(seconds);
    return std::string();
  });
}

}  // namespace Core
