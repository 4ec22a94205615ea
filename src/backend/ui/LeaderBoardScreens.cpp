/*
 * Builds the leaderboard screens in code: a chooser with a button for each round board, the
 * board's panel with its list, and a single row. Each Template function hands out one Prefab that
 * wraps a Build function, and the templates form a chain, as the chooser's build asks for the
 * board's template and the board's build for the row's. The Build functions store the widgets they
 * make in the root's prefab component, which is how that component gets at them.
 */
#include "backend/leaderboards/LeaderBoardController.h"
#include "backend/leaderboards/LeaderBoardTextController.h"
#include "backend/ui/LeaderBoardSelectPrefab.h"
#include "backend/ui/LeaderboardLineItemPrefab.h"
#include "backend/ui/LeaderboardPrefab.h"
#include "backend/ui/LeaderboardRows.h"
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

using Backend::Leaderboards::LeaderBoardController;
using Core::ModalPanel;
using Core::TopLeft;
using Platform::Button;
using Platform::GameObject;
using Platform::HorizontalAlignment;
using Platform::Label;
using Platform::Widgets;
namespace Palette = Platform::Palette;

constexpr Platform::Color kDim{0, 0, 0, 160};
constexpr float kRowHeight = 64;

// Places a label as a column of the row: `x` is its left edge measured from the row's left, `w`
// its width.
Label* RowLabel(GameObject* row, const char* name, float x, float w, HorizontalAlignment align) {
  Label* label = Core::FittedText(row, name, 36, LeaderBoardController::UnselectedColor, align);
  Platform::RectTransform* rt = Widgets::RectOf(label->gameObject());
  rt->anchorMin = {0, 0};
  rt->anchorMax = {0, 1};
  rt->pivot = {0, 0};
  rt->anchoredPosition = {x, 0};
  // The anchors span the row from bottom to top, so a height of 0 here adds nothing and the label
  // is as tall as the row; across, both anchors are 0, so `w` is the plain width.
  rt->sizeDelta = {w, 0};
  return label;
}

void BuildRow(GameObject& root) {
  Widgets::RectOf(&root)->sizeDelta = {0, kRowHeight};
  Platform::Image* back = root.AddComponent<Platform::Image>();
  back->sprite = Platform::Sprites::Get("ui/pill");
  back->type = Platform::Image::Type::Sliced;
  back->color = Palette::Panel;
  // The background takes no pointer input, so it does not catch a touch meant for something else.
  back->raycastTarget = false;
  auto* row = root.AddComponent<LeaderboardLineItemPrefab>();
  // The columns run from 24 to 164, 180 to 650 and 670 to 870, so they do not overlap; a wider one
  // needs the next moved along.
  row->Rank = RowLabel(&root, "Rank", 24, 140, HorizontalAlignment::Left);
  row->Name = RowLabel(&root, "Name", 180, 470, HorizontalAlignment::Left);
  row->Score = RowLabel(&root, "Score", 670, 200, HorizontalAlignment::Right);
  // Colours come from the row, not from the label's default.
  for (Label* label : {row->Rank, row->Name, row->Score}) {
    label->color = LeaderBoardController::UnselectedColor;
  }
}

// The title at the top of a panel and its close button at the top right.
Label* TitleBar(GameObject* panel, const char* title, float width, Button** close) {
  Label* label =
      Core::Text(panel, "Title", title, 58, Palette::Gold, HorizontalAlignment::Left, true);
  // Keeps a title on one line: a long one shrinks from size 58 to no less than 24 instead of
  // wrapping down into the panel.
  label->style.wrap = false;
  label->style.autoSize = true;
  label->style.autoSizeMin = 24;
  label->style.autoSizeMax = 58;
  // In the board's panel, 1000 wide, the title is 780 wide and ends at 830, which leaves 20 before
  // the close button at 850.
  TopLeft(label->gameObject(), 50, 36, width - 220, 100);
  // The button is handed back through `close`, which must point at a valid field; both callers
  // pass their component's closeButton.
  Button* button = Widgets::MakeIconButton(panel, "Close", "icon/close", Palette::Slate);
  TopLeft(button->gameObject(), width - 150, 30, 110, 110);
  *close = button;
  return label;
}

