/*
 * Turns queued pointer events into handler calls on UI objects, and lays out and draws the
 * registered roots. Each event is laid out, raycast to an object and sent to the nearest ancestor
 * that handles its kind. A per-pointer state carries the press, click and drag targets from down
 * to up, so later events reach the objects chosen at the press. Roots, pointers and focus live in
 * the shared UI state and refer to objects through ObjectRef, which is checked before use.
 */
#include "platform/ui/UIEventSystem.h"

#include <algorithm>
#include <map>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Lifecycle.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UiState.h"

namespace Platform {

namespace {

using PointerState = UiState::PointerState;
using State = UiState::Events;

State& S() { return uiState.events; }

// The handlers of one object that take `kind`, enabled and active.
std::vector<PointerHandler*> HandlersOn(GameObject* object, unsigned kind) {
  std::vector<PointerHandler*> out;
  if (object == nullptr) return out;
  for (std::size_t i = 0; i < object->componentCount(); ++i) {
    Component* c = object->component(i);
    auto* h = dynamic_cast<PointerHandler*>(c);
    if (h == nullptr || (h->HandledPointerEvents() & kind) == 0) continue;
    // A disabled Behaviour does not count as a handler, so HandlerObject passes over it and the
    // event can reach an ancestor.
    if (auto* b = dynamic_cast<Behaviour*>(c); b != nullptr && !b->isActiveAndEnabled()) continue;
    out.push_back(h);
  }
  return out;
}

GameObject* HandlerObject(GameObject* object, unsigned kind) {
  for (GameObject* o = object; o != nullptr; o = o->parent()) {
    if (!HandlersOn(o, kind).empty()) return o;
  }
  return nullptr;
}

template <typename Call>
void Send(GameObject* object, unsigned kind, Call call) {
  // Handlers are looked up again at each send, so one disabled since the target was chosen gets
  // nothing.
  for (PointerHandler* h : HandlersOn(object, kind)) {
    Lifecycle::Call([&] { call(*h); });
  }
}

PointerEventData DataFor(const PointerState& p, const PointerEvent& e) {
  PointerEventData d;
  d.pointerId = e.pointerId;
  d.position = e.position;
  d.pressPosition = p.pressPosition;
  // The delta is taken from the previous event of the same pointer, whose position Dispatch stores
  // last.
  d.delta = e.position - p.lastPosition;
  d.pointerPress = p.press.get();
  d.dragging = p.dragging;
  return d;
}

// Compares the old and new ancestor chains, so objects in both get no call. Moving from Panel/A to
// Panel/B sends exit to A and enter to B, and nothing to Panel. Exits run from the innermost
// object outwards, enters from the outermost inwards.
void UpdateHover(PointerState& p, GameObject* over, const PointerEventData& data) {
  std::vector<GameObject*> chain;
  for (GameObject* o = over; o != nullptr; o = o->parent()) chain.push_back(o);
  std::vector<ObjectRef<GameObject>> next;
  for (GameObject* o : chain) next.emplace_back(o);
  for (auto& old : p.hovered) {
    GameObject* o = old.get();
    if (o == nullptr || std::find(chain.begin(), chain.end(), o) != chain.end()) continue;
    Send(o, PointerHandler::kExit, [&](PointerHandler& h) { h.OnPointerExit(data); });
  }
  std::vector<ObjectRef<GameObject>> previous = std::move(p.hovered);
  p.hovered = next;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    bool was = std::any_of(previous.begin(), previous.end(),
                           [&](const ObjectRef<GameObject>& r) { return r.get() == *it; });
    if (!was) Send(*it, PointerHandler::kEnter, [&](PointerHandler& h) { h.OnPointerEnter(data); });
  }
}

// One top modal is chosen across all roots, searching from the highest, and handed to each of
// them, so a lower root also hides its own panels beneath it.
void DrawRoots(Canvas& canvas) {
  const std::vector<UIRoot*> roots = UIEventSystem::Roots();
  GameObject* topModal = nullptr;
  for (auto it = roots.rbegin(); it != roots.rend() && topModal == nullptr; ++it) {
    topModal = (*it)->LaidOutTopModal();
  }
  for (UIRoot* root : roots) root->Draw(canvas, topModal);
}

}  // namespace

