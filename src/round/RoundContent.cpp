/*
 * Turns the round map's JSON text into a checked RoundContent. Load reads the file and hands its
 * text to Parse, which walks the entries through a local Reader that checks shapes and ranges as
 * it converts. A bad entry ends the parse with an exception, so a caller gets a complete map or
 * none. Entry names are built up beside the values, as in routes[2].SupplyPickup, so that an error
 * can point to its place.
 */
#include "round/RoundContent.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/Settings.h"
#include "platform/content/ContentReader.h"

namespace Round {

namespace {

using Json = nlohmann::json;

// The map's own checks on top of the strict reader shared by every content file.
class Reader : public Platform::ContentReader {
 public:
  using ContentReader::ContentReader;

  // Map coordinates and sizes are world units within a generous square.
  float Number(const Json& value, const std::string& entry) const {
    // This overload hides the base's Number, hence the qualified call. The range is checked before
    // the narrowing to float, so the value fits, though fine digits may be rounded away.
    return static_cast<float>(ContentReader::Number(value, entry, -1e6, 1e6));
  }

  float Positive(const Json& value, const std::string& entry) const {
    const float v = Number(value, entry);
    // Tested after the narrowing: a number too small for a float, such as 1e-60, has become 0 and
    // is refused. The negated form would refuse NaN as well.
    if (!(v > 0.0f)) Fail(entry, "must be above 0");
    return v;
  }

  Platform::Vector2 Point(const Json& value, const std::string& entry) const {
    if (!value.is_array() || (value.size() != 2 && value.size() != 3)) {
      Fail(entry, "expected a point [x, y]");
    }
    const Platform::Vector2 p{Number(value[0], entry + "[0]"), Number(value[1], entry + "[1]")};
    // A third number is checked and then dropped: [3, 4, 0] gives the point (3, 4), while [3, 4,
    // 1] fails.
    if (value.size() == 3 && Number(value[2], entry + "[2]") != 0.0f) {
      Fail(entry, "the depth (z) must be 0: workers walk at depth 0");
    }
    return p;
  }

  Platform::Vector2 Size(const Json& value, const std::string& entry) const {
    if (!value.is_array() || value.size() != 2) Fail(entry, "expected a size [width, height]");
    return {Positive(value[0], entry + "[0]"), Positive(value[1], entry + "[1]")};
  }
};

}  // namespace

std::filesystem::path RoundContent::FilePath() {
  return Platform::Settings::ContentFolder() / "round.json";
}

RoundContent RoundContent::Load(const std::filesystem::path& path) {
  return Parse(Platform::ContentReader::ReadFile(path), path.string());
}

RoundContent RoundContent::Parse(std::string_view text, std::string_view origin) {
  const Reader r{std::string(origin)};
  const Json root = r.Parse(text);
  r.OnlyKeys(root, "(top level)",
             {"spawnPoint", "reactor", "routes", "radiationAreas", "pickupArea"});

  RoundContent content;
  content.spawnPoint = r.Point(r.Member(root, "", "spawnPoint"), "spawnPoint");
  content.reactor = r.Point(r.Member(root, "", "reactor"), "reactor");

  const Json& routes = r.Member(root, "", "routes");
  // RoundController spawns no worker while its list of routes is empty, so a map without routes is
  // refused at load.
  if (!routes.is_array() || routes.empty())
    r.Fail("routes", "expected a list of at least one route");
  for (std::size_t i = 0; i < routes.size(); ++i) {
    const std::string entry = Reader::Index("routes", i);
    r.OnlyKeys(routes[i], entry, {"FirstPickup", "SupplyPickup", "ReactorDropoff"});
    Round::RouteModel route;
    route.FirstPickup = r.Point(r.Member(routes[i], entry, "FirstPickup"), entry + ".FirstPickup");
    route.SupplyPickup =
        r.Point(r.Member(routes[i], entry, "SupplyPickup"), entry + ".SupplyPickup");
    route.ReactorDropoff =
        r.Point(r.Member(routes[i], entry, "ReactorDropoff"), entry + ".ReactorDropoff");
    content.routes.push_back(route);
  }

  const Json& areas = r.Member(root, "", "radiationAreas");
  if (!areas.is_array() || areas.empty()) {
    r.Fail("radiationAreas", "expected a list of at least one area");
  }
  for (std::size_t i = 0; i < areas.size(); ++i) {
    const std::string entry = Reader::Index("radiationAreas", i);
    // Both shapes are listed as allowed here; that exactly one is present is checked below.
    r.OnlyKeys(areas[i], entry, {"name", "box", "circle"});
    RadiationArea area;
    const Json& name = r.Member(areas[i], entry, "name");
    // The type test comes first, because get<std::string> on another type throws the JSON
    // library's own error, which does not name the entry.
    if (!name.is_string() || name.get<std::string>().empty()) {
      r.Fail(entry + ".name", "expected a non-empty text");
    }
    area.name = name.get<std::string>();
    const bool hasBox = areas[i].contains("box");
    const bool hasCircle = areas[i].contains("circle");
    // Equal flags mean both shapes or neither, so one comparison refuses both cases, and past it
    // "no box" means a circle.
    if (hasBox == hasCircle) r.Fail(entry, "expected exactly one of \"box\" or \"circle\"");
    if (hasBox) {
      const std::string shape = entry + ".box";
      r.OnlyKeys(areas[i]["box"], shape, {"center", "size"});
      area.center = r.Point(r.Member(areas[i]["box"], shape, "center"), shape + ".center");
      area.size = r.Size(r.Member(areas[i]["box"], shape, "size"), shape + ".size");
    } else {
      const std::string shape = entry + ".circle";
      r.OnlyKeys(areas[i]["circle"], shape, {"center", "radius"});
      // Users must look at isCircle first: a circle leaves size unset, and a box leaves radius at
      // 0.
      area.isCircle = true;
      area.center = r.Point(r.Member(areas[i]["circle"], shape, "center"), shape + ".center");
      area.radius = r.Positive(r.Member(areas[i]["circle"], shape, "radius"), shape + ".radius");
    }
    content.radiationAreas.push_back(area);
  }

  const Json& pickup = r.Member(root, "", "pickupArea");
  r.OnlyKeys(pickup, "pickupArea", {"center", "size"});
  content.pickupArea = Platform::Bounds2D::FromCenterSize(
      r.Point(r.Member(pickup, "pickupArea", "center"), "pickupArea.center"),
      r.Size(r.Member(pickup, "pickupArea", "size"), "pickupArea.size"));
  return content;
}

}  // namespace Round
