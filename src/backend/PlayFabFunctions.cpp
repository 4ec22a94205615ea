/*
 * Sends a named cloud function request as the client's current entity and turns every refusal into
 * a PendingFailure. A caller takes a request from GetExecuteFunctionRequest, sets the function
 * name and hands it on. ExecuteAzureFunctionBool runs through ExecuteAzureFunction, so the gate
 * and the error texts stay in one place, and adds only the checks on the result.
 */
#include "backend/PlayFabFunctions.h"

#include "backend/PlayFabPlayerData.h"
#include "backend/PlayFabService.h"

namespace Backend {

PlayFabFunctions::Request PlayFabFunctions::GetExecuteFunctionRequest() {
  Request request;
  request.Entity = PlayFabService::Client().CurrentEntity();
  return request;
}

Platform::Pending<PlayFabFunctions::Result> PlayFabFunctions::ExecuteAzureFunction(
    Request request) {
  PlayFabPlayerData::Gate();
  // Copied first because the request is moved into the client, while the failure texts below still
  // need the name.
  const std::string name = request.FunctionName;
  auto answer = co_await PlayFabService::Client().ExecuteFunction(std::move(request));
  if (answer.outcome == Platform::BackendOutcome::NotLoggedIn) {
    throw Platform::PendingFailure(name + " failed. Error: the client is not logged in");
  }
  if (!answer.ok()) {
    throw Platform::PendingFailure(name + " failed. Error: " + answer.error.GenerateErrorReport());
  }
  if (answer.value.FunctionResultTooLarge) {
    throw Platform::PendingFailure(name + " failed. FunctionResultTooLarge is true");
  }
  co_return std::move(answer.value);
}

Platform::Pending<bool> PlayFabFunctions::ExecuteAzureFunctionBool(Request request) {
  const Result answer = co_await ExecuteAzureFunction(std::move(request));
  // Must come before the type check, which dereferences the result. Only JSON true or false passes
  // that check: the number 1 or the string "true" fails.
  if (!answer.FunctionResult) throw Platform::PendingFailure(kNoResult);
  if (!answer.FunctionResult->is_boolean()) throw Platform::PendingFailure(kNotBoolean);
  co_return answer.FunctionResult->get<bool>();
}

bool PlayFabFunctions::IsLoggedIn() { return PlayFabService::Client().IsClientLoggedIn(); }

}  // namespace Backend
