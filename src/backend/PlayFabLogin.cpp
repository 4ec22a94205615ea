/*
 * Runs the sign-in and account operations and keeps the resulting identity in shared backend
 * state. A successful answer is stored by the Login overload that takes a LoginResult, and
 * IsConnectedToPlayfab then judges by entityId alone. Refused requests mostly complete with false,
 * while a closed gate fails the Pending. SignInUnderWay guards count the sign-ins in progress,
 * which the periodic re-sign-in checks before starting another. An e-mail sign-in also links the
 * device and can migrate the previous account.
 */
#include "backend/PlayFabLogin.h"

#include <cctype>

#include "backend/PlayFabCloudSave.h"
#include "backend/PlayFabFunctions.h"
#include "backend/PlayFabPlayerData.h"
#include "backend/PlayFabService.h"
#include "core/save/SaveGameController.h"
#include "platform/engine/Log.h"
#include "platform/services/Device.h"

namespace Backend {
namespace {

using Core::SaveGameController;
using Platform::Pending;

// A missing, empty or all-white-space text counts as blank. The cast to unsigned char is needed
// because std::isspace is undefined for negative char values.
bool IsBlank(const std::optional<std::string>& text) {
  if (!text) return true;
  for (const char c : *text) {
    if (!std::isspace(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

struct SignIns {
  // A count and not a flag, because sign-ins can overlap: the first to finish must not report the
  // others as done.
  int inFlight = 0;
  unsigned generation = 0;  // bumped by the reset, so a guard from before it does nothing
};

SignIns& State() {
  static SignIns state;
  return state;
}

// Marks a sign-in under way for as long as the coroutine that holds it.
class SignInUnderWay {
 public:
  SignInUnderWay() : generation_(State().generation) { ++State().inFlight; }
  ~SignInUnderWay() {
    // A guard made in generation 0 may outlive a reset, which sets inFlight to 0 and generation to
    // 1. Without this test its destructor would take the count to -1, and the next sign-in would
    // then bring it only to 0 and not show as pending.
    if (State().generation == generation_) --State().inFlight;
  }
  // Not copyable, since each copy's destructor would lower the count again for a single increment.
  SignInUnderWay(const SignInUnderWay&) = delete;
  SignInUnderWay& operator=(const SignInUnderWay&) = delete;

 private:
  unsigned generation_;
};

Pending<void> WriteAccountFlag(bool state) {
  // Built before co_await: GCC 12 cannot take a braced list there.
  std::map<std::string, std::string> flag{{PlayFabLogin::accountCreated, state ? "true" : "false"}};
  const bool written = co_await PlayFabPlayerData::SetPlayerTitleData(std::move(flag));
  (void)written;  // the flag follows the request, whatever the backend answered
  PlayFabLogin::AccountCreated = state;
}

}  // namespace

bool PlayFabLogin::IsConnectedToPlayfab() { return !IsBlank(entityId); }

Pending<bool> PlayFabLogin::Login() { return LoginWithAndroidDeviceId(); }

Pending<bool> PlayFabLogin::LoginWithAndroidDeviceId() {
  // Lives in the coroutine's frame, so the count drops on every way out: an early co_return, the
  // normal end or an exception.
  const SignInUnderWay underWay;
  // No id when the stored one cannot be read (logged): no sign-in with another.
  std::optional<std::string> id = Platform::Device::UniqueIdentifier();
  if (!id) co_return false;
  const auto answer = co_await PlayFabService::Client().LoginWithAndroidDeviceID(
      std::move(*id), true, requestParams);
  // Leaves before the identity is touched, so a failed re-sign-in keeps the player connected under
  // the earlier one.
  if (!answer.ok()) co_return false;
  Login(answer.value);
  co_return true;
}

void PlayFabLogin::Login(const Platform::LoginResult& answer) {
  entityId = answer.Entity.Id;
  entityType = answer.Entity.Type;
  playfabId = answer.PlayFabId;
  // The ids are overwritten each time, but an answer without a display name leaves the known one
  // in place.
  if (answer.ProfileDisplayName) UserDisplayName = answer.ProfileDisplayName;
}

Pending<bool> PlayFabLogin::IsLoggedIntoPlayfabAccount() {
  std::vector<std::string> keys{accountCreated};
  const auto data = co_await PlayFabPlayerData::GetPlayerTitleData(std::move(keys));
  const auto found = data.find(accountCreated);
  // Only the exact text "true" counts; a missing key, "false" or "True" all give false.
  AccountCreated = found != data.end() && found->second == "true";
  co_return AccountCreated;
}

// Returns before the write has been answered, so AccountCreated may still hold its old value right
// after this call.
void PlayFabLogin::SetAccountCreated(bool state) { Platform::StartNoWait(WriteAccountFlag(state)); }

Pending<bool> PlayFabLogin::LinkToAndroidDeviceID() {
  // The gate reads the current identity, so LoginMasterAccount has to store the new one before it
  // calls this.
  PlayFabPlayerData::Gate();
  std::optional<std::string> id = Platform::Device::UniqueIdentifier();
  if (!id) co_return false;
  const auto answer = co_await PlayFabService::Client().LinkAndroidDeviceID(std::move(*id), true);
  if (!answer.ok()) co_return false;
  if (!PlayFabEventController::AccountLinked.Empty()) PlayFabEventController::FireAccountLinked();
  co_return true;
}

Pending<bool> PlayFabLogin::LoginMasterAccount(std::string email, std::string password) {
  PlayFabPlayerData::Gate();
  const SignInUnderWay underWay;  // also over the link, which must reach this account
  const auto answer = co_await PlayFabService::Client().LoginWithEmailAddress(std::move(email),
                                                                              std::move(password));
  if (!answer.ok()) co_return false;
  SetAccountCreated(true);
  Login(answer.value);
  // Must come before the next co_await. While the link is awaited, other work can run, and an
  // automatic upload then could write the local save over the cloud copy of the account just
  // signed in to.
  PlayFabCloudSave::HoldUploadsForChoice();
  const bool linked = co_await LinkToAndroidDeviceID();
  (void)linked;  // a failed link does not undo the sign-in
  co_return true;
}

Pending<bool> PlayFabLogin::LoginMasterAccountAndMigrate(std::string email, std::string password) {
  // Copied before the sign-in, which overwrites playfabId with the new account's id; read
  // afterwards, it would name the account being moved to.
  const std::optional<std::string> previous = playfabId;
  const bool signedIn = co_await LoginMasterAccount(std::move(email), std::move(password));
  if (!signedIn) co_return false;
  // Built only after the sign-in, because it takes the client's current entity at the moment of
  // the call.
  Platform::ExecuteFunctionRequest request = PlayFabFunctions::GetExecuteFunctionRequest();
  request.FunctionName = "MigrateAccount";
  if (previous) request.FunctionParameter = *previous;
  // Its result is not used. The sign-in has taken effect (the identity switched), so a
  // failed move goes to the error log and does not fail the sign-in.
  try {
    const auto migrated = co_await PlayFabFunctions::ExecuteAzureFunction(std::move(request));
    (void)migrated;
  } catch (const Platform::PendingFailure& failure) {
    // Catches PendingFailure only, which covers the gate and the function call's own failures; an
    // exception of another type still fails this operation.
    Platform::Debug::LogException(failure.what());
  }
  // Skipped without a handler or a loaded save, since there is then no one to submit to or no rods
  // to read. It runs after a failed migration too.
  if (submitRodsScore && SaveGameController::savedGame) {
    submitRodsScore(SaveGameController::GetRod());
  }
  co_return true;
}

Pending<bool> PlayFabLogin::CreateMasterAccount(std::string username, std::string email,
                                                std::string password) {
  PlayFabPlayerData::Gate();
  // Replaced before the request is built. A name of spaces only counts as blank, so for player id
  // "AB12" the name "  " is sent as "AB12".
  if (IsBlank(username)) username = playfabId.value_or("");
  const auto answer = co_await PlayFabService::Client().AddUsernamePassword(
      std::move(username), std::move(email), std::move(password));
  // On a refusal the account flag is not written, so AccountCreated keeps its value.
  if (!answer.ok()) co_return false;
  SetAccountCreated(true);
  co_return true;
}

Pending<bool> PlayFabLogin::CreateMasterAccountFromPanel(std::string username, std::string email,
                                                         std::string password) {
  co_return co_await CreateMasterAccount(std::move(username), std::move(email),
                                         std::move(password));
}

Pending<bool> PlayFabLogin::SendForgotPasswordEmail(std::string email) {
  PlayFabPlayerData::Gate();
  const auto answer = co_await PlayFabService::Client().SendAccountRecoveryEmail(std::move(email));
  co_return answer.ok();
}

std::string PlayFabLogin::GetScorePlayerName() {
  return GetScorePlayerName(Platform::Device::SocialUserName());
}

// Takes the social name as a parameter, so the order of choice does not depend on the device call.
// With no display name, "Uninitialized" or "  " falls through to the player id, while "Sam" is
// returned as it is.
std::string PlayFabLogin::GetScorePlayerName(std::string_view socialUserName) {
  if (UserDisplayName) return *UserDisplayName;
  const std::optional<std::string> social{std::string(socialUserName)};
  if (socialUserName != "Uninitialized" && !IsBlank(social)) return *social;
  return playfabId.value_or("");
}

bool PlayFabLogin::IsSignInPending() { return State().inFlight > 0; }

void PlayFabLogin::ResetStatics() {
  entityId.reset();
  entityType.reset();
  playfabId = std::string();
  UserDisplayName.reset();
  AccountCreated = false;
  submitRodsScore = nullptr;
  PlayFabEventController::AccountLinked.Clear();
  auto& state = State();
  // The two steps belong together: the count starts afresh, and the new generation stops guards
  // still alive in suspended coroutines from lowering it later.
  state.inFlight = 0;
  ++state.generation;
}

}  // namespace Backend
