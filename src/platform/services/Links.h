#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Platform {

// Opens web and mail links with the desktop's handler through SDL (never a shell).
// Only https, http and mailto links are opened, and only when they are plain ASCII
// without spaces or control characters (the mail fields are percent-encoded first).
// Without a window (headless runs, tests) a link is recorded and not opened.
class Links {
 public:
  static bool IsAllowed(std::string_view url);
  // False, with a logged warning naming the reason, for a link that is not allowed
  // or that the desktop could not open.
  static bool Open(std::string_view url);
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
