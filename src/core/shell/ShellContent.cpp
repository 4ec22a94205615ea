#include "core/shell/ShellContent.h"

#include <utility>

#include "core/Ports.h"
#include "platform/engine/StaticRegistry.h"

namespace Core {
namespace {

struct State {
  Platform::Prefab initVolumePanel;
};

State& Content() {
  static State state;
  return state;
}

const bool registered = Platform::StaticRegistry::Register(&ShellContent::ResetStatics);

}  // namespace

const Platform::Prefab& ShellContent::InitVolumePanel() {
  (void)registered;
  State& state = Content();
  if (!state.initVolumePanel) {
    state.initVolumePanel = Platform::Prefab("SetInitVolumePrefab", [](Platform::GameObject&) {});
  }
  return state.initVolumePanel;
}

void ShellContent::SetInitVolumePanel(Platform::Prefab prefab) {
  Content().initVolumePanel = std::move(prefab);
}

std::shared_ptr<IReviewPrompt> ShellContent::ReviewPrompt() {
  return Ports::Current().reviewPrompt;
}

void ShellContent::ResetStatics() { Content() = State{}; }

}  // namespace Core
