// The UI's share of a frame on a screen-sized widget tree (header, nine upgrade rows
// with icons and rich-text labels, a tab footer): the layout and text pass alone, with
// the header texts changing every frame as they do in a round, and a whole frame drawn
// by the software renderer at the default window size of 540×960. The round cases draw
// what a running round shows: the header, a footer of tabs and upgrade buttons, a
// readout and the power-up buttons over fifty moving workers with health bars and the
// reactor.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/render/Canvas.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteRenderer.h"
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

struct Screen {
  std::vector<Label*> header;
  std::vector<Label*> all;
};

Screen BuildScreen() {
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
    Widgets::RectOf(l->gameObject())
        ->Place({0, 0}, {60.0f + (i % 3) * 340, 40.0f + (i / 3) * 110}, {320, 90});
    Widgets::RectOf(l->gameObject())->pivot = {0, 0};
    screen.header.push_back(l);
    screen.all.push_back(l);
  }
  ScrollList* list = Widgets::MakeScrollList(root, "Upgrades");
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
    Widgets::RectOf(name->gameObject())->Stretch(170, 15, 400, 80);
    Label* effect =
        Widgets::MakeLabel(row->gameObject(), "Effect", "12.5/sec", 34, Palette::TextDim);
    Widgets::RectOf(effect->gameObject())->Stretch(170, 75, 400, 15);
    Button* buy =
        Widgets::MakeButton(row->gameObject(), "Buy", "<sprite=2> 1.5K", Palette::Teal, 38);
    Widgets::RectOf(buy->gameObject())->Place({1, 0.5f}, {-190, 0}, {340, 110});
    screen.all.push_back(name);
    screen.all.push_back(effect);
    screen.all.push_back(buy->GetComponentInChildren<Label>());
  }
  GameObject* footer = Widgets::MakeNode(root, "Footer");
  Widgets::RectOf(footer)->SetEdges({0, 1}, {1, 1}, {0, -230}, {0, 0});
  const char* tabs[] = {"tab/personnel", "tab/abilities", "tab/reactor", "tab/general"};
  for (int i = 0; i < 4; ++i) {
    Button* tab = Widgets::MakeIconButton(footer, "Tab" + std::to_string(i), tabs[i]);
    Widgets::RectOf(tab->gameObject())->Place({0.125f + 0.25f * i, 0.5f}, {0, 0}, {220, 190});
  }
  Engine::RunFrame(1.0 / 60);
  return screen;
}

void BM_UILayoutAndText(benchmark::State& state) {
  Screen screen = BuildScreen();
  long frame = 0;
  for (auto _ : state) {
    // The header's numbers change every frame; the rows keep their texts.
    ++frame;
    screen.header[0]->SetText("<sprite=2> " + std::to_string(1000 + frame % 997) + "K");
    screen.header[2]->SetText("<sprite=5> " + std::to_string(frame % 991) + ".5K");
    UIEventSystem::LayoutAll();
    for (Label* l : screen.all) {
      RectTransform* rt = l->rectTransform();
      benchmark::DoNotOptimize(&l->LayoutFor(rt->ScreenRect(), rt->ScreenScale().y));
    }
  }
  Engine::Reset();
}
BENCHMARK(BM_UILayoutAndText);

