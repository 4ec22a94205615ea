#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

// Which links a caller opens: web pages only, or mail links as well.
enum class LinkSchemes {
  Web,         // https and http
  WebAndMail,  // https, http and mailto
};

// Opens links with the desktop's browser or mail program: the desktop's opener
// program (xdg-open, found on PATH) is started with the link as its one argument
// (never through a shell), and its exit tells whether some program took the link.
// A link is opened only when its scheme is one the caller accepts and it is one plain
// word of ASCII: no spaces, control characters, quotes or angle brackets (so that a
// rich-text link tag can carry it; mail fields are percent-encoded first), and
// something after the scheme. Without a window (headless runs, tests) a link is
// recorded and not opened, unless an opener program was named (SetOpenerProgram).
class Links {
 public:
  static constexpr const char* kOpenerProgram = "xdg-open";
  // An opener still running after this long is taken to have opened the link (a
  // browser it started may keep it waiting); a failure it reports later is ignored.
  static constexpr int kOpenerAnswerSeconds = 10;

  static bool IsAllowed(std::string_view url, LinkSchemes schemes);
  // False, with a logged warning naming the reason, for a link that is not allowed
  // or that no program could open. `noProgram` runs later on the main thread when no
  // program could open an allowed link: when there is no opener program (Open then
  // returns false), or when the opener reports that it found none (so the caller can
  // tell the player); never for a link that is not allowed.
  static bool Open(std::string_view url, LinkSchemes schemes, std::function<void()> noProgram = {});
  // The links opened (or recorded) in this process, oldest first.
  static const std::vector<std::string>& Opened();
  // Names the opener program in place of xdg-open (a path, or a name looked up on
  // PATH); links then go to it also without a window. Tests use this.
  static void SetOpenerProgram(std::string program);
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