void BuildBoard(GameObject& root) {
  constexpr float kWidth = 1000;
  GameObject* panel = ModalPanel(root, kWidth, 1780, kDim, Palette::Gold);
  auto* prefab = root.AddComponent<LeaderboardPrefab>();
  prefab->leaderboardLineItemPrefab = LeaderboardLineItemTemplate();
  // The title is empty because this template names no particular board.
  prefab->leaderboardName = TitleBar(panel, "", kWidth, &prefab->closeButton);
  prefab->spawnArea = LeaderboardRows::BuildList(panel, 160, 30);
}

void BuildChooser(GameObject& root) {
  constexpr float kWidth = 880;
  GameObject* panel = ModalPanel(root, kWidth, 820, kDim, Palette::Gold);
  auto* prefab = root.AddComponent<LeaderBoardSelectPrefab>();
  prefab->leaderboardPrefab = LeaderboardTemplate();
  Platform::Image* icon =
      Widgets::MakeImage(panel, "Icon", Platform::Sprites::Get("icon/leaderboard"), Palette::Gold);
  icon->preserveAspect = true;
  icon->raycastTarget = false;
  TopLeft(icon->gameObject(), 50, 40, 90, 90);
  Label* title = TitleBar(panel, "Leaderboards", kWidth, &prefab->closeButton);
  // Overrides the place TitleBar chose, to make room for the icon, which ends at 140. The title
  // now starts at 160 and is 880 - 330 = 550 wide, so it ends at 710, before the close button at
  // 730.
  TopLeft(title->gameObject(), 160, 36, kWidth - 330, 100);

  // Ties a button's object name and caption to the component field that receives it. `caption` is
  // a reference, which holds because the titles are static strings.
  struct Entry {
    const char* name;
    const std::string& caption;
    Button** button;
  };
  // The names here are given to the button objects and are not the boards' keys: the money board
  // itself goes by "MostCash".
  const Entry entries[] = {
      {"MostPersonnelKilled",
       Backend::Leaderboards::LeaderBoardTextController::leaderBoard_mostPersonnelKilled,
       &prefab->mostPersonnelKilled},
      {"MostCredits", Backend::Leaderboards::LeaderBoardTextController::leaderBoard_mostCredits,
       &prefab->mostCredits},
      {"MostMoney", Backend::Leaderboards::LeaderBoardTextController::leaderBoard_mostMoney,
       &prefab->mostMoney},
  };
  // Buttons 150 high at steps of 190 leave gaps of 40: their tops are at 190, 380 and 570, and the
  // last ends at 720 in a panel 820 high. A fourth would end at 910 and need a taller panel.
  float y = 190;
  for (const Entry& entry : entries) {
    Button* button = Widgets::MakeButton(panel, entry.name, entry.caption, Palette::Teal, 50);
    TopLeft(button->gameObject(), 60, y, kWidth - 120, 150);
    *entry.button = button;
    y += 190;
  }
}

}  // namespace

// The local static is made once, on the first call, and lives until the process ends, so the
// component can keep a reference to it.
const Platform::Prefab& LeaderBoardSelectTemplate() {
  static const Platform::Prefab prefab("LeaderBoardSelect", &BuildChooser);
  return prefab;
}

const Platform::Prefab& LeaderboardTemplate() {
  static const Platform::Prefab prefab("Leaderboard", &BuildBoard);
  return prefab;
}

// The end of the chain: BuildRow asks for no other template, so no template leads back to itself.
const Platform::Prefab& LeaderboardLineItemTemplate() {
  static const Platform::Prefab prefab("LeaderboardLineItem", &BuildRow);
  return prefab;
}

}  // namespace Backend