void UIEventSystem::AddRoot(UIRoot* root) {
  State& s = S();
  for (auto& r : s.roots) {
    if (r.get() == root) return;
  }
  s.roots.emplace_back(root);
  // The input system and the drawer are registered once, with the first root; an id of 0 means not
  // registered yet. They stay when roots are removed, until Reset.
  if (s.inputSystem == 0)
    s.inputSystem = Engine::AddSystem(FramePhase::Input, [] { ProcessFrame(); });
  if (s.drawer == 0) {
    s.drawer = RenderSystem::AddDrawer(RenderSystem::kUILayer, [](Canvas& canvas) {
      // Layout has to come first, because drawing reads the nodes it records.
      LayoutAll();
      DrawRoots(canvas);
    });
  }
}

void UIEventSystem::RemoveRoot(UIRoot* root) {
  std::erase_if(S().roots, [root](const ObjectRef<UIRoot>& r) { return r.get() == root || !r; });
}

std::vector<UIRoot*> UIEventSystem::Roots() {
  std::vector<UIRoot*> out;
  for (auto& r : S().roots) {
    if (UIRoot* root = r.get(); root != nullptr && root->isActiveAndEnabled()) out.push_back(root);
  }
  // The sort is stable: roots with equal sortOrder keep the order they were added in, so the later
  // one draws on top and is hit first.
  std::stable_sort(out.begin(), out.end(),
                   [](UIRoot* a, UIRoot* b) { return a->sortOrder < b->sortOrder; });
  return out;
}

void UIEventSystem::LayoutAll() {
  const std::vector<UIRoot*> roots = Roots();
  for (UIRoot* root : roots) root->Layout(Input::windowWidth(), Input::windowHeight());
  // Lists whose content shrank are brought back within it, and laid out where they are.
  if (ScrollList::ClampAllToContent()) {
    // Clamping only changes the content's anchored position; the rectangles used for drawing and
    // hits follow with this second pass.
    for (UIRoot* root : roots) root->Layout(Input::windowWidth(), Input::windowHeight());
  }
}

GameObject* UIEventSystem::RaycastAll(Vector2 p) {
  std::vector<UIRoot*> roots = Roots();
  for (auto it = roots.rbegin(); it != roots.rend(); ++it) {
    // A root with an input blocker returns a hit for any point, which also keeps the pointer from
    // the roots below it.
    if (GameObject* hit = (*it)->Raycast(p)) return hit;
  }
  return nullptr;
}

GameObject* UIEventSystem::TopModal() {
  std::vector<UIRoot*> roots = Roots();
  for (auto it = roots.rbegin(); it != roots.rend(); ++it) {
    if (GameObject* top = (*it)->TopModal()) return top;
  }
  return nullptr;
}

