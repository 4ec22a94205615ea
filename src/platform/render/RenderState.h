#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Object.h"
#include "platform/engine/Vector2.h"
#include "platform/render/Canvas.h"
#include "platform/render/RenderSystem.h"

struct SDL_Window;

namespace Platform {

class SpriteRenderer;

// What the render layer's static classes keep between frames, in one place: the
// camera's view, the render system's drawers and frame state, and the sprites drawn.
// Each class's source file works on its part (`Camera2D` on `renderState.view`, ...).
// `ResetRenderState` puts it back as at process start; the canvas and the window
// belong to the driver's lifetime and stay.
struct RenderState {
  // Camera2D
  struct View {
    Vector2 center;
    float halfHeight = 5.0f;
  };

  // RenderSystem
  struct Drawer {
    RenderSystem::DrawerId id;
    int layer;
    std::function<void(Canvas&)> draw;
  };
  struct Frames {
    std::vector<Drawer> drawers;
    struct Preparer {
      RenderSystem::DrawerId id;
      std::weak_ptr<void> owner;
      std::function<void()> prepare;
    };
    std::vector<Preparer> preparers;
    RenderSystem::DrawerId nextId = 1;
    Engine::SystemId system = 0;
    SDL_Window* window = nullptr;
    std::unique_ptr<Canvas> canvas;
    RenderSystem::DrawMode mode = RenderSystem::DrawMode::EveryFrame;
    bool redraw = true;
    bool drawn = false;
    std::uint64_t shown = 0;  // signature of the frame on screen
  };

  // SpriteRenderer
  struct Sprites {
    std::vector<ObjectRef<SpriteRenderer>> renderers;
    RenderSystem::DrawerId drawer = 0;
  };

  View view;
  Frames frames;
  Sprites sprites;
};

extern RenderState renderState;

// Back to the process-start state, but for the canvas and the window: the camera at
// its start, no drawers, preparers or sprites.
void ResetRenderState();

}  // namespace Platform
