#pragma once

#include <memory>

#include "core/models/SaveFileModel.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/MulticastEvent.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/ShowingToken.h"

namespace Platform {
class Button;
class Label;
}  // namespace Platform

namespace PlayerServices {

// The choice between the cloud copy and this device's save, with the play time of
// each. It fetches the cloud copy when shown; loading it becomes possible only once
// it has arrived, and replaces the local progress (even with less play time) and
// reloads the game. Keeping the local save closes the panel.
//
// After an e-mail sign-in the automatic upload waits for this choice, and the panel
// opens by itself: keeping the local save then uploads it over the account's copy,
// loading the cloud copy keeps the account's. Closing it without a choice leaves
// the upload waiting (the panel opens again at the next start of the main scene).
//
// A fetch that answers after the panel was hidden is dropped.
//
// Template() builds "LoadCloudSave":
//   LoadCloudSave/Panel/{Title, LocalCaption, LocalTime, CloudCaption, CloudTime, Status,
//     LoadLocal, LoadCloud, Close}
class LoadCloudSavePrefab : public Platform::Behaviour {
 public:
  Platform::Label* localTime = nullptr;
  Platform::Label* cloudTime = nullptr;
  Platform::Label* status = nullptr;
  Platform::Button* loadCloudSave = nullptr;
  Platform::Button* loadLocalSave = nullptr;
  Platform::Button* close = nullptr;
  std::shared_ptr<Core::SaveFileModel> cloudSave;

  static const Platform::Prefab& Template();
  // Spawns the panel under the pop-up root unless one is shown already.
  static LoadCloudSavePrefab* OpenOnce();

  // Shows the local play time and starts fetching the cloud copy.
  void LoadData();
  // Loads the fetched cloud copy (nothing before it has arrived).
  void LoadCloud();
  // Keeps this device's save.
  void KeepLocal();
  void Close();

  void OnEnable() override;
  void OnDisable() override;

 private:
  Platform::ShowingToken showing_;
  Platform::Subscription closeClick_;
  Platform::Subscription localClick_;
  Platform::Subscription cloudClick_;
};

}  // namespace PlayerServices
