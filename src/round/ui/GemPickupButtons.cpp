/*
 * Lays a tappable button over each active gem pickup and moves it along as the camera or the
 * pickup moves. Every frame Refresh() walks the children of pickupParent, gives the active pickups
 * the first slots in child order and hides the slots left over. Slots are created on demand and
 * kept for reuse, so a slot's pickup can change from frame to frame and its tap handler is renewed
 * when that happens.
 */
#include "round/ui/GemPickupButtons.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Tweens.h"
#include "platform/render/Camera2D.h"
#include "platform/render/Color.h"
#include "platform/render/Sprites.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/Widgets.h"
#include "round/GemPickupPrefab.h"

namespace Round {
namespace {

using Platform::Widgets;

constexpr float kButtonSize = 120;

// A world point in the reference frame, as the camera shows it.
Platform::Vector2 ToReference(Platform::Vector2 world) {
  // The orthographic size is half the visible height, so a size of 5 gives a tenth of the
  // reference height per world unit. The camera's centre lands in the middle of the frame, and y
  // is subtracted because world y grows upwards and reference y downwards.
  const float ppu =
      Platform::UIRoot::kReferenceHeight / (2 * Platform::Camera2D::orthographicSize());
  const Platform::Vector2 c = Platform::Camera2D::center();
  return {Platform::UIRoot::kReferenceWidth / 2 + (world.x - c.x) * ppu,
          Platform::UIRoot::kReferenceHeight / 2 - (world.y - c.y) * ppu};
}

}  // namespace

GemPickupButtons* GemPickupButtons::Build(Platform::GameObject* parent,
                                          Platform::GameObject* pickupParent) {
  Platform::GameObject* o = Widgets::MakeNode(parent, "Pickups");
  o->SetActive(false);
  GemPickupButtons* buttons = o->AddComponent<GemPickupButtons>();
  buttons->pickupParent = pickupParent;
  o->SetActive(true);
  return buttons;
}

GemPickupButtons::Slot& GemPickupButtons::SlotAt(std::size_t index) {
  // Adds slots until the index exists. Growing the vector can move the slots, so a reference
  // returned earlier must not be kept across another call.
  while (slots_.size() <= index) {
    Platform::Image* picture = Widgets::MakeImage(
        gameObject(), "Gem" + std::to_string(slots_.size()), Platform::Sprites::Get("pickup/gem"));
    picture->preserveAspect = true;
    Platform::GameObject* o = picture->gameObject();
    Widgets::RectOf(o)->Place({0, 0}, {0, 0}, {kButtonSize, kButtonSize});
    Platform::Button* button = o->AddComponent<Platform::Button>();
    button->targetGraphic = picture;
    Platform::Tweens::Pulse(o, 1.12f, 0.9f, 0);
    Slot slot;
    slot.selectButton = button;
    slots_.push_back(std::move(slot));
  }
  return slots_[index];
}

void GemPickupButtons::Refresh() {
  std::size_t shown = 0;
  if (pickupParent) {
    for (std::size_t i = 0; i < pickupParent->childCount(); ++i) {
      Platform::GameObject* child = pickupParent->child(i);
      // Inactive children take no index, so the slots in use stay packed from 0.
      if (!child->activeInHierarchy()) continue;
      GemPickupPrefab* pickup = child->GetComponent<GemPickupPrefab>();
      if (!pickup) continue;
      const std::size_t index = shown++;
      Slot& slot = SlotAt(index);
      Platform::GameObject* o = slot.selectButton->gameObject();
      if (!o->activeSelf()) o->SetActive(true);
      Widgets::RectOf(o)->anchoredPosition = ToReference(child->transform()->position());
      // Subscribes again only when the slot has a new pickup or its handler was dropped by a tap
      // or a disable; otherwise the handler from earlier frames stays.
      if (slot.pickup.get() != pickup || !slot.tap) {
        slot.pickup = pickup;
        // Captures the index because a reference to the slot could dangle once slots_ grows.
        slot.tap = slot.selectButton->onClick.Subscribe([this, index] {
          Slot& tapped = slots_[index];
          // The pickup is taken into a local and the slot emptied and hidden before Collect()
          // runs, so a repeated tap finds nothing to collect. A pickup that has gone or become
          // inactive since the last refresh is left alone.
          GemPickupPrefab* target = tapped.pickup.get();
          tapped.pickup.reset();
          tapped.tap.Reset();
          tapped.selectButton->gameObject()->SetActive(false);
          if (target && target->gameObject()->activeInHierarchy()) target->Collect();
        });
      }
    }
  }
  // If three pickups were shown and one remains, slots 1 and 2 are emptied and hidden here.
  for (std::size_t i = shown; i < slots_.size(); ++i) {
    Slot& slot = slots_[i];
    slot.pickup.reset();
    slot.tap.Reset();
    if (slot.selectButton->gameObject()->activeSelf())
      slot.selectButton->gameObject()->SetActive(false);
  }
}

// Drops the references and handlers but keeps the buttons; the next Refresh() binds them again
// because their taps are empty.
void GemPickupButtons::OnDisable() {
  for (Slot& slot : slots_) {
    slot.pickup.reset();
    slot.tap.Reset();
  }
}

}  // namespace Round
