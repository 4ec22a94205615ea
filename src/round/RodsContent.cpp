#include "round/RodsContent.h"

#include <nlohmann/json.hpp>
#include <string>

#include "platform/Settings.h"
#include "platform/content/ContentReader.h"

namespace Round {

std::filesystem::path RodsContent::FilePath() {
  return Platform::Settings::ContentFolder() / "rods.json";
}

RodsContent RodsContent::Load(const std::filesystem::path& path) {
  return Parse(Platform::ContentReader::ReadFile(path), path.string());
}

RodsContent RodsContent::Parse(std::string_view text, std::string_view origin) {
  const Platform::ContentReader r{std::string(origin)};
  const nlohmann::json root = r.Parse(text);
  r.OnlyKeys(root, "(top level)", {"HeatPerRod", "MoneyPerRod", "CreditCostPerRod"});
  RodsContent content;
  content.HeatPerRod = r.Number(r.Member(root, "", "HeatPerRod"), "HeatPerRod", 0, 100);
  content.MoneyPerRod = r.Number(r.Member(root, "", "MoneyPerRod"), "MoneyPerRod", 0, 100);
  // Prices grow as the base to the power 1 + rods / 2: a base above 1 makes each rod
  // dearer than the last.
  content.CreditCostPerRod =
      r.Number(r.Member(root, "", "CreditCostPerRod"), "CreditCostPerRod", 1.0001, 1000);
  return content;
}

}  // namespace Round
