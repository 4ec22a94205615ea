#pragma once

#include <functional>
#include <string>

namespace Platform {

class Canvas;
class Object;

// Owns the canvas frames are drawn on and draws each frame in the engine's Render
// phase: the background, then every drawer by layer (world sprites, then the UI).
// While the driver has a window (Window::Native) it draws into it; without one
// (headless) into an offscreen surface the size of the input window. It also writes
// the --screenshot picture (Screenshot handler), drawing the scene as it stands then:
// drawing reads the scene and changes nothing in it, so a frame drawn on demand is
// the frame that would have been drawn.
class RenderSystem {
 public:
  using DrawerId = int;
  static constexpr int kWorldLayer = 0;
  static constexpr int kUILayer = 100;

  // When the Render phase draws.
  enum class DrawMode {
    EveryFrame,   // each frame (the default)
    WhenChanged,  // a frame that would look like the one shown is not drawn (the window)
    OnDemand,     // never by itself: only a screenshot draws (headless runs)
  };
  static void SetDrawMode(DrawMode mode);
  static DrawMode drawMode();
  // The next frame is drawn even if it looks unchanged (the window was uncovered).
  static void RequestRedraw();
  // Whether the Render phase of the last frame drew (and showed) a picture.
  static bool lastFrameDrawn();

  // Adds a drawer; drawers run by layer, then in the order added.
  static DrawerId AddDrawer(int layer, std::function<void(Canvas&)> draw);
  static void RemoveDrawer(DrawerId id);

  // Views that copy the scene's state into what is drawn: where frames are drawn only
  // on demand they leave the copy out of each frame (see drawsFrames), and the
  // preparers added here bring them in line just before such a picture is drawn. A
  // preparer ends with its owner (or when removed).
  static DrawerId AddPreparer(const Object& owner, std::function<void()> prepare);
  static void RemovePreparer(DrawerId id);
  // Whether the Render phase draws by itself (every mode but OnDemand).
  static bool drawsFrames();

  // Registers the Render-phase system and the screenshot handler (done by the first
  // drawer too); the game's bootstrap calls it so that even an empty scene is drawn.
  static void Install();
  // The canvas of the current target, created on first use.
  static Canvas& Target();

  // Draws one frame (and shows it on the window).
  static void RenderFrame();
  // Draws the scene as one frame onto `canvas`, whole, from nothing kept: the target
  // and what it keeps stay as they are (tests compare the two pictures).
  static void DrawScene(Canvas& canvas);
  // The same when what it would draw differs from the frame shown last (or a redraw
  // was asked for); true when it drew.
  static bool RenderFrameIfChanged();
  // Draws the current state and writes it as a PNG; false on failure, with the
  // reason in `why` (or logged without one).
  static bool SaveScreenshot(const std::string& path, std::string* why = nullptr);

  // Drops the canvas and its textures; the window driver calls it before it closes
  // the window, whose renderer they belong to.
  static void ReleaseTarget();

  // Drops drawers and the canvas (tests). Registered with StaticRegistry.
  static void Reset();
};

}  // namespace Platform
