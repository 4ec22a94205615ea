/*
 * Builds and runs the panel on which the player picks between the cloud save and this device's
 * save. Each showing starts one asynchronous fetch, and its answer fills in the cloud side and
 * unlocks the load button. A ticket from showing_ ties that answer to the showing that asked for
 * it, because a pooled panel can be hidden and shown again before the answer comes. The file-level
 * pointer to the shown panel lets OpenOnce() avoid a second one. When the automatic upload is held
 * for this choice, both outcomes are also reported to PlayFabCloudSave.
 */
#include "player_services/settings/LoadCloudSavePrefab.h"

#include "backend/PlayFabCloudSave.h"
#include "core/save/SaveGameController.h"
#include "core/text/TextController.h"
#include "core/ui/PopUpRoot.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ObjectPool.h"
#include "platform/ui/Label.h"
#include "player_services/settings/SettingsLayout.h"

namespace PlayerServices {
namespace {

using Backend::PlayFabCloudSave;
using Core::SaveGameController;
using Core::TextController;
using Platform::GameObject;
namespace Palette = Platform::Palette;

constexpr const char* kFetching = "Looking for the cloud copy...";
constexpr const char* kNotFetched = "The cloud copy could not be fetched: not signed in.";
constexpr const char* kNoCloudCopy = "There is no cloud copy to load.";
constexpr const char* kChoose = "Loading the cloud copy replaces this device's progress.";
constexpr const char* kHeldChoice =
    "Your account has its own progress. Choose which to keep: the other is replaced.";

// The panel enabled last, or null when it is hidden. OnEnable() sets it and OnDisable() clears it,
// so panels spawned without OpenOnce() are known here too.
LoadCloudSavePrefab* shown = nullptr;

void BuildLoadCloudSave(GameObject& root) {
  GameObject* panel = Window(root, "Cloud save", 1040);
  auto* prefab = root.AddComponent<LoadCloudSavePrefab>();
  auto caption = [panel](const char* name, const char* text, float x) {
    Platform::Label* label = Core::Text(panel, name, text, 38, Palette::TextDim);
    label->style.wrap = false;
    Core::TopLeft(label->gameObject(), x, 160, 390, 60);
  };
  auto time = [panel](const char* name, float x) {
    Platform::Label* label = Core::FittedText(panel, name, 60, Palette::Text,
                                              Platform::HorizontalAlignment::Center, true);
    Core::TopLeft(label->gameObject(), x, 225, 390, 100);
    return label;
  };
  caption("LocalCaption", "This device", kInnerLeft);
  // Two columns of 390 with a gap of 20 fill the inner width: 390 + 20 + 390 = 800. The second
  // column therefore starts 410 to the right of the first.
  caption("CloudCaption", "Cloud", kInnerLeft + 410);
  prefab->localTime = time("LocalTime", kInnerLeft);
  prefab->cloudTime = time("CloudTime", kInnerLeft + 410);
  prefab->status = Line(panel, "Status", 360, 150, 38);
  prefab->loadLocalSave = Action(panel, "LoadLocal", "Keep this device's", Palette::Slate,
                                 kInnerLeft, 540, 390, 130, 40);
  prefab->loadCloudSave = Action(panel, "LoadCloud", "Load cloud copy", Palette::Teal,
                                 kInnerLeft + 410, 540, 390, 130, 40);
  prefab->close = Action(panel, "Close", "Close", Palette::Slate, 260, 850, 400, 130, 54);
}

void SetText(Platform::Label* label, std::string_view text) {
  if (label != nullptr) label->SetText(text);
}

}  // namespace

const Platform::Prefab& LoadCloudSavePrefab::Template() {
  static const Platform::Prefab prefab("LoadCloudSave", &BuildLoadCloudSave);
  return prefab;
}

// Returns the panel already shown, or a new one. The result is null when nothing could be spawned,
// so callers must not rely on a panel.
LoadCloudSavePrefab* LoadCloudSavePrefab::OpenOnce() {
  if (shown != nullptr) return shown;
  GameObject* spawned = Core::SpawnPopUp(Template());
  return spawned != nullptr ? spawned->GetComponent<LoadCloudSavePrefab>() : nullptr;
}

void LoadCloudSavePrefab::OnEnable() {
  showing_.Next();
  shown = this;
  if (close != nullptr) closeClick_ = close->onClick.Subscribe([this] { Close(); });
  if (loadLocalSave != nullptr)
    localClick_ = loadLocalSave->onClick.Subscribe([this] { KeepLocal(); });
  // The button stays locked, and its click unsubscribed, until LoadData() has a copy in hand. A
  // reused panel could otherwise still have it enabled from its last showing.
  if (loadCloudSave != nullptr) loadCloudSave->SetInteractable(false);
  LoadData();
}

void LoadCloudSavePrefab::OnDisable() {
  showing_.Next();
  // Clears the pointer only if it still names this panel; a newer panel that took it over in its
  // own OnEnable() stays registered.
  if (shown == this) shown = nullptr;
  cloudSave.reset();
  SetText(localTime, "");
  SetText(cloudTime, "");
  SetText(status, "");
  closeClick_.Reset();
  localClick_.Reset();
  cloudClick_.Reset();
}

void LoadCloudSavePrefab::LoadData() {
  if (SaveGameController::savedGame) {
    SetText(localTime, TextController::GetTime(SaveGameController::GetTotalTimePlayed()));
  }
  SetText(status, kFetching);
  // The ticket is taken before the request, so hiding or reshowing the panel, which calls
  // showing_.Next(), makes this answer stale.
  const Platform::ShowingToken::Ticket ticket = showing_.Take();
  PlayFabCloudSave::GetCloudSave().Then(
      [this, ticket](const Platform::Pending<std::shared_ptr<Core::SaveFileModel>>& fetched) {
        if (!ticket.Current()) return;  // hidden meanwhile: the answer is for no one
        if (fetched.failed()) {
          Platform::Debug::LogException(fetched.failure());
          SetText(status, kNotFetched);
          return;
        }
        // A fetch can succeed and still carry no save. That is told apart from a failed fetch, and
        // in both cases the load button stays locked.
        if (!fetched.value()) {
          SetText(status, kNoCloudCopy);
          return;
        }
        cloudSave = fetched.value();
        SetText(cloudTime, TextController::GetTime(cloudSave->TotalTimePlayed));
        SetText(status, PlayFabCloudSave::IsUploadHeldForChoice() ? kHeldChoice : kChoose);
        if (loadCloudSave != nullptr) {
          loadCloudSave->SetInteractable(true);
          cloudClick_ = loadCloudSave->onClick.Subscribe([this] { LoadCloud(); });
        }
      });
}

void LoadCloudSavePrefab::LoadCloud() {
  if (!cloudSave) return;
  // Holds its own reference to the save, because loading hides this panel and OnDisable() then
  // resets the cloudSave member. The held flag is likewise read before the load, and nothing after
  // the load touches a member.
  const auto record = cloudSave;
  const bool held = PlayFabCloudSave::IsUploadHeldForChoice();
  // Loading despawns every panel (this one too) and reloads the main scene.
  SaveGameController::LoadCloudGame(record);
  if (held) PlayFabCloudSave::ChooseCloudOrLocal(PlayFabCloudSave::CloudOrLocal::Cloud);
}

void LoadCloudSavePrefab::KeepLocal() {
  // Without a held upload there is nothing to settle, and keeping the local save just closes the
  // panel.
  if (PlayFabCloudSave::IsUploadHeldForChoice()) {
    PlayFabCloudSave::ChooseCloudOrLocal(PlayFabCloudSave::CloudOrLocal::Local);
  }
  Close();
}

void LoadCloudSavePrefab::Close() { Platform::ObjectPool::Despawn(gameObject()); }

}  // namespace PlayerServices
