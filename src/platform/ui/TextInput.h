#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/engine/Behaviour.h"
#include "platform/engine/MulticastEvent.h"
#include "platform/ui/PointerHandler.h"

namespace Platform {

class Label;
struct TextEvent;

// A one-line text field. A click focuses it; while focused it takes typed text and
// backspace from the input queue, and Enter ends the edit. In password mode it shows one
// dot per character. What is typed is shown literally (tags are not interpreted).
// A read-only field takes focus (and raises onSelect) but ignores typing.
class TextInput : public Behaviour, public PointerHandler {
 public:
  static constexpr const char* kMaskCharacter = "\u2022";

  Label* textLabel = nullptr;
  Label* placeholder = nullptr;
  bool password = false;
  bool interactable = true;
  bool readOnly = false;
  std::size_t characterLimit = 0;  // 0: no limit (in characters)

  MulticastEvent<const std::string&> onValueChanged;
  MulticastEvent<const std::string&> onEndEdit;
  // Raised when the field takes focus, with its text.
  MulticastEvent<const std::string&> onSelect;

  const std::string& text() const { return text_; }
  void SetText(std::string_view text);
  void SetTextWithoutNotify(std::string_view text);
  // Empties the field without notifying, overwriting the text's memory first (for
  // password fields).
  void ClearSecurely();
  bool isFocused() const { return focused_; }
  void Focus();

  unsigned HandledPointerEvents() const override { return kDown | kClick; }
  void OnPointerClick(const PointerEventData& data) override;
  void OnDisable() override;
  void Update() override;

  // From the event system.
  void HandleText(const TextEvent& event);
  void FocusChanged(bool focused);

 private:
  void Show();
  std::string text_;
  bool focused_ = false;
  float caretTime_ = 0;
};

}  // namespace Platform
