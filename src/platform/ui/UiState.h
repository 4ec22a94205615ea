#pragma once

#include <map>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Vector2.h"
#include "platform/render/RenderSystem.h"

namespace Platform {

class ScrollList;
class TextInput;
class UIRoot;

// What the widget toolkit's static classes keep between frames, in one place: the
// event system's roots, pointers and focus, and the enabled scroll lists. Each
// class's source file works on its part (`UIEventSystem` on `uiState.events`, ...).
// `ResetUiState` puts it back as at process start.
struct UiState {
  // UIEventSystem
  struct PointerState {
    bool down = false;
    bool dragging = false;
    bool eligibleForClick = false;
    ObjectRef<GameObject> press;
    ObjectRef<GameObject> click;
    ObjectRef<GameObject> drag;
    Vector2 pressPosition;
    Vector2 lastPosition;
    std::vector<ObjectRef<GameObject>> hovered;  // from the object under the pointer outwards
  };
  struct Events {
    std::vector<ObjectRef<UIRoot>> roots;
    std::map<int, PointerState> pointers;
    ObjectRef<TextInput> focus;
    Engine::SystemId inputSystem = 0;
    RenderSystem::DrawerId drawer = 0;
  };

  Events events;
  // ScrollList: the enabled lists, which scroll on the wheel.
  std::vector<ObjectRef<ScrollList>> scrollLists;
};

extern UiState uiState;

// Back to the process-start state: no roots, pointers, focus or scroll lists.
void ResetUiState();

}  // namespace Platform
