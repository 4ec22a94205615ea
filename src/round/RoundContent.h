#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/ContentReader.h"
#include "platform/engine/Vector2.h"
#include "platform/physics2d/Bounds2D.h"
#include "round/RouteModel.h"

namespace Round {

// The round map's content is missing, not JSON, or has a bad entry. The message
// names the file and the entry ("round.json: routes[2].SupplyPickup: ...").
using RoundContentError = Platform::ContentError;

// The round's map from content/round.json: where workers appear, their routes, the
// reactor, the radiation areas and the area gem pickups are placed in.
//
//   {
//     "spawnPoint": [x, y], "reactor": [x, y],
//     "routes": [{"FirstPickup": [x, y], "SupplyPickup": [x, y], "ReactorDropoff": [x, y]}],
//     "radiationAreas": [{"name": "...", "box": {"center": [x, y], "size": [w, h]}},
//                        {"name": "...", "circle": {"center": [x, y], "radius": r}}],
//     "pickupArea": {"center": [x, y], "size": [w, h]}
//   }
//
// A point may also be [x, y, 0]: workers walk at depth 0 and could never reach a
// point off it. Every number must be finite, sizes and radii above 0, and there must
// be at least one route and one radiation area.
struct RoundContent {
  struct RadiationArea {
    std::string name;
    bool isCircle = false;
    Platform::Vector2 center;
    Platform::Vector2 size;  // boxes
    float radius = 0.0f;     // circles
  };

  Platform::Vector2 spawnPoint;
  Platform::Vector2 reactor;
  std::vector<Round::RouteModel> routes;
  std::vector<RadiationArea> radiationAreas;
  Platform::Bounds2D pickupArea;

  static std::filesystem::path FilePath();
  // Reads and checks the file. Throws RoundContentError.
  static RoundContent Load(const std::filesystem::path& path);
  static RoundContent Load() { return Load(FilePath()); }
  // Checks the given JSON text; `origin` names it in errors.
  static RoundContent Parse(std::string_view text, std::string_view origin = "round.json");
};

}  // namespace Round
