#pragma once

#include <optional>
#include <vector>

#include "app/bot/PlayModel.h"
#include "calculators/enums/UpgradeType.h"
#include "core/enums/ResearchType.h"

namespace App::Bot {

// What the player bot reads off the running game to form its picture.

// The build as the calculators see it now: each line's total level, and its factor
// from research, manager cards, power-ups and the game speed.
Build LiveBuild();

// The round's routes as a worker walks them: it turns once it is within the arrival
// distance of a point, and it stands in every radiation area its body overlaps. Empty
// without a round controller.
std::vector<RouteProfile> MeasureRoutes();

// The upgrade line whose effect a research line multiplies (none for the others).
std::optional<Calculators::UpgradeType> LineOfResearch(Core::ResearchType type);

}  // namespace App::Bot
