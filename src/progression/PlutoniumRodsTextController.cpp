#include "progression/PlutoniumRodsTextController.h"

#include "core/save/SaveGameController.h"
#include "core/text/CompositeFormat.h"
#include "core/text/NumberCache.h"

namespace Assets::Scripts::Controllers::StaticControllers {

using QuorvaneStudioBoilerPlate::Controllers::SaveGameController;
using QuorvaneStudioBoilerPlate::Scripts::GenericFunctions::NumberCache;

std::string PlutoniumRodsTextController::GetCurrentElectricity() {
  std::string text;
  CompositeFormat::AppendFormat(
      text, currentElectricityOwned,
      {NumberCache::GetTwoDecimalNumberFormatStringBuilder(SaveGameController::GetElectricity())});
  return text;
}

}  // namespace Assets::Scripts::Controllers::StaticControllers
