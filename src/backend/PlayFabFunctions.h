#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "platform/engine/Pending.h"
#include "platform/services/BackendClient.h"

namespace Backend {

// Calls of the backend's named cloud functions, as the signed-in entity.
//
// Failures (each a Platform::PendingFailure in an awaiting coroutine):
// - not signed in: "Not connected to Playfab", nothing sent;
// - an error answer: "<name> failed. Error: <the client's error report>";
// - an answer flagged too large: "<name> failed. FunctionResultTooLarge is true".
// An error raised inside the function itself, answered normally, counts as success.
class PlayFabFunctions {
 public:
  using Request = Platform::ExecuteFunctionRequest;
  using Result = Platform::ExecuteFunctionResult;

  // A request for the client's own entity; the caller sets FunctionName and, if it
  // has one, FunctionParameter.
  static Request GetExecuteFunctionRequest();
  static Platform::Pending<Result> ExecuteAzureFunction(Request request);
  // The function's result as a boolean; an empty or non-boolean result fails.
  static Platform::Pending<bool> ExecuteAzureFunctionBool(Request request);
  // The function's result read as T with nlohmann's from_json for T; an empty
  // result fails, and so does one that does not read as T.
  template <class T>
  static Platform::Pending<T> ExecuteAzureFunctionAs(Request request);
  // The client's own signed-in test.
  static bool IsLoggedIn();

  static constexpr const char* kNoResult = "The cloud function returned no result.";
  static constexpr const char* kNotBoolean = "The cloud function's result is not a boolean.";
};

template <class T>
Platform::Pending<T> PlayFabFunctions::ExecuteAzureFunctionAs(Request request) {
  const Result answer = co_await ExecuteAzureFunction(std::move(request));
  if (!answer.FunctionResult) throw Platform::PendingFailure(kNoResult);
  co_return answer.FunctionResult->template get<T>();
}

}  // namespace Backend
