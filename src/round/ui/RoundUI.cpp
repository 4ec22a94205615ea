#include "round/ui/RoundUI.h"

#include "platform/engine/GameObject.h"
#include "platform/render/RectF.h"
#include "round/RoundContent.h"
#include "round/ui/FooterButtons.h"
#include "round/ui/FooterReactorData.h"
#include "round/ui/Header.h"
#include "round/view/RoundMapView.h"

namespace Assets::Scripts::UI {
namespace {

// Reference-frame layout: the footer takes the bottom 660 units, the readout the 120
// above it, the header the top 220 (and the rushing marker below it).
constexpr float kFooterHeight = 660;
constexpr float kReadoutBottom = kFooterHeight + 14;
// Where the map is fitted: between the header and the readout, clear of the
// side panels.
constexpr Platform::RectF kMapArea{230, 280, 620, 1920 - kReadoutBottom - 120 - 20 - 280};

}  // namespace

RoundUI RoundUI::Build(Platform::GameObject* roundUiRoot) {
  return Build(roundUiRoot, ::Round::RoundContent::Load());
}

RoundUI RoundUI::Build(Platform::GameObject* roundUiRoot, const ::Round::RoundContent& content) {
  RoundUI ui;
  // World sprites first; the screens are drawn above them anyway.
  ui.map = View::RoundMapView::Build(roundUiRoot, content, kMapArea);
  ui.header = Header::Build(roundUiRoot);
  ui.readout = FooterReactorData::Build(roundUiRoot, kReadoutBottom);
  ui.footer = FooterButtons::Build(roundUiRoot);
  return ui;
}

}  // namespace Assets::Scripts::UI
