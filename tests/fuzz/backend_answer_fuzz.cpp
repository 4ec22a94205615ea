// The backend client's reading of answers: the first byte picks the operation and
// the HTTP status, the rest is the answer's body. Whatever arrives becomes a
// success or an error answer (never a failure of the pending result, never a
// refusal), a non-200 status is never a success, an error's report stays within
// its bound, and a login answer that is not a success leaves the session as it was.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/StaticRegistry.h"
#include "platform/services/BackendClient.h"
#include "support/FuzzCheck.h"

namespace {

using Platform::BackendOutcome;

class HeldTransport final : public Platform::IHttpTransport {
 public:
  void Post(Platform::HttpRequest, Done done) override { held_.push_back(std::move(done)); }
  void Answer(long status, const std::string& body) {
    auto held = std::move(held_);
    held_.clear();
    for (auto& done : held) done(Platform::HttpResponse{status, body, {}, false});
    Platform::MainThreadQueue::Drain();
  }

 private:
  std::vector<Done> held_;
};

constexpr std::string_view kSignedIn =
    R"({"code":200,"status":"OK","data":{"SessionTicket":"fuzz-ticket","PlayFabId":"P",)"
    R"("EntityToken":{"EntityToken":"fuzz-token","Entity":{"Id":"E","Type":"title_player_account"}}}})";

template <class T>
void Check(const Platform::Pending<Platform::BackendResult<T>>& pending, long status) {
  if (!pending.done()) FuzzSupport::Broken("an answered request did not complete");
  if (pending.failed()) FuzzSupport::Broken("an answer failed the pending: " + pending.failure());
  const auto& result = pending.value();
  if (result.outcome == BackendOutcome::NotLoggedIn) {
    FuzzSupport::Broken("an answer became a refusal");
  }
  if (status != 200 && result.ok()) FuzzSupport::Broken("a non-200 answer became a success");
  if (!result.ok() &&
      result.error.GenerateErrorReport().size() > Platform::BackendError::kLongestReport) {
    FuzzSupport::Broken("an error report is longer than its bound");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  constexpr std::array<long, 4> kStatuses = {200, 400, 401, 503};
  const int operation = data[0] % 5;
  const long status = kStatuses[(data[0] / 5) % kStatuses.size()];
  const std::string body(reinterpret_cast<const char*>(data + 1), size - 1);

  Platform::StaticRegistry::ResetAll();  // also forgets the secrets registered by logins
  Platform::MainThreadQueue::Clear();
  auto transport = std::make_shared<HeldTransport>();
  Platform::BackendClient client(transport, {"http://127.0.0.1:1", "OVRLX"});

  if (operation == 0) {
    const auto login = client.LoginWithAndroidDeviceID("fuzz-device", true, {true, true});
    transport->Answer(status, body);
    Check(login, status);
    if (login.value().ok() != client.IsClientLoggedIn()) {
      FuzzSupport::Broken("the session does not follow the login's outcome");
    }
    return 0;
  }

  const auto signIn = client.LoginWithEmailAddress("fuzz@example.com", "fuzz-password");
  transport->Answer(200, std::string(kSignedIn));
  if (!client.IsClientLoggedIn()) FuzzSupport::Broken("the fixed login answer did not sign in");
  switch (operation) {
    case 1: {
      const auto pending = client.GetUserData({"Cloud Save", "Log File"});
      transport->Answer(status, body);
      Check(pending, status);
      break;
    }
    case 2: {
      const auto pending = client.GetTime();
      transport->Answer(status, body);
      Check(pending, status);
      break;
    }
    case 3: {
      Platform::ExecuteFunctionRequest request;
      request.FunctionName = "GetLeaderboard";
      const auto pending = client.ExecuteFunction(std::move(request));
      transport->Answer(status, body);
      Check(pending, status);
      break;
    }
    default: {
      const auto pending = client.LoginWithEmailAddress("fuzz@example.com", "fuzz-password");
      transport->Answer(status, body);
      Check(pending, status);
      if (!pending.value().ok() && client.SessionTicketForTests() != "fuzz-ticket") {
        FuzzSupport::Broken("a login that did not succeed changed the session");
      }
      break;
    }
  }
  return 0;
}
