/*
 * Builds the upgrade footer and fills its list for the chosen tab. Build() wires the tabs, the
 * templates and the list area while the footer is inactive; activating it runs OnEnable(), which
 * shows the personnel lines and subscribes to the tabs. A tab press calls Setup() with that tab's
 * lines, which returns the old entries to the pool, spawns one container per line and fills up
 * with blanks. spawnedButtons is the record of what has to be returned at the next change, so
 * whatever is spawned into the list must be added to it.
 */
#include "round/ui/FooterButtons.h"

#include <string>

#include "core/utilities/PoolExtensions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectPool.h"
#include "platform/render/Color.h"
#include "platform/render/Sprites.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextSizeGroup.h"
#include "platform/ui/Widgets.h"
#include "progression/upgrades/CashContainerButtonPrefab.h"
#include "progression/upgrades/CashUpgradePrefab.h"
#include "progression/upgrades/UpgradeTypeNames.h"
#include "round/ui/InRoundFooterButton.h"

namespace Round {
namespace {

using Calculators::UpgradeType;
using Core::InRoundFooterButtonEnum;
using Platform::Widgets;

// The tabs end at 20 + 116 = 136, which leaves 16 above the list. Across, 24 + 4 * 252 + 3 * 8 =
// 1056, so the last tab keeps the same margin of 24 in a width of 1080.
constexpr float kTabsTop = 20;
constexpr float kTabHeight = 116;
constexpr float kTabWidth = 252;
constexpr float kListTop = 152;
constexpr Platform::Vector2 kCell{344, 150};
constexpr float kCellSpacing = 8;

// An empty place has the size of an upgrade cell and takes no taps, so the grid looks full however
// few lines a tab has.
void BuildBlank(Platform::GameObject& root) {
  Widgets::RectOf(&root)->sizeDelta = kCell;
  Platform::Image* image = root.AddComponent<Platform::Image>();
  image->sprite = Platform::Sprites::Get("ui/panel_dark");
  image->type = Platform::Image::Type::Sliced;
  image->raycastTarget = false;
}

// A tab: its background (buttonImage), icon (buttonJobText) and caption.
Platform::Button* MakeTab(Platform::GameObject* tabs, const char* name, int index,
                          InRoundFooterButtonEnum type, const char* icon) {
  Platform::GameObject* o = Widgets::MakeNode(tabs, name);
  // Inactive until the button, images and sprites are assigned, so that InRoundFooterButton is not
  // enabled with empty fields.
  o->SetActive(false);
  // Index 2, for example, starts at 24 + 2 * 260 = 544 and ends at 796.
  const float left = 24 + static_cast<float>(index) * (kTabWidth + 8);
  Widgets::RectOf(o)->SetEdges({0, 0}, {0, 0}, {left, kTabsTop},
                               {left + kTabWidth, kTabsTop + kTabHeight});
  Platform::Image* background = o->AddComponent<Platform::Image>();
  background->type = Platform::Image::Type::Sliced;
  background->color = Platform::Palette::Teal;
  Platform::Image* iconImage = Widgets::MakeImage(o, "Icon", Platform::Sprites::Get(icon));
  iconImage->preserveAspect = true;
  iconImage->raycastTarget = false;
  // Anchored to the tab's left side over its full height: 48 wide and 116 - 2 * 26 = 64 high. It
  // ends at 62, and the caption starts at 68.
  Widgets::RectOf(iconImage->gameObject())->SetEdges({0, 0}, {0, 1}, {14, 26}, {62, -26});
  Platform::Label* caption = Widgets::MakeLabel(o, "Text", name, 34, Platform::Palette::Text);
  caption->style.bold = true;
  caption->style.wrap = false;
  caption->style.autoSize = true;
  caption->style.autoSizeMin = 20;
  caption->style.autoSizeMax = 34;
  // Room for "Personnel" at the smallest text size in the smallest window.
  Widgets::RectOf(caption->gameObject())->Stretch(68, 10, 12, 14);
  Platform::Button* button = o->AddComponent<Platform::Button>();
  button->targetGraphic = background;

  InRoundFooterButton* tab = o->AddComponent<InRoundFooterButton>();
  tab->buttonType = type;
  tab->button = button;
  tab->buttonImage = background;
  tab->buttonJobText = iconImage;
  // Only the background sprite differs between the selected and unselected states; the icon is the
  // same in both.
  tab->buttonSelected = Platform::Sprites::Get("ui/button");
  tab->buttonUnSelected = Platform::Sprites::Get("ui/panel_light");
  tab->buttonTextSelected = Platform::Sprites::Get(icon);
  tab->buttonTextUnSelected = Platform::Sprites::Get(icon);
  background->sprite = tab->buttonUnSelected;
  o->SetActive(true);
  return button;
}

}  // namespace

// The order in each list is the order in which Setup() spawns the lines. The longest has 8, which
// leaves one blank of the 9 places; general has 2 and gets 7. Setup() does not cut a list off, so
// one with more than 9 lines would spawn them all and outgrow the places.
FooterButtons::FooterButtons()
    : personnelUpgrades{UpgradeType::Health,         UpgradeType::Defense,
                        UpgradeType::RunSpeed,       UpgradeType::CoolingAmount,
                        UpgradeType::HealthRegen,    UpgradeType::PersonnelCount,
                        UpgradeType::CriticalChance, UpgradeType::CriticalDamage},
      abilities{UpgradeType::DodgeChance, UpgradeType::DodgeTime, UpgradeType::DodgeCoolDown,
                UpgradeType::SpeedChance, UpgradeType::SpeedTime, UpgradeType::SpeedCoolDown},
      reactor{UpgradeType::SlowRadGrowthRate, UpgradeType::SlowHeatGrowthRate,
              UpgradeType::IncreaseMaxReactorHeat},
      general{UpgradeType::IncreaseMoneyGrowthRate, UpgradeType::IncreaseCreditGrowthRate} {
  spawnedButtons.reserve(10);
}

const Platform::Prefab& FooterButtons::BlankTemplate() {
  static const Platform::Prefab prefab("Blank", &BuildBlank);
  return prefab;
}

FooterButtons* FooterButtons::Build(Platform::GameObject* parent) {
  Platform::GameObject* footer = Widgets::MakeNode(parent, "Footer");
  // OnEnable() already spawns from the templates into the list area and subscribes to the tab
  // buttons, so the footer stays inactive until all of these are assigned.
  footer->SetActive(false);
  Widgets::RectOf(footer)->SetEdges({0, 1}, {1, 1}, {0, -660}, {0, 0});
  Platform::Image* background =
      Widgets::MakePanel(footer, "Background", "ui/panel", Platform::Palette::Panel);
  background->raycastTarget = false;
  // The negative last inset carries the background 40 units below the footer's bottom edge.
  Widgets::RectOf(background->gameObject())->Stretch(0, 0, 0, -40);

  Platform::GameObject* tabs = Widgets::MakeNode(footer, "Tabs");
  // Has to match the node name MakeTab() gives the captions, or the group finds none of them to
  // size together.
  tabs->AddComponent<Platform::TextSizeGroup>()->memberName = "Text";
  Platform::Button* personnel =
      MakeTab(tabs, "Personnel", 0, InRoundFooterButtonEnum::Personnel, "tab/personnel");
  Platform::Button* abilities =
      MakeTab(tabs, "Abilities", 1, InRoundFooterButtonEnum::Abilites, "tab/abilities");
  Platform::Button* reactor =
      MakeTab(tabs, "Reactor", 2, InRoundFooterButtonEnum::Reactor, "tab/reactor");
  Platform::Button* general =
      MakeTab(tabs, "General", 3, InRoundFooterButtonEnum::General, "tab/general");

  Platform::GameObject* list = Widgets::MakeNode(footer, "List");
  Widgets::RectOf(list)->Stretch(0, kListTop, 0, 0);
  // The upgrade names of a tab at one size.
  list->AddComponent<Platform::TextSizeGroup>()->memberName = "Name";
  Platform::LayoutGroup* grid = list->AddComponent<Platform::LayoutGroup>();
  grid->direction = Platform::LayoutGroup::Direction::Grid;
  grid->columns = 3;
  grid->cellSize = kCell;
  grid->spacing = kCellSpacing;
  // Centres the three columns: (1080 - 1032 - 16) / 2 = 16 on the left, and as much remains on the
  // right.
  grid->paddingLeft = (1080 - 3 * kCell.x - 2 * kCellSpacing) / 2;
  grid->paddingTop = 4;

  FooterButtons* buttons = footer->AddComponent<FooterButtons>();
  buttons->personnelButton = personnel;
  buttons->abilitiesButton = abilities;
  buttons->reactorButton = reactor;
  buttons->generalButton = general;
  buttons->cashUpgradePrefab = Progression::CashContainerButtonPrefab::Template();
  buttons->blankButton = BlankTemplate();
  buttons->buttonSpawnArea = list;
  footer->SetActive(true);
  return buttons;
}

// Each enable goes back to the personnel tab, whichever tab was open before.
void FooterButtons::OnEnable() {
  Setup(personnelUpgrades);
  const std::pair<Platform::Button*, const std::vector<UpgradeType>*> tabs[] = {
      {personnelButton, &personnelUpgrades},
      {abilitiesButton, &abilities},
      {reactorButton, &reactor},
      {generalButton, &general}};
  for (const auto& [button, lines] : tabs) {
    if (!button) continue;
    // The handler keeps a pointer to the member list, not a copy, so a later change to the list
    // shows at the next press. The explicit capture is needed because a structured binding can't
    // be captured by plain name before C++20.
    tabPresses_.push_back(button->onClick.Subscribe([this, lines = lines] { Setup(*lines); }));
  }
}

// OnEnable() appends its subscriptions, so without this a second enable would run Setup() twice
// for each press. The spawned entries stay listed until the next Setup() returns them.
void FooterButtons::OnDisable() { tabPresses_.clear(); }

void FooterButtons::Setup(const std::vector<UpgradeType>& upgradeTypes) {
  // The fill loop below counts the size of spawnedButtons, so the list must be empty after this
  // call.
  PoolExtensions::DespawnList(spawnedButtons);
  for (UpgradeType type : upgradeTypes) {
    auto* container = PoolExtensions::SpawnHere<Progression::CashContainerButtonPrefab>(
        cashUpgradePrefab, buttonSpawnArea);
    // A failed spawn is skipped, and a blank takes up its place at the end.
    if (!container) continue;
    // Containers come from the pool and may have served another line, so the name and type are set
    // again at each spawn.
    container->gameObject()->name = std::string(Progression::UpgradeTypeName(type));
    container->_upgradeType = type;
    if (container->cashUpgradePrefab) container->cashUpgradePrefab->Setup(type);
    spawnedButtons.push_back(container->gameObject());
  }
  while (spawnedButtons.size() < kPlaces) {
    Platform::GameObject* blank = PoolExtensions::SpawnHere(blankButton, buttonSpawnArea);
    // Without this a failing spawn would loop forever, because the size would never reach kPlaces.
    if (!blank) break;
    spawnedButtons.push_back(blank);
  }
}

}  // namespace Round
