#pragma once

#include <string>

#include "platform/engine/Behaviour.h"

namespace Platform {
class GameObject;
class Label;
}  // namespace Platform

namespace Core {

// A notice over the game for as long as its progress is not being saved: a dark red
// strip under the header saying so and why (SaveGameController::SaveProblem). It
// shows from the frame the problem is known (at start for a data folder or save
// file the game cannot use, else after the first failed save) until a save goes
// through, above every view and pop-up, and never takes a tap.
class SaveProblemNotice : public Platform::Behaviour {
 public:
  static constexpr const char* kHeading = "Your progress is not being saved.";

  Platform::GameObject* panel = nullptr;  // "Panel", shown while there is a problem
  Platform::Label* text = nullptr;        // "Panel/Text"

  // Makes "SaveProblemNotice" under `canvas`.
  static SaveProblemNotice* Build(Platform::GameObject* canvas);

  void Start() override;
  void Update() override;

 private:
  void Show(const std::string& problem);
  std::string shown_;
};

}  // namespace Core
