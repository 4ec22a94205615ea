#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/enums/FooterButtonEnum.h"
#include "core/enums/InRoundFooterButtonEnum.h"
#include "platform/engine/MulticastEvent.h"
#include "platform/storage/SaveStoreSettings.h"

namespace Core {

class GameController;
class InGameNotificationController;
struct ResearchLineItemProgressPrefab;
struct SaveFileModel;

// What the core's static classes keep between calls, in one place. The classes reach
// their part through their own static members, which name the fields here
// (`EventsController::GemsChanged` is `coreState.events.GemsChanged`,
// `SaveGameController::savedGame` is `coreState.save.savedGame`). `ResetCoreState`
// puts all of it back as at process start.
//
// Kept elsewhere: the save store, its writer thread and its cloud service
// (SaveGameController.cpp, reset by SaveGameController::ResetStatics, which
// ResetCoreState calls), the error log's subscription (LoadingScene.cpp, the same),
// the texts' caches and buffers (core/text), and the hooks and services that the
// start-up code sets (StartUpHooks, MainSceneShell, ShellContent, LeaderboardsOpener),
// each with its own reset.
struct CoreState {
  struct Events {
    using GameEvent = Platform::MulticastEvent<>;
    using FooterEvent = Platform::MulticastEvent<Core::FooterButtonEnum>;
    using InRoundFooterEvent = Platform::MulticastEvent<Core::InRoundFooterButtonEnum>;
    using ResearchSlotEvent =
        Platform::MulticastEvent<std::shared_ptr<Core::ResearchLineItemProgressPrefab>>;

    GameEvent ReactorDead;
    GameEvent InRoundPersonnelMaxPersonnelUpgraded;
    GameEvent CreditsChanged;
    GameEvent GemsChanged;
    GameEvent InRoundPersonnelUpgraded;
    GameEvent RoundRestarted;
    GameEvent HealthIncreased;
    GameEvent ResearchStarted;
    GameEvent ResearchFinished;
    GameEvent ResearchFinishedUpdateCreditUpgrades;
    GameEvent ResearchFinishedUpdateMoneyUpgrades;
    GameEvent NewResearchUnlocked;
    GameEvent GemPowerupPurchased;
    GameEvent ReviveEvent;
    GameEvent NewTierUnlocked;
    ResearchSlotEvent OpenResearchSelected;
    GameEvent PersonnelDied;
    ResearchSlotEvent ActiveResearchClicked;
    ResearchSlotEvent SetupNotification;
    FooterEvent FooterButtonClicked;
    InRoundFooterEvent InRoundFooterButtonClicked;
  };
  // SaveGameController: the live record and how its file is stored.
  struct Save {
    std::shared_ptr<SaveFileModel> savedGame;
    std::optional<Platform::Storage::SaveStoreSettings> saveFileSettings;
    bool IsNewSave = false;
  };
  // SceneController: the scene the transition scene loads next.
  struct Scenes {
    std::string sceneToLoad;
  };
  // The shell's behaviours that live once per process or scene.
  struct Shell {
    GameController* game = nullptr;
    bool loaded = false;
    InGameNotificationController* notifications = nullptr;
  };
  // GemPowerUps: which of the round's gem power-ups are on.
  struct PowerUps {
    bool regenEnabled = false;
    bool coolingEnabled = false;
    bool heatEnabled = false;
    bool reviveEnabled = false;
  };

  Events events;
  Save save;
  Scenes scenes;
  Shell shell;
  PowerUps powerUps;
};

extern CoreState coreState;

// Back to the process-start state: the background save finished and no record, no
// event handlers, no shell, no power-ups on.
void ResetCoreState();

}  // namespace Core
