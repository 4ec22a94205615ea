// The content files' readers: the first byte picks settings.json, round.json,
// hints.json or managers.json, the rest is the file's text. A bad file must be refused with a
// ContentError naming it, never crash or hang.
#include <cstdint>
#include <string_view>

#include "managers/ManagerBaseDataSO.h"
#include "platform/Settings.h"
#include "platform/content/ContentReader.h"
#include "progression/menu/HintsContent.h"
#include "round/RoundContent.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  try {
    switch (data[0] % 4) {
      case 0:
        Platform::Settings::LoadFromText(text, "settings.json");
        Platform::Settings::GetDouble("saveCooldown", 60);
        Platform::Settings::GetInt("saveKdfIterations", 1);
        break;
      case 1:
        Round::RoundContent::Parse(text, "round.json");
        break;
      case 2:
        Progression::HintsContent::Parse(text, "hints.json");
        break;
      default:
        Managers::ManagerBaseDataSO::Parse(text, "managers.json");
        break;
    }
  } catch (const Platform::ContentError&) {
  }
  return 0;
}
