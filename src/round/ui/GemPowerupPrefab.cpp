/*
 * Builds and runs the column of cards on which gems are spent during a round. BuildColumn wires
 * each card while it is inactive, and the activation that follows lets OnEnable fill it, make it
 * buyable and subscribe to its button and to the round restart. A press goes through Buy to
 * RoundUpgrades, and only a purchase that succeeds dims the card and disables its button.
 * RoundRestarted makes the card buyable again.
 */
#include "round/ui/GemPowerupPrefab.h"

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
#include "progression/upgrades/ImageController.h"
#include "progression/upgrades/UpgradeTypeNames.h"
#include "round/RoundUpgrades.h"

namespace Round {
namespace {

using Core::EventsController;
using Core::GameTextController;
using Platform::Widgets;
using Progression::ImageController;

// A card starts every 190 + 12 = 202 units. With top = 290 the four start at 290, 492, 694 and
// 896, and the last ends at 1086.
constexpr float kCardHeight = 190;
constexpr float kCardGap = 12;

// The label spans the parent's width less 8 units on each side, and top and bottom are both
// measured down from the parent's top edge. A long text stays on one line and shrinks from size
// towards 16.
Platform::Label* MakeCentred(Platform::GameObject* parent, const char* name, float size,
                             Platform::Color color, float top, float bottom) {
  Platform::Label* label = Widgets::MakeLabel(parent, name, "", size, color);
  label->style.wrap = false;
  label->style.autoSize = true;
  label->style.autoSizeMin = 16;
  label->style.autoSizeMax = size;
  label->style.horizontal = Platform::HorizontalAlignment::Center;
  Widgets::RectOf(label->gameObject())->SetEdges({0, 0}, {1, 0}, {8, top}, {-8, bottom});
  return label;
}

}  // namespace

std::vector<GemPowerupPrefab*> GemPowerupPrefab::BuildColumn(Platform::GameObject* parent,
                                                             float top) {
  Platform::GameObject* column = Widgets::MakeNode(parent, "Powerups");
  std::vector<GemPowerupPrefab*> powerups;
  // The index is cast straight to the enum, so this relies on the power-ups having the values 0 to
  // 3. A further type would get no card until the bound is raised.
  for (int i = 0; i < 4; ++i) {
    const auto type = static_cast<RoundUpgradeType>(i);
    Platform::Image* card =
        Widgets::MakePanel(column, std::string(Progression::RoundUpgradeTypeName(type)),
                           "ui/button", Platform::Palette::PanelLight);
    Platform::GameObject* o = card->gameObject();
    // The card stays inactive until its fields are set. OnEnable skips null pointers, so running
    // it earlier would leave the texts empty and the press without a handler.
    o->SetActive(false);
    const float y = top + static_cast<float>(i) * (kCardHeight + kCardGap);
    // Both anchors are the parent's top right corner, which gives a card 200 units wide, 16 in
    // from the right edge.
    Widgets::RectOf(o)->SetEdges({1, 0}, {1, 0}, {-216, y}, {-16, y + kCardHeight});
    Platform::Image* icon = Widgets::MakeImage(o, "Icon", Platform::Sprites::Get("FallBack"));
    icon->preserveAspect = true;
    // The icon lets presses through to the card, which is the button.
    icon->raycastTarget = false;
    Widgets::RectOf(icon->gameObject())->SetEdges({0.5f, 0}, {0.5f, 0}, {-48, 10}, {48, 106});
    Platform::Label* text = MakeCentred(o, "Description", 28, Platform::Palette::Text, 106, 142);
    Platform::Label* price = MakeCentred(o, "Cost", 34, Platform::Palette::Text, 140, 180);
    price->style.bold = true;
    Platform::Button* button = o->AddComponent<Platform::Button>();
    // The button tints the card's own panel. The icon and labels are separate graphics, so
    // SetBuyable has to fade them itself.
    button->targetGraphic = card;
    // Bought: clearly dimmed until the next round.
    button->disabledColor = Platform::Color{96, 96, 96, 255};

    GemPowerupPrefab* powerup = o->AddComponent<GemPowerupPrefab>();
    powerup->roundUpgradeType = type;
    powerup->buyButton = button;
    powerup->image = icon;
    powerup->description = text;
    powerup->cost = price;
    o->SetActive(true);
    powerups.push_back(powerup);
  }
  return powerups;
}

void GemPowerupPrefab::OnEnable() {
  Fill();
  SetBuyable(true);
  roundRestarted_ = EventsController::RoundRestarted.Subscribe([this] { SetBuyable(true); });
  if (buyButton) press_ = buyButton->onClick.Subscribe([this] { Buy(); });
}

// Both handlers capture this, so they are dropped before the card can go away. The cleared icon
// and texts come back through Fill on the next enable.
void GemPowerupPrefab::OnDisable() {
  roundRestarted_.Reset();
  press_.Reset();
  if (image) image->SetSprite(Platform::Sprite{});
  if (description) description->SetText("");
  if (cost) cost->SetText("");
}

// Without an icon registry the card keeps the sprite it has: the fallback after building, or the
// empty one after a disable.
void GemPowerupPrefab::Fill() {
  if (image && ImageController::Instance) {
    image->SetSprite(ImageController::Instance->GetInRoundBonusIcon(roundUpgradeType));
  }
  auto set = [this](const std::string& text, std::int32_t price) {
    if (description) description->SetText(text);
    if (cost) cost->SetText(GameTextController::GetGemCost(static_cast<float>(price)));
  };
  switch (roundUpgradeType) {
    case RoundUpgradeType::RegenUpgrade:
      set(GameTextController::GetGemUpgradeRegen(), RoundUpgrades::RegenUpgradeCost);
      break;
    case RoundUpgradeType::CoolingUpgrade:
      set(GameTextController::GetGemUpgradeCooling(), RoundUpgrades::CoolingUpgradeCost);
      break;
    case RoundUpgradeType::HeatUpgrade:
      set(GameTextController::GetGemUpgradeHeat(), RoundUpgrades::HeatUpgradeCost);
      break;
    case RoundUpgradeType::Revive:
      set(GameTextController::reviveText, RoundUpgrades::ReviveUpgradeCost);
      break;
  }
}

// A refused purchase leaves the card as it was, so it can be pressed again later.
void GemPowerupPrefab::Buy() {
  if (RoundUpgrades::BuyUpgrade(roundUpgradeType)) SetBuyable(false);
}

void GemPowerupPrefab::SetBuyable(bool buyable) {
  if (buyButton) buyButton->SetInteractable(buyable);
  // The card's contents fade with it.
  const float alpha = buyable ? 1.0f : 0.35f;
  // Each fade starts from the full base colour, not the current one, so repeated calls don't add
  // up.
  if (image) image->color = Platform::Colors::White.Faded(alpha);
  if (description) description->color = Platform::Palette::Text.Faded(alpha);
  if (cost) cost->color = Platform::Palette::Text.Faded(alpha);
}

}  // namespace Round
