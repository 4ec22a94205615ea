/*
 * Opens links and sets or reads the clipboard through SDL, with an in-memory record of both. Each
 * Open checks the link, records it and then asks SDL, but only when the video subsystem is
 * running. The links opened and the last clipboard text share one static State, and each class
 * resets its own half.
 */
#include "platform/services/Links.h"

#include <SDL2/SDL.h>

#include <cctype>
#include <string>

#include "platform/engine/Log.h"
#include "platform/engine/StaticRegistry.h"

namespace Platform {
namespace {

struct State {
  std::vector<std::string> opened;
  std::string clipboard;
};

State& Current() {
  static State state;
  return state;
}

const bool registered = StaticRegistry::Register([] {
  Links::ResetStatics();
  Clipboard::ResetStatics();
});

bool HasWindow() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

bool StartsWithScheme(std::string_view url, std::string_view scheme) {
  if (url.size() <= scheme.size()) return false;
  for (std::size_t i = 0; i < scheme.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
  }
  return true;
}

bool IsPlainWord(std::string_view url) {
  for (const char c : url) {
    const auto byte = static_cast<unsigned char>(c);
    // The upper bound refuses DEL (0x7F) and every non-ASCII byte, so international text must be
    // percent-encoded beforehand.
    if (byte <= 0x20 || byte >= 0x7F || c == '"' || c == '<' || c == '>') return false;
  }
  return true;
}

}  // namespace

bool Links::IsAllowed(std::string_view url, LinkSchemes schemes) {
  if (!IsPlainWord(url)) return false;
  if (StartsWithScheme(url, "https://") || StartsWithScheme(url, "http://")) return true;
  return schemes == LinkSchemes::WebAndMail && StartsWithScheme(url, "mailto:");
}

bool Links::Open(std::string_view url, LinkSchemes schemes) {
  (void)registered;
  if (!IsAllowed(url, schemes)) {
    Debug::LogWarning(
        std::string("A link was not opened: only ") +
        (schemes == LinkSchemes::WebAndMail ? "https, http and mailto" : "https and http") +
        " links without spaces or control characters are opened.");
    return false;
  }
  const std::string link(url);
  // Recorded before the desktop is asked, so Opened also lists a link that SDL then failed to
  // open.
  Current().opened.push_back(link);
  if (!HasWindow()) return true;
  if (SDL_OpenURL(link.c_str()) != 0) {
    Debug::LogWarning(std::string("The desktop could not open a link: ") + SDL_GetError());
    return false;
  }
  return true;
}

const std::vector<std::string>& Links::Opened() { return Current().opened; }

void Links::ResetStatics() { Current().opened.clear(); }

bool Clipboard::SetText(std::string_view text) {
  (void)registered;
  // Kept even when there is a window: GetText falls back to this copy when SDL reports no
  // clipboard text.
  Current().clipboard = std::string(text);
  if (!HasWindow()) return true;
  if (SDL_SetClipboardText(Current().clipboard.c_str()) != 0) {
    Debug::LogWarning(std::string("The clipboard could not be set: ") + SDL_GetError());
    return false;
  }
  return true;
}

std::string Clipboard::GetText() {
  if (HasWindow() && SDL_HasClipboardText() == SDL_TRUE) {
    char* text = SDL_GetClipboardText();
    std::string copy = text != nullptr ? text : "";
    // SDL allocated the text, so SDL must free it, after the copy is made.
    SDL_free(text);
    return copy;
  }
  return Current().clipboard;
}

void Clipboard::ResetStatics() { Current().clipboard.clear(); }

}  // namespace Platform
