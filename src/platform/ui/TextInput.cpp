/*
 * Holds the field's text as UTF-8 and rebuilds the label from it on every change and, while
 * focused, every frame. New text passes through cleaning and the character limit in
 * SetTextWithoutNotify; SetText adds the change event. Focus is asked for through UIEventSystem,
 * and FocusChanged switches SDL text input and raises the select and end events.
 */
#include "platform/ui/TextInput.h"

#include <SDL2/SDL.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "platform/render/RichText.h"
#include "platform/render/TextLayout.h"
#include "platform/ui/Label.h"
#include "platform/ui/UIEventSystem.h"

namespace Platform {

namespace {

std::size_t CountCharacters(std::string_view s) {
  std::size_t n = 0;
  for (char c : s) {
    // Bytes of the form 10xxxxxx continue a character, so only the others count: the two bytes C3
    // A9 make one.
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  }
  return n;
}

void DropLastCharacter(std::string& s) {
  // Pops continuation bytes up to and including the lead byte, so no partial character is left.
  while (!s.empty()) {
    unsigned char c = static_cast<unsigned char>(s.back());
    s.pop_back();
    if ((c & 0xC0) != 0x80) break;
  }
}

// Keeps whole, valid characters only and no control characters.
std::string CleanTyped(std::string_view typed) {
  std::string out;
  std::size_t pos = 0;
  while (pos < typed.size()) {
    std::size_t start = pos;
    std::uint32_t cp = DecodeUtf8(typed, pos);
    if (cp == 0xFFFD || cp < 0x20 || cp == 0x7F) continue;
    out.append(typed.substr(start, pos - start));
  }
  return out;
}

}  // namespace

void TextInput::SetText(std::string_view text) {
  std::string old = text_;
  SetTextWithoutNotify(text);
  if (text_ != old) onValueChanged.Raise(text_);
}

void TextInput::SetTextWithoutNotify(std::string_view text) {
  text_ = CleanTyped(text);
  if (characterLimit > 0) {
    while (CountCharacters(text_) > characterLimit) DropLastCharacter(text_);
  }
  Show();
}

void TextInput::ClearSecurely() {
  // Volatile keeps the compiler from dropping writes to memory that is cleared right after.
  volatile char* bytes = text_.data();
  for (std::size_t i = 0; i < text_.size(); ++i) bytes[i] = '\0';
  text_.clear();
  Show();
}

void TextInput::Focus() {
  if (interactable && isActiveAndEnabled()) UIEventSystem::SetFocus(this);
}

void TextInput::OnPointerClick(const PointerEventData&) { Focus(); }

void TextInput::OnDisable() {
  if (focused_) UIEventSystem::SetFocus(nullptr);
}

void TextInput::FocusChanged(bool focused) {
  // A repeated notice must not raise onSelect or onEndEdit twice.
  if (focused_ == focused) return;
  focused_ = focused;
  caretTime_ = 0;
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
    if (focused) {
      SDL_StartTextInput();
    } else {
      SDL_StopTextInput();
    }
  }
  Show();
  if (focused) onSelect.Raise(text_);
  if (!focused) onEndEdit.Raise(text_);
}

void TextInput::HandleText(const TextEvent& event) {
  if (!interactable) return;
  // Enter still has to end the edit of a read-only field.
  if (readOnly && event.type != TextEvent::Type::Submit) return;
  switch (event.type) {
    case TextEvent::Type::Text: {
      std::string next = text_ + CleanTyped(event.text);
      if (characterLimit > 0 && CountCharacters(next) > characterLimit) {
        while (CountCharacters(next) > characterLimit) DropLastCharacter(next);
      }
      SetText(next);
      break;
    }
    case TextEvent::Type::Backspace: {
      std::string next = text_;
      DropLastCharacter(next);
      SetText(next);
      break;
    }
    case TextEvent::Type::Submit:
      UIEventSystem::SetFocus(nullptr);
      break;
  }
  caretTime_ = 0;
}

void TextInput::Update() {
  if (!focused_) return;
  caretTime_ += Time::unscaledDeltaTime();
  Show();
}

void TextInput::Show() {
  if (textLabel != nullptr) {
    std::string shown;
    if (password) {
      for (std::size_t i = 0, n = CountCharacters(text_); i < n; ++i) shown += kMaskCharacter;
    } else {
      shown = EscapeRichText(text_);
    }
    // A blinking caret at the end while focused.
    bool caretOn = focused_ && static_cast<int>(caretTime_ * 2.0f) % 2 == 0;
    // At 0.3 s the halved-second count is 0 and the bar shows; at 0.6 s it is 1 and a transparent
    // bar takes its place, so the text's width does not change. The tag is added after escaping,
    // so it is read as markup.
    if (focused_) shown += caretOn ? "|" : "<color=#00000000>|</color>";
    textLabel->SetText(shown);
  }
  if (placeholder != nullptr) placeholder->gameObject()->SetActive(text_.empty() && !focused_);
}

}  // namespace Platform
