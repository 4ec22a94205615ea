/*
 * Holds the volume panel in one shared state and passes on the review prompt from the core's
 * ports.
 */
#include "core/shell/ShellContent.h"

#include <utility>

#include "core/Ports.h"

namespace Core {
namespace {

struct State {
  Platform::Prefab initVolumePanel;
};

State& Content() {
  static State state;
  return state;
}

}  // namespace

// The reference points into the shared state, so a later set or reset changes what it refers to.
const Platform::Prefab& ShellContent::InitVolumePanel() {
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

// The next InitVolumePanel call makes the empty panel again.
void ShellContent::ResetStatics() { Content() = State{}; }

}  // namespace Core
