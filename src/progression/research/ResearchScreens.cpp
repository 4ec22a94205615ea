/*
 * Builds the object trees of the research page, its two kinds of row and the pop-up for choosing a
 * research, all in code. Each builder lays out images, labels and buttons, then stores pointers to
 * them in a component on the same tree, which is how that component reaches its parts. The
 * builders are wrapped in templates created on first use; BuildResearchPage passes the two row
 * templates to the page, and the slot row carries the pop-up's template. Sizes and offsets are
 * fixed layout units, so a change to one row size usually means changing the offsets inside it.
 */
#include "progression/research/ResearchScreens.h"

#include <string>

#include "calculators/research/ResearchLines.h"
#include "core/ui/ScreenLayout.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Color.h"
#include "platform/render/Sprites.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputBlocker.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextSizeGroup.h"
#include "platform/ui/Widgets.h"
#include "progression/research/ActiveResearchLineItemPrefab.h"
#include "progression/research/ActiveResearchLineItemUnlockPrefab.h"
#include "progression/research/ActiveResearchPrefab.h"
#include "progression/research/SelectResearchLineItem.h"
#include "progression/research/SelectResearchPrefab.h"

namespace Progression {
namespace {

using Core::ResearchType;
using Core::TopLeft;
using Platform::Button;
using Platform::Color;
using Platform::GameObject;
using Platform::HorizontalAlignment;
using Platform::Image;
using Platform::Label;
using Platform::Widgets;
namespace Palette = Platform::Palette;

// A button whose caption is a fitted label "Cost" (the price it shows).
Button* PriceButton(GameObject* parent, const char* name, Color color, Label** cost) {
  Image* look = Widgets::MakePanel(parent, name, "ui/button", color);
  Button* button = look->gameObject()->AddComponent<Button>();
  // The button needs its image as the target graphic for the disabled colour to have something to
  // act on.
  button->targetGraphic = look;
  button->disabledColor = Color{110, 110, 110, 255};
  *cost = Core::FittedText(look->gameObject(), "Cost", 40, Palette::Text,
                           HorizontalAlignment::Center, true);
  return button;
}

void BuildSlotRow(GameObject& root) {
  Image* row = root.AddComponent<Image>();
  row->sprite = Platform::Sprites::Get("ui/panel");
  row->type = Image::Type::Sliced;
  row->color = Palette::PanelLight;
  // The backdrop takes no taps, leaving them to the buttons inside the row.
  row->raycastTarget = false;
  Widgets::RectOf(&root)->Place({0.5f, 0}, {0, 0}, {1000, 250});
  auto* prefab = root.AddComponent<ActiveResearchLineItemPrefab>();
  prefab->selectResearchPrefab = SelectResearchTemplate();

  // Free: the whole row is the button that opens the choice.
  GameObject* free = Widgets::MakeNode(&root, "Free");
  Image* selectLook = Widgets::MakePanel(free, "Select", "ui/panel_dark", Palette::Panel);
  Widgets::RectOf(selectLook->gameObject())->Stretch(12, 12, 12, 12);
  Button* select = selectLook->gameObject()->AddComponent<Button>();
  select->targetGraphic = selectLook;
  Image* plus = Widgets::MakeImage(selectLook->gameObject(), "Plus",
                                   Platform::Sprites::Get("icon/plus"), Palette::Teal);
  plus->preserveAspect = true;
  plus->raycastTarget = false;
  // Centred in height: the panel is inset by 12 on both sides, so 250 - 24 = 226 units remain, and
  // (226 - 100) / 2 = 63.
  TopLeft(plus->gameObject(), 40, 63, 100, 100);
  Label* title = Core::FittedText(selectLook->gameObject(), "Title", 50, Palette::Text,
                                  HorizontalAlignment::Left, true);
  title->SetText("Free research slot");
  TopLeft(title->gameObject(), 180, 36, 740, 80);
  Label* hint = Core::FittedText(selectLook->gameObject(), "Hint", 38, Palette::TextDim);
  hint->SetText("Tap to choose a research");
  TopLeft(hint->gameObject(), 180, 120, 740, 64);
  prefab->selectResearchPanel = free;
  prefab->selectButton = select;

  // Running: what is researched, its time left and the rush.
  GameObject* running = Widgets::MakeNode(&root, "Running");
  prefab->activeName =
      Core::FittedText(running, "Name", 48, Palette::Text, HorizontalAlignment::Left, true);
  // The left column is 640 wide and ends at 672, short of the rush button at 700. Its four parts
  // are stacked without overlap: 20 to 86, 88 to 144, 146 to 196 and 198 to 238, inside the row's
  // 250.
  TopLeft(prefab->activeName->gameObject(), 32, 20, 640, 66);
  prefab->activeEffect = Core::FittedText(running, "Effect", 40, Palette::Cyan);
  TopLeft(prefab->activeEffect->gameObject(), 32, 88, 640, 56);
  prefab->activeTimeLeft = Core::FittedText(running, "TimeLeft", 38, Palette::Amber);
  TopLeft(prefab->activeTimeLeft->gameObject(), 32, 146, 640, 50);
  Platform::Slider* bar = Widgets::MakeSlider(running, "Progress");
  TopLeft(bar->gameObject(), 32, 198, 640, 40);
  // The slider serves as a progress bar only: it lets go of its handle, takes no input, and the
  // handle object is hidden if there is one.
  bar->handle = nullptr;
  bar->SetInteractable(false);
  if (GameObject* handle = bar->gameObject()->Find("Handle")) handle->SetActive(false);
  if (Image* track = bar->gameObject()->Find("Background")->GetComponent<Image>()) {
    // The track is inset by 6 above and below, so it is 28 units high within the bar's 40.
    Widgets::RectOf(track->gameObject())->Stretch(0, 6, 0, 6);
  }
  prefab->activeTimeLeftSlider = bar;

  Image* rushLook = Widgets::MakePanel(running, "Rush", "ui/button", Palette::DarkViolet);
  // Placed 40 from the top with a height of 170, the button leaves 40 below it, and its right edge
  // at 970 leaves 30 of the row's 1000.
  TopLeft(rushLook->gameObject(), 700, 40, 270, 170);
  Button* rush = rushLook->gameObject()->AddComponent<Button>();
  rush->targetGraphic = rushLook;
  Label* caption = Core::FittedText(rushLook->gameObject(), "Caption", 40, Palette::Text,
                                    HorizontalAlignment::Center, true);
  caption->SetText("Rush");
  TopLeft(caption->gameObject(), 10, 18, 250, 60);
  prefab->activeRushGemCost = Core::FittedText(rushLook->gameObject(), "Cost", 44, Palette::Text,
                                               HorizontalAlignment::Center, true);
  TopLeft(prefab->activeRushGemCost->gameObject(), 10, 82, 250, 64);
  prefab->activeRushButton = rush;
  prefab->activeResearchPanel = running;
}

void BuildBuySlotRow(GameObject& root) {
  Image* row = root.AddComponent<Image>();
  row->sprite = Platform::Sprites::Get("ui/panel");
  row->type = Image::Type::Sliced;
  row->color = Palette::Panel;
  row->raycastTarget = false;
  Widgets::RectOf(&root)->Place({0.5f, 0}, {0, 0}, {1000, 180});
  Label* caption =
      Core::FittedText(&root, "Caption", 44, Palette::Text, HorizontalAlignment::Left, true);
  caption->SetText("New research slot");
  TopLeft(caption->gameObject(), 36, 0, 560, 180);
  // The component has to exist before the button is made, because PriceButton writes the price
  // label straight into its unlockGemCost field, which is then used for placing the label.
  auto* prefab = root.AddComponent<ActiveResearchLineItemUnlockPrefab>();
  Button* buy = PriceButton(&root, "Buy", Palette::Violet, &prefab->unlockGemCost);
  // The button is centred in the row: 30 above, 120 high, 30 below, out of 180.
  TopLeft(buy->gameObject(), 640, 30, 330, 120);
  Widgets::RectOf(prefab->unlockGemCost->gameObject())->Stretch(12, 4, 12, 10);
  prefab->selectButton = buy;
}

void BuildChoice(GameObject* content, ResearchType type) {
  Image* row = Widgets::MakePanel(content, std::string(ResearchTypeName(type)), "ui/panel",
                                  Palette::PanelLight);
  GameObject* o = row->gameObject();
  o->SetActive(false);  // wired before it is shown
  Widgets::RectOf(o)->Place({0.5f, 0}, {0, 0}, {880, 190});
  row->raycastTarget = false;
  auto* choice = o->AddComponent<SelectResearchLineItem>();
  // The type ties this row to its research line; the object's name is only the same line in text
  // form.
  choice->researchType = type;
  choice->researchName =
      Core::FittedText(o, "Name", 44, Palette::Text, HorizontalAlignment::Left, true);
  TopLeft(choice->researchName->gameObject(), 28, 18, 540, 64);
  choice->effect = Core::FittedText(o, "Effect", 38, Palette::Cyan);
  // The lower line is shared: the effect ends at 328, the time runs from 340 to 580, and the start
  // button begins at 600. The button ends at 856, which leaves 24 of the row's 880.
  TopLeft(choice->effect->gameObject(), 28, 92, 300, 56);
  choice->time = Core::FittedText(o, "Time", 38, Palette::Amber);
  TopLeft(choice->time->gameObject(), 340, 92, 240, 56);
  choice->selectResearch = PriceButton(o, "Start", Palette::Teal, &choice->cost);
  TopLeft(choice->selectResearch->gameObject(), 600, 35, 256, 120);
  Widgets::RectOf(choice->cost->gameObject())->Stretch(12, 4, 12, 10);

  // Over the whole row, taking its taps, while the line runs in a slot.
  Image* blocker = Widgets::MakePanel(o, "InProgress", "ui/panel", Color{10, 14, 20, 200});
  Label* running = Core::Text(blocker->gameObject(), "Text", "In progress", 46, Palette::Amber,
                              HorizontalAlignment::Center, true);
  running->style.wrap = false;
  choice->inProgressBlocker = blocker->gameObject();
  // Hidden to begin with; the component receives the object through inProgressBlocker and can show
  // it from there.
  blocker->gameObject()->SetActive(false);
  // Switched on only now, when the type, labels, button and blocker are all set, so the component
  // never becomes active with half of its fields empty.
  o->SetActive(true);
}

void BuildSelectResearch(GameObject& root) {
  Widgets::RectOf(&root)->Stretch();
  root.AddComponent<Platform::InputBlocker>();  // the dim is the blocker button's own
  Image* dim =
      Widgets::MakeImage(&root, "Blocker", Platform::Sprites::Get("ui/white"), Color{0, 0, 0, 170});
  Button* blocker = dim->gameObject()->AddComponent<Button>();
  // With no target graphic the button has nothing to tint, so the dimmed area keeps its colour
  // when it is pressed.
  blocker->targetGraphic = nullptr;
  auto* prefab = root.AddComponent<SelectResearchPrefab>();
  prefab->blockerPanel = blocker;

  // Added after the blocker so that the panel is drawn over the dimmed area.
  Image* panel = Widgets::MakePanel(&root, "Panel", "ui/panel_light", Platform::Colors::White);
  Widgets::RectOf(panel->gameObject())->Place({0.5f, 0.5f}, {0, 0}, {960, 1640});
  GameObject* p = panel->gameObject();
  Image* frame = Widgets::MakePanel(p, "Frame", "ui/frame", Palette::Teal);
  // The frame is decoration over the panel and must not take taps meant for what lies beneath it.
  frame->raycastTarget = false;
  Label* title = Core::Text(p, "Title", "Choose a research", 58, Palette::Cyan,
                            HorizontalAlignment::Left, true);
  title->style.wrap = false;
  TopLeft(title->gameObject(), 50, 36, 700, 100);
  Button* close = Widgets::MakeIconButton(p, "Close", "icon/close", Palette::Slate);
  TopLeft(close->gameObject(), 810, 30, 110, 110);
  prefab->closeButton = close;

  Platform::ScrollList* list = Widgets::MakeScrollList(p, "List");
  // The top inset of 160 clears the title, which ends at 136, and the close button, which ends at
  // 140. The width left is 960 - 40 = 920; the side padding of 20 each below brings it to 880,
  // exactly the width of a choice row.
  Widgets::RectOf(list->gameObject())->Stretch(20, 160, 20, 30);
  GameObject* content = list->content->gameObject();
  if (auto* layout = content->GetComponent<Platform::LayoutGroup>()) {
    layout->paddingTop = 10;
    layout->paddingBottom = 20;
    layout->paddingLeft = 20;
    layout->paddingRight = 20;
    layout->spacing = 18;
  }
  // The research lines in their order; the names of one size.
  content->AddComponent<Platform::TextSizeGroup>()->memberName = "Name";
  // The choices come straight from the table, so a line added there gets its row here without
  // further work.
  for (const Calculators::ResearchLineRow& row : Calculators::ResearchLineRows::kRows) {
    BuildChoice(content, row.type);
  }
}

}  // namespace

std::string_view ResearchTypeName(ResearchType type) {
  // The name is a view of the row's own text; a type without a row gives an empty view.
  const Calculators::ResearchLineRow* row = Calculators::FindResearchLineRow(type);
  return row ? row->typeName : std::string_view{};
}

const Platform::Prefab& SlotRowTemplate() {
  // The static is created on the first call, and later calls return a reference to the same
  // template, which stays valid until the program ends.
  static const Platform::Prefab prefab("ResearchSlot", &BuildSlotRow);
  return prefab;
}

const Platform::Prefab& BuySlotRowTemplate() {
  static const Platform::Prefab prefab("BuySlot", &BuildBuySlotRow);
  return prefab;
}

const Platform::Prefab& SelectResearchTemplate() {
  // BuildSlotRow asks for this template while it wires a slot row, so it may first be created from
  // there.
  static const Platform::Prefab prefab("SelectResearch", &BuildSelectResearch);
  return prefab;
}

ActiveResearchPrefab* BuildResearchPage(GameObject* page) {
  Platform::ScrollList* list = Widgets::MakeScrollList(page, "ResearchList");
  GameObject* content = list->content->gameObject();
  if (auto* layout = content->GetComponent<Platform::LayoutGroup>()) {
    layout->paddingTop = 30;
    layout->paddingBottom = 30;
    // Rows are 1000 units wide, so with 40 of padding on each side they need 1080 units across.
    layout->paddingLeft = 40;
    layout->paddingRight = 40;
    layout->spacing = 24;
  }
  auto* prefab = page->AddComponent<ActiveResearchPrefab>();
  prefab->activeResearchSpawnArea = content;
  // Only the templates are handed over; no row is created here, and the list content starts
  // without any. The returned component sits on the page object, so it lives no longer than the
  // page.
  prefab->activeResearchLineItemPrefab = SlotRowTemplate();
  prefab->activeResearchLineItemUnlockPrefab = BuySlotRowTemplate();
  return prefab;
}

}  // namespace Progression
