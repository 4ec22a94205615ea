#pragma once

#include <vector>

namespace Round {
struct RoundContent;
struct RoundObjects;
}  // namespace Round

namespace Platform {
class GameObject;
}

namespace Round {
class RoundMapView;
}

namespace Round {

class FooterButtons;
class FooterReactorData;
class GemPickupButtons;
class GemPowerupPrefab;
class Header;
class TimeBoostPrefab;

// The round view in the 1080 × 1920 reference frame: the header on top; the map in
// the middle (world sprites framed by the camera while the view is shown: floor,
// radiation areas, supply points, the reactor and the workers) with the game-speed
// panel on its left, the gem power-ups on its right and the gem pickups on it; the
// reactor readout and the upgrade footer at the bottom. Build it under the view's
// root object (the main scene's "RoundView", shown and hidden as a whole). Under
// that root the widgets are found as:
//   Header/Cash/Value, Header/Cash/Rate, Header/Credits/Value, Header/Credits/Rate,
//     Header/Electricity/Value, Header/Electricity/Rate, Header/Gems/Value,
//     Header/Settings, Header/Rushing
//   Map (world objects: Floor, Radiation<n>, Supply<n>, Door, Reactor, Workers/Worker<n>)
//   TimeBoost/TimeAlive, TimeBoost/Plus, TimeBoost/Speed, TimeBoost/Minus
//   Powerups/RegenUpgrade, Powerups/CoolingUpgrade, Powerups/HeatUpgrade, Powerups/Revive
//     (each with Icon, Description, Cost)
//   Pickups/Gem<n>
//   Readout/Radiation, Readout/RadiationRate, Readout/Heat, Readout/MaxHeat, Readout/HeatRate
//   Footer/Tabs/Personnel, Footer/Tabs/Abilities, Footer/Tabs/Reactor, Footer/Tabs/General
//   Footer/List/<UpgradeType name>/Buy (hold to buy), .../Info, .../Name, .../Effect,
//     .../Buy/Cost; Footer/List/Blank for the empty places
struct RoundUI {
  Header* header = nullptr;
  Round::RoundMapView* map = nullptr;
  TimeBoostPrefab* timeBoost = nullptr;
  std::vector<GemPowerupPrefab*> powerups;
  GemPickupButtons* pickups = nullptr;
  FooterReactorData* readout = nullptr;
  FooterButtons* footer = nullptr;

  // The map from content/round.json (throws Round::RoundContentError when it is bad).
  static RoundUI Build(Platform::GameObject* roundUiRoot);
  // With the round's objects, the reactor is drawn at their reactor anchor's place and
  // the pickups of their gem spawner are made tappable.
  static RoundUI Build(Platform::GameObject* roundUiRoot, const ::Round::RoundContent& content,
                       const ::Round::RoundObjects* objects = nullptr);
};

}  // namespace Round
