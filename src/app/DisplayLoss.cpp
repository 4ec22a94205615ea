#include "app/DisplayLoss.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>

#include "core/save/SaveGameController.h"
#include "platform/engine/Application.h"

// Last: Xlib's macros (None, Bool, Status, ...) would clash with the headers above.
#include <X11/Xlib.h>

namespace App {
namespace {

using Core::SaveGameController;

XIOErrorHandler previousIOHandler = nullptr;
XErrorHandler previousErrorHandler = nullptr;
bool installed = false;
SDL_Window* sdlWindow = nullptr;
::Window gameWindow = 0;
std::atomic<bool> windowLost{false};
std::atomic<bool> handlingLoss{false};

bool Saved() {
  return !SaveGameController::SaveFailedThisRun() && SaveGameController::SaveProblem().empty();
}

// Called by Xlib when the connection to the display is gone; it must not return
// (Xlib would exit unsaved). The frame loop is between frames or drawing the end of
// one, so the game's state is whole and the usual save on leaving can run here.
int OnConnectionLost(Display*) {
  if (handlingLoss.exchange(true)) std::_Exit(DisplayLoss::kExitCode);  // lost again while saving
  Platform::Application::NotifyQuit();
  DisplayLoss::Report(true, Saved());
  std::fflush(nullptr);
  std::_Exit(DisplayLoss::kExitCode);
}

int OnError(Display* display, XErrorEvent* error) {
  const bool gone = error->error_code == BadWindow || error->error_code == BadDrawable;
  if (gone && gameWindow != 0 && error->resourceid == gameWindow) {
    windowLost = true;
    return 0;
  }
  return previousErrorHandler != nullptr ? previousErrorHandler(display, error) : 0;
}

// The window's X id; 0 where SDL does not draw through X11. It changes when SDL
// makes the window again (for a renderer that needs another visual).
::Window X11WindowOf(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (window == nullptr || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE ||
      info.subsystem != SDL_SYSWM_X11) {
    return 0;
  }
  return info.info.x11.window;
}

}  // namespace

void DisplayLoss::Install(SDL_Window* window) {
  gameWindow = X11WindowOf(window);
  if (gameWindow == 0) return;
  sdlWindow = window;
  windowLost = false;
  handlingLoss = false;
  previousIOHandler = XSetIOErrorHandler(&OnConnectionLost);
  previousErrorHandler = XSetErrorHandler(&OnError);
  installed = true;
}

void DisplayLoss::Uninstall() {
  if (!installed) return;
  XSetIOErrorHandler(previousIOHandler);
  XSetErrorHandler(previousErrorHandler);
  installed = false;
  sdlWindow = nullptr;
  gameWindow = 0;
}

void DisplayLoss::Refresh() {
  if (!installed) return;
  gameWindow = X11WindowOf(sdlWindow);
  const XErrorHandler current = XSetErrorHandler(&OnError);
  if (current != &OnError) previousErrorHandler = current;
}

bool DisplayLoss::WindowLost() { return windowLost; }

void DisplayLoss::Report(bool connectionLost, bool saved) {
  std::fprintf(stderr, "ovrelux: %s; %s\n",
               connectionLost ? "the connection to the display was lost"
                              : "the window was destroyed by another program",
               saved ? "the game was saved and stops" : "the game could not be saved and stops");
}

}  // namespace App
