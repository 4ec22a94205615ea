#pragma once

namespace Round {
struct RoundContent;
}

namespace Platform {
class GameObject;
}

namespace Assets::Scripts::View {
class RoundMapView;
}

namespace Assets::Scripts::UI {

class FooterButtons;
class FooterReactorData;
class Header;

// The round view in the 1080 × 1920 reference frame: the header on top, the map in
// the middle (world sprites framed by the camera while the view is shown), the
// reactor readout and the upgrade footer at the bottom. Build it under the view's
// root object (the shell's round view, shown and hidden as a whole); with the root
// named "RoundUI" the widgets are found as:
//   RoundUI/Header/Cash/Value, .../Cash/Rate, Credits/Value, Credits/Rate,
//     Electricity/Value, Electricity/Rate, Gems/Value, Settings, Rushing
//   RoundUI/Map (world objects: Floor, Radiation<n>, Supply<n>, Door, Reactor)
//   RoundUI/Readout/Radiation, RadiationRate, Heat, MaxHeat, HeatRate
//   RoundUI/Footer/Tabs/Personnel, Abilities, Reactor, General
//   RoundUI/Footer/List/<UpgradeType name>/Buy, .../Info, .../Name, .../Effect
struct RoundUI {
  Header* header = nullptr;
  View::RoundMapView* map = nullptr;
  FooterReactorData* readout = nullptr;
  FooterButtons* footer = nullptr;

  // The map from content/round.json (throws Round::RoundContentError when it is bad).
  static RoundUI Build(Platform::GameObject* roundUiRoot);
  static RoundUI Build(Platform::GameObject* roundUiRoot, const ::Round::RoundContent& content);
};

}  // namespace Assets::Scripts::UI
