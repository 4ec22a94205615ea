/*
 * Keeps the drawers and the canvas they draw on, and turns them into frames that are presented or
 * saved as a PNG. Adding a drawer installs an engine system for the render phase; depending on the
 * draw mode it draws every frame, draws only when the canvas's signature changed or a redraw was
 * requested, or leaves drawing to whoever calls RenderFrame. Those paths get their canvas from
 * Target and run the drawers through DrawAll. All state lives in renderState.frames.
 */
#include "platform/render/RenderSystem.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Object.h"
#include "platform/engine/Screenshot.h"
#include "platform/engine/Window.h"
#include "platform/render/Canvas.h"
#include "platform/render/Color.h"
#include "platform/render/RenderState.h"

namespace Platform {

namespace {

using Drawer = RenderState::Drawer;
using State = RenderState::Frames;

State& S() { return renderState.frames; }

void DrawAll(Canvas& canvas) {
  canvas.Clear(Palette::Background);
  // Over a copy: a drawer may add or remove drawers.
  std::vector<Drawer> drawers = S().drawers;
  // Stable, so drawers on one layer keep the order they were added in, later ones on top.
  std::stable_sort(drawers.begin(), drawers.end(),
                   [](const Drawer& a, const Drawer& b) { return a.layer < b.layer; });
  for (const Drawer& d : drawers) d.draw(canvas);
}

// Before a picture drawn on demand: the views catch up with the scene.
void Prepare() {
  State& s = S();
  if (s.mode != RenderSystem::DrawMode::OnDemand) return;
  std::erase_if(s.preparers, [](const State::Preparer& p) { return p.owner.expired(); });
  // Over a copy: a preparer may add or remove preparers.
  const auto preparers = s.preparers;
  for (const State::Preparer& p : preparers) {
    // Tested again because an earlier preparer may have destroyed this one's owner.
    if (!p.owner.expired()) p.prepare();
  }
}

}  // namespace

void RenderSystem::Install() {
  State& s = S();
  // Every AddDrawer comes through here; a non-zero id means the system is already in place.
  if (s.system == 0) {
    s.system = Engine::AddSystem(FramePhase::Render, [] {
      State& state = S();
      state.drawn = false;
      if (state.mode == DrawMode::EveryFrame) {
        RenderFrame();
      } else if (state.mode == DrawMode::WhenChanged) {
        RenderFrameIfChanged();
      }
    });
  }
  Screenshot::SetHandler([](const std::string& path) -> std::string {
    std::string why;
    return SaveScreenshot(path, &why) ? std::string()
                                      : "cannot write the screenshot " + path + ": " + why;
  });
}

void RenderSystem::SetDrawMode(DrawMode mode) {
  S().mode = mode;
  // RenderFrame does not update `shown`, so after a change of mode the stored signature may not
  // describe the screen; the flag makes the next RenderFrameIfChanged draw whatever the signature
  // is.
  S().redraw = true;
}

RenderSystem::DrawMode RenderSystem::drawMode() { return S().mode; }

void RenderSystem::RequestRedraw() { S().redraw = true; }

bool RenderSystem::lastFrameDrawn() { return S().drawn; }

RenderSystem::DrawerId RenderSystem::AddDrawer(int layer, std::function<void(Canvas&)> draw) {
  Install();
  State& s = S();
  s.drawers.push_back(Drawer{s.nextId, layer, std::move(draw)});
  // Drawers and preparers share one counter that starts at 1, which leaves 0 free to mean none.
  return s.nextId++;
}

void RenderSystem::RemoveDrawer(DrawerId id) {
  std::erase_if(S().drawers, [id](const Drawer& d) { return d.id == id; });
}

RenderSystem::DrawerId RenderSystem::AddPreparer(const Object& owner,
                                                 std::function<void()> prepare) {
  State& s = S();
  s.preparers.push_back({s.nextId, owner.aliveToken(), std::move(prepare)});
  return s.nextId++;
}

void RenderSystem::RemovePreparer(DrawerId id) {
  std::erase_if(S().preparers, [id](const State::Preparer& p) { return p.id == id; });
}

bool RenderSystem::drawsFrames() { return S().mode != DrawMode::OnDemand; }

Canvas& RenderSystem::Target() {
  State& s = S();
  // A canvas made for another window, or offscreen before there was a window, is dropped here and
  // made anew below.
  if (s.window != Window::Native()) {
    s.canvas.reset();
    s.window = Window::Native();
  }
  if (s.window != nullptr) {
    if (!s.canvas) {
      s.canvas = Canvas::CreateForWindow(s.window);
      Window::ClaimDrawing();
      s.redraw = true;
    }
    return *s.canvas;
  }
  int w = std::max(1, Input::windowWidth()), h = std::max(1, Input::windowHeight());
  if (!s.canvas) {
    s.canvas = Canvas::CreateOffscreen(w, h);
  } else {
    s.canvas->ResizeOffscreen(w, h);
  }
  return *s.canvas;
}

namespace {

// A frame drawn for showing or saving. A canvas that keeps a dimmed picture (an open
// modal panel) is signed first, so that what lies behind the dim is drawn only when
// it changed.
void DrawFrame(Canvas& canvas, bool signedAlready) {
  // The drawers run twice for one picture here, so they must issue the same drawing both times for
  // the signature to fit.
  if (!signedAlready && canvas.KeepsBackdrop()) {
    canvas.BeginSignature();
    DrawAll(canvas);
    canvas.EndSignature();
  }
  DrawAll(canvas);
}

}  // namespace

void RenderSystem::DrawScene(Canvas& canvas) { DrawAll(canvas); }

void RenderSystem::RenderFrame() {
  Prepare();
  Canvas& canvas = Target();
  DrawFrame(canvas, false);
  canvas.Present();
  S().drawn = true;
}

bool RenderSystem::RenderFrameIfChanged() {
  State& s = S();
  // Target comes before the test of `redraw` below, since a new window canvas sets that flag.
  Canvas& canvas = Target();
  canvas.BeginSignature();
  DrawAll(canvas);
  const std::uint64_t signature = canvas.EndSignature();
  if (signature == s.shown && !s.redraw) return false;
  DrawFrame(canvas, true);
  canvas.Present();
  s.shown = signature;
  s.redraw = false;
  s.drawn = true;
  return true;
}

bool RenderSystem::SaveScreenshot(const std::string& path, std::string* why) {
  Prepare();
  Canvas& canvas = Target();
  DrawFrame(canvas, false);
  return canvas.SavePng(path, why);
}

void RenderSystem::ReleaseTarget() {
  State& s = S();
  s.canvas.reset();
  s.window = nullptr;
}

void RenderSystem::Reset() {
  State& s = S();
  if (s.system != 0) Engine::RemoveSystem(s.system);
  s.system = 0;
  s.drawers.clear();
  s.preparers.clear();
  s.mode = DrawMode::EveryFrame;
  // `shown` keeps its old value, so this flag is what forces the first frame after a reset.
  s.redraw = true;
  s.drawn = false;
  // The canvas and the window belong to the driver's lifetime, not to a test.
}

}  // namespace Platform
