#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "backend/BackendState.h"
#include "platform/engine/MulticastEvent.h"
#include "platform/engine/Pending.h"
#include "platform/services/BackendClient.h"

namespace Backend {

// Raised by a successful device link; nothing in the game subscribes.
class PlayFabEventController {
 public:
  using PlayFabEvent = std::function<void()>;

  static inline Platform::MulticastEvent<>& AccountLinked = backendState.events.AccountLinked;
  static Platform::Subscription AddAccountLinked(PlayFabEvent handler) {
    return AccountLinked.Subscribe(std::move(handler));
  }
  static void RemoveAccountLinked(Platform::Subscription& subscription) { subscription.Reset(); }
  static void FireAccountLinked() { AccountLinked.Raise(); }
};

// The process's one backend identity and the sign-in operations. The members live
// for the whole process and survive scene reloads; only the sign-ins write them.
//
// Every operation here completes on the main thread. The gated ones fail at once
// with "Not connected to Playfab" while no sign-in has succeeded. The e-mail
// password is handed to the backend client only, which keeps it out of every log.
class PlayFabLogin {
 public:
  using Pending = Platform::Pending<bool>;

  // Null, empty or white space: not connected.
  static inline std::optional<std::string>& entityId = backendState.login.entityId;
  static inline std::optional<std::string>& entityType = backendState.login.entityType;
  static inline std::optional<std::string>& playfabId = backendState.login.playfabId;
  // From a sign-in's player profile; never cleared.
  static inline std::optional<std::string>& UserDisplayName = backendState.login.UserDisplayName;
  static inline bool& AccountCreated = backendState.login.AccountCreated;
  static inline const std::string accountCreated = "accountCreated";
  // Sent with every device sign-in, so that its answer carries the display name.
  static inline const Platform::CombinedInfoRequest requestParams{true, true};

  static bool IsConnectedToPlayfab();

  // The device sign-in (creates the account on first use).
  static Pending Login();
  static Pending LoginWithAndroidDeviceId();
  // Stores the identity of a successful sign-in's answer.
  static void Login(const Platform::LoginResult& answer);

  // Reads the stored account flag into AccountCreated and completes with it.
  static Pending IsLoggedIntoPlayfabAccount();
  // Writes the account flag (with the error log), then sets AccountCreated to
  // `state` whatever the write answered. Started without waiting; a refusal
  // (not signed in) is logged and leaves AccountCreated as it was.
  static void SetAccountCreated(bool state);
  static Pending LinkToAndroidDeviceID();

  // Signs in to an e-mail account; on success the identity switches to it, the
  // device is linked to it, and the automatic cloud upload is held until the
  // player chooses between the cloud copy and the local save
  // (PlayFabCloudSave::ChooseCloudOrLocal).
  static Pending LoginMasterAccount(std::string email, std::string password);
  // LoginMasterAccount, then "MigrateAccount" with the previous player id (a
  // failure of it is logged as an exception: the sign-in has taken effect and this
  // still completes true), then the rods owned go to the rods board.
  static Pending LoginMasterAccountAndMigrate(std::string email, std::string password);
  // Adds an e-mail and password to the device account; a blank user name sends
  // the player id instead.
  static Pending CreateMasterAccount(std::string username, std::string email, std::string password);
  static Pending CreateMasterAccountFromPanel(std::string username, std::string email,
                                              std::string password);
  static Pending SendForgotPasswordEmail(std::string email);

  // The player name of a leaderboard score: the display name, else the social
  // user name when it is set and not "Uninitialized", else the player id.
  static std::string GetScorePlayerName();
  static std::string GetScorePlayerName(std::string_view socialUserName);

  // Further sign-ins that the game does not use. The custom id is made for this
  // install and kept in the data folder (Device::CustomIdentifier), never one id
  // shared by every copy of the game.
  // Signs in with the custom id (creating the account); an error answer clears
  // the entity, so the game counts as not connected.
  static Pending LoginCustomIdRequest();
  static Pending LinkWithCustomIdRequest();
  static Pending LoginWithIosDeviceID();
  // Gated; a successful link raises AccountLinked.
  static Pending LinkWithIosDeviceId();
  static bool IsAccountCreated() { return AccountCreated; }

  // True while a sign-in's request is under way (the re-sign-in waits for it).
  static bool IsSignInPending();

  // Submits the rods owned to the rods board after an e-mail sign-in, without
  // waiting; set by the leaderboards. Unset, nothing is submitted.
  static inline std::function<void(double rods)> submitRodsScore;

  static void ResetStatics();
};

}  // namespace Backend
