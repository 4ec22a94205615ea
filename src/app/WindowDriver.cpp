#include "app/WindowDriver.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>

#include "app/Bootstrap.h"
#include "app/DisplayLoss.h"
#include "app/HeadlessDriver.h"
#include "app/QuitSignal.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Time.h"
#include "platform/engine/Tweens.h"
#include "platform/engine/Window.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/UIEventSystem.h"

namespace App {

namespace {

constexpr int kDefaultWidth = 540;
constexpr int kDefaultHeight = 960;
// While nothing on screen moves, the longest sleep between frames: what changes from
// frame code alone (a countdown's text) shows within it. Events, timed routines and
// anything that animates wake the loop sooner.
constexpr double kIdleTick = 0.1;
// After a frame that changed the picture, frames keep coming at the frame rate for
// this long, so that changes spaced a few frames apart still animate smoothly.
constexpr double kBusyAfterChange = 0.25;

// Turns SDL's events into app events and pointer events.
class EventPump {
 public:
  explicit EventPump(SDL_Window* window) : window_(window) {}

  // Returns false when the run should end.
  bool Pump() {
    SDL_Event e;
    bool keepGoing = true;
    while (SDL_PollEvent(&e)) {
      switch (e.type) {
        case SDL_QUIT:
          keepGoing = false;
          break;
        case SDL_WINDOWEVENT:
          keepGoing = Window(e.window) && keepGoing;
          break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
          if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
            Push(e.type == SDL_MOUSEBUTTONDOWN ? Platform::PointerEvent::Type::Down
                                               : Platform::PointerEvent::Type::Up,
                 float(e.button.x), float(e.button.y), 0);
          }
          break;
        case SDL_MOUSEMOTION:
          if (e.motion.which != SDL_TOUCH_MOUSEID) {
            Push(Platform::PointerEvent::Type::Move, float(e.motion.x), float(e.motion.y), 0);
          }
          break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
          Finger(e.tfinger, e.type);
          break;
        case SDL_MOUSEWHEEL: {
          int x = 0;
          int y = 0;
          SDL_GetMouseState(&x, &y);
          const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
          Platform::Input::Push({Platform::PointerEvent::Type::Scroll,
                                 {float(x), float(y)},
                                 0,
                                 {flip * e.wheel.preciseX, flip * e.wheel.preciseY}});
          break;
        }
        case SDL_TEXTINPUT:
          Platform::Input::PushText({Platform::TextEvent::Type::Text, e.text.text});
          break;
        case SDL_KEYDOWN:
          if (e.key.keysym.sym == SDLK_BACKSPACE) {
            Platform::Input::PushText({Platform::TextEvent::Type::Backspace, {}});
          } else if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) {
            Platform::Input::PushText({Platform::TextEvent::Type::Submit, {}});
          } else if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) {
            if (e.key.repeat == 0) Platform::Input::PushBack();
          }
          break;
        default:
          break;
      }
    }
    return keepGoing;
  }

 private:
  bool Window(const SDL_WindowEvent& w) {
    switch (w.event) {
      case SDL_WINDOWEVENT_FOCUS_GAINED:
        Platform::Application::NotifyFocus(true);
        break;
      case SDL_WINDOWEVENT_FOCUS_LOST:
        Platform::Application::NotifyFocus(false);
        break;
      case SDL_WINDOWEVENT_MINIMIZED:
        // The flag pairs a pause with one resume: a repeated minimise is ignored, and maximising a
        // window that was not minimised resumes nothing.
        if (!paused_) {
          paused_ = true;
          Platform::Application::NotifyPause(true);
        }
        break;
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED:
        Platform::RenderSystem::RequestRedraw();
        if (paused_) {
          paused_ = false;
          Platform::Application::NotifyPause(false);
        }
        break;
      case SDL_WINDOWEVENT_SIZE_CHANGED:
        Platform::Input::SetWindowSize(w.data1, w.data2);
        Platform::RenderSystem::RequestRedraw();
        break;
      case SDL_WINDOWEVENT_EXPOSED:
      case SDL_WINDOWEVENT_SHOWN:
        Platform::RenderSystem::RequestRedraw();
        break;
      case SDL_WINDOWEVENT_CLOSE:
        return false;
      default:
        break;
    }
    return true;
  }

  // SDL gives touch positions as fractions of the window, so 0.5 across a 540 wide window becomes
  // x 270. A finger gets a small id on its first event and loses it on release; ids count up from
  // 1 and a released one is not handed out again, which keeps them apart from the mouse's 0.
  void Finger(const SDL_TouchFingerEvent& f, Uint32 type) {
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    auto it = fingers_.find(f.fingerId);
    if (it == fingers_.end()) it = fingers_.emplace(f.fingerId, nextFinger_++).first;
    const int id = it->second;
    const auto kind = type == SDL_FINGERDOWN ? Platform::PointerEvent::Type::Down
                      : type == SDL_FINGERUP ? Platform::PointerEvent::Type::Up
                                             : Platform::PointerEvent::Type::Move;
    Push(kind, f.x * float(w), f.y * float(h), id);
    if (type == SDL_FINGERUP) fingers_.erase(it);
  }

  static void Push(Platform::PointerEvent::Type type, float x, float y, int id) {
    Platform::Input::Push({type, {x, y}, id});
  }

  SDL_Window* window_;
  bool paused_ = false;
  std::map<SDL_FingerID, int> fingers_;
  int nextFinger_ = 1;
};

