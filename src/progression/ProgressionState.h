#pragma once

namespace Progression {

class ImageController;
class ResearchController;
class UIController;

// What the progression's static classes keep between calls, in one place: the
// scene's controllers, which their classes name as `Instance`.
// `ResetProgressionState` puts all of it back as at process start. Kept elsewhere:
// the notification service and the openers the app sets, each with its own reset.
struct ProgressionState {
  ResearchController* research = nullptr;
  ImageController* images = nullptr;
  UIController* ui = nullptr;
};

extern ProgressionState progressionState;

// Back to the process-start state: no scene controllers.
void ResetProgressionState();

}  // namespace Progression
