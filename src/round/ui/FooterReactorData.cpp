/*
 * Builds the reactor bar and keeps its five numbers current. Build() lays out the icons and labels
 * on an inactive panel, assigns the labels to the component and then activates it. From then on
 * Update() hands each label, with its own live readout, to GameTextController every frame. The
 * readouts are created once with the component and reused, so a frame allocates no new ones here.
 */
#include "round/ui/FooterReactorData.h"

#include "core/text/GameTextController.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Color.h"
#include "platform/render/Sprites.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Widgets.h"

namespace Round {
namespace {

using Core::GameTextController;
using Platform::Widgets;

// Makes an empty one-line label in a fixed box whose corners are counted from the bar's top left.
// A number too long for the box shrinks from the given size down to 18 at the least, since
// wrapping is off.
Platform::Label* MakeValue(
    Platform::GameObject* parent, const char* name, float size, Platform::Color color,
    Platform::Vector2 topLeft, Platform::Vector2 bottomRight,
    Platform::HorizontalAlignment align = Platform::HorizontalAlignment::Left) {
  Platform::Label* label = Widgets::MakeLabel(parent, name, "", size, color);
  label->style.wrap = false;
  label->style.autoSize = true;
  label->style.autoSizeMin = 18;
  label->style.autoSizeMax = size;
  label->style.horizontal = align;
  Widgets::RectOf(label->gameObject())->SetEdges({0, 0}, {0, 0}, topLeft, bottomRight);
  return label;
}

// The icon is 80 by 80, and its top at 20 centres it in the bar's height of 120.
void MakeIcon(Platform::GameObject* parent, const char* name, const char* sprite,
              Platform::Color color, float left) {
  Platform::Image* icon = Widgets::MakeImage(parent, name, Platform::Sprites::Get(sprite), color);
  icon->preserveAspect = true;
  icon->raycastTarget = false;
  Widgets::RectOf(icon->gameObject())->SetEdges({0, 0}, {0, 0}, {left, 20}, {left + 80, 100});
}

}  // namespace

FooterReactorData* FooterReactorData::Build(Platform::GameObject* parent, float bottom) {
  Platform::Image* bar =
      Widgets::MakePanel(parent, "Readout", "ui/panel", Platform::Palette::Panel);
  bar->raycastTarget = false;
  Platform::GameObject* o = bar->gameObject();
  o->SetActive(false);
  // Both vertical edges hang from the parent's bottom, with negative values going up. With bottom
  // at 660 the bar reaches from 780 to 660 units above it, inset by 16 on either side.
  Widgets::RectOf(o)->SetEdges({0, 1}, {1, 1}, {16, -bottom - 120}, {-16, -bottom});

  using Platform::Palette::TextDim;
  MakeIcon(o, "RadiationIcon", "tab/reactor", Platform::Palette::Green, 24);
  Platform::Label* radiation =
      MakeValue(o, "Radiation", 46, Platform::Palette::Text, {118, 12}, {470, 66});
  Platform::Label* radiationRate =
      MakeValue(o, "RadiationRate", 32, TextDim, {118, 66}, {470, 110});

  MakeIcon(o, "HeatIcon", "glyph/heat", Platform::Colors::White, 530);
  // Heat is right-aligned and ends at 800 while the maximum is left-aligned from 812, so the two
  // numbers stay next to each other whatever their length.
  Platform::Label* heat = MakeValue(o, "Heat", 46, Platform::Palette::Amber, {624, 12}, {800, 66},
                                    Platform::HorizontalAlignment::Right);
  Platform::Label* maxHeat =
      MakeValue(o, "MaxHeat", 46, Platform::Palette::Text, {812, 12}, {1030, 66});
  Platform::Label* heatRate = MakeValue(o, "HeatRate", 32, TextDim, {624, 66}, {1030, 110});

  FooterReactorData* readout = o->AddComponent<FooterReactorData>();
  readout->radiationText = radiation;
  readout->radiationIncreaseText = radiationRate;
  readout->temperatureText = heat;
  readout->maxTempText = maxHeat;
  readout->tempIncreaseRateText = heatRate;
  o->SetActive(true);
  return readout;
}

void FooterReactorData::Update() {
  // In the order of the getters GetRads() to GetTempIncrease(), whose texts these are:
  // each readout does the number memo's bookkeeping now.
  if (radiationText) GameTextController::Show(*radiationText, radiation_);
  // A missing label skips only its own readout. Keep these calls in sequence, as the number
  // bookkeeping follows it.
  if (radiationIncreaseText) GameTextController::Show(*radiationIncreaseText, radiationRate_);
  if (temperatureText) GameTextController::Show(*temperatureText, temperature_);
  if (maxTempText) GameTextController::Show(*maxTempText, maxTemperature_);
  if (tempIncreaseRateText) GameTextController::Show(*tempIncreaseRateText, temperatureRate_);
}

}  // namespace Round
