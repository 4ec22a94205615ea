/*
 * Builds widget subtrees out of game objects and components. The builders stack: MakePanel works
 * through MakeImage, and MakeImage and MakeLabel through MakeNode, so those parts start stretched
 * over their parent until a builder or the caller changes the rect. The interactive builders make
 * their graphics first, then add the behaviour component and point its fields at them. Buttons,
 * toggles, sliders and text fields also get a default size, while nodes, images, labels and scroll
 * lists keep filling the parent.
 */
#include "platform/ui/Widgets.h"

#include "platform/engine/GameObject.h"
#include "platform/render/Sprites.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIRoot.h"

namespace Platform {

UIRoot* Widgets::MakeRoot(std::string name, GameObject* parent) {
  GameObject* o = GameObject::Create(std::move(name), parent);
  o->AddComponent<RectTransform>()->Stretch();
  return o->AddComponent<UIRoot>();
}

GameObject* Widgets::MakeNode(GameObject* parent, std::string name) {
  GameObject* o = GameObject::Create(std::move(name), parent);
  o->AddComponent<RectTransform>()->Stretch();
  return o;
}

// Adds a RectTransform when the object has none, so a call can change the object and is more than
// a lookup.
RectTransform* Widgets::RectOf(GameObject* object) {
  RectTransform* rt = object->GetComponent<RectTransform>();
  return rt != nullptr ? rt : object->AddComponent<RectTransform>();
}

Image* Widgets::MakePanel(GameObject* parent, std::string name, std::string_view sprite,
                          Color color) {
  Image* image = MakeImage(parent, std::move(name), Sprites::Get(sprite), color);
  image->type = Image::Type::Sliced;
  return image;
}

Image* Widgets::MakeImage(GameObject* parent, std::string name, const Sprite& sprite, Color color) {
  GameObject* o = MakeNode(parent, std::move(name));
  Image* image = o->AddComponent<Image>();
  image->sprite = sprite;
  image->color = color;
  return image;
}

Label* Widgets::MakeLabel(GameObject* parent, std::string name, std::string_view text,
                          float fontSize, Color color) {
  GameObject* o = MakeNode(parent, std::move(name));
  Label* label = o->AddComponent<Label>();
  label->SetText(text);
  label->style.fontSize = fontSize;
  label->color = color;
  return label;
}

Button* Widgets::MakeButton(GameObject* parent, std::string name, std::string_view caption,
                            Color color, float fontSize) {
  Image* background = MakePanel(parent, std::move(name), "ui/button", color);
  GameObject* o = background->gameObject();
  RectOf(o)->Place({0.5f, 0.5f}, {0, 0}, {360, 120});
  Label* label = MakeLabel(o, "Text", caption, fontSize);
  label->style.bold = true;
  label->style.horizontal = HorizontalAlignment::Center;
  label->style.vertical = VerticalAlignment::Middle;
  label->style.wrap = false;
  // The insets take 16 + 16 from the width and 6 + 12 from the height, so the default 360 x 120
  // leaves the caption 328 x 102. The uneven 6 and 12 hold it slightly off the exact middle.
  RectOf(label->gameObject())->Stretch(16, 6, 16, 12);
  Button* button = o->AddComponent<Button>();
  button->targetGraphic = background;
  return button;
}

Button* Widgets::MakeIconButton(GameObject* parent, std::string name, std::string_view iconSprite,
                                Color color) {
  Image* background = MakePanel(parent, std::move(name), "ui/button", color);
  GameObject* o = background->gameObject();
  RectOf(o)->Place({0.5f, 0.5f}, {0, 0}, {120, 120});
  Image* icon = MakeImage(o, "Icon", Sprites::Get(iconSprite));
  icon->preserveAspect = true;
  // The icon lies over the background; keeping it out of pointer hits leaves them to the
  // background, which sits on the button's own object.
  icon->raycastTarget = false;
  // Both directions lose 44 (22 + 22 and 18 + 26), so the default 120 x 120 button gives the icon
  // a square of 76 x 76.
  RectOf(icon->gameObject())->Stretch(22, 18, 22, 26);
  Button* button = o->AddComponent<Button>();
  button->targetGraphic = background;
  return button;
}

Toggle* Widgets::MakeToggle(GameObject* parent, std::string name) {
  GameObject* o = MakeNode(parent, std::move(name));
  RectOf(o)->Place({0.5f, 0.5f}, {0, 0}, {150, 80});
  Image* track = MakePanel(o, "Background", "ui/pill");
  Image* knob = MakeImage(track->gameObject(), "Knob", Sprites::Get("ui/circle"), Palette::Text);
  knob->raycastTarget = false;
  RectTransform* knobRect = RectOf(knob->gameObject());
  // Anchors and pivot sit at the middle of the track's left edge, so the x position is the gap
  // between the left edges of track and knob. In the default 150 x 80 track the 64-unit knob has 8
  // units free above and below, and 86 units of travel.
  knobRect->anchorMin = {0, 0.5f};
  knobRect->anchorMax = {0, 0.5f};
  knobRect->pivot = {0, 0.5f};
  knobRect->sizeDelta = {64, 64};
  knobRect->anchoredPosition = {0, 0};
  Toggle* toggle = o->AddComponent<Toggle>();
  toggle->background = track;
  toggle->knob = knobRect;
  toggle->targetGraphic = track;
  // Comes after the track and knob are assigned, so the toggle already has its parts when its
  // first state is set.
  toggle->SetIsOnWithoutNotify(false);
  return toggle;
}

Slider* Widgets::MakeSlider(GameObject* parent, std::string name) {
  GameObject* o = MakeNode(parent, std::move(name));
  RectOf(o)->Place({0.5f, 0.5f}, {0, 0}, {600, 70});
  // The whole slider catches the pointer through a clear image.
  o->AddComponent<Image>()->color = Colors::Clear;
  Image* track = MakePanel(o, "Background", "ui/pill", Palette::Panel);
  track->raycastTarget = false;
  // Takes 20 off two opposite sides, which leaves a bar 30 high in the 70-high slider.
  RectOf(track->gameObject())->Stretch(0, 20, 0, 20);
  // The fill is a child of the track and so measured against the bar, while the handle below is a
  // child of the slider itself and can stand out over the bar.
  Image* fill = MakePanel(track->gameObject(), "Fill", "ui/pill", Palette::Teal);
  fill->raycastTarget = false;
  Image* handle = MakeImage(o, "Handle", Sprites::Get("ui/circle"), Palette::Text);
  handle->raycastTarget = false;
  RectTransform* handleRect = RectOf(handle->gameObject());
  handleRect->anchorMin = {0, 0.5f};
  handleRect->anchorMax = {0, 0.5f};
  handleRect->sizeDelta = {70, 70};
  Slider* slider = o->AddComponent<Slider>();
  slider->fill = RectOf(fill->gameObject());
  slider->handle = handleRect;
  slider->targetGraphic = handle;
  // Needs fill and handle in place, so it stays after the assignments.
  slider->SetValueWithoutNotify(0);
  return slider;
}

ScrollList* Widgets::MakeScrollList(GameObject* parent, std::string name,
                                    LayoutGroup::Direction direction) {
  GameObject* o = MakeNode(parent, std::move(name));
  // A clear image so that drags and the wheel between entries reach the list.
  o->AddComponent<Image>()->color = Colors::Clear;
  o->AddComponent<RectMask>();
  GameObject* content = MakeNode(o, "Content");
  RectTransform* contentRect = RectOf(content);
  // The anchors span the list's width along its y = 0 edge. With a zero sizeDelta the content is
  // as wide as the list and starts with no height, which is why fitContent is switched on below.
  contentRect->anchorMin = {0, 0};
  contentRect->anchorMax = {1, 0};
  contentRect->pivot = {0.5f, 0};
  contentRect->sizeDelta = {0, 0};
  LayoutGroup* layout = content->AddComponent<LayoutGroup>();
  layout->direction = direction;
  layout->fitContent = true;
  layout->spacing = 16;
  ScrollList* list = o->AddComponent<ScrollList>();
  list->content = contentRect;
  return list;
}

TextInput* Widgets::MakeTextInput(GameObject* parent, std::string name,
                                  std::string_view placeholder, bool password) {
  Image* background = MakePanel(parent, std::move(name), "ui/panel_dark");
  GameObject* o = background->gameObject();
  RectOf(o)->Place({0.5f, 0.5f}, {0, 0}, {700, 110});
  Label* hint = MakeLabel(o, "Placeholder", placeholder, 40, Palette::TextDim);
  hint->style.wrap = false;
  RectOf(hint->gameObject())->Stretch(32, 0, 32, 0);
  Label* text = MakeLabel(o, "Text", "", 40);
  text->style.wrap = false;
  RectOf(text->gameObject())->Stretch(32, 0, 32, 0);
  // The labels do not wrap, so a long text runs past the field's edge; the mask on the field's
  // object clips it.
  o->AddComponent<RectMask>();
  TextInput* input = o->AddComponent<TextInput>();
  input->textLabel = text;
  input->placeholder = hint;
  input->password = password;
  return input;
}

}  // namespace Platform
