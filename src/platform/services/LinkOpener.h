#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Platform {

// Opens web links in the desktop's browser through SDL (never through a shell).
// Only http and https links are opened; anything else is refused.
class LinkOpener {
 public:
  // Whether the text is a link that Open would hand on.
  static bool IsWebLink(std::string_view url);
  // Opens the link; false when it was refused or could not be opened.
  static bool Open(std::string_view url);
  // Replaces the browser (tests, headless runs): it gets each link Open hands on.
  static void SetHandler(std::function<void(const std::string&)> handler);
  static void ResetStatics();
};

}  // namespace Platform
