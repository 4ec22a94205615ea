/*
 * Builds the object trees of the rods panel and its sale confirmation in code. Each build function
 * lays out a modal panel at fixed positions, adds the behaviour to the root and stores the created
 * buttons and labels in its fields; the clicks are handled by those behaviours. The two template
 * functions wrap the builders in prefabs made at first use, and the panel's builder fetches the
 * confirmation's template so that its sell button has something to open.
 */
#include "core/ui/ScreenLayout.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Color.h"
#include "platform/render/Sprites.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Widgets.h"
#include "progression/rods/RodsPanelPrefab.h"

namespace Assets::Scripts::UI::Rods {
namespace {

using Layout::ModalPanel;
using Layout::TopLeft;
using Platform::Button;
using Platform::GameObject;
using Platform::HorizontalAlignment;
using Platform::Image;
using Platform::Label;
using Platform::Widgets;
namespace Palette = Platform::Palette;

// Black at 160 of 255 opacity, about 63 percent, shared by both windows.
constexpr Platform::Color kDim{0, 0, 0, 160};

// Makes one readout row and returns its label for the component to fill. The callers step y by 120
// (180, 300, 420, 540, 660), which leaves 20 between rows 100 high; the last ends at 760, 15 above
// the note at 775.
Label* Readout(GameObject* panel, const char* name, float y) {
  Image* pill = Widgets::MakePanel(panel, name, "ui/pill", Palette::Panel);
  TopLeft(pill->gameObject(), 60, y, 800, 100);
  // The pill is only a backdrop and takes no pointer input.
  pill->raycastTarget = false;
  Label* label = Layout::FittedText(pill->gameObject(), "Text", 42);
  Widgets::RectOf(label->gameObject())->Stretch(40, 0, 40, 4);
  return label;
}

// The rows fit the 920 width as 60 + 800 + 60, and the sell button ends at 1070 + 120 = 1190, 50
// above the lower edge. A change to one position or to the panel size has to keep these sums.
void BuildRodsPanel(GameObject& root) {
  GameObject* panel = ModalPanel(root, 920, 1240, kDim, Palette::Green.Faded(0.7f));
  auto* prefab = root.AddComponent<RodsPanelPrefab>();
  prefab->sellRodsConfirmPrefab = RodsSellConfirmTemplate();

  Image* rod = Widgets::MakeImage(panel, "Icon", Platform::Sprites::Get("glyph/rod"));
  rod->preserveAspect = true;
  rod->raycastTarget = false;
  TopLeft(rod->gameObject(), 60, 40, 100, 100);
  Label* title = Layout::Text(panel, "Title", "Plutonium rods", 60, Palette::Green,
                              HorizontalAlignment::Left, true);
  // The title stays on one line: its box ends at 180 + 560 = 740, and the close button begins at
  // 770.
  title->style.wrap = false;
  TopLeft(title->gameObject(), 180, 40, 560, 100);
  Button* close = Widgets::MakeIconButton(panel, "Close", "icon/close", Palette::Slate);
  TopLeft(close->gameObject(), 770, 35, 110, 110);
  prefab->closeButton = close;

  prefab->rodsOwned = Readout(panel, "Owned", 180);
  prefab->electrictyOwned = Readout(panel, "BuildUp", 300);
  prefab->currentElectricity = Readout(panel, "Electricity", 420);
  prefab->moneyBonus = Readout(panel, "MoneyBonus", 540);
  prefab->heatBonus = Readout(panel, "HeatBonus", 660);

  Label* note = Layout::Text(panel, "Note",
                             "Rods build up electricity during rounds. Sell them all to "
                             "bank it for research and auto-play.",
                             32, Palette::TextDim, HorizontalAlignment::Center);
  TopLeft(note->gameObject(), 60, 775, 800, 130);

  // Put together from a panel and a Button so that its caption is a label of its own, kept in
  // rodsCost, which WriteTexts can rewrite as the price changes.
  Image* buyLook = Widgets::MakePanel(panel, "Buy", "ui/button", Palette::Green);
  TopLeft(buyLook->gameObject(), 60, 920, 800, 130);
  Button* buy = buyLook->gameObject()->AddComponent<Button>();
  buy->targetGraphic = buyLook;
  Label* cost = Layout::FittedText(buyLook->gameObject(), "Cost", 48, Palette::Text,
                                   HorizontalAlignment::Center, true);
  Widgets::RectOf(cost->gameObject())->Stretch(20, 4, 20, 12);
  prefab->buyRodsButton = buy;
  prefab->rodsCost = cost;

  Button* sell = Widgets::MakeButton(panel, "Sell", "Sell all rods", Palette::Orange, 46);
  TopLeft(sell->gameObject(), 60, 1070, 800, 120);
  prefab->sellRodsButton = sell;
}

// The buttons stand side by side in 860: Cancel covers 50 to 410 and Sell 450 to 810, leaving 40
// between them and 50 at each side.
void BuildSellConfirm(GameObject& root) {
  GameObject* panel = ModalPanel(root, 860, 640, kDim, Palette::Orange);
  auto* prefab = root.AddComponent<RodsSellConfirmPrefab>();
  Label* text = Layout::Text(panel, "Text",
                             "Sell all your rods?\nTheir build-up becomes banked "
                             "<sprite=16> electricity, and your rods score is cleared.",
                             42, Palette::Text, HorizontalAlignment::Center);
  TopLeft(text->gameObject(), 50, 50, 760, 360);
  Button* cancel = Widgets::MakeButton(panel, "Cancel", "Cancel", Palette::Slate, 48);
  TopLeft(cancel->gameObject(), 50, 460, 360, 130);
  Button* sell = Widgets::MakeButton(panel, "Sell", "Sell", Palette::Orange, 48);
  TopLeft(sell->gameObject(), 450, 460, 360, 130);
  // Cancel takes the closeButton role, whose handler only despawns the window, so nothing is sold.
  prefab->closeButton = cancel;
  prefab->sellRodsButton = sell;
}

}  // namespace

const Platform::Prefab& RodsPanelTemplate() {
  // Made on the first call and kept for the rest of the run, so the returned reference stays
  // valid.
  static const Platform::Prefab prefab("Rods", &BuildRodsPanel);
  return prefab;
}

const Platform::Prefab& RodsSellConfirmTemplate() {
  static const Platform::Prefab prefab("RodsSellConfirm", &BuildSellConfirm);
  return prefab;
}

}  // namespace Assets::Scripts::UI::Rods
