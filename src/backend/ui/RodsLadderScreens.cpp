/*
 * Builds the rods screen, its sell confirmation and its help pop-up in code. Each template
 * function wraps one build function in a prefab that is created on the first call and shared from
 * then on. A build function lays out a modal panel on the root it is given, adds the matching
 * behaviour and stores the controls in that behaviour's fields. Those fields are how the behaviour
 * finds its controls: a button not stored there would show but not react.
 */
#include "backend/ui/LeaderBoardSelectPrefab.h"
#include "backend/ui/LeaderboardRows.h"
#include "backend/ui/PlutoniumRodLadderPrefab.h"
#include "core/ui/ScreenLayout.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Color.h"
#include "platform/render/Sprites.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/Widgets.h"

namespace Backend {
namespace {

using Core::ModalPanel;
using Core::TopLeft;
using Platform::Button;
using Platform::GameObject;
using Platform::HorizontalAlignment;
using Platform::Image;
using Platform::Label;
using Platform::Widgets;
namespace Palette = Platform::Palette;

constexpr Platform::Color kDim{0, 0, 0, 160};
// Width of the rods panel, from which controls near the right edge are placed. Close starts at
// 1000 - 150 = 850 and is 110 wide, so it ends 40 short of the edge.
constexpr float kWidth = 1000;

// Makes one text line on a pill and returns the label, which the screen rewrites later. The pill
// is 84 high and the callers step y by 96, which leaves 12 between two lines.
Label* Readout(GameObject* panel, const char* name, float y) {
  Image* pill = Widgets::MakePanel(panel, name, "ui/pill", Palette::Panel);
  TopLeft(pill->gameObject(), 50, y, kWidth - 100, 84);
  // The pill is not a control, so it must not take pointer input.
  pill->raycastTarget = false;
  Label* label = Core::FittedText(pill->gameObject(), "Text", 40);
  Widgets::RectOf(label->gameObject())->Stretch(36, 0, 36, 4);
  return label;
}

// The parts stack by fixed offsets: the readouts end at 453 + 84 = 537, Buy and Sell fill 565 to
// 685, the ladder title 705 to 775, and the list starts at 785. Making one part taller means
// moving those below it.
void BuildLadder(GameObject& root) {
  GameObject* panel = ModalPanel(root, kWidth, 1820, kDim, Palette::Green.Faded(0.7f));
  auto* prefab = root.AddComponent<PlutoniumRodLadderPrefab>();
  prefab->leaderboardLineItemPrefab = LeaderboardLineItemTemplate();
  // The pop-ups are kept as templates here and spawned only when their button is clicked.
  prefab->plutoniumRodSellRodsConfirmPrefab = PlutoniumRodSellRodsConfirmTemplate();
  prefab->plutoniumRodLadderExplainPrefab = PlutoniumRodLadderExplainTemplate();

  Image* rod = Widgets::MakeImage(panel, "Icon", Platform::Sprites::Get("glyph/rod"));
  rod->preserveAspect = true;
  rod->raycastTarget = false;
  TopLeft(rod->gameObject(), 50, 36, 100, 100);
  Label* title = Core::Text(panel, "Title", "Plutonium rods", 58, Palette::Green,
                            HorizontalAlignment::Left, true);
  // The title stays on one line and shrinks from 58 down to 24 at the least. Its box ends at 170 +
  // 530 = 700, just before Help at 1000 - 280 = 720.
  title->style.wrap = false;
  title->style.autoSize = true;
  title->style.autoSizeMin = 24;
  title->style.autoSizeMax = 58;
  TopLeft(title->gameObject(), 170, 36, 530, 100);
  Button* help = Widgets::MakeIconButton(panel, "Help", "icon/info", Palette::DeepTeal);
  TopLeft(help->gameObject(), kWidth - 280, 30, 110, 110);
  prefab->questionButton = help;
  Button* close = Widgets::MakeIconButton(panel, "Close", "icon/close", Palette::Slate);
  TopLeft(close->gameObject(), kWidth - 150, 30, 110, 110);
  prefab->closeButton = close;

  prefab->rodsOwned = Readout(panel, "Owned", 165);
  prefab->electricityOwned = Readout(panel, "BuildUp", 261);
  prefab->heatBonus = Readout(panel, "HeatBonus", 357);
  prefab->moneyBonus = Readout(panel, "MoneyBonus", 453);

  // Buy is put together from a panel, a Button and a label, which leaves the label at hand to be
  // stored as rodsCost; its caption is the price that WriteTexts sets.
  Image* buyLook = Widgets::MakePanel(panel, "Buy", "ui/button", Palette::Green);
  TopLeft(buyLook->gameObject(), 50, 565, 520, 120);
  Button* buy = buyLook->gameObject()->AddComponent<Button>();
  buy->targetGraphic = buyLook;
  Label* cost = Core::FittedText(buyLook->gameObject(), "Cost", 46, Palette::Text,
                                 HorizontalAlignment::Center, true);
  Widgets::RectOf(cost->gameObject())->Stretch(20, 4, 20, 12);
  prefab->buyRodsButton = buy;
  prefab->rodsCost = cost;
  Button* sell = Widgets::MakeButton(panel, "Sell", "Sell all rods", Palette::Orange, 44);
  TopLeft(sell->gameObject(), 600, 565, kWidth - 650, 120);
  prefab->sellRodsButton = sell;

  Label* ladder = Core::Text(panel, "LadderTitle", "Rods ladder", 44, Palette::Gold,
                             HorizontalAlignment::Left, true);
  TopLeft(ladder->gameObject(), 60, 705, kWidth - 120, 70);

  // The content is stored, not the list around it, so that rows spawned under it are stacked by
  // its layout group and scroll.
  prefab->spawnArea = LeaderboardRows::BuildList(panel, 785, 30);
}

void BuildSellConfirm(GameObject& root) {
  GameObject* panel = ModalPanel(root, 860, 640, kDim, Palette::Orange);
  auto* prefab = root.AddComponent<PlutoniumRodSellRodsConfirmPrefab>();
  // The sprite number here is the one the help text uses for banked electricity, so the two should
  // change together.
  Label* text = Core::Text(panel, "Text",
                           "Sell all your rods?\nTheir build-up becomes banked "
                           "<sprite=16> electricity, and your rods score is cleared.",
                           42, Palette::Text, HorizontalAlignment::Center);
  TopLeft(text->gameObject(), 50, 50, 760, 360);
  Button* cancel = Widgets::MakeButton(panel, "Cancel", "Cancel", Palette::Slate, 48);
  TopLeft(cancel->gameObject(), 50, 460, 360, 130);
  Button* sell = Widgets::MakeButton(panel, "Sell", "Sell", Palette::Orange, 48);
  TopLeft(sell->gameObject(), 450, 460, 360, 130);
  // Cancel fills the role of the close button, which despawns the pop-up without selling.
  prefab->closeButton = cancel;
  prefab->sellRodsButton = sell;
}

void BuildExplain(GameObject& root) {
  GameObject* panel = ModalPanel(root, 900, 820, kDim, Palette::DeepTeal);
  auto* prefab = root.AddComponent<PlutoniumRodLadderExplainPrefab>();
  Label* title = Core::Text(panel, "Title", "Plutonium rods", 56, Palette::Green,
                            HorizontalAlignment::Left, true);
  TopLeft(title->gameObject(), 50, 36, 650, 100);
  Button* close = Widgets::MakeIconButton(panel, "Close", "icon/close", Palette::Slate);
  TopLeft(close->gameObject(), 750, 30, 110, 110);
  prefab->closeButton = close;
  // The figures are plain text and tied to no constant here, so a change to the rods' rules has to
  // be repeated in this wording.
  Label* text = Core::Text(
      panel, "Text",
      "Each <sprite=3> rod makes the reactor's heat grow faster and the cash grow "
      "more.\n\nDuring rounds your rods build up <sprite=14> electricity. Sell all rods to "
      "bank it as <sprite=16> electricity: it pays for research and for auto-play, and every "
      "25 banked makes credits grow 1% faster.\n\nEvery rod bought counts on the rods ladder; "
      "selling clears your score.",
      38, Palette::Text, HorizontalAlignment::Left);
  // With top alignment the text starts right under the title however few of the 610 units it
  // fills.
  text->style.vertical = Platform::VerticalAlignment::Top;
  TopLeft(text->gameObject(), 50, 170, 800, 610);
}

}  // namespace

const Platform::Prefab& PlutoniumRodLadderTemplate() {
  // Being a local static, the prefab is built on first use, and the returned reference stays valid
  // for later callers.
  static const Platform::Prefab prefab("Rods", &BuildLadder);
  return prefab;
}

const Platform::Prefab& PlutoniumRodSellRodsConfirmTemplate() {
  static const Platform::Prefab prefab("RodsSellConfirm", &BuildSellConfirm);
  return prefab;
}

const Platform::Prefab& PlutoniumRodLadderExplainTemplate() {
  static const Platform::Prefab prefab("RodsHelp", &BuildExplain);
  return prefab;
}

}  // namespace Backend
