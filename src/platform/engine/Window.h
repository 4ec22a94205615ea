#pragma once

struct SDL_Window;

namespace Platform {

// The game window of the window driver; null in headless runs. The render layer
// draws into it in the Render phase.
class Window {
 public:
  // The smallest window: the 1080x1920 reference frame at a third. Labels are never
  // set below 10 pixels (Label::kMinimumFontPixels); below a third, that floor no
  // longer fits the texts in their cards.
  static constexpr int kMinimumWidth = 360;
  static constexpr int kMinimumHeight = 640;

  static SDL_Window* Native();
  static void SetNative(SDL_Window* window);
  static bool headless() { return Native() == nullptr; }
  // The render layer calls this when it draws into the window itself; until then
  // the window driver clears the window to a dark colour each frame.
  static void ClaimDrawing();
  static bool drawingClaimed();
};

}  // namespace Platform
