/*
 * Builds the widget trees of the manager screens in code and wires their parts into the components
 * that drive them. Small helpers place rows, decorations and titles; a builder for each screen
 * combines them, and each template accessor wraps one builder in a prefab that is created on first
 * use. Larger screens take the smaller templates as fields, so the page leads to the pop-ups, and
 * the merge and sell panels lead to the card widget. BuildManagerPage is the exception: it fills
 * an existing node at once and returns the panel component. Positions are fixed numbers that
 * depend on each other, so resizing one part means checking its neighbours.
 */
#include "managers/ui/ManagerScreens.h"

#include <string>

#include "core/ui/ScreenLayout.h"
#include "managers/ui/GetNewManagerPrefab.h"
#include "managers/ui/ManagerCardPrefab.h"
#include "managers/ui/ManagerDetailsPanel.h"
#include "managers/ui/ManagerSellPrefab.h"
#include "managers/ui/MergeManagerPrefab.h"
#include "managers/ui/NewManagerRevealPrefab.h"
#include "managers/ui/UnlockSlotPrefab.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Transform.h"
#include "platform/render/Sprites.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/Widgets.h"

namespace Managers {

namespace {

namespace Palette = Platform::Palette;
using Core::TopLeft;
using Platform::Button;
using Platform::Color;
using Platform::GameObject;
using Platform::HorizontalAlignment;
using Platform::Image;
using Platform::Label;
using Platform::Sprites;
using Platform::Widgets;

// Shared by the modal panels below, so that they all dim what lies behind them alike.
constexpr Color kDim{0, 0, 0, 170};

// Spans the parent's width less `left` and `right`, from `top` down by `height`.
void Row(GameObject* object, float left, float top, float right, float height) {
  // Both anchors sit on the top edge, so the width follows the parent and the height stays fixed.
  // With left 210, top 22, right 20 and height 62, a 490-wide card gives a box from x 210 to 470
  // and y 22 to 84.
  Widgets::RectOf(object)->SetEdges({0, 0}, {1, 0}, {left, top}, {-right, top + height});
}

// Makes an image that takes no part in hit testing, so a tap on it reaches the button graphic
// behind. Pass `sliced` for frames and panels that are stretched to arbitrary sizes, and leave it
// off for icons.
Image* Decoration(GameObject* parent, const char* name, const char* sprite, Color color,
                  bool sliced) {
  Image* image = sliced ? Widgets::MakePanel(parent, name, sprite, color)
                        : Widgets::MakeImage(parent, name, Sprites::Get(sprite), color);
  image->raycastTarget = false;
  return image;
}

Button* IconButton(GameObject* parent, const char* name, const char* icon, float x, float y) {
  Button* button = Widgets::MakeIconButton(parent, name, icon, Palette::Slate);
  TopLeft(button->gameObject(), x, y, 96, 96);
  return button;
}

// ---------------------------------------------------------------------------------------
// The card widget.

void BuildCard(GameObject& root) {
  // Fills any node it is given, not just a prefab's root: the reveal panel calls it on a child of
  // its own. The portrait column ends at x 190 and the text beside it starts at 210; the three
  // skill rows below use the full width.
  Widgets::RectOf(&root)->sizeDelta = {kCardWidth, kCardHeight};
  auto* card = root.AddComponent<ManagerCardPrefab>();

  // The glows lie behind the card and reach beyond its edges.
  card->rareCardGlow =
      Decoration(&root, "RareGlow", "ui/glow", Palette::Orange.Faded(0.85f), true)->gameObject();
  card->legendaryCardGlow =
      Decoration(&root, "LegendaryGlow", "ui/glow", Palette::Gold, true)->gameObject();
  for (GameObject* glow : {card->rareCardGlow, card->legendaryCardGlow}) {
    // The halo's box meets the card's edge; its light fades over 40 units outside.
    glow->GetComponent<Image>()->sliceScale = 2;
    // Negative margins push the glow outside its parent: a 490 by 360 card gets a 570 by 440 halo.
    Widgets::RectOf(glow)->Stretch(-40, -40, -40, -40);
    glow->SetActive(false);
  }

  Image* background =
      Widgets::MakePanel(&root, "Background", "ui/panel_light", Palette::PanelLight);
  Widgets::RectOf(background->gameObject())->Stretch();
  // The button sits on the root but uses the background as its graphic. The background therefore
  // keeps its hit testing, while the decorations above it give theirs up.
  Button* button = root.AddComponent<Button>();
  button->targetGraphic = background;
  card->button = button;

  Image* tile = Decoration(&root, "PortraitBack", "ui/rounded", Palette::Panel, true);
  TopLeft(tile->gameObject(), 20, 20, 170, 170);
  Image* portrait = Widgets::MakeImage(&root, "Portrait", Platform::Sprite{});
  portrait->preserveAspect = true;
  portrait->raycastTarget = false;
  // There is no sprite yet, so the image stays disabled until a portrait is set.
  portrait->SetEnabled(false);
  TopLeft(portrait->gameObject(), 25, 25, 160, 160);
  card->managePortrait = portrait;

  // A name from a save may be of any length: what does not fit at the smallest size is
  // cut off at the edge of its box rather than drawn over its neighbours.
  GameObject* nameBox = Widgets::MakeNode(&root, "NameBox");
  nameBox->AddComponent<Platform::RectMask>();
  // The right column is stacked by hand: name 22 to 84, rarity 86 to 130, stars 140 to 182, and
  // the first skill row starts at 206.
  Row(nameBox, 210, 22, 20, 62);
  card->managerName =
      Core::FittedText(nameBox, "Name", 42, Palette::Text, HorizontalAlignment::Left, true);
  card->managerName->style.autoSizeMin = 24;
  card->rarity = Core::FittedText(&root, "Rarity", 34);
  Row(card->rarity->gameObject(), 210, 86, 20, 44);

  GameObject* stars = Widgets::MakeNode(&root, "Stars");
  // Five stars at a pitch of 48 take 240 units, which fits the 260 left beside the portrait. Each
  // star is 42 wide, so 6 units separate neighbours.
  TopLeft(stars, 210, 140, 5 * 48, 42);
  for (std::size_t i = 0; i < card->stars.size(); ++i) {
    Image* star = Decoration(stars, ("Star" + std::to_string(i + 1)).c_str(), "icon/star",
                             Palette::Gold, false);
    star->preserveAspect = true;
    TopLeft(star->gameObject(), 48.0f * static_cast<float>(i), 0, 42, 42);
    // A fresh card shows one star; the others exist but stay hidden until the card is set up.
    star->gameObject()->SetActive(i == 0);
    card->stars[i] = star->gameObject();
  }

  // Pointers to the component's label fields let one loop create and store all three skills.
  Label** skills[] = {&card->skillOne, &card->skillTwo, &card->skillThree};
  for (std::size_t i = 0; i < 3; ++i) {
    *skills[i] = Core::FittedText(&root, "Skill" + std::to_string(i + 1), 32, Palette::Cyan);
    (*skills[i])->style.autoSizeMin = 18;
    // The rows start at 206, 254 and 302, so the last one ends at 346, inside the card's height of
    // 360.
    Row((*skills[i])->gameObject(), 26, 206 + 48 * static_cast<float>(i), 20, 44);
  }

  // The highlight of a picked or selected card: an outline and a tick.
  Image* selected = Decoration(&root, "Selected", "ui/frame", Palette::Cyan, true);
  // Reaches 6 units beyond the card on every side, so the outline surrounds the card instead of
  // covering its edge.
  Widgets::RectOf(selected->gameObject())->Stretch(-6, -6, -6, -6);
  Image* tickBack =
      Decoration(selected->gameObject(), "TickBack", "ui/circle", Palette::Teal, false);
  // Anchored to the top right corner of the outline: a 60 by 60 badge, 14 units in from the right
  // and 10 down from the top.
  Widgets::RectOf(tickBack->gameObject())->SetEdges({1, 0}, {1, 0}, {-74, 10}, {-14, 70});
  Image* tick = Decoration(tickBack->gameObject(), "Tick", "icon/check", Palette::Text, false);
  tick->preserveAspect = true;
  Widgets::RectOf(tick->gameObject())->Stretch(12, 12, 12, 12);
  // Hides the tick along with the outline, since the tick is a descendant.
  selected->gameObject()->SetActive(false);
  card->selectedPanel = selected->gameObject();
}

// Has the size of a card so that it fills one cell of the same grid. It gets no component and no
// button, so it only marks the place.
void BuildEmptySlot(GameObject& root) {
  Widgets::RectOf(&root)->sizeDelta = {kCardWidth, kCardHeight};
  Image* outline = Decoration(&root, "Outline", "ui/frame", Palette::Slate, true);
  Widgets::RectOf(outline->gameObject())->Stretch();
  Image* icon = Decoration(&root, "Icon", "tab/managers", Palette::Outline, false);
  icon->preserveAspect = true;
  Core::CentredAt(icon->gameObject(), 80, 130, 130);
  Label* text = Core::Text(&root, "Text", "Free slot", 40, Palette::TextDim);
  Row(text->gameObject(), 20, 230, 20, 70);
}

void BuildUnlockSlot(GameObject& root) {
  Widgets::RectOf(&root)->sizeDelta = {kCardWidth, kCardHeight};
  auto* slot = root.AddComponent<UnlockSlotPrefab>();
  Image* background = Widgets::MakePanel(&root, "Background", "ui/panel", Palette::Panel);
  Widgets::RectOf(background->gameObject())->Stretch();
  Image* frame = Decoration(&root, "Frame", "ui/frame", Palette::Teal, true);
  Widgets::RectOf(frame->gameObject())->Stretch();
  Button* buy = root.AddComponent<Button>();
  // As with the card, the button on the root uses the background as its graphic, so the frame and
  // the lock do not get in the way of a tap.
  buy->targetGraphic = background;
  slot->buyButton = buy;
  Image* lock = Decoration(&root, "Icon", "icon/lock", Palette::Teal, false);
  lock->preserveAspect = true;
  Core::CentredAt(lock->gameObject(), 40, 110, 110);
  Label* cost = Core::Text(&root, "Cost", "", 46, Palette::Text, HorizontalAlignment::Center, true);
  // The price box is 160 high and starts at 165, below the lock, which leaves room for more than
  // one line of text.
  Row(cost->gameObject(), 20, 165, 20, 160);
  slot->cost = cost;
}

// ---------------------------------------------------------------------------------------
// Pop-ups.

Label* Title(GameObject* panel, const char* text, float width) {
  // The caller passes a width that stops short of the close button: 740 from x 40 ends at 780,
  // where the draw pop-up's button starts at 800. Wrapping is off, so the title stays on one line.
  Label* title =
      Core::Text(panel, "Title", text, 56, Palette::Cyan, HorizontalAlignment::Left, true);
  title->style.wrap = false;
  TopLeft(title->gameObject(), 40, 30, width, 90);
  return title;
}

// Returns the button and writes the price label through `cost`, straight into the pop-up's field,
// so the component must exist before this is called.
Button* TierButton(GameObject* panel, const char* name, const char* title, const char* odds,
                   float y, Label*& cost) {
  Button* button = Widgets::MakeButton(panel, name, "", Palette::PanelLight);
  TopLeft(button->gameObject(), 40, y, 840, 270);
  GameObject* row = button->gameObject();
  Label* heading =
      Core::Text(row, "Name", title, 50, Palette::Text, HorizontalAlignment::Left, true);
  TopLeft(heading->gameObject(), 40, 34, 470, 70);
  Label* detail = Core::Text(row, "Odds", odds, 34, Palette::TextDim, HorizontalAlignment::Left);
  TopLeft(detail->gameObject(), 40, 110, 470, 130);
  Image* pill = Decoration(row, "Price", "ui/pill", Palette::DarkViolet, true);
  // The text column ends at x 510 and the price pill runs from 540 to 800, leaving a margin of 40
  // in the 840-wide button.
  TopLeft(pill->gameObject(), 540, 80, 260, 110);
  cost = Core::FittedText(pill->gameObject(), "Cost", 50, Palette::Text,
                          HorizontalAlignment::Center, true);
  Widgets::RectOf(cost->gameObject())->Stretch(16, 0, 16, 4);
  return button;
}

void BuildGetNewManager(GameObject& root) {
  GameObject* panel = Core::ModalPanel(root, 920, 1190, kDim, Palette::Violet);
  auto* popUp = root.AddComponent<GetNewManagerPrefab>();
  Title(panel, "Hire a manager", 740);
  popUp->closeButton = IconButton(panel, "Close", "icon/close", 800, 28);
  // The tiers start at 160, 460 and 760. Each is 270 high, so 30 units lie between them and the
  // last ends at 1030, just above the note at 1050. The odds are plain text that nothing here
  // derives from the draw itself, so they must be kept in step by hand.
  popUp->tierOneManagerButton = TierButton(
      panel, "TierOne", "Trainee", "1 star; 2 stars in\n12 % of draws", 160, popUp->tierOneCost);
  popUp->tierTwoManagerButton =
      TierButton(panel, "TierTwo", "Professional", "3 stars; 4 stars in\n7 % of draws", 460,
                 popUp->tierTwoCost);
  popUp->tierThreeManagerButton = TierButton(
      panel, "TierThree", "Expert", "4 stars; 5 stars in\n3 % of draws", 760, popUp->tierThreeCost);
  Label* rarity = Core::Text(panel, "Rarity",
                             "Any draw may be Rare (9 %) or Legendary (3 %), with more abilities.",
                             32, Palette::TextDim, HorizontalAlignment::Center);
  TopLeft(rarity->gameObject(), 40, 1050, 840, 100);
}

void BuildNewManagerReveal(GameObject& root) {
  GameObject* panel = Core::ModalPanel(root, 900, 900, kDim, Palette::Amber);
  auto* reveal = root.AddComponent<NewManagerRevealPrefab>();
  Image* glow = Decoration(panel, "Glow", "ui/circle", Palette::Amber.Faded(0.12f), false);
  Core::CentredAt(glow->gameObject(), 20, 760, 760);
  GameObject* card = Widgets::MakeNode(panel, "Manager");
  // Builds the card straight into this node instead of spawning the template, so the card is a
  // fixed part of the panel. It has to run before the component is fetched below.
  BuildCard(*card);
  Platform::RectTransform* rt = Widgets::RectOf(card);
  rt->anchorMin = rt->anchorMax = {0.5f, 0};
  // With the pivot at the top centre the card grows downwards and evenly to both sides. Scaled by
  // 1.5 it measures 735 by 540, so it spans y 90 to 630 and ends above the button at 720.
  rt->pivot = {0.5f, 0};
  rt->anchoredPosition = {0, 90};
  card->transform()->localScale = {1.5f, 1.5f};
  reveal->newManager = card->GetComponent<ManagerCardPrefab>();
  // Keeps the node's name "Manager", which is part of the path the header gives for this panel.
  reveal->newManager->namedAfterCard = false;
  Button* close = Widgets::MakeButton(panel, "Close", "OK", Palette::Teal, 54);
  TopLeft(close->gameObject(), 250, 720, 400, 130);
  reveal->closeButton = close;
}

// A panel with a title, a close button, a hint and a scrolling grid of cards; returns
// the grid.
GameObject* CardListPanel(GameObject& root, const char* title, const char* hint, Color outline,
                          Button*& closeButton) {
  GameObject* panel = Core::ModalPanel(root, 1040, 1660, kDim, outline);
  Title(panel, title, 860);
  closeButton = IconButton(panel, "Close", "icon/close", 920, 28);
  Label* text = Core::Text(panel, "Hint", hint, 34, Palette::TextDim, HorizontalAlignment::Left);
  TopLeft(text->gameObject(), 40, 124, 960, 100);
  Platform::ScrollList* list = Widgets::MakeScrollList(panel, "List");
  // The list starts at 236, below the hint that ends at 224, and stops 214 above the panel's
  // bottom, at 1446. That leaves the strip from 1446 to 1660 for the buttons and values that the
  // callers add.
  Widgets::RectOf(list->gameObject())->Stretch(0, 236, 0, 214);
  GameObject* content = list->content->gameObject();
  // The scroll list's content is expected to come with a layout group; it is switched to a grid
  // here rather than given a second one.
  auto* grid = content->GetComponent<Platform::LayoutGroup>();
  grid->direction = Platform::LayoutGroup::Direction::Grid;
  grid->columns = 2;
  // Two cards and one gap take 2 × 490 + 20 = 1000 units, which fits the panel's width of 1040. A
  // wider card or gap would need a wider panel.
  grid->cellSize = {kCardWidth, kCardHeight};
  grid->spacing = 20;
  grid->paddingTop = 24;
  grid->paddingBottom = 24;
  return content;
}

void BuildMergeManager(GameObject& root) {
  // The component is added first because CardListPanel writes the close button directly into its
  // field.
  auto* merge = root.AddComponent<MergeManagerPrefab>();
  merge->unassignedManagersSpot =
      CardListPanel(root, "Merge managers",
                    "Pick three managers with the same stars and rarity: the first gains a star "
                    "and the other two leave.",
                    Palette::Violet, merge->closeButton);
  merge->managerCardPrefab = ManagerCardTemplate();
  // CardListPanel returns the grid, not the panel, so the panel is looked up by name; this works
  // only after that call has built it.
  GameObject* panel = root.Find("Panel");
  Button* button = Widgets::MakeButton(panel, "Merge", "Merge", Palette::Violet, 56);
  // A button 400 wide at x 320 is centred in the 1040-wide panel.
  TopLeft(button->gameObject(), 320, 1490, 400, 140);
  merge->mergeButton = button;
}

void BuildManagerSell(GameObject& root) {
  auto* sell = root.AddComponent<ManagerSellPrefab>();
  // The price per star in the hint is fixed text and has to match what the sale really pays.
  sell->managerSpawnArea =
      CardListPanel(root, "Sell managers",
                    "Tap the managers to sell: each star pays 8 <sprite=0>. Equipped managers "
                    "are not listed.",
                    Palette::DarkGold, sell->closeButton);
  sell->managerCardPrefab = ManagerCardTemplate();
  // Taking the confirmation's template here lets the sell panel open it without knowing how it is
  // built.
  sell->managerSellConfirmPrefab = ManagerSellConfirmTemplate();
  GameObject* panel = root.Find("Panel");
  sell->sellValue =
      Core::FittedText(panel, "Value", 56, Palette::Gold, HorizontalAlignment::Left, true);
  // The value ends at x 580 and the button starts at 600, so a long sum shrinks within its own box
  // instead of running under the button.
  TopLeft(sell->sellValue->gameObject(), 60, 1490, 520, 140);
  Button* button = Widgets::MakeButton(panel, "Sell", "Sell", Palette::DarkGold, 56);
  TopLeft(button->gameObject(), 600, 1490, 400, 140);
  sell->sellButton = button;
}

void BuildManagerSellConfirm(GameObject& root) {
  GameObject* panel = Core::ModalPanel(root, 880, 760, kDim, Palette::Red);
  auto* confirm = root.AddComponent<ManagerSellConfirmPrefab>();
  Title(panel, "Sell managers?", 680);
  confirm->close = IconButton(panel, "Close", "icon/close", 760, 28);
  // Left blank here; the component holds the label in `confirmText` so that the wording can be set
  // for each sale.
  Label* text = Core::Text(panel, "Text", "", 42, Palette::Text);
  TopLeft(text->gameObject(), 60, 150, 760, 370);
  confirm->confirmText = text;
  Button* cancel = Widgets::MakeButton(panel, "Cancel", "Cancel", Palette::Slate, 54);
  // Both buttons are 360 wide, at 60 and 460: 40 units lie between them, and 60 remain on either
  // side of the 880-wide panel.
  TopLeft(cancel->gameObject(), 60, 570, 360, 140);
  confirm->cancel = cancel;
  Button* sell = Widgets::MakeButton(panel, "Sell", "Sell", Palette::Red, 54);
  TopLeft(sell->gameObject(), 460, 570, 360, 140);
  confirm->sell = sell;
}

// A grid of card-sized widgets in the page's list.
GameObject* CardGrid(GameObject* content, const char* name) {
  GameObject* grid = Widgets::MakeNode(content, name);
  auto* layout = grid->AddComponent<Platform::LayoutGroup>();
  layout->direction = Platform::LayoutGroup::Direction::Grid;
  layout->columns = 2;
  layout->cellSize = {kCardWidth, kCardHeight};
  layout->spacing = 20;
  // Lets the grid's size follow its cards, so that the parts below it in the page's column move
  // down as cards are added.
  layout->fitContent = true;
  return grid;
}

Label* Heading(GameObject* content, const char* name, const char* text) {
  Label* heading =
      Core::Text(content, name, text, 44, Palette::Cyan, HorizontalAlignment::Left, true);
  heading->style.wrap = false;
  Widgets::RectOf(heading->gameObject())->sizeDelta = {0, 80};
  return heading;
}

}  // namespace

// The prefab is a function-local static: it is constructed once, on the first call, and later
// calls return the same object. Builders that ask for other templates therefore do not depend on
// any initialisation order between files. The other accessors work the same way.
const Platform::Prefab& ManagerCardTemplate() {
  static const Platform::Prefab prefab(ManagerCardPrefab::kIdleName, &BuildCard);
  return prefab;
}

const Platform::Prefab& EmptySlotTemplate() {
  static const Platform::Prefab prefab("EmptySlot", &BuildEmptySlot);
  return prefab;
}

const Platform::Prefab& UnlockSlotTemplate() {
  static const Platform::Prefab prefab("UnlockSlot", &BuildUnlockSlot);
  return prefab;
}

const Platform::Prefab& GetNewManagerTemplate() {
  static const Platform::Prefab prefab("GetNewManager", &BuildGetNewManager);
  return prefab;
}

const Platform::Prefab& NewManagerRevealTemplate() {
  static const Platform::Prefab prefab("NewManagerReveal", &BuildNewManagerReveal);
  return prefab;
}

const Platform::Prefab& MergeManagerTemplate() {
  static const Platform::Prefab prefab("MergeManager", &BuildMergeManager);
  return prefab;
}

const Platform::Prefab& ManagerSellTemplate() {
  static const Platform::Prefab prefab("ManagerSell", &BuildManagerSell);
  return prefab;
}

const Platform::Prefab& ManagerSellConfirmTemplate() {
  static const Platform::Prefab prefab("ManagerSellConfirm", &BuildManagerSellConfirm);
  return prefab;
}

ManagerDetailsPanel* BuildManagerPage(GameObject* page) {
  GameObject* buttons = Widgets::MakeNode(page, "Buttons");
  TopLeft(buttons, 0, 0, 1080, 170);
  struct Action {
    const char* name;
    Color color;
  };
  // The order matters: the index of each entry decides its place in the row and which field of the
  // panel receives the button below.
  const Action actions[] = {
      {"Hire", Palette::Green}, {"Merge", Palette::Violet}, {"Sell", Palette::DarkGold}};
  Button* made[3] = {};
  for (std::size_t i = 0; i < 3; ++i) {
    made[i] = Widgets::MakeButton(buttons, actions[i].name, actions[i].name, actions[i].color, 52);
    // The buttons start at 40, 380 and 720 and are 320 wide, so the last one ends at 1040 and
    // leaves the same margin of 40 as on the left.
    TopLeft(made[i]->gameObject(), 40 + 340 * static_cast<float>(i), 30, 320, 120);
  }

  Platform::ScrollList* list = Widgets::MakeScrollList(page, "List");
  // Starts right below the 170-high button strip and fills the rest of the page.
  Widgets::RectOf(list->gameObject())->Stretch(0, 170, 0, 0);
  GameObject* content = list->content->gameObject();
  auto* column = content->GetComponent<Platform::LayoutGroup>();
  // The side paddings leave 1080 - 80 = 1000 units, exactly two cards of 490 and the gap of 20.
  // Changing one of these numbers breaks the fit of the grids.
  column->paddingLeft = 40;
  column->paddingRight = 40;
  column->paddingBottom = 40;
  column->spacing = 16;
  // The column lays its children out in the order they are made, so each heading is created just
  // before its grid.
  Heading(content, "EquippedTitle", "Equipped managers");
  GameObject* equipped = CardGrid(content, "Equipped");
  Heading(content, "OwnedTitle", "Your managers");
  GameObject* owned = CardGrid(content, "Owned");

  auto* tab = page->AddComponent<ManagerDetailsPanel>();
  tab->equippedManagerSpot = equipped;
  tab->unassignedManagersSpot = owned;
  // These indices follow the order of `actions`: hire, merge, sell.
  tab->buyMoreManagersButton = made[0];
  tab->combineManagersButton = made[1];
  tab->sellManagersButton = made[2];
  tab->managerCardPrefab = ManagerCardTemplate();
  tab->emptySlotPrefab = EmptySlotTemplate();
  tab->unlockedSlotPrefab = UnlockSlotTemplate();
  tab->getNewManagerPrefab = GetNewManagerTemplate();
  tab->mergeManagerPrefab = MergeManagerTemplate();
  tab->sellMamagerPrefab = ManagerSellTemplate();
  return tab;
}

}  // namespace Managers
