/*
 * Keeps the app event subscribers in engineState.application and sends each event out
 * synchronously. The Subscribe calls store a handler under its event kind, and the Notify calls
 * all go through Deliver, which visits the active behaviours first and the subscribers second.
 * Quit and QuitWithError deliver nothing: they set flags that are read through quitRequested and
 * exitCode.
 */
#include "platform/engine/Application.h"

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/EngineState.h"
#include "platform/engine/Lifecycle.h"

namespace Platform {

namespace {

using BoolHandler = std::function<void(bool)>;
using VoidHandler = std::function<void()>;

using Kind = EngineState::ApplicationEventKind;
using Subscriber = EngineState::ApplicationSubscriber;
using State = EngineState::ApplicationEvents;

State& state = engineState.application;

Application::Id Add(Subscriber s) {
  // Ids count up from 1 and replace the 0 passed by the Subscribe calls. The returned id is read
  // from the stored element because s has been moved from.
  s.id = state.nextId++;
  state.subscribers.push_back(std::move(s));
  return state.subscribers.back().id;
}

void Deliver(Kind kind, bool value) {
  Lifecycle::ForEachActive([&](Behaviour& b) {
    switch (kind) {
      case Kind::Focus:
        b.OnApplicationFocus(value);
        break;
      case Kind::Pause:
        b.OnApplicationPause(value);
        break;
      case Kind::Quit:
        b.OnApplicationQuit();
        break;
      case Kind::Stall:  // subscribers only
        break;
    }
  });
  // Iterates over a copy, since a handler may subscribe or unsubscribe and so change the live
  // vector. A handler removed during delivery is still called this time, and one added by another
  // subscriber waits for the next event. The copy is taken after the behaviours ran, so their
  // changes already count.
  const std::vector<Subscriber> subscribers = state.subscribers;
  for (const Subscriber& s : subscribers) {
    if (s.kind != kind) continue;
    // Must match the Subscribe functions: Quit and Stall fill onVoid, Focus and Pause fill onBool.
    // The other function is empty, and calling it would throw std::bad_function_call.
    if (kind == Kind::Quit || kind == Kind::Stall) {
      Lifecycle::Call(s.onVoid);
    } else {
      Lifecycle::Call([&] { s.onBool(value); });
    }
  }
}

}  // namespace

Application::Id Application::SubscribeFocus(std::function<void(bool)> handler) {
  return Add({0, Kind::Focus, std::move(handler), nullptr});
}
Application::Id Application::SubscribePause(std::function<void(bool)> handler) {
  return Add({0, Kind::Pause, std::move(handler), nullptr});
}
Application::Id Application::SubscribeQuit(std::function<void()> handler) {
  return Add({0, Kind::Quit, nullptr, std::move(handler)});
}
Application::Id Application::SubscribeStall(std::function<void()> handler) {
  return Add({0, Kind::Stall, nullptr, std::move(handler)});
}

void Application::Unsubscribe(Id id) {
  std::erase_if(state.subscribers, [id](const Subscriber& s) { return s.id == id; });
}

void Application::NotifyFocus(bool hasFocus) { Deliver(Kind::Focus, hasFocus); }
void Application::NotifyPause(bool paused) { Deliver(Kind::Pause, paused); }

void Application::NotifyQuit() {
  if (state.quitDelivered) return;
  // Set before delivering, so a handler that calls NotifyQuit again returns at once instead of
  // recursing.
  state.quitDelivered = true;
  Deliver(Kind::Quit, false);
}

void Application::NotifyStall() { Deliver(Kind::Stall, false); }

void Application::Quit() { state.quitRequested = true; }
void Application::QuitWithError() {
  state.quitRequested = true;
  state.failed = true;
}
bool Application::quitRequested() { return state.quitRequested; }
int Application::exitCode() { return state.failed ? 1 : 0; }

void Application::Clear() { state = State{}; }

}  // namespace Platform
