#pragma once

#include <string>
#include <string_view>

#include "platform/render/Color.h"
#include "platform/render/Sprite.h"
#include "platform/ui/LayoutGroup.h"

namespace Platform {

class Button;
class GameObject;
class Image;
class Label;
class RectTransform;
class ScrollList;
class Slider;
class TextInput;
class Toggle;
class UIRoot;

// Builders for the common widgets in the game's look, for screens that build their
// subtrees in code. Each makes a child object of `parent` with a RectTransform (place
// it afterwards through RectOf) and returns the widget's main component.
class Widgets {
 public:
  // A root of a UI tree (the whole reference frame).
  static UIRoot* MakeRoot(std::string name, GameObject* parent = nullptr);
  // A plain node that fills its parent: a container for other widgets.
  static GameObject* MakeNode(GameObject* parent, std::string name);
  static RectTransform* RectOf(GameObject* object);

  // A rounded panel ("ui/panel" sliced); other sliced sprites can be given.
  static Image* MakePanel(GameObject* parent, std::string name,
                          std::string_view sprite = "ui/panel", Color color = Colors::White);
  static Image* MakeImage(GameObject* parent, std::string name, const Sprite& sprite,
                          Color color = Colors::White);
  static Label* MakeLabel(GameObject* parent, std::string name, std::string_view text,
                          float fontSize = 40, Color color = Palette::Text);
  // A rounded button with a centred caption in a child named "Text".
  static Button* MakeButton(GameObject* parent, std::string name, std::string_view caption,
                            Color color = Palette::Teal, float fontSize = 44);
  // A button showing an icon sprite (child "Icon") on a rounded background.
  static Button* MakeIconButton(GameObject* parent, std::string name, std::string_view iconSprite,
                                Color color = Palette::PanelLight);
  // A switch: track "Background", knob "Knob".
  static Toggle* MakeToggle(GameObject* parent, std::string name);
  // A track "Background", a fill "Fill" and a handle "Handle".
  static Slider* MakeSlider(GameObject* parent, std::string name);
  // A clipped, scrolling list; entries go under the returned list's content ("Content").
  static ScrollList* MakeScrollList(
      GameObject* parent, std::string name,
      LayoutGroup::Direction direction = LayoutGroup::Direction::Vertical);
  // A field with a "Text" label and a "Placeholder" label.
  static TextInput* MakeTextInput(GameObject* parent, std::string name,
                                  std::string_view placeholder, bool password = false);
};

}  // namespace Platform
