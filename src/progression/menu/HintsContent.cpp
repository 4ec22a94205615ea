#include "progression/menu/HintsContent.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/Settings.h"

namespace Assets::Scripts::UI::MainMenu {

std::filesystem::path HintsContent::FilePath() {
  return Platform::Settings::ContentFolder() / "hints.json";
}

std::vector<std::string> HintsContent::Load(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw HintsContentError(path.string() + ": cannot be opened");
  std::ostringstream text;
  text << in.rdbuf();
  return Parse(text.str(), path.string());
}

std::vector<std::string> HintsContent::Parse(std::string_view text, std::string_view origin) {
  const std::string where(origin);
  const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
  if (root.is_discarded()) throw HintsContentError(where + ": not valid JSON");
  if (!root.is_object()) throw HintsContentError(where + ": expected an object");
  for (auto it = root.begin(); it != root.end(); ++it) {
    if (it.key() != "hints") throw HintsContentError(where + ": " + it.key() + ": unknown entry");
  }
  const auto list = root.find("hints");
  if (list == root.end()) throw HintsContentError(where + ": hints: missing");
  if (!list->is_array()) throw HintsContentError(where + ": hints: expected a list of texts");
  if (list->empty()) throw HintsContentError(where + ": hints: needs at least one hint");
  std::vector<std::string> hints;
  hints.reserve(list->size());
  for (std::size_t i = 0; i < list->size(); ++i) {
    const nlohmann::json& entry = (*list)[i];
    const std::string name = where + ": hints[" + std::to_string(i) + "]: ";
    if (!entry.is_string()) throw HintsContentError(name + "expected a text");
    std::string hint = entry.get<std::string>();
    if (hint.find_first_not_of(" \t\r\n") == std::string::npos) {
      throw HintsContentError(name + "is empty");
    }
    hints.push_back(std::move(hint));
  }
  return hints;
}

}  // namespace Assets::Scripts::UI::MainMenu
