/*
 * Hands web links to the desktop's browser, or to a replacement handler when one is set. Open
 * checks the link with IsWebLink before either of them sees it. The handler is a function-local
 * static, which ResetStatics empties so that links go to SDL again.
 */
#include "platform/services/LinkOpener.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cctype>
#include <utility>

#include "platform/engine/Log.h"
#include "platform/engine/StaticRegistry.h"

namespace Platform {
namespace {

std::function<void(const std::string&)>& Handler() {
  static std::function<void(const std::string&)> handler;
  return handler;
}

const bool registered = StaticRegistry::Register(&LinkOpener::ResetStatics);

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == b;
         });
}

}  // namespace

bool LinkOpener::IsWebLink(std::string_view url) {
  const bool web = StartsWithNoCase(url, "https://") || StartsWithNoCase(url, "http://");
  // No control characters, spaces, quotes or angle brackets: a link is one plain word
  // that a rich-text link tag can carry.
  return web && std::none_of(url.begin(), url.end(), [](char c) {
           // Without the cast, bytes from 0x80 up could be negative as char and count as control
           // characters; with it, UTF-8 text passes.
           return static_cast<unsigned char>(c) <= 0x20 || c == 0x7F || c == '"' || c == '<' ||
                  c == '>';
         });
}

bool LinkOpener::Open(std::string_view url) {
  (void)registered;
  if (!IsWebLink(url)) return false;
  const std::string link(url);
  if (Handler()) {
    // The result is true whatever the handler does with the link, since it reports nothing back.
    Handler()(link);
    return true;
  }
  if (SDL_OpenURL(link.c_str()) != 0) {
    Debug::LogWarning(std::string("The link could not be opened: ") + SDL_GetError());
    return false;
  }
  return true;
}

void LinkOpener::SetHandler(std::function<void(const std::string&)> handler) {
  Handler() = std::move(handler);
}

void LinkOpener::ResetStatics() { Handler() = nullptr; }

}  // namespace Platform
