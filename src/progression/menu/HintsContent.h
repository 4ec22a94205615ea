#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/ContentReader.h"

namespace Progression {

// The hints file is missing, not JSON, or has a bad entry; the message names the
// file and the entry ("hints.json: hints[3]: ...").
using HintsContentError = Platform::ContentError;

// The landing page's hint lines from content/hints.json:
//
//   { "hints": ["Keep calm and carry coolant.", ...] }
//
// There must be at least one hint, and each must be a non-empty string.
class HintsContent {
 public:
  static std::filesystem::path FilePath();
  // Reads and checks the file. Throws HintsContentError.
  static std::vector<std::string> Load(const std::filesystem::path& path);
  static std::vector<std::string> Load() { return Load(FilePath()); }
  // Checks the given JSON text; `origin` names it in errors.
  static std::vector<std::string> Parse(std::string_view text,
                                        std::string_view origin = "hints.json");
};

}  // namespace Progression
