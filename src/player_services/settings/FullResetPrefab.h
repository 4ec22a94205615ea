#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/MulticastEvent.h"
#include "platform/engine/Prefab.h"

namespace Platform {
class Button;
class Label;
}  // namespace Platform

namespace PlayerServices {

// The confirmation of a full reset. Reset first backs the save up online; once the
// backup is made the game starts afresh (which returns this panel to the pool with
// every other one). While the backup is under way the reset button waits; when it
// cannot be made (not signed in) nothing is reset, the panel stays open and says so.
//
// Template() builds "FullReset": FullReset/Panel/{Title, Message, Result, Cancel,
// Reset, Close}.
class FullResetPrefab : public Platform::Behaviour {
 public:
  static constexpr const char* kBackingUp = "Backing up your progress...";
  static constexpr const char* kFailed =
      "The backup could not be made, so nothing was reset. Sign in and try again.";

  Platform::Button* reset = nullptr;
  Platform::Button* cancel = nullptr;
  Platform::Button* close = nullptr;
  Platform::Label* result = nullptr;

  static const Platform::Prefab& Template();

  void ResetGame();
  void Close();

  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  void ShowFailure();
  bool waiting_ = false;
  Platform::Subscription resetClick_;
  Platform::Subscription cancelClick_;
  Platform::Subscription closeClick_;
};

}  // namespace PlayerServices
