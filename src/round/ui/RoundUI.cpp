#include "round/ui/RoundUI.h"

#include "platform/engine/GameObject.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/render/RectF.h"
#include "progression/upgrades/ImageController.h"
#include "round/GemSpawnController.h"
#include "round/RoundContent.h"
#include "round/RoundObjects.h"
#include "round/ui/FooterButtons.h"
#include "round/ui/FooterReactorData.h"
#include "round/ui/GemPickupButtons.h"
#include "round/ui/GemPowerupPrefab.h"
#include "round/ui/Header.h"
#include "round/ui/TimeBoostPrefab.h"
#include "round/view/RoundMapView.h"

namespace Round {
namespace {

// Reference-frame layout: the footer takes the bottom 660 units, the readout the 120
// above it, the header the top 220 (and the rushing marker below it).
constexpr float kFooterHeight = 660;
constexpr float kReadoutBottom = kFooterHeight + 14;
constexpr float kMapTop = 280;
// Where the map is fitted: between the header and the readout, clear of the side
// panels.
constexpr Platform::RectF kMapArea{230, kMapTop, 620, 1920 - kReadoutBottom - 120 - 20 - kMapTop};

}  // namespace

RoundUI RoundUI::Build(Platform::GameObject* roundUiRoot) {
  return Build(roundUiRoot, ::Round::RoundContent::Load());
}

RoundUI RoundUI::Build(Platform::GameObject* roundUiRoot, const ::Round::RoundContent& content,
                       const ::Round::RoundObjects* objects) {
  // The power-up icons come from the run's icon registry (a second one removes itself).
  if (!Progression::ImageController::Instance) Progression::ImageController::Create();

  Platform::Vector2 origin;
  if (objects && objects->reactor) {
    origin = objects->reactor->transform()->position() - content.reactor;
  }
  RoundUI ui;
  ui.map = Round::RoundMapView::Build(roundUiRoot, content, kMapArea, origin);
  Platform::GameObject* pickupParent = nullptr;
  if (objects && objects->gemSpawner && objects->gemSpawner->spawnArea) {
    pickupParent = objects->gemSpawner->spawnArea->gameObject();
  }
  ui.pickups = GemPickupButtons::Build(roundUiRoot, pickupParent);
  ui.header = Header::Build(roundUiRoot);
  ui.timeBoost = TimeBoostPrefab::Build(roundUiRoot, kMapTop + 10);
  ui.powerups = GemPowerupPrefab::BuildColumn(roundUiRoot, kMapTop + 10);
  ui.readout = FooterReactorData::Build(roundUiRoot, kReadoutBottom);
  ui.footer = FooterButtons::Build(roundUiRoot);
  return ui;
}

}  // namespace Round
