/*
 * Builds the toast template and runs a toast's life in the object pool. A spawn resets the
 * countdown, ShowNotification sets the text and starts the pulse, and Update counts down and hands
 * the object back. Despawning stops the pulse and empties the label, so no old text or running
 * pulse reaches the next use.
 */
#include "core/notifications/InGameNotificationPrefab.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectPool.h"
#include "platform/engine/Time.h"
#include "platform/render/Color.h"
#include "platform/render/Sprites.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Widgets.h"

namespace Core {

Platform::Prefab InGameNotificationPrefab::MakePrefab() {
  return Platform::Prefab("InGameNotification", [](Platform::GameObject& root) {
    using Platform::Widgets;
    Widgets::RectOf(&root)->Place({0.5f, 0.0f}, {0.0f, 300.0f}, {920.0f, 170.0f});
    Platform::Image* panel = root.AddComponent<Platform::Image>();
    panel->sprite = Platform::Sprites::Get("ui/panel");
    panel->type = Platform::Image::Type::Sliced;
    panel->color = Platform::Colors::White.Faded(0.94f);
    panel->raycastTarget = false;  // a toast never takes a tap meant for the game

    Platform::Label* label = Widgets::MakeLabel(&root, "Text", "", 46, Platform::Palette::Text);
    label->style.horizontal = Platform::HorizontalAlignment::Center;
    label->style.vertical = Platform::VerticalAlignment::Middle;
    label->style.autoSize = true;
    label->style.autoSizeMin = 24;
    label->style.autoSizeMax = 46;
    Widgets::RectOf(label->gameObject())->Stretch(36, 18, 36, 18);

    auto* toast = root.AddComponent<InGameNotificationPrefab>();
    // Links the label to the component; while this pointer is null, text changes are skipped
    // without an error.
    toast->displayText = label;
  });
}

void InGameNotificationPrefab::ShowNotification(std::string_view notification) {
  if (displayText) displayText->SetText(notification);
  pulseTween_ = Platform::Tweens::Pulse(gameObject(), pulse.factor, pulse.duration);
}

// A reused toast can still hold the spent countdown of its last use, below zero; without this
// reset its next Update would return it to the pool.
void InGameNotificationPrefab::OnSpawned() { timeToLive = kTimeToLive; }

void InGameNotificationPrefab::OnDespawned() {
  // Returned early (every pooled object goes back before a scene change): the next
  // spawn starts clean.
  Platform::Tweens::Stop(pulseTween_);
  ClearText();
}

void InGameNotificationPrefab::Update() {
  timeToLive -= Platform::Time::deltaTime();
  // Strictly below zero: with frames of 0.5 s the fifth leaves exactly 0 and the toast stays, and
  // the sixth despawns it.
  if (timeToLive < 0.0f) {
    ClearText();
    Platform::ObjectPool::Despawn(gameObject());
  }
}

void InGameNotificationPrefab::ClearText() {
  if (displayText) displayText->SetText("");
}

}  // namespace Core
