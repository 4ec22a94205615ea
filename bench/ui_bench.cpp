// The UI toolkit alone on a synthetic screen-sized widget tree (header, nine upgrade
// rows with icons and rich-text labels, a tab footer), apart from any game code: the
// layout and text pass, with the header texts changing every frame as they do in a
// round, and the canvas drawing it with the software renderer at 540×960. The game's
// own screens are measured in round_bench.cpp.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/render/Canvas.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Sprites.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/UIEventSystem.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/Widgets.h"

namespace {

using namespace Platform;

// The pointers are borrowed from the widget tree, so they are of no use after Engine::Reset. The
// six header labels stand in both lists; with three labels from each of the nine rows, `all` holds
// 33.
struct Screen {
  std::vector<Label*> header;
  std::vector<Label*> all;
};

Screen BuildScreen() {
  // These systems are shared by the whole process, so what an earlier benchmark left is cleared
  // before the new tree is built.
  Engine::Reset();
  UIEventSystem::Reset();
  RenderSystem::Reset();
  Input::SetWindowSize(540, 960);
  Screen screen;
  GameObject* root = Widgets::MakeRoot("Round")->gameObject();
  Image* header = Widgets::MakePanel(root, "Header");
  Widgets::RectOf(header->gameObject())->SetEdges({0, 0}, {1, 0}, {0, 0}, {0, 260});
  const char* headerTexts[] = {"<sprite=2> 1.23K", "+12.5/<size=75%>s</size>",
                               "<sprite=5> 98.7K", "+.0123/<size=75%>s</size>",
                               "<sprite=14> 4.2",  "<sprite=0> 250"};
  for (int i = 0; i < 6; ++i) {
    Label* l = Widgets::MakeLabel(header->gameObject(), std::string("H").append(std::to_string(i)),
                                  headerTexts[i], 44);
    // Three columns by two rows, from integer remainder and division: i = 4 gives column 1, row 1
    // and so the offset {400, 150}. Steps of 340 and 110 leave 20 between labels of 320 by 90.
    Widgets::RectOf(l->gameObject())
        ->Place({0, 0}, {60.0f + (i % 3) * 340, 40.0f + (i / 3) * 110}, {320, 90});
    Widgets::RectOf(l->gameObject())->pivot = {0, 0};
    screen.header.push_back(l);
    screen.all.push_back(l);
  }
  ScrollList* list = Widgets::MakeScrollList(root, "Upgrades");
  // The insets 290 and 260 are the header's 260 and the footer's 230, each with a margin of 30.
  Widgets::RectOf(list->gameObject())->Stretch(30, 290, 30, 260);
  const char* icons[] = {
      "upgrade/Health",         "upgrade/Defense",        "upgrade/RunSpeed",
      "upgrade/CoolingAmount",  "upgrade/HealthRegen",    "upgrade/PersonnelCount",
      "upgrade/CriticalChance", "upgrade/CriticalDamage", "upgrade/DodgeChance"};
  for (int i = 0; i < 9; ++i) {
    Image* row = Widgets::MakePanel(list->content->gameObject(), "Row" + std::to_string(i),
                                    "ui/panel_light");
    Widgets::RectOf(row->gameObject())->sizeDelta = {0, 150};
    Image* icon = Widgets::MakeImage(row->gameObject(), "Icon", Sprites::Get(icons[i]));
    Widgets::RectOf(icon->gameObject())->Place({0, 0.5f}, {85, 0}, {120, 120});
    Label* name = Widgets::MakeLabel(row->gameObject(), "Name", "Health", 40);
    // In a row 150 high the name spans 15 to 70 and the effect below it 75 to 135, so the two do
    // not overlap.
    Widgets::RectOf(name->gameObject())->Stretch(170, 15, 400, 80);
    Label* effect =
        Widgets::MakeLabel(row->gameObject(), "Effect", "12.5/sec", 34, Palette::TextDim);
    Widgets::RectOf(effect->gameObject())->Stretch(170, 75, 400, 15);
    Button* buy =
        Widgets::MakeButton(row->gameObject(), "Buy", "<sprite=2> 1.5K", Palette::Teal, 38);
    Widgets::RectOf(buy->gameObject())->Place({1, 0.5f}, {-190, 0}, {340, 110});
    screen.all.push_back(name);
    screen.all.push_back(effect);
    // MakeButton returns the button, so its text label is looked up among the children to be
    // measured with the others.
    screen.all.push_back(buy->GetComponentInChildren<Label>());
  }
  GameObject* footer = Widgets::MakeNode(root, "Footer");
  Widgets::RectOf(footer)->SetEdges({0, 1}, {1, 1}, {0, -230}, {0, 0});
  const char* tabs[] = {"tab/personnel", "tab/abilities", "tab/reactor", "tab/general"};
  for (int i = 0; i < 4; ++i) {
    Button* tab = Widgets::MakeIconButton(footer, "Tab" + std::to_string(i), tabs[i]);
    // The anchors 0.125, 0.375, 0.625 and 0.875 are the centres of four equal quarters of the
    // footer.
    Widgets::RectOf(tab->gameObject())->Place({0.125f + 0.25f * i, 0.5f}, {0, 0}, {220, 190});
  }
  // One frame runs here, outside the timed loops, so that they do not pay for the new tree's first
  // frame.
  Engine::RunFrame(1.0 / 60);
  return screen;
}

// Times text changes, layout and the labels' text layout, without drawing.
void BM_SyntheticScreenLayoutAndText(benchmark::State& state) {
  Screen screen = BuildScreen();
  long frame = 0;
  for (auto _ : state) {
    // The header's numbers change every frame; the rows keep their texts.
    ++frame;
    // The number runs from 1000 to 1996 and wraps, so the text changes each frame but keeps its
    // length. The next one runs from 0 to 990; as 997 and 991 are both prime, the pair of texts
    // repeats after 988,027 frames.
    screen.header[0]->SetText("<sprite=2> " + std::to_string(1000 + frame % 997) + "K");
    screen.header[2]->SetText("<sprite=5> " + std::to_string(frame % 991) + ".5K");
    UIEventSystem::LayoutAll();
    for (Label* l : screen.all) {
      RectTransform* rt = l->rectTransform();
      // Nothing is drawn here, so each label's text layout is asked for directly. This follows
      // LayoutAll because it takes the label's current rectangle and scale.
      benchmark::DoNotOptimize(&l->LayoutFor(rt->ScreenRect(), rt->ScreenScale().y));
    }
  }
  Engine::Reset();
}
BENCHMARK(BM_SyntheticScreenLayoutAndText);

// Times whole rendered frames; one header text changes in each, so no two successive frames show
// the same text.
void BM_SyntheticScreenDraw540x960(benchmark::State& state) {
  Screen screen = BuildScreen();
  long frame = 0;
  for (auto _ : state) {
    ++frame;
    screen.header[0]->SetText("<sprite=2> " + std::to_string(1000 + frame % 997) + "K");
    RenderSystem::RenderFrame();
  }
  benchmark::DoNotOptimize(RenderSystem::Target().Width());
  Engine::Reset();
}
BENCHMARK(BM_SyntheticScreenDraw540x960)->Unit(benchmark::kMillisecond);

}  // namespace
