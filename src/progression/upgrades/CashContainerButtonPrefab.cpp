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

namespace Assets::Scripts::UI {
namespace {

using Platform::Widgets;
using Platform::Palette::Text;

// Fills the parent less the margins.
void Edges(Platform::GameObject* o, float left, float top, float right, float bottom) {
  Widgets::RectOf(o)->Stretch(left, top, right, bottom);
}

void BuildContainer(Platform::GameObject& root) {
  Widgets::RectOf(&root)->sizeDelta = {340, 190};
  // The whole place takes the pointer for the hold-to-buy button.
  Platform::Image* background = root.AddComponent<Platform::Image>();
  background->sprite = Platform::Sprites::Get("ui/panel");
  background->type = Platform::Image::Type::Sliced;
  background->color = Platform::Palette::PanelLight;

  Platform::Image* icon = Widgets::MakeImage(&root, "Icon", Platform::Sprites::Get("FallBack"));
  icon->preserveAspect = true;
  icon->raycastTarget = false;
  Widgets::RectOf(icon->gameObject())->SetEdges({0, 0}, {0, 0}, {14, 14}, {104, 104});

  Platform::Label* name = Widgets::MakeLabel(&root, "Name", "", 32, Text);
  name->bold = true;
  name->wrap = false;
  name->autoSize = true;
  name->autoSizeMin = 20;
  name->autoSizeMax = 32;
  Widgets::RectOf(name->gameObject())->SetEdges({0, 0}, {1, 0}, {114, 12}, {-60, 58});

  Platform::Label* effect = Widgets::MakeLabel(&root, "Effect", "", 32, Platform::Palette::Cyan);
  effect->wrap = false;
  effect->autoSize = true;
  effect->autoSizeMin = 20;
  effect->autoSizeMax = 32;
  Widgets::RectOf(effect->gameObject())->SetEdges({0, 0}, {1, 0}, {114, 58}, {-12, 104});

  // The buy button is only the look of the press: the place itself takes the pointer.
  Platform::Image* buyLook = Widgets::MakePanel(&root, "Buy", "ui/button", Platform::Palette::Teal);
  buyLook->raycastTarget = false;
  Edges(buyLook->gameObject(), 12, 116, 12, 12);
  Platform::Button* buy = buyLook->gameObject()->AddComponent<Platform::Button>();
  buy->targetGraphic = buyLook;
  Platform::Label* cost = Widgets::MakeLabel(buyLook->gameObject(), "Cost", "", 34, Text);
  cost->bold = true;
  cost->wrap = false;
  cost->autoSize = true;
  cost->autoSizeMin = 18;
  cost->autoSizeMax = 34;
  cost->horizontal = Platform::HorizontalAlignment::Center;
  Edges(cost->gameObject(), 10, 2, 10, 8);

  Platform::Image* canBuy = Widgets::MakeImage(&root, "CanBuy", Platform::Sprites::Get("ui/circle"),
                                               Platform::Palette::Green);
  canBuy->raycastTarget = false;
  Widgets::RectOf(canBuy->gameObject())->SetEdges({0, 0}, {0, 0}, {6, 6}, {34, 34});

  // Drawn last: on top of the place, so it takes its own taps.
  Platform::Button* info =
      Widgets::MakeIconButton(&root, "Info", "icon/info", Platform::Palette::Slate);
  Widgets::RectOf(info->gameObject())->SetEdges({1, 0}, {1, 0}, {-58, 8}, {-8, 58});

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
  static const Platform::Prefab prefab("CashContainerButton", &BuildContainer);
  return prefab;
}

void CashContainerButtonPrefab::Setup(Enums::UpgradeType upgradeType) {
  _upgradeType = upgradeType;
  if (cashUpgradePrefab) cashUpgradePrefab->Setup(upgradeType);
}

void CashContainerButtonPrefab::OnEnable() {
  if (explanationButton) {
    explanationClick_ = explanationButton->onClick.Subscribe([this] { OpenExplanation(); });
  }
}

void CashContainerButtonPrefab::OnDisable() { explanationClick_.Reset(); }

void CashContainerButtonPrefab::OpenExplanation() {
  UpgradeExplanationOpener::Open(upgradeDetailsPrefab, _upgradeType, true);
}

}  // namespace Assets::Scripts::UI
