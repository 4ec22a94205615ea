/*
 * Reads the manager cards' content from JSON and refuses it at the first bad entry. Load fetches
 * the text and Parse checks it: unknown top-level names first, then the two whole numbers, the
 * value of each ability kind and the two portrait sets. Reader holds the checks for single values
 * and names the entry in each error, so the data is returned only once all of them have passed.
 */
#include "managers/ManagerBaseDataSO.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/Settings.h"

namespace Managers {

namespace {

using Json = nlohmann::json;
using Core::AbilityType;

constexpr double kMostPerStar = 1000.0;

// The cards' own checks on top of the strict reader shared by every content file.
class Reader : public Platform::ContentReader {
 public:
  using ContentReader::ContentReader;

  // Top-level entries have no parent, hence the empty entry name.
  const Json& Member(const Json& object, const char* key) const {
    return ContentReader::Member(object, "", key);
  }

  std::int32_t WholeNumber(const Json& value, const std::string& entry, std::int64_t low,
                           std::int64_t high) const {
    if (!value.is_number_integer()) Fail(entry, "expected a whole number");
    // Checked while still unsigned: 18446744073709551615 read as a signed 64-bit number would wrap
    // to -1 and be reported by accident of its sign. The cast of `high` needs a limit that is not
    // negative.
    const bool tooLarge =
        value.is_number_unsigned() && value.get<std::uint64_t>() > static_cast<std::uint64_t>(high);
    const std::int64_t v = tooLarge ? high : value.get<std::int64_t>();
    if (tooLarge || v < low || v > high) {
      Fail(entry, "must be from " + std::to_string(low) + " to " + std::to_string(high));
    }
    // The narrowing keeps the value because both callers pass limits far inside 32 bits.
    return static_cast<std::int32_t>(v);
  }

  float PerStar(const Json& value, const std::string& entry) const {
    if (!value.is_number()) Fail(entry, "expected a number");
    const double d = value.get<double>();
    if (!std::isfinite(d) || d < 0.0 || d > kMostPerStar) {
      Fail(entry, "must be a number from 0 to 1000");
    }
    return static_cast<float>(d);
  }

  std::map<std::int32_t, std::string> Portraits(const Json& set, const std::string& entry) const {
    if (!set.is_object()) Fail(entry, "expected an object of portrait keys to sprite names");
    std::map<std::int32_t, std::string> portraits;
    for (auto it = set.begin(); it != set.end(); ++it) {
      const std::string& keyText = it.key();
      const std::string at = entry + "." + keyText;
      std::int32_t key = -1;
      const auto read = std::from_chars(keyText.data(), keyText.data() + keyText.size(), key);
      // The whole key must be read, so "1x" fails although its digit parses. A leading zero is
      // refused because "01" and "1" would otherwise land on the same map key, one replacing the
      // other.
      if (read.ec != std::errc() || read.ptr != keyText.data() + keyText.size() || key < 0 ||
          (keyText.size() > 1 && keyText[0] == '0')) {
        Fail(at, "a portrait key must be a whole number from 0");
      }
      if (!it->is_string() || it->get<std::string>().empty()) {
        Fail(at, "expected a sprite name");
      }
      portraits[key] = it->get<std::string>();
    }
    if (portraits.size() < 2) {
      Fail(entry, "needs at least two portraits (key 0 and one key that is drawn)");
    }
    // Draws take keys 1 to n - 1: each of those and key 0 must be there.
    const auto n = static_cast<std::int32_t>(portraits.size());
    // The keys are distinct and not negative, so n of them without a gap must be 0 to n - 1. Keys
    // 0, 1 and 3 give n = 3, and key 2 is reported as missing.
    for (std::int32_t key = 0; key < n; ++key) {
      if (!portraits.contains(key)) {
        Fail(entry + "." + std::to_string(key),
             "missing: the keys must run from 0 to " + std::to_string(n - 1));
      }
    }
    return portraits;
  }
};

}  // namespace

std::filesystem::path ManagerBaseDataSO::FilePath() {
  return Platform::Settings::ContentFolder() / "managers.json";
}

ManagerBaseDataSO ManagerBaseDataSO::Load(const std::filesystem::path& path) {
  return Parse(Platform::ContentReader::ReadFile(path), path.string());
}

ManagerBaseDataSO ManagerBaseDataSO::Parse(std::string_view text, std::string_view origin) {
  const Reader r{std::string(origin)};
  const Json root = r.Parse(text);
  static const std::set<std::string> kKeys = {"MaxStarLevel", "GemCostPerCardSlot",
                                              "AbilityLevelPerStar", "MaleManagerImages",
                                              "FemaleManagerImages"};
  // A misspelled name is reported as such here, before the search for required members would call
  // the right name missing.
  for (auto it = root.begin(); it != root.end(); ++it) {
    if (!kKeys.contains(it.key())) r.Fail(it.key(), "unknown entry");
  }

  ManagerBaseDataSO data;
  data.MaxStarLevel = r.WholeNumber(r.Member(root, "MaxStarLevel"), "MaxStarLevel", 1, kMostStars);
  data.GemCostPerCardSlot =
      r.WholeNumber(r.Member(root, "GemCostPerCardSlot"), "GemCostPerCardSlot", 1, 1000000);

  const Json& perStar = r.Member(root, "AbilityLevelPerStar");
  if (!perStar.is_object()) r.Fail("AbilityLevelPerStar", "expected an object of ability kinds");
  for (auto it = perStar.begin(); it != perStar.end(); ++it) {
    const std::string entry = "AbilityLevelPerStar." + it.key();
    int kind = 0;
    // Starting at 1 leaves the name of kind 0 unmatched, so NONE is refused like any unknown name.
    for (int k = 1; k <= Core::kAbilityTypeLast; ++k) {
      if (Core::kAbilityTypeNames[static_cast<std::size_t>(k)] == it.key()) kind = k;
    }
    if (kind == 0) r.Fail(entry, "not an ability kind (IncreaseArmorPercent ... PlusMaxHeat)");
    data.AbilityLevelPerStar[static_cast<AbilityType>(kind)] = r.PerStar(*it, entry);
  }
  // The loop above proves that each given name is a kind; this one proves that each kind was
  // given. Both are needed, since an empty object would pass the first.
  for (int k = 1; k <= Core::kAbilityTypeLast; ++k) {
    if (!data.AbilityLevelPerStar.contains(static_cast<AbilityType>(k))) {
      r.Fail("AbilityLevelPerStar." +
                 std::string(Core::kAbilityTypeNames[static_cast<std::size_t>(k)]),
             "missing");
    }
  }

  data.MaleManagerImages = r.Portraits(r.Member(root, "MaleManagerImages"), "MaleManagerImages");
  data.FemaleManagerImages =
      r.Portraits(r.Member(root, "FemaleManagerImages"), "FemaleManagerImages");
  return data;
}

}  // namespace Managers
