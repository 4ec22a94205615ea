/*
 * Buffers input between frames: the Push functions fill the queued side, and BeginFrame turns it
 * into the frame side that the getters read. Events pushed during a frame therefore show up in the
 * next one.
 */
#include "platform/engine/Input.h"

#include "platform/engine/EngineState.h"

namespace Platform {

namespace {

using State = EngineState::InputQueues;

State& state = engineState.input;

}  // namespace

void Input::Push(const PointerEvent& event) { state.queued.push_back(event); }

const std::vector<PointerEvent>& Input::events() { return state.frame; }

void Input::PushText(const TextEvent& event) { state.queuedText.push_back(event); }

const std::vector<TextEvent>& Input::textEvents() { return state.frameText; }

void Input::PushBack() { state.queuedBack = true; }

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
  // A moved-from vector has an unspecified value, so it is cleared before new events arrive.
  state.queued.clear();
  state.frameText = std::move(state.queuedText);
  state.queuedText.clear();
  state.frameBack = state.queuedBack;
  state.queuedBack = false;
  for (const PointerEvent& e : state.frame) {
    state.position = e.position;
    if (e.type == PointerEvent::Type::Down) ++state.held;
    // Counts presses across all pointers: Down, Down, Up leaves 1, still held. The check keeps an
    // Up without a Down from making the count negative.
    if (e.type == PointerEvent::Type::Up && state.held > 0) --state.held;
  }
}

// Also puts the window size back to the default 540 by 960.
void Input::Clear() { state = State{}; }

}  // namespace Platform
