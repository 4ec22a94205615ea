/*
 * Loads the landing page's hints and checks them, failing on the first bad entry rather than
 * skipping it. Load reads the file and hands its text to Parse, with the path as the name used in
 * errors.
 */
#include "progression/menu/HintsContent.h"

#include <nlohmann/json.hpp>

#include "platform/Settings.h"

namespace Progression {

std::filesystem::path HintsContent::FilePath() {
  return Platform::Settings::ContentFolder() / "hints.json";
}

std::vector<std::string> HintsContent::Load(const std::filesystem::path& path) {
  return Parse(Platform::ContentReader::ReadFile(path), path.string());
}

std::vector<std::string> HintsContent::Parse(std::string_view text, std::string_view origin) {
  const Platform::ContentReader r{std::string(origin)};
  const nlohmann::json root = r.Parse(text);
  r.OnlyKeys(root, "", {"hints"});
  const nlohmann::json& list = r.List(r.Member(root, "", "hints"), "hints", 0, "a list of texts");
  if (list.empty()) r.Fail("hints", "needs at least one hint");
  std::vector<std::string> hints;
  hints.reserve(list.size());
  for (std::size_t i = 0; i < list.size(); ++i) {
    // Positions count from 0, so "hints[3]" in a message is the fourth hint.
    const std::string entry = Platform::ContentReader::Index("hints", i);
    const std::string& hint = r.Text(list[i], entry);
    // A text of nothing but spaces, tabs and line breaks counts as empty. Other texts are kept as
    // they are, with any spaces around them.
    if (hint.find_first_not_of(" \t\r\n") == std::string::npos) r.Fail(entry, "is empty");
    hints.push_back(hint);
  }
  return hints;
}

}  // namespace Progression
