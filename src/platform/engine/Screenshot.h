#pragma once

#include <functional>
#include <string>

namespace Platform {

// The render layer registers how to write the current frame to a PNG file; the
// driver calls Take for --screenshot after the last frame.
class Screenshot {
 public:
  // Writes the frame to `path`; returns an empty string on success or the reason.
  using Handler = std::function<std::string(const std::string& path)>;

  static void SetHandler(Handler handler);
  static bool hasHandler();
  // The handler's answer, or an error when no handler is registered.
  static std::string Take(const std::string& path);
};

}  // namespace Platform
