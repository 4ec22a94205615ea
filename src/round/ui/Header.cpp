/*
 * Builds the strip across the top of the round view and keeps its readouts current. Build lays out
 * four currency pills, the settings button and the rushing marker under an inactive object, hands
 * them to the component and then activates it. From there, Update passes the six cash, credit and
 * electricity labels to GameTextController and polls the round for rushing, while the gem count is
 * rewritten only on GemsChanged. Settings presses go to the openSettings callback.
 */
#include "round/ui/Header.h"

#include <string>

#include "core/events/EventsController.h"
#include "core/text/GameTextController.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Color.h"
#include "platform/render/Sprites.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Widgets.h"
#include "round/RoundController.h"

namespace Round {
namespace {

using Core::EventsController;
using Core::GameTextController;
using Platform::Widgets;

// Pills start every 226 + 10 = 236 units from 16, so at 16, 252, 488 and 724. The last ends at
// 950, which leaves room for the settings button within a width of 1080.
constexpr float kPillTop = 20;
constexpr float kPillHeight = 150;
constexpr float kPillWidth = 226;
constexpr float kPillGap = 10;

// Only sizes above 30 are bold, so the values at 40 stand out from the rates at 28. Texts shrink
// towards 18 instead of wrapping, so a long number stays inside its pill.
Platform::Label* MakeText(Platform::GameObject* parent, const char* name, float size,
                          Platform::Color color, float top, float bottom) {
  Platform::Label* label = Widgets::MakeLabel(parent, name, "", size, color);
  label->style.bold = size > 30;
  label->style.wrap = false;
  label->style.autoSize = true;
  label->style.autoSizeMin = 18;
  label->style.autoSizeMax = size;
  label->style.horizontal = Platform::HorizontalAlignment::Center;
  Widgets::RectOf(label->gameObject())->SetEdges({0, 0}, {1, 0}, {10, top}, {-10, bottom});
  return label;
}

// A currency pill: its value, and its rate below when it has one.
Platform::GameObject* MakePill(Platform::GameObject* header, const char* name, int index) {
  Platform::Image* pill =
      Widgets::MakePanel(header, name, "ui/panel", Platform::Palette::PanelLight);
  pill->raycastTarget = false;
  const float left = 16 + static_cast<float>(index) * (kPillWidth + kPillGap);
  Widgets::RectOf(pill->gameObject())
      ->SetEdges({0, 0}, {0, 0}, {left, kPillTop}, {left + kPillWidth, kPillTop + kPillHeight});
  return pill->gameObject();
}

}  // namespace

Header* Header::Build(Platform::GameObject* parent) {
  Platform::GameObject* o = Widgets::MakeNode(parent, "Header");
  // Activation waits until the fields below are assigned, because OnEnable subscribes to the
  // settings button only if it is already set.
  o->SetActive(false);
  Widgets::RectOf(o)->SetEdges({0, 0}, {1, 0}, {0, 0}, {0, 220});
  Platform::Image* bar = Widgets::MakePanel(o, "Background", "ui/panel", Platform::Palette::Panel);
  bar->raycastTarget = false;
  Widgets::RectOf(bar->gameObject())->Stretch(0, -40, 0, 30);

  using Platform::Palette::Text;
  Platform::GameObject* cash = MakePill(o, "Cash", 0);
  Platform::Label* money = MakeText(cash, "Value", 40, Text, 14, 80);
  Platform::Label* moneyRate = MakeText(cash, "Rate", 28, Platform::Palette::Green, 84, 136);
  Platform::GameObject* credits = MakePill(o, "Credits", 1);
  Platform::Label* credit = MakeText(credits, "Value", 40, Text, 14, 80);
  Platform::Label* creditRate = MakeText(credits, "Rate", 28, Platform::Palette::Green, 84, 136);
  Platform::GameObject* electricity = MakePill(o, "Electricity", 2);
  Platform::Label* elect = MakeText(electricity, "Value", 40, Text, 14, 80);
  Platform::Label* electRate = MakeText(electricity, "Rate", 28, Platform::Palette::Green, 84, 136);
  Platform::GameObject* gemsPill = MakePill(o, "Gems", 3);
  // Gems have no rate line, so the value sits in the middle of the 150-unit pill: 40 to 110 is
  // centred on 75.
  Platform::Label* gems = MakeText(gemsPill, "Value", 40, Text, 40, 110);

  Platform::Button* settings =
      Widgets::MakeIconButton(o, "Settings", "icon/settings", Platform::Palette::Slate);
  // Takes the place of a fifth pill: 16 + 4 * 236 = 960, ending at 1060. If a pill is added, the 4
  // has to change with it. The 25-unit inset centres the 100-unit button on the pill height.
  const float settingsLeft = 16 + 4 * (kPillWidth + kPillGap);
  Widgets::RectOf(settings->gameObject())
      ->SetEdges({0, 0}, {0, 0}, {settingsLeft, kPillTop + 25},
                 {settingsLeft + 100, kPillTop + 125});

  Platform::Image* rushing = Widgets::MakePanel(o, "Rushing", "ui/pill", Platform::Palette::Orange);
  rushing->raycastTarget = false;
  // Hangs from 200 to 262, so it reaches below the header's 220 units but ends above the map area,
  // which starts at 280.
  Widgets::RectOf(rushing->gameObject())->SetEdges({0.5f, 0}, {0.5f, 0}, {-150, 200}, {150, 262});
  Platform::Label* rushingLabel =
      Widgets::MakeLabel(rushing->gameObject(), "Text", "RUSHING", 38, Text);
  rushingLabel->style.bold = true;
  rushingLabel->style.horizontal = Platform::HorizontalAlignment::Center;
  Widgets::RectOf(rushingLabel->gameObject())->Stretch(0, 2, 0, 8);

  Header* header = o->AddComponent<Header>();
  header->moneyText = money;
  header->moneyIncraseText = moneyRate;
  header->creditText = credit;
  header->creditIncraseText = creditRate;
  header->electText = elect;
  header->electIncreaseRate = electRate;
  header->gemsText = gems;
  header->settingsButton = settings;
  // This is the whole pill, not its label, so switching it hides the background and the text
  // together.
  header->rushingText = rushing->gameObject();
  o->SetActive(true);
  return header;
}

void Header::OnEnable() {
  gemsChanged_ = EventsController::GemsChanged.Subscribe([this] { RefreshGems(); });
  if (settingsButton)
    settingsClick_ = settingsButton->onClick.Subscribe([this] { OpenSettings(); });
  // The marker is built visible, so it is hidden here until Update finds a rushing round.
  if (rushingText) rushingText->SetActive(false);
  // The event reports only later changes, so the current count has to be fetched once on enable.
  RefreshGems();
}

void Header::Update() {
  // In the order of the getters GetHeaderMoney() to GetHeaderElectricIncrease(), whose
  // texts these are: each readout does the number memo's bookkeeping now.
  if (moneyText) GameTextController::Show(*moneyText, money_);
  if (moneyIncraseText) GameTextController::Show(*moneyIncraseText, moneyRate_);
  if (creditText) GameTextController::Show(*creditText, credit_);
  if (creditIncraseText) GameTextController::Show(*creditIncraseText, creditRate_);
  if (electText) GameTextController::Show(*electText, electricity_);
  if (electIncreaseRate) GameTextController::Show(*electIncreaseRate, electricityRate_);
  if (rushingText) {
    const RoundController* round = RoundController::Instance;
    // With no round controller the marker counts as not rushing and is hidden.
    const bool rushing = round != nullptr && round->IsRushing();
    // Switches only on a difference, so the object isn't activated again on every frame of a rush.
    if (rushingText->activeSelf() != rushing) rushingText->SetActive(rushing);
  }
}

// The handlers capture this and must not outlive the enabled state. OnEnable subscribes afresh.
void Header::OnDisable() {
  gemsChanged_.Reset();
  settingsClick_.Reset();
}

void Header::RefreshGems() {
  if (gemsText) gemsText->SetText(GameTextController::GetHeaderGems());
}

void Header::OpenSettings() {
  // Calling an empty std::function throws std::bad_function_call, so a press before the callback
  // is set has to be ignored here.
  if (openSettings) openSettings(settingsPrefab);
}

}  // namespace Round
