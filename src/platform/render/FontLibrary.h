#pragma once

#include <map>
#include <memory>

#include "platform/render/FontFace.h"

namespace Platform {

// The game's two fonts (DejaVu Sans regular and bold), opened on demand per pixel size.
// Fonts stay open for the life of the process; sizes come from a small set of label sizes
// times the window scale.
class FontLibrary {
 public:
  static constexpr const char* kRegularPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  static constexpr const char* kBoldPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
  static constexpr int kMinPixelSize = 4;
  static constexpr int kMaxPixelSize = 512;

  static FontLibrary& Instance();

  // The face for a pixel size (clamped to kMinPixelSize..kMaxPixelSize). Throws
  // std::runtime_error naming the file when a font cannot be opened.
  FontFace& Face(bool bold, int pixelSize);

 private:
  FontLibrary();
  ~FontLibrary();

  std::map<int, std::unique_ptr<FontFace>> faces_;
};

}  // namespace Platform
