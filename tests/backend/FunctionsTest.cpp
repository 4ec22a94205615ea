/*
 * Tests how cloud function calls and the server time request turn backend answers into results,
 * using the in-process fake backend. Each test signs in, installs a canned answer for a path,
 * makes the call and settles it by pumping the main-thread queue. Function calls report trouble as
 * a failed result with a message, while the server time reports it as a minimum date and a log
 * record.
 */
#include <gtest/gtest.h>

#include <string>

#include "backend/BackendFixture.h"
#include "backend/PlayFabFunctions.h"
#include "backend/PlayFabGeneralCalls.h"
#include "backend/PlayFabLogging.h"

namespace BackendTests {
namespace {

using Backend::PlayFabFunctions;
using Backend::PlayFabGeneralCalls;
using Backend::PlayFabLogging;
using Json = nlohmann::ordered_json;
using Platform::DateTime;

class FunctionsTest : public BackendTest {
 protected:
  // The response is captured by value because the route runs after this call has returned. Calling
  // it again replaces the earlier answer, which lets a loop change the answer for each case.
  void AnswerFunctionsWith(Platform::HttpResponse response) {
    backend->routes["/CloudScript/ExecuteFunction"] = [response](const Json&, const std::string&) {
      return response;
    };
  }
  static PlayFabFunctions::Request Named(const char* name) {
    auto request = PlayFabFunctions::GetExecuteFunctionRequest();
    request.FunctionName = name;
    return request;
  }
};

TEST_F(FunctionsTest, AFunctionSucceedsUnlessRefusedOrFlaggedTooLarge) {
  SignIn();
  struct Case {
    const char* what;
    Platform::HttpResponse response;
    const char* failure;  // empty: success
  };
  // An error raised inside the function still counts as success here; only the too-large flag or
  // an error answer fails the call. The flag wins even when a FunctionResult is present.
  const Case cases[] = {
      {"normal", FakeBackend::Ok({{"FunctionResult", {1, 2}}}), ""},
      {"error inside the function",
       FakeBackend::Ok({{"Error", {{"Error", "Exception"}, {"Message", "boom"}}}}), ""},
      {"too large", FakeBackend::Ok({{"FunctionResult", true}, {"FunctionResultTooLarge", true}}),
       "GetLeaderboard failed. FunctionResultTooLarge is true"},
      {"error answer", FakeBackend::ErrorAnswer(500, "InternalServerError", 1110, "down"),
       "GetLeaderboard failed. Error: /CloudScript/ExecuteFunction: InternalServerError (1110), "
       "HTTP 500: down"},
  };
  for (const Case& c : cases) {
    AnswerFunctionsWith(c.response);
    const auto result = Settle(PlayFabFunctions::ExecuteAzureFunction(Named("GetLeaderboard")));
    if (*c.failure == '\0') {
      EXPECT_TRUE(result.succeeded()) << c.what << ": " << result.failure();
    } else {
      ASSERT_TRUE(result.failed()) << c.what;
      EXPECT_EQ(result.failure(), c.failure) << c.what;
    }
  }
  // The typed form gives the content of FunctionResult alone, without the object that wraps it in
  // the answer.
  AnswerFunctionsWith(FakeBackend::Ok({{"FunctionResult", {{"Rank", 1}}}}));
  const auto read = Settle(PlayFabFunctions::ExecuteAzureFunctionAs<Json>(Named("GetLeaderboard")));
  EXPECT_EQ(read.value(), (Json{{"Rank", 1}}));
}

TEST_F(FunctionsTest, TheBooleanFormAcceptsOnlyABoolean) {
  SignIn();
  struct Case {
    Json result;
    bool absent;
    std::optional<bool> value;  // empty: fails
  };
  // Nothing is converted: 1 and the text "true" fail just as an object does. The last two cases
  // differ in what is sent, first a FunctionResult that is null, then no such member.
  for (const Case& c : {Case{true, false, true}, Case{false, false, false}, Case{1, false, {}},
                        Case{Json::object(), false, {}}, Case{"true", false, {}},
                        Case{nullptr, false, {}}, Case{nullptr, true, {}}}) {
    Json data = {{"FunctionName", "DeleteRodScore"}};
    if (!c.absent) data["FunctionResult"] = c.result;
    AnswerFunctionsWith(FakeBackend::Ok(data));
    const auto result = Settle(PlayFabFunctions::ExecuteAzureFunctionBool(Named("DeleteRodScore")));
    EXPECT_EQ(result.succeeded(), c.value.has_value()) << c.result.dump();
    // This asks whether a value is expected, not whether it is true, so the case that expects
    // false is compared as well.
    if (c.value && result.succeeded()) {
      EXPECT_EQ(result.value(), *c.value);
    }
  }
}

TEST_F(FunctionsTest, ServerTimeGivesTheMinimumDateOnAnErrorWithOneRecordAndSharesARequest) {
  SignIn();
  DateTime expected;
  ASSERT_TRUE(DateTime::TryParseIso("2026-12-27T10:00:00Z", expected));
  // Holding the answers keeps the first request under way while the second call is made. Answered
  // at once, the first would be finished and there would be nothing to share.
  backend->holdAnswers = true;
  auto first = PlayFabGeneralCalls::GetServerTime();
  auto second = PlayFabGeneralCalls::GetServerTime();
  EXPECT_EQ(backend->Count("/Client/GetTime"), 1) << "a request under way is shared";
  backend->ReleaseAll();
  FakeBackend::Pump();
  EXPECT_EQ(first.value(), expected);
  EXPECT_EQ(second.value(), expected);

  // The hold must be lifted before the next call, as Settle pumps once and expects the answer to
  // be there.
  backend->holdAnswers = false;
  backend->routes["/Client/GetTime"] = [](const Json&, const std::string&) {
    return FakeBackend::ErrorAnswer(503, "ServiceUnavailable", 1123, "The service is down");
  };
  // Emptied so that the count below covers only the record of this one failure.
  PlayFabLogging::listOfLogs.clear();
  // The failure arrives as an ordinary value, so a caller has to compare with MinValue to notice
  // it.
  EXPECT_EQ(Settle(PlayFabGeneralCalls::GetServerTime()).value(), DateTime::MinValue());
  ASSERT_EQ(PlayFabLogging::listOfLogs.size(), 1u);
  // The record carries the backend's message only; the error name, its code and the HTTP status
  // are left out, unlike in the failure text of a function call.
  EXPECT_EQ(PlayFabLogging::listOfLogs[0].Message, "Get Server Time Errror: The service is down");
  EXPECT_EQ(PlayFabLogging::listOfLogs[0].Type, 4);
}

}  // namespace
}  // namespace BackendTests
