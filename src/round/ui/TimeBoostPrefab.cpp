/*
 * Builds and runs the panel that shows the survived time and lets the player change the game
 * speed. Build wires the labels and buttons while the panel is inactive, and OnEnable then
 * subscribes and shows the current speed. GameSpeedController holds the speed itself: a press
 * changes it there and RefreshSpeed reads it back, as it also does after a round restart. The time
 * is read from the round controller on every Update.
 */
#include "round/ui/TimeBoostPrefab.h"

#include "core/events/EventsController.h"
#include "core/text/GameTextController.h"
#include "core/text/TextController.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Color.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Widgets.h"
#include "round/GameSpeedController.h"
#include "round/RoundController.h"

namespace Round {
namespace {

using Core::EventsController;
using Core::GameTextController;
using Core::TextController;
using Platform::Widgets;

// Places a one-line label across the panel's width, 8 units in from each side. The text shrinks
// from size towards 18 when it would not fit.
Platform::Label* MakeCentred(Platform::GameObject* parent, const char* name, const char* text,
                             float size, Platform::Color color, float top, float bottom) {
  Platform::Label* label = Widgets::MakeLabel(parent, name, text, size, color);
  label->style.wrap = false;
  label->style.autoSize = true;
  label->style.autoSizeMin = 18;
  label->style.autoSizeMax = size;
  label->style.horizontal = Platform::HorizontalAlignment::Center;
  Widgets::RectOf(label->gameObject())->SetEdges({0, 0}, {1, 0}, {8, top}, {-8, bottom});
  return label;
}

// The button is 100 wide and 96 high, centred on the parent's width, with top measured down from
// the parent's top edge.
Platform::Button* MakeStep(Platform::GameObject* parent, const char* name, const char* icon,
                           float top) {
  Platform::Button* button = Widgets::MakeIconButton(parent, name, icon, Platform::Palette::Teal);
  Widgets::RectOf(button->gameObject())->SetEdges({0.5f, 0}, {0.5f, 0}, {-50, top}, {50, top + 96});
  return button;
}

}  // namespace

TimeBoostPrefab* TimeBoostPrefab::Build(Platform::GameObject* parent, float top) {
  Platform::Image* card =
      Widgets::MakePanel(parent, "TimeBoost", "ui/panel", Platform::Palette::Panel);
  card->raycastTarget = false;
  Platform::GameObject* o = card->gameObject();
  // OnEnable tests the buttons for null and subscribes once per enable, so the panel must not
  // become active before the fields are set.
  o->SetActive(false);
  // The rows are fixed offsets within these 384 units. The minus button ends at 276 + 96 = 372,
  // which leaves 12 below it; moving a row means checking this height too.
  Widgets::RectOf(o)->SetEdges({0, 0}, {0, 0}, {16, top}, {216, top + 384});

  // The caption is part of the panel's content; the time is the screen's.
  MakeCentred(o, "TimeCaption", "Survived", 28, Platform::Palette::TextDim, 10, 44);
  Platform::Label* alive = MakeCentred(o, "TimeAlive", "", 38, Platform::Palette::Text, 44, 100);
  alive->style.bold = true;
  Platform::Button* plus = MakeStep(o, "Plus", "icon/plus", 112);
  Platform::Label* speed = MakeCentred(o, "Speed", "", 42, Platform::Palette::Amber, 214, 270);
  speed->style.bold = true;
  Platform::Button* minus = MakeStep(o, "Minus", "icon/minus", 276);

  TimeBoostPrefab* panel = o->AddComponent<TimeBoostPrefab>();
  panel->increaseTimeButton = plus;
  panel->decreaseTimeButton = minus;
  panel->currentTime = speed;
  panel->timeAlive = alive;
  o->SetActive(true);
  return panel;
}

void TimeBoostPrefab::OnEnable() {
  roundRestarted_ = EventsController::RoundRestarted.Subscribe([this] { RefreshSpeed(); });
  if (increaseTimeButton) {
    plus_ = increaseTimeButton->onClick.Subscribe([this] {
      GameSpeedController::IncreaseGameSpeed();
      // The panel subscribes to no speed event, so each press has to refresh the label after the
      // controller has changed the speed.
      RefreshSpeed();
    });
  }
  if (decreaseTimeButton) {
    minus_ = decreaseTimeButton->onClick.Subscribe([this] {
      GameSpeedController::DecreaseGameSpeed();
      RefreshSpeed();
    });
  }
  RefreshSpeed();
}

void TimeBoostPrefab::Update() {
  const RoundController* round = RoundController::Instance;
  // With no round the clock shows the text for zero seconds.
  if (timeAlive) timeAlive->SetText(TextController::GetTime(round ? round->timePlayed : 0.0f));
}

// Ends the handlers that capture this and blanks the two changing texts. The caption stays, as it
// is set only in Build.
void TimeBoostPrefab::OnDisable() {
  roundRestarted_.Reset();
  plus_.Reset();
  minus_.Reset();
  if (currentTime) currentTime->SetText("");
  if (timeAlive) timeAlive->SetText("");
}

// Shows what the controller reports, not what was pressed, so the label stays right even when a
// press leaves the speed unchanged.
void TimeBoostPrefab::RefreshSpeed() {
  if (currentTime) {
    currentTime->SetText(GameTextController::GetMultipleAmount(
        static_cast<double>(GameSpeedController::CurrentGameSpeed())));
  }
}

}  // namespace Round
