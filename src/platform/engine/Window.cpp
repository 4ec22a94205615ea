/*
 * Keeps the window pointer, the drawing claim and the screenshot handler as file-level state
 * behind the static methods of Window and Screenshot. The window is neither created nor destroyed
 * here.
 */
#include "platform/engine/Window.h"

#include "platform/engine/Screenshot.h"

namespace Platform {

namespace {
SDL_Window* nativeWindow = nullptr;
Screenshot::Handler screenshotHandler;
bool drawingIsClaimed = false;
}  // namespace

SDL_Window* Window::Native() { return nativeWindow; }
void Window::SetNative(SDL_Window* window) { nativeWindow = window; }

// One-way: nothing in this class withdraws the claim.
void Window::ClaimDrawing() { drawingIsClaimed = true; }
bool Window::drawingClaimed() { return drawingIsClaimed; }

void Screenshot::SetHandler(Handler handler) { screenshotHandler = std::move(handler); }
bool Screenshot::hasHandler() { return static_cast<bool>(screenshotHandler); }

std::string Screenshot::Take(const std::string& path) {
  // Calling an empty std::function would throw, so the missing handler is reported as text.
  if (!screenshotHandler)
    return "no screenshot handler is registered (the render layer provides it)";
  return screenshotHandler(path);
}

}  // namespace Platform
