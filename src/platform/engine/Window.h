#pragma once

struct SDL_Window;

namespace Platform {

// The game window of the window driver; null in headless runs. The render layer
// draws into it in the Render phase.
class Window {
 public:
  static SDL_Window* Native();
  static void SetNative(SDL_Window* window);
  static bool headless() { return Native() == nullptr; }
};

}  // namespace Platform
