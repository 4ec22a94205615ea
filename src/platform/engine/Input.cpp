/*
 * Buffers input in two stages: the Push calls fill queues, and BeginFrame moves these into the
 * frame's own lists, so readers see the same events for the whole frame. Pointer position and held
 * count are derived from the events at that moment, not when they are pushed. The window size
 * skips the queues and changes at once.
 */
#include "platform/engine/Input.h"

#include "platform/engine/StaticRegistry.h"

namespace Platform {

namespace {

struct State {
  std::vector<PointerEvent> queued;
  std::vector<PointerEvent> frame;
  std::vector<TextEvent> queuedText;
  std::vector<TextEvent> frameText;
  bool queuedBack = false;
  bool frameBack = false;
  Vector2 position;
  int held = 0;
  int width = 540;
  int height = 960;
};

State state;

const bool registered = StaticRegistry::Register([] { Input::Clear(); });

}  // namespace

void Input::Push(const PointerEvent& event) {
  (void)registered;
  state.queued.push_back(event);
}

const std::vector<PointerEvent>& Input::events() { return state.frame; }

void Input::PushText(const TextEvent& event) {
  (void)registered;
  state.queuedText.push_back(event);
}

const std::vector<TextEvent>& Input::textEvents() { return state.frameText; }

void Input::PushBack() {
  (void)registered;
  state.queuedBack = true;
}

bool Input::backPressed() { return state.frameBack; }

Vector2 Input::pointerPosition() { return state.position; }

bool Input::pointerHeld() { return state.held > 0; }

void Input::SetWindowSize(int width, int height) {
  state.width = width;
  state.height = height;
}

int Input::windowWidth() { return state.width; }
int Input::windowHeight() { return state.height; }

void Input::BeginFrame() {
  state.frame = std::move(state.queued);
  // A moved-from vector has no specified content, so it is cleared before new events go in.
  state.queued.clear();
  state.frameText = std::move(state.queuedText);
  state.queuedText.clear();
  state.frameBack = state.queuedBack;
  state.queuedBack = false;
  for (const PointerEvent& e : state.frame) {
    state.position = e.position;
    if (e.type == PointerEvent::Type::Down) ++state.held;
    // Down, Down, Up leaves 1 held; an Up without a Down stays at 0 rather than going negative.
    if (e.type == PointerEvent::Type::Up && state.held > 0) --state.held;
  }
}

// Also puts the window size back to 540 by 960.
void Input::Clear() { state = State{}; }

}  // namespace Platform