// Does nothing when SDL has no surface for the window.
void ClearToDark(SDL_Window* window) {
  if (SDL_Surface* surface = SDL_GetWindowSurface(window)) {
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0x12, 0x16, 0x1e));
    SDL_UpdateWindowSurface(window);
  }
}

// SDL's stand-in video drivers show nothing: a window there would run unseen.
bool ShowsNothing(const char* videoDriver) {
  return videoDriver == nullptr || std::strcmp(videoDriver, "offscreen") == 0 ||
         std::strcmp(videoDriver, "dummy") == 0;
}

// Something will change in the next frame without any event: an animation, a routine
// that resumes every frame, a held pointer.
bool Animating() {
  return Platform::Tweens::Count() > 0 || Platform::Routines::NextWake().nextFrame ||
         Platform::UIEventSystem::AnyPointerDown();
}

// A variable set to an empty string counts as no display. Run uses the answer only to choose the
// error message.
bool DisplayNamed() {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x11 != nullptr && *x11 != '\0') || (wayland != nullptr && *wayland != '\0');
}

void NoDisplay() {
  std::fputs(
      "ovrelux: no display found; use --headless to run without a window "
      "(see ovrelux --help)\n",
      stderr);
}

}  // namespace

double WindowDriver::FrameTime(double gap) {
  if (!(gap > kMaximumDelta)) return gap;
  Platform::Application::NotifyStall();
  return kMaximumDelta;
}

int WindowDriver::Run() {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // ours quit cleanly
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    if (DisplayNamed()) {
      std::fprintf(stderr, "ovrelux: cannot start the video system: %s\n", SDL_GetError());
    } else {
      NoDisplay();
    }
    return 1;
  }
  if (ShowsNothing(SDL_GetCurrentVideoDriver())) {
    NoDisplay();
    SDL_Quit();
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("Ovrelux", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        kDefaultWidth, kDefaultHeight, SDL_WINDOW_RESIZABLE);
  if (!window) {
    std::fprintf(stderr, "ovrelux: cannot open the window: %s\n", SDL_GetError());
    SDL_Quit();
    return 1;
  }
  SDL_SetWindowMinimumSize(window, Platform::Window::kMinimumWidth,
                           Platform::Window::kMinimumHeight);
  Platform::Window::SetNative(window);
  DisplayLoss::Install(window);
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window, &width, &height);
  Platform::Input::SetWindowSize(width, height);

  RegisterGame();

  // The window draws a frame only when it would look different from the one shown.
  Platform::RenderSystem::SetDrawMode(Platform::RenderSystem::DrawMode::WhenChanged);
  EventPump pump(window);
  const Uint64 frequency = SDL_GetPerformanceFrequency();
  const auto seconds = [frequency](Uint64 ticks) { return double(ticks) / double(frequency); };
  Uint64 last = SDL_GetPerformanceCounter();
  const Uint64 started = last;
  Uint64 lastChange = last;
  std::int64_t frames = 0;
  for (;;) {
    const Uint64 frameStart = SDL_GetPerformanceCounter();
    DisplayLoss::Refresh();
    if (!pump.Pump() || QuitSignalReceived() || DisplayLoss::WindowLost()) {
      Platform::Application::Quit();
    }
    if (Platform::Application::quitRequested()) break;

    const double delta = FrameTime(seconds(frameStart - last));
    last = frameStart;
    Platform::Engine::RunFrame(delta);
    if (!Platform::Window::drawingClaimed()) ClearToDark(window);
    if (Platform::RenderSystem::lastFrameDrawn()) lastChange = SDL_GetPerformanceCounter();
    ++frames;

    if (options_.frames && frames >= *options_.frames) break;
    const Uint64 now = SDL_GetPerformanceCounter();
    if (options_.seconds && seconds(now - started) >= *options_.seconds) break;

    // At the frame rate while the picture changes or something animates; else asleep
    // until an event, the next timed routine or the idle tick.
    const int fps = Platform::Time::targetFrameRate();
    const double budget = fps > 0 ? 1.0 / fps : 0.0;
    if (!(seconds(now - lastChange) < kBusyAfterChange || Animating())) {
      double wait = std::min(kIdleTick, Platform::Routines::NextWake().seconds);
      if (options_.seconds) wait = std::min(wait, *options_.seconds - seconds(now - started));
      if (wait > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(wait * 1000.0)));
    }
    // Never faster than the frame rate, however many events arrive.
    const double elapsed = seconds(SDL_GetPerformanceCounter() - frameStart);
    if (elapsed < budget) SDL_Delay(static_cast<Uint32>((budget - elapsed) * 1000.0));
  }

  const bool windowLost = DisplayLoss::WindowLost();
  const int code = FinishRun(options_, 0);
  if (windowLost) {
    // FinishRun has said so when the save failed. SDL's teardown would destroy the
    // window again, and Xlib ends the process on that error with a page of its own:
    // nothing is left to release that the system does not.
    DisplayLoss::Report(false, code == 0);
    std::fflush(nullptr);
    std::_Exit(DisplayLoss::kExitCode);
  }
  Platform::RenderSystem::ReleaseTarget();
  Platform::Window::SetNative(nullptr);
  SDL_DestroyWindow(window);
  SDL_Quit();
  DisplayLoss::Uninstall();
  return code;
}

}  // namespace App