void UIEventSystem::Dispatch(const PointerEvent& e) {
  // The layout is redone for every event, since handlers of the one before may have moved, shown
  // or hidden objects.
  LayoutAll();
  PointerState& p = S().pointers[e.pointerId];
  GameObject* over = RaycastAll(e.position);
  PointerEventData data = DataFor(p, e);

  switch (e.type) {
    case PointerEvent::Type::Down: {
      UpdateHover(p, over, data);
      p.down = true;
      p.dragging = false;
      p.eligibleForClick = true;
      p.pressPosition = e.position;
      // The data was filled before this press was stored, so it still holds the previous press
      // position.
      data.pressPosition = e.position;
      GameObject* press = HandlerObject(over, PointerHandler::kDown);
      GameObject* click = HandlerObject(over, PointerHandler::kClick);
      // An object that takes only clicks still becomes the pressed object, though no down is sent
      // to it.
      p.press = press != nullptr ? press : click;
      p.click = click;
      p.drag = HandlerObject(over, PointerHandler::kDrag);
      data.pointerPress = p.press.get();
      if (press != nullptr)
        Send(press, PointerHandler::kDown, [&](PointerHandler& h) { h.OnPointerDown(data); });
      // A press anywhere else takes the focus away from a text field.
      TextInput* focused = Focused();
      // The click handler's object is compared, not the object hit, so pressing a plain child of
      // the focused field keeps the focus.
      if (focused != nullptr && (over == nullptr || HandlerObject(over, PointerHandler::kClick) !=
                                                        focused->gameObject())) {
        SetFocus(nullptr);
      }
      break;
    }
    case PointerEvent::Type::Move: {
      UpdateHover(p, over, data);
      if (p.down && p.drag) {
        // The distance runs from the press, not from the last move: pressed at (100,100), a move
        // to (106,108) is exactly 10 away and starts the drag.
        if (!p.dragging && Vector2::Distance(e.position, p.pressPosition) >= kDragThreshold) {
          p.dragging = true;
          data.dragging = true;
          Send(p.drag.get(), PointerHandler::kDrag,
               [&](PointerHandler& h) { h.OnBeginDrag(data); });
          // The pressed object gets its up here and is then forgotten, so the real release does
          // not send a second one. When the same object takes press and drag, as a slider does,
          // the press is kept until the release.
          if (p.press.get() != nullptr && p.press.get() != p.drag.get()) {
            Send(p.press.get(), PointerHandler::kUp,
                 [&](PointerHandler& h) { h.OnPointerUp(data); });
            p.press.reset();
            p.eligibleForClick = false;
          }
        }
        // The move that starts a drag also delivers its first OnDrag. The target is checked again
        // because OnBeginDrag may have destroyed it.
        if (p.dragging && p.drag)
          Send(p.drag.get(), PointerHandler::kDrag, [&](PointerHandler& h) { h.OnDrag(data); });
      }
      break;
    }
    case PointerEvent::Type::Up: {
      // A release without a recorded press only refreshes the hover.
      if (!p.down) {
        UpdateHover(p, over, data);
        break;
      }
      if (GameObject* press = p.press.get()) {
        Send(press, PointerHandler::kUp, [&](PointerHandler& h) { h.OnPointerUp(data); });
      }
      GameObject* clickNow = HandlerObject(over, PointerHandler::kClick);
      // Press and release may hit different children, such as a button's icon and then its
      // caption, as long as both lead to the same click handler.
      if (p.eligibleForClick && !p.dragging && p.click && p.click.get() == clickNow) {
        Send(clickNow, PointerHandler::kClick, [&](PointerHandler& h) { h.OnPointerClick(data); });
      }
      if (p.dragging && p.drag)
        Send(p.drag.get(), PointerHandler::kDrag, [&](PointerHandler& h) { h.OnEndDrag(data); });
      // Cleared after the calls above, so IsPointerDown still answers true inside the up, click
      // and end-drag handlers.
      p.down = false;
      p.dragging = false;
      p.press.reset();
      p.click.reset();
      p.drag.reset();
      // A lifted finger is no longer over anything; the mouse pointer still is.
      UpdateHover(p, e.pointerId == 0 ? over : nullptr, data);
      break;
    }
    case PointerEvent::Type::Scroll: {
      UpdateHover(p, over, data);
      data.scrollDelta = e.scrollDelta;
      if (GameObject* target = HandlerObject(over, PointerHandler::kScroll)) {
        Send(target, PointerHandler::kScroll, [&](PointerHandler& h) { h.OnScroll(data); });
      }
      break;
    }
  }
  p.lastPosition = e.position;
}

void UIEventSystem::ProcessFrame() {
  // Pointer events go first, so text typed in the same frame as a click reaches the field that
  // click focused.
  for (const PointerEvent& e : Input::events()) Dispatch(e);
  if (TextInput* input = Focused()) {
    for (const TextEvent& t : Input::textEvents()) input->HandleText(t);
  }
}

void UIEventSystem::SetFocus(TextInput* input) {
  State& s = S();
  TextInput* old = s.focus.get();
  if (old == input) return;
  // The new focus is stored before either field is told, so Focused() no longer gives the old
  // field inside its FocusChanged.
  s.focus = input;
  if (old != nullptr) old->FocusChanged(false);
  if (input != nullptr) input->FocusChanged(true);
}

TextInput* UIEventSystem::Focused() {
  TextInput* t = S().focus.get();
  // A disabled field is reported as no focus, though the stored reference stays.
  return t != nullptr && t->isActiveAndEnabled() ? t : nullptr;
}

bool UIEventSystem::IsPointerDown(int pointerId) {
  // A lookup with find does not create a state for an unknown pointer id.
  auto it = S().pointers.find(pointerId);
  return it != S().pointers.end() && it->second.down;
}

bool UIEventSystem::AnyPointerDown() {
  for (const auto& [id, pointer] : S().pointers) {
    if (pointer.down) return true;
  }
  return false;
}

void UIEventSystem::Reset() {
  State& s = S();
  // Both are unregistered before the state is wiped, because their ids are lost with it. The next
  // AddRoot registers them again.
  if (s.inputSystem != 0) Engine::RemoveSystem(s.inputSystem);
  if (s.drawer != 0) RenderSystem::RemoveDrawer(s.drawer);
  s = State{};
}

}  // namespace Platform
