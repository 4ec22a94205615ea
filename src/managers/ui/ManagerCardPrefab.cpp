/*
 * Shows one card in a reusable widget and turns taps on it into hub events. Each setup mode first
 * adopts the card, which clears the previous mode's wiring, then adds its own subscriptions or
 * glow, and finally fills in the portrait, texts and stars. Disabling the widget drops the card
 * and its subscriptions, so a setup call is needed before it shows a card again.
 */
#include "managers/ui/ManagerCardPrefab.h"

#include <string>

#include "managers/ManagerExtensions.h"
#include "managers/scripts/ManagerEvents.h"
#include "managers/scripts/ManagerTextController.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Sprites.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Managers {

namespace {

// Parts that a widget's layout leaves unset are skipped here and in SetText, so callers need no
// checks of their own.
void Show(Platform::GameObject* object, bool active) {
  if (object != nullptr) object->SetActive(active);
}

void SetText(Platform::Label* label, std::string_view text) {
  if (label != nullptr) label->SetText(text);
}

}  // namespace

// Must run first in every mode: it drops both subscriptions and clears the glows and ability
// texts, which the later steps set only where the new card needs them.
void ManagerCardPrefab::Adopt(const Card& manager) {
  tap_.Reset();
  highlight_.Reset();
  Show(rareCardGlow, false);
  Show(legendaryCardGlow, false);
  for (Platform::Label* skill : {skillOne, skillTwo, skillThree}) SetText(skill, "");
  managerModel = manager;
  // A card with Id 7 names the object "Manager7".
  if (namedAfterCard) {
    gameObject()->name = manager ? "Manager" + std::to_string(manager->Id) : kIdleName;
  }
}

ManagerCardPrefab* ManagerCardPrefab::Setup(const Card& manager) {
  Adopt(manager);
  if (button != nullptr) {
    // The card is read at the tap: the raise hands the handlers their own copy, so a
    // handler that hides this widget does not pull the card from under the others.
    tap_ = button->onClick.Subscribe([this] { ManagerEvents::FireManagerSelected(managerModel); });
  }
  Fill();
  return this;
}

ManagerCardPrefab* ManagerCardPrefab::SetupSell(const Card& manager) {
  Adopt(manager);
  if (button != nullptr) {
    tap_ = button->onClick.Subscribe(
        [this] { ManagerEvents::FireManagerSelectedToSell(managerModel); });
  }
  // The tap raises the same event this listens to, so a tap on the card comes back here and
  // toggles its highlight. Other widgets in sell mode hear it too and ignore it, as the card is
  // not theirs.
  highlight_ = ManagerEvents::ManagerSelectedToSell.Subscribe(
      [this](const Card& model) { HighlightThisManager(model); });
  Fill();
  return this;
}

ManagerCardPrefab* ManagerCardPrefab::SetupMerge(const Card& manager) {
  Adopt(manager);
  if (button != nullptr) {
    tap_ = button->onClick.Subscribe(
        [this] { ManagerEvents::FireManagerMergeSelected(managerModel); });
  }
  // Unlike in sell mode, the tap raises a different event from the one heard here. The highlight
  // changes only when ManagerSelectedToMerge is raised, so a tap alone does not mark the card.
  highlight_ = ManagerEvents::ManagerSelectedToMerge.Subscribe(
      [this](const Card& model) { HighlightThisManager(model); });
  Fill();
  return this;
}

ManagerCardPrefab* ManagerCardPrefab::SetupNoButton(const Card& manager) {
  Adopt(manager);
  if (manager) {
    // Adopt has just switched both glows off, so a Common card ends up with neither.
    Show(rareCardGlow, manager->Rarity == Core::ManagerRarity::Rare);
    Show(legendaryCardGlow, manager->Rarity == Core::ManagerRarity::Legendary);
  }
  Fill();
  return this;
}

ManagerCardPrefab* ManagerCardPrefab::SetupPreview(const Card& manager) {
  Adopt(manager);
  Fill();
  return this;
}

void ManagerCardPrefab::Fill() {
  // A setup call without a card stops here, with nothing to read the fields from.
  if (!managerModel) return;
  const Core::ManagerModel& card = *managerModel;
  if (managePortrait != nullptr) {
    // Either step may come back null, for a card without an image name or a name without a sprite;
    // both end as a hidden portrait.
    const std::string* image = ManagerExtensions::ManagerImage(card);
    const Platform::Sprite* sprite = image ? Platform::Sprites::Find(*image) : nullptr;
    // An image without a sprite would draw a plain rectangle: a missing portrait
    // shows nothing.
    managePortrait->SetSprite(sprite ? *sprite : Platform::Sprite{});
    managePortrait->SetEnabled(sprite != nullptr);
  }
  SetText(managerName, ManagerTextController::GetManagerNameText(card));
  SetText(rarity, ManagerTextController::GetManagerRarityNameText(card.Rarity));
  // The first star shows for every card, whatever its level. Star i, counted from 0, needs a level
  // above i: level 3 lights stars 0, 1 and 2, while star 3 fails 3 > 3.
  Show(stars[0], true);
  for (std::size_t i = 1; i < stars.size(); ++i) {
    Show(stars[i], card.StarLevel > static_cast<std::int32_t>(i));
  }
  const struct {
    Core::AbilityType kind;
    float value;
    Platform::Label* label;
  } abilities[] = {
      {card.AbilityOne, ManagerExtensions::AbilityOneMultiplier(card), skillOne},
      {card.AbilityTwo, ManagerExtensions::AbilityTwoMultiplier(card), skillTwo},
      {card.AbilityThree, ManagerExtensions::AbilityThreeMultiplier(card), skillThree},
  };
  for (const auto& ability : abilities) {
    // The label keeps the empty text Adopt gave it, so an ability of an earlier card does not
    // linger.
    if (ability.kind == Core::AbilityType::NONE) continue;
    SetText(ability.label, ManagerTextController::GetAbilityText(ability.kind, ability.value));
  }
}

void ManagerCardPrefab::HighlightThisManager(const Card& model) {
  // Compares pointers, not fields: a copy of the card with the same Id does not match.
  if (model && model == managerModel) SetHighlighted(!IsHighlighted());
}

void ManagerCardPrefab::SetHighlighted(bool on) { Show(selectedPanel, on); }

bool ManagerCardPrefab::IsHighlighted() const {
  return selectedPanel != nullptr && selectedPanel->activeSelf();
}

std::int32_t ManagerCardPrefab::GetManagerId() const { return managerModel ? managerModel->Id : 0; }

void ManagerCardPrefab::OnEnable() { SetHighlighted(false); }

// Undoes what the modes and Fill set, and releases the widget's share of the card.
void ManagerCardPrefab::OnDisable() {
  Show(rareCardGlow, false);
  Show(legendaryCardGlow, false);
  SetHighlighted(false);
  for (Platform::Label* skill : {skillOne, skillTwo, skillThree}) SetText(skill, "");
  // Star 0 is left alone because Fill switches it on for every card.
  for (std::size_t i = 1; i < stars.size(); ++i) Show(stars[i], false);
  if (managePortrait != nullptr) {
    managePortrait->SetSprite(Platform::Sprite{});
    managePortrait->SetEnabled(false);
  }
  tap_.Reset();
  managerModel.reset();
  if (namedAfterCard) gameObject()->name = kIdleName;
  SetText(managerName, "");
  highlight_.Reset();
}

}  // namespace Managers
