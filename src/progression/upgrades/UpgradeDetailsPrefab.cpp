/*
 * Builds the explanation window in code, spawns it from the object pool and fills it with the
 * texts of one upgrade line. BuildWindow makes the widgets once for the template and stores them
 * in the component's fields, which the later steps only write to. Opening sets the line and the
 * in-round flag first, then Setup writes the texts and hides the terms that stayed empty. Closing
 * hands the window back to the pool, and OnDisable undoes what a use left behind: the slowed time,
 * the click subscription, the texts and the icon.
 */
#include "progression/upgrades/UpgradeDetailsPrefab.h"

#include <optional>

#include "core/ui/PopUpRoot.h"
#include "core/ui/ScreenLayout.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectPool.h"
#include "platform/engine/Time.h"
#include "platform/render/Sprites.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Widgets.h"
#include "progression/upgrades/ImageController.h"
#include "progression/upgrades/UpgradeExplanation.h"
#include "progression/upgrades/UpgradeExplanationOpener.h"

namespace Progression {
namespace {

using Core::TopLeft;
using Platform::GameObject;
using Platform::HorizontalAlignment;
using Platform::Image;
using Platform::Label;
using Platform::Widgets;
namespace Palette = Platform::Palette;

// The children are placed by hand from the panel's top left corner, so these sizes and the offsets
// below belong together. The inner width leaves a margin of 40 on both sides: 920 - 2 x 40 = 840.
constexpr float kPanelWidth = 920;
constexpr float kPanelHeight = 1400;
constexpr float kInnerWidth = 840;

// A line of the body's column: `height` high, across the column.
Label* BodyLine(GameObject* body, const char* name, float height, float fontSize,
                Platform::Color color) {
  Label* label = Core::FittedText(body, name, fontSize, color, HorizontalAlignment::Center);
  // The body's column stacks its children, so a line sets only its size and no position.
  Widgets::RectOf(label->gameObject())->sizeDelta = {kInnerWidth, height};
  return label;
}

void SetText(Label* label, std::string_view text) {
  if (label != nullptr) label->SetText(text);
}

void BuildWindow(GameObject& root) {
  GameObject* panel = Core::ModalPanel(root, kPanelWidth, kPanelHeight,
                                       Platform::Color{0, 0, 0, 150}, Palette::Cyan.Faded(0.6f));
  auto* window = root.AddComponent<UpgradeDetailsPrefab>();

  Image* icon = Widgets::MakeImage(panel, "Icon", Platform::Sprites::Get("FallBack"));
  icon->preserveAspect = true;
  // The icon is only a picture and should not take taps.
  icon->raycastTarget = false;
  // Centred across the panel: 370 + 180 + 370 = 920.
  TopLeft(icon->gameObject(), 370, 40, 180, 180);
  window->upgradeImage = icon;

  Label* name =
      Core::FittedText(panel, "Name", 68, Palette::Text, HorizontalAlignment::Center, true);
  TopLeft(name->gameObject(), 40, 230, kInnerWidth, 100);
  window->upgradeName = name;

  Label* explain = Core::Text(panel, "Explain", "", 40, Palette::TextDim);
  // Explanations differ in length, so the text shrinks from 40 down to 26 to fit its box.
  explain->style.autoSize = true;
  explain->style.autoSizeMin = 26;
  explain->style.autoSizeMax = 40;
  TopLeft(explain->gameObject(), 40, 340, kInnerWidth, 170);
  window->explain = explain;

  // The terms and the formula in a column, so that the hidden terms leave no gaps.
  GameObject* body = Widgets::MakeNode(panel, "Body");
  TopLeft(body, 40, 530, kInnerWidth, 680);
  auto* column = body->AddComponent<Platform::LayoutGroup>();
  column->spacing = 6;
  window->baseAmount = BodyLine(body, "Base", 70, 44, Palette::Text);
  window->cashUpgrade = BodyLine(body, "Cash", 70, 44, Palette::Text);
  window->creditUpgrade = BodyLine(body, "Credit", 70, 44, Palette::Text);
  window->researchEffect = BodyLine(body, "Research", 70, 44, Palette::Violet);
  window->managerUpgrade = BodyLine(body, "Manager", 70, 44, Palette::Gold);
  Label* caption = BodyLine(body, "FormulaCaption", 76, 36, Palette::TextDim);
  caption->style.vertical = Platform::VerticalAlignment::Bottom;
  // The caption is fixed text and is not stored in the window, so OnDisable does not clear it and
  // a reused window still shows it.
  caption->SetText("Formula");
  Image* formulaBox = Widgets::MakePanel(body, "FormulaBox", "ui/panel_dark", Palette::Background);
  formulaBox->raycastTarget = false;
  Widgets::RectOf(formulaBox->gameObject())->sizeDelta = {kInnerWidth, 230};
  Label* formula = Core::Text(formulaBox->gameObject(), "Formula", "", 40, Palette::Cyan);
  formula->style.autoSize = true;
  formula->style.autoSizeMin = 24;
  formula->style.autoSizeMax = 40;
  // The formula fills its box with an inset of 24 at the sides and 16 above and below, and so
  // follows the box's size.
  Widgets::RectOf(formula->gameObject())->Stretch(24, 16, 24, 16);
  window->formula = formula;

  Platform::Button* close = Widgets::MakeButton(panel, "Close", "Close", Palette::Teal, 54);
  // Sits below the body, which ends at 530 + 680 = 1210, and ends at 1230 + 130 = 1360 inside the
  // panel's 1400.
  TopLeft(close->gameObject(), 260, 1230, 400, 130);
  window->closeButton = close;
}

}  // namespace

const Platform::Prefab& UpgradeDetailsPrefab::Template() {
  // Created on the first call and shared from then on, so the returned reference stays valid for
  // the rest of the run.
  static const Platform::Prefab prefab("UpgradeDetails", &BuildWindow);
  return prefab;
}

bool UpgradeDetailsPrefab::Open(const Platform::Prefab& windowTemplate,
                                Calculators::UpgradeType upgradeType, bool isInRound) {
  GameObject* spawned = Core::SpawnPopUp(windowTemplate ? windowTemplate : Template());
  auto* window = spawned != nullptr ? spawned->GetComponent<UpgradeDetailsPrefab>() : nullptr;
  if (window == nullptr) {
    // A caller's template may lack this component. What was spawned goes back to the pool, so that
    // no unfilled pop-up stays on screen.
    if (spawned != nullptr) Platform::ObjectPool::Despawn(spawned);
    return false;
  }
  window->_upgradeType = upgradeType;
  // Open does not slow the round itself; UpgradeExplanationOpener does that once this returns
  // true. The flag is what tells OnDisable to restore the speed.
  window->isInRound = isInRound;
  window->Setup();
  return true;
}

void UpgradeDetailsPrefab::Setup() {
  const std::optional<UpgradeExplanation> texts = UpgradeExplanation::For(_upgradeType);
  if (texts) {
    SetText(upgradeName, texts->upgradeName);
    SetText(explain, texts->explain);
    SetText(baseAmount, texts->baseAmount);
    SetText(cashUpgrade, texts->cashUpgrade);
    SetText(creditUpgrade, texts->creditUpgrade);
    SetText(researchEffect, texts->researchEffect);
    SetText(managerUpgrade, texts->managerUpgrade);
    SetText(formula, texts->formula);
    if (upgradeImage != nullptr && ImageController::Instance != nullptr) {
      upgradeImage->SetSprite(ImageController::Instance->GetUpgradeIcon(_upgradeType));
    }
  }
  // Runs without texts too: a window that was filled with nothing then shows no empty term lines.
  ShowFilledTerms();
}

UpgradeDetailsPrefab* UpgradeDetailsPrefab::Setup(Calculators::UpgradeType upgradeType,
                                                  bool round) {
  _upgradeType = upgradeType;
  isInRound = round;
  Setup();
  // For callers that use this overload directly instead of going through UpgradeExplanationOpener,
  // which sets the same scale.
  if (round) Platform::Time::SetTimeScale(UpgradeExplanationOpener::kInRoundTimeScale);
  return this;
}

void UpgradeDetailsPrefab::Close() { Platform::ObjectPool::Despawn(gameObject()); }

void UpgradeDetailsPrefab::OnEnable() {
  // Subscribed on enable and released on disable, so a pooled window does not keep a click handler
  // between uses.
  if (closeButton != nullptr) closeClick_ = closeButton->onClick.Subscribe([this] { Close(); });
}

void UpgradeDetailsPrefab::OnDisable() {
  // Only a round was slowed; the menu's time scale is not the window's to change.
  if (isInRound) Platform::Time::SetTimeScale(1.0f);
  // Cleared only after the test above has read it. A further disable without a new opening then
  // leaves the time scale alone.
  isInRound = false;
  closeClick_.Reset();
  // The window is reused, and Setup writes nothing for an unknown type, so texts left here would
  // show up under the next line.
  for (Label* label : {upgradeName, cashUpgrade, creditUpgrade, formula, explain, researchEffect,
                       baseAmount, managerUpgrade}) {
    SetText(label, "");
  }
  if (upgradeImage != nullptr) upgradeImage->SetSprite(Platform::Sprite{});
}

void UpgradeDetailsPrefab::ShowFilledTerms() {
  for (Label* term : {baseAmount, cashUpgrade, creditUpgrade, researchEffect, managerUpgrade}) {
    // The label's own text decides, so this has to run after the texts are written. A line hidden
    // for one upgrade is switched on again when the next one fills it.
    if (term != nullptr) term->gameObject()->SetActive(!term->text().empty());
  }
}

}  // namespace Progression