void BM_SoftwareFrame540x960(benchmark::State& state) {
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
BENCHMARK(BM_SoftwareFrame540x960)->Unit(benchmark::kMillisecond);

// Workers walk in rings around the reactor.
Vector2 WorkerPosition(int index, float phase) {
  float angle = 6.2831853f * (static_cast<float>(index) / 50.0f + phase * 0.02f);
  float radius = 1.9f + 0.35f * static_cast<float>(index % 3);
  return Vector2{radius * std::cos(angle), radius * std::sin(angle) * 1.2f};
}

struct Round {
  std::vector<Label*> changing;  // texts that change every frame
  std::vector<Label*> all;
  std::vector<GameObject*> workers;
  std::vector<SpriteRenderer*> health;
};

Round BuildRound() {
  Engine::Reset();
  UIEventSystem::Reset();
  RenderSystem::Reset();
  Input::SetWindowSize(540, 960);
  Round round;

  GameObject* reactor = GameObject::Create("Reactor");
  auto* core = reactor->AddComponent<SpriteRenderer>();
  core->sprite = Sprites::Get("reactor/state3");
  core->size = {3, 3};
  const char* facings[] = {"down", "up", "left", "right"};
  for (int i = 0; i < 50; ++i) {
    GameObject* worker = GameObject::Create("Worker" + std::to_string(i));
    worker->transform()->localPosition = WorkerPosition(i, 0);
    auto* body = worker->AddComponent<SpriteRenderer>();
    body->sprite =
        Sprites::Get(std::string("worker/") + facings[i % 4] + "/" + std::to_string(i % 2));
    body->size = {0.7f, 0.7f};
    GameObject* back = GameObject::Create("HealthBack", worker);
    back->transform()->localPosition = {0, 0.45f};
    auto* backBar = back->AddComponent<SpriteRenderer>();
    backBar->sprite = Sprites::Get("ui/bar_back");
    backBar->sliced = true;
    backBar->size = {0.6f, 0.1f};
    backBar->sortingOrder = 1;
    GameObject* fill = GameObject::Create("HealthFill", worker);
    fill->transform()->localPosition = {0, 0.45f};
    auto* fillBar = fill->AddComponent<SpriteRenderer>();
    fillBar->sprite = Sprites::Get("ui/bar_fill");
    fillBar->sliced = true;
    fillBar->color = Palette::Green;
    fillBar->size = {0.6f, 0.1f};
    fillBar->sortingOrder = 2;
    round.workers.push_back(worker);
    round.health.push_back(fillBar);
  }

  GameObject* root = Widgets::MakeRoot("Round")->gameObject();
  Image* header = Widgets::MakePanel(root, "Header");
  Widgets::RectOf(header->gameObject())->SetEdges({0, 0}, {1, 0}, {0, 0}, {0, 240});
  const char* headerTexts[] = {"<sprite=2> 1.23K", "+12.5/<size=75%>s</size>",
                               "<sprite=5> 98.7K", "+.0123/<size=75%>s</size>",
                               "<sprite=0> 250",   "Round 12"};
  for (int i = 0; i < 6; ++i) {
    Label* l = Widgets::MakeLabel(header->gameObject(), std::string("H").append(std::to_string(i)),
                                  headerTexts[i], 44);
    Widgets::RectOf(l->gameObject())
        ->Place({0, 0}, {40.0f + (i % 3) * 340, 30.0f + (i / 3) * 100}, {320, 90});
    Widgets::RectOf(l->gameObject())->pivot = {0, 0};
    round.all.push_back(l);
    if (i == 0 || i == 2) round.changing.push_back(l);
  }

  Image* readoutPanel = Widgets::MakePanel(root, "Readout", "ui/panel_dark");
  Widgets::RectOf(readoutPanel->gameObject())->Place({0.5f, 0}, {0, 300}, {600, 90});
  Label* readout = Widgets::MakeLabel(readoutPanel->gameObject(), "Text",
                                      "<sprite=20> 37.5% <sprite=16> 1.2K/s", 40);
  readout->style.horizontal = HorizontalAlignment::Center;
  round.all.push_back(readout);
  round.changing.push_back(readout);

  const char* powerUps[] = {"powerup/ReviveBonus", "powerup/ExtraRegenBonus",
                            "powerup/ExtraCoolingBonus", "powerup/DecreaseReactorHeatBonus"};
  for (int i = 0; i < 4; ++i) {
    Button* b = Widgets::MakeIconButton(root, "PowerUp" + std::to_string(i), powerUps[i]);
    Widgets::RectOf(b->gameObject())->Place({1, 0}, {-100, 460.0f + 150 * i}, {130, 130});
  }

  Image* footer = Widgets::MakePanel(root, "Footer");
  Widgets::RectOf(footer->gameObject())->SetEdges({0, 1}, {1, 1}, {0, -760}, {0, 0});
  const char* tabs[] = {"tab/personnel", "tab/abilities", "tab/reactor", "tab/general"};
  for (int i = 0; i < 4; ++i) {
    Button* tab = Widgets::MakeIconButton(footer->gameObject(), "Tab" + std::to_string(i), tabs[i]);
    Widgets::RectOf(tab->gameObject())->Place({0.125f + 0.25f * i, 1}, {0, -100}, {220, 170});
  }
  const char* icons[] = {"upgrade/Health",        "upgrade/Defense",     "upgrade/RunSpeed",
                         "upgrade/CoolingAmount", "upgrade/HealthRegen", "upgrade/PersonnelCount"};
  const char* names[] = {"Health", "Defense", "Run Speed", "Cooling", "Regen", "Personnel"};
  for (int i = 0; i < 6; ++i) {
    Button* up = Widgets::MakeButton(footer->gameObject(), "Upgrade" + std::to_string(i), "",
                                     Palette::PanelLight, 34);
    Widgets::RectOf(up->gameObject())
        ->Place({0, 0}, {280.0f + (i % 2) * 520, 95.0f + (i / 2) * 180}, {500, 165});
    Image* icon = Widgets::MakeImage(up->gameObject(), "Icon", Sprites::Get(icons[i]));
    icon->preserveAspect = true;
    icon->raycastTarget = false;
    Widgets::RectOf(icon->gameObject())->Place({0, 0.5f}, {70, 0}, {110, 110});
    Label* name = up->GetComponentInChildren<Label>();
    name->SetText(std::string("<b>") + names[i] + "</b> <size=75%>Lv 12</size>");
    name->style.horizontal = HorizontalAlignment::Left;
    Widgets::RectOf(name->gameObject())->Stretch(140, 10, 10, 105);
    Label* effect =
        Widgets::MakeLabel(up->gameObject(), "Effect",
                           "<color=#A9B8C8>12.5</color> > <color=#4CD07D>13.1</color>", 30);
    Widgets::RectOf(effect->gameObject())->Stretch(140, 60, 10, 60);
    Label* cost = Widgets::MakeLabel(up->gameObject(), "Cost", "<sprite=2> 1.5K", 34);
    cost->style.bold = true;
    Widgets::RectOf(cost->gameObject())->Stretch(140, 105, 10, 10);
    round.all.push_back(name);
    round.all.push_back(effect);
    round.all.push_back(cost);
  }
  Engine::RunFrame(1.0 / 60);
  return round;
}

// One frame of a round's own changes: the counters and the readout tick, the workers
// walk and their health changes.
void StepRound(Round& round, long frame) {
  round.changing[0]->SetText("<sprite=2> " + std::to_string(1000 + frame % 997) + "K");
  round.changing[1]->SetText("<sprite=5> " + std::to_string(frame % 991) + ".5K");
  round.changing[2]->SetText("<sprite=20> " + std::to_string(frame % 100) +
                             ".5% <sprite=16> 1.2K/s");
  float step = static_cast<float>(frame % 60) / 60.0f;
  for (std::size_t i = 0; i < round.workers.size(); ++i) {
    round.workers[i]->transform()->localPosition = WorkerPosition(static_cast<int>(i), step);
    round.health[i]->fillAmount = 1.0f - 0.8f * step * static_cast<float>(i % 5) / 4.0f;
  }
}

void BM_RoundLayoutAndText(benchmark::State& state) {
  Round round = BuildRound();
  long frame = 0;
  for (auto _ : state) {
    StepRound(round, ++frame);
    UIEventSystem::LayoutAll();
    for (Label* l : round.all) {
      RectTransform* rt = l->rectTransform();
      benchmark::DoNotOptimize(&l->LayoutFor(rt->ScreenRect(), rt->ScreenScale().y));
    }
  }
  Engine::Reset();
}
BENCHMARK(BM_RoundLayoutAndText);

void BM_RoundFrameSoftware540x960(benchmark::State& state) {
  Round round = BuildRound();
  long frame = 0;
  for (auto _ : state) {
    StepRound(round, ++frame);
    RenderSystem::RenderFrame();
  }
  benchmark::DoNotOptimize(RenderSystem::Target().Width());
  Engine::Reset();
}
BENCHMARK(BM_RoundFrameSoftware540x960)->Unit(benchmark::kMillisecond);

}  // namespace
