/*
 * Shared building blocks that give the settings panels one width, one margin and one look. A panel
 * is started with Window(), and the other helpers add rows to the node it returns. Positions are
 * measured from the parent's top left corner with y growing downwards, and callers choose each y
 * themselves, since nothing here stacks the rows.
 */
#pragma once

#include <string>
#include <string_view>

#include "core/ui/ScreenLayout.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextInput.h"

namespace PlayerServices {

// The three widths belong together: 60 + 800 + 60 = 920. Changing one alone makes the side margins
// uneven.
inline constexpr float kPanelWidth = 920;
inline constexpr float kInnerLeft = 60;
inline constexpr float kInnerWidth = 800;

// The settings panels' modal window: a dim over the screen, the panel `height` high
// with its title "Title" across its top; returns the panel.
inline Platform::GameObject* Window(Platform::GameObject& root, std::string_view title,
                                    float height) {
  Platform::GameObject* panel =
      Core::ModalPanel(root, kPanelWidth, height, Platform::Color{0, 0, 0, 150},
                       Platform::Palette::Teal.Faded(0.6f));
  Platform::Label* caption = Core::FittedText(panel, "Title", 64, Platform::Palette::Text,
                                              Platform::HorizontalAlignment::Center, true);
  caption->SetText(title);
  Core::TopLeft(caption->gameObject(), kInnerLeft, 30, kInnerWidth, 100);
  return panel;
}

// Makes an empty line of text over the inner width; the caller sets the text later. The font
// shrinks to fit between 20 and fontSize, so fontSize is the largest size used and should not be
// below 20.
inline Platform::Label* Line(Platform::GameObject* panel, std::string name, float y, float height,
                             float fontSize, Platform::Color color = Platform::Palette::TextDim) {
  Platform::Label* label = Core::Text(panel, std::move(name), "", fontSize, color);
  label->style.autoSize = true;
  label->style.autoSizeMin = 20;
  label->style.autoSizeMax = fontSize;
  Core::TopLeft(label->gameObject(), kInnerLeft, y, kInnerWidth, height);
  return label;
}

// The name identifies the node for code, while the caption is what the player reads. The back key
// looks for a button named "Close", so that name must stay whatever the caption says.
inline Platform::Button* Action(Platform::GameObject* parent, std::string name,
                                std::string_view caption, Platform::Color color, float x, float y,
                                float w, float h = 120, float fontSize = 44) {
  Platform::Button* button =
      Platform::Widgets::MakeButton(parent, std::move(name), caption, color, fontSize);
  Core::TopLeft(button->gameObject(), x, y, w, h);
  return button;
}

// A volume row: its caption on the left and a slider "Slider" on the right, in a
// node named `name`.
inline Platform::Slider* VolumeRow(Platform::GameObject* panel, std::string name,
                                   std::string_view caption, float y) {
  Platform::GameObject* row = Platform::Widgets::MakeNode(panel, std::move(name));
  Core::TopLeft(row, kInnerLeft, y, kInnerWidth, 100);
  Platform::Label* label = Core::Text(row, "Caption", caption, 44, Platform::Palette::Text,
                                      Platform::HorizontalAlignment::Left);
  label->style.wrap = false;
  // Coordinates from here on are relative to the row. The caption takes 0 to 220 and the slider
  // 240 to 800, the row's full width; 15 above and below centre the slider in the height of 100.
  Core::TopLeft(label->gameObject(), 0, 0, 220, 100);
  Platform::Slider* slider = Platform::Widgets::MakeSlider(row, "Slider");
  Core::TopLeft(slider->gameObject(), 240, 15, 560, 70);
  return slider;
}

// A text field across the panel with its caption above it.
inline Platform::TextInput* Field(Platform::GameObject* panel, std::string name,
                                  std::string_view caption, std::string_view placeholder, float y,
                                  bool password = false) {
  Platform::Label* label =
      Core::Text(panel, name + "Caption", caption, 36, Platform::Palette::TextDim,
                 Platform::HorizontalAlignment::Left);
  label->style.wrap = false;
  Core::TopLeft(label->gameObject(), kInnerLeft, y, kInnerWidth, 56);
  Platform::TextInput* input =
      Platform::Widgets::MakeTextInput(panel, std::move(name), placeholder, password);
  // The field takes 170 in height from y: with y at 380 the caption starts at 380 and the input
  // runs from 440 to 550.
  Core::TopLeft(input->gameObject(), kInnerLeft, y + 60, kInnerWidth, 110);
  return input;
}

}  // namespace PlayerServices
