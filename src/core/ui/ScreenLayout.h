#pragma once

#include <string>
#include <string_view>

#include "platform/engine/GameObject.h"
#include "platform/render/Color.h"
#include "platform/render/TextLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputBlocker.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Widgets.h"

namespace Core {

// Places an object's rectangle by its top-left corner inside its parent, in reference
// units.
inline Platform::RectTransform* TopLeft(Platform::GameObject* object, float x, float y, float w,
                                        float h) {
  Platform::RectTransform* rt = Platform::Widgets::RectOf(object);
  rt->anchorMin = rt->anchorMax = {0, 0};
  rt->pivot = {0, 0};
  rt->anchoredPosition = {x, y};
  rt->sizeDelta = {w, h};
  return rt;
}

// Centres an object's rectangle horizontally in its parent, `y` from the parent's top.
inline Platform::RectTransform* CentredAt(Platform::GameObject* object, float y, float w, float h) {
  Platform::RectTransform* rt = Platform::Widgets::RectOf(object);
  rt->anchorMin = rt->anchorMax = {0.5f, 0};
  rt->pivot = {0.5f, 0};
  rt->anchoredPosition = {0, y};
  rt->sizeDelta = {w, h};
  return rt;
}

// A label with the given alignment that fills the rectangle placed afterwards.
inline Platform::Label* Text(
    Platform::GameObject* parent, std::string name, std::string_view text, float fontSize,
    Platform::Color color = Platform::Palette::Text,
    Platform::HorizontalAlignment horizontal = Platform::HorizontalAlignment::Center,
    bool bold = false) {
  Platform::Label* label =
      Platform::Widgets::MakeLabel(parent, std::move(name), text, fontSize, color);
  label->style.horizontal = horizontal;
  label->style.vertical = Platform::VerticalAlignment::Middle;
  label->style.bold = bold;
  return label;
}

// A single-line label that shrinks, down to 20 units, to fit the rectangle placed
// afterwards.
inline Platform::Label* FittedText(
    Platform::GameObject* parent, std::string name, float fontSize,
    Platform::Color color = Platform::Palette::Text,
    Platform::HorizontalAlignment horizontal = Platform::HorizontalAlignment::Left,
    bool bold = false) {
  Platform::Label* label = Text(parent, std::move(name), "", fontSize, color, horizontal, bold);
  label->style.wrap = false;
  label->style.autoSize = true;
  label->style.autoSizeMin = 20;
  label->style.autoSizeMax = fontSize;
  return label;
}

// Makes `root` a full-window modal pop-up (a tap outside its panel reaches nothing
// behind, which is dimmed by `dim`) with a centred panel "Panel" of the given size,
// outlined in `outline`; returns the panel.
inline Platform::GameObject* ModalPanel(Platform::GameObject& root, float width, float height,
                                        Platform::Color dim, Platform::Color outline) {
  Platform::Widgets::RectOf(&root)->Stretch();
  root.AddComponent<Platform::InputBlocker>()->dim = dim;
  Platform::Image* panel =
      Platform::Widgets::MakePanel(&root, "Panel", "ui/panel_light", Platform::Colors::White);
  Platform::Widgets::RectOf(panel->gameObject())->Place({0.5f, 0.5f}, {0, 0}, {width, height});
  Platform::Image* frame =
      Platform::Widgets::MakePanel(panel->gameObject(), "Frame", "ui/frame", outline);
  frame->raycastTarget = false;
  return panel->gameObject();
}

}  // namespace Core
