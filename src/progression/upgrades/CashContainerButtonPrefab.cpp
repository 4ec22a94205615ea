/*
 * Builds one cell of an upgrade list in code and ties its two buttons together. BuildContainer
 * lays out the picture, texts and buttons, then adds a CashUpgradePrefab and a
 * CashContainerButtonPrefab to the same root and hands them their parts. Setup passes the upgrade
 * type on to the inner button, while the explanation button is handled here. Call Setup after each
 * showing: the inner button blanks its texts when disabled, and its own OnEnable does not write
 * them back.
 */
#include "progression/upgrades/CashContainerButtonPrefab.h"

#include "platform/engine/GameObject.h"
#include "platform/render/Color.h"
#include "platform/render/Sprites.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Widgets.h"
#include "progression/upgrades/CashUpgradePrefab.h"
#include "progression/upgrades/UpgradeExplanationOpener.h"

namespace Progression {
namespace {

using Platform::Widgets;
using Platform::Palette::Text;

void BuildContainer(Platform::GameObject& root) {
  Widgets::RectOf(&root)->sizeDelta = {344, 150};
  // The whole place takes the pointer for the hold-to-buy button.
  Platform::Image* background = root.AddComponent<Platform::Image>();
  background->sprite = Platform::Sprites::Get("ui/panel");
  background->type = Platform::Image::Type::Sliced;
  background->color = Platform::Palette::PanelLight;

  Platform::Image* icon = Widgets::MakeImage(&root, "Icon", Platform::Sprites::Get("FallBack"));
  icon->preserveAspect = true;
  icon->raycastTarget = false;
  Widgets::RectOf(icon->gameObject())->SetEdges({0, 0}, {0, 0}, {10, 8}, {66, 64});

  // In regular weight and beside a small icon, the longest names ("Dodge Cooldown")
  // still fit at the smallest text size in the smallest window.
  Platform::Label* name = Widgets::MakeLabel(&root, "Name", "", 32, Text);
  name->style.wrap = false;
  name->style.autoSize = true;
  name->style.autoSizeMin = 16;
  name->style.autoSizeMax = 32;
  Widgets::RectOf(name->gameObject())->SetEdges({0, 0}, {1, 0}, {72, 6}, {-6, 46});

  Platform::Label* effect = Widgets::MakeLabel(&root, "Effect", "", 32, Platform::Palette::Cyan);
  effect->style.wrap = false;
  effect->style.autoSize = true;
  effect->style.autoSizeMin = 16;
  effect->style.autoSizeMax = 32;
  Widgets::RectOf(effect->gameObject())->SetEdges({0, 0}, {1, 0}, {72, 46}, {-6, 88});

  // The buy button is only the look of the press: the place itself takes the pointer.
  Platform::Image* buyLook = Widgets::MakePanel(&root, "Buy", "ui/button", Platform::Palette::Teal);
  buyLook->raycastTarget = false;
  // Anchored to both far edges with negative insets: in the 344 by 150 root it spans 10 to 272
  // across and 94 to 142 in height, which leaves 8 units before Info starts at 280.
  Widgets::RectOf(buyLook->gameObject())->SetEdges({0, 0}, {1, 1}, {10, 94}, {-72, -8});
  Platform::Button* buy = buyLook->gameObject()->AddComponent<Platform::Button>();
  buy->targetGraphic = buyLook;
  // Not affordable: a dark, clearly switched-off look.
  buy->disabledColor = Platform::Color{110, 110, 110, 255};
  Platform::Label* cost = Widgets::MakeLabel(buyLook->gameObject(), "Cost", "", 34, Text);
  cost->style.bold = true;
  cost->style.wrap = false;
  cost->style.autoSize = true;
  cost->style.autoSizeMin = 16;
  cost->style.autoSizeMax = 34;
  cost->style.horizontal = Platform::HorizontalAlignment::Center;
  Widgets::RectOf(cost->gameObject())->Stretch(8, 0, 8, 4);

  Platform::Image* canBuy = Widgets::MakeImage(&root, "CanBuy", Platform::Sprites::Get("ui/circle"),
                                               Platform::Palette::Green);
  canBuy->raycastTarget = false;
  Widgets::RectOf(canBuy->gameObject())->SetEdges({0, 0}, {0, 0}, {4, 4}, {28, 28});

  // On top of the place, so it takes its own taps.
  Platform::Button* info =
      Widgets::MakeIconButton(&root, "Info", "icon/info", Platform::Palette::Slate);
  Widgets::RectOf(info->gameObject())->SetEdges({1, 0}, {1, 1}, {-64, 94}, {-10, -8});
  // The glyph is looked up by name because only the button is at hand here; if there is no child
  // called Icon, the button keeps its default look.
  if (Platform::GameObject* glyph = info->gameObject()->Find("Icon")) {
    Widgets::RectOf(glyph)->Stretch(10, 6, 10, 10);
  }

  // Goes on the root and not on the Buy child, because the root's background is what receives the
  // press; buy is handed over only to show the state.
  CashUpgradePrefab* upgrade = root.AddComponent<CashUpgradePrefab>();
  upgrade->upgradeName = name;
  upgrade->currentEffect = effect;
  upgrade->costForNextLevel = cost;
  upgrade->upgradeImage = icon;
  upgrade->canBuyAlert = canBuy->gameObject();
  upgrade->buyButton = buy;

  CashContainerButtonPrefab* container = root.AddComponent<CashContainerButtonPrefab>();
  container->cashUpgradePrefab = upgrade;
  container->explanationButton = info;
}

}  // namespace

const Platform::Prefab& CashContainerButtonPrefab::Template() {
  // The static local is constructed on the first call and lives until exit, so callers share one
  // template and may keep the reference.
  static const Platform::Prefab prefab("CashContainerButton", &BuildContainer);
  return prefab;
}

void CashContainerButtonPrefab::Setup(Calculators::UpgradeType upgradeType) {
  _upgradeType = upgradeType;
  if (cashUpgradePrefab) cashUpgradePrefab->Setup(upgradeType);
}

void CashContainerButtonPrefab::OnEnable() {
  if (explanationButton) {
    explanationClick_ = explanationButton->onClick.Subscribe([this] { OpenExplanation(); });
  }
}

void CashContainerButtonPrefab::OnDisable() { explanationClick_.Reset(); }

// Passes true where CreditUpgradePrefab passes false for the same argument. The type is whatever
// Setup stored last, or PersonnelCount before the first Setup.
void CashContainerButtonPrefab::OpenExplanation() {
  UpgradeExplanationOpener::Open(upgradeDetailsPrefab, _upgradeType, true);
}

}  // namespace Progression
