#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Platform {

// Which links a caller opens: web pages only, or mail links as well.
enum class LinkSchemes {
  Web,         // https and http
  WebAndMail,  // https, http and mailto
};

// Opens links with the desktop's browser or mail program through SDL (never a shell).
// A link is opened only when its scheme is one the caller accepts and it is one plain
// word of ASCII: no spaces, control characters, quotes or angle brackets (so that a
// rich-text link tag can carry it; mail fields are percent-encoded first), and
// something after the scheme. Without a window (headless runs, tests) a link is
// recorded and not opened.
class Links {
 public:
  static bool IsAllowed(std::string_view url, LinkSchemes schemes);
  // False, with a logged warning naming the reason, for a link that is not allowed
  // or that the desktop could not open.
  static bool Open(std::string_view url, LinkSchemes schemes);
  // The links opened (or recorded) in this process, oldest first.
  static const std::vector<std::string>& Opened();
  static void ResetStatics();
};

// The desktop's clipboard through SDL. Without a window the text is kept in memory
// for this process only.
class Clipboard {
 public:
  static bool SetText(std::string_view text);
  static std::string GetText();
  static void ResetStatics();
};

}  // namespace Platform
