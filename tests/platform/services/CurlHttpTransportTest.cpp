/*
 * Runs CurlHttpTransport against HTTP and HTTPS servers on this machine and checks what its
 * callback receives, be it an answer or an error text. The transport answers later, so the
 * fixture's Send has the callback post the response to the main-thread queue and drains that queue
 * until the answer shows up. Routes are added to the local server before it starts, and waiting
 * handlers are released before it stops. The URL rule is also tested by itself, without a
 * transport.
 */
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "platform/engine/MainThreadQueue.h"
#include "platform/services/CurlHttpTransport.h"
#include "support/LocalHttpServer.h"

namespace {

using namespace std::chrono_literals;
using Platform::CurlHttpTransport;
using Platform::HttpLimits;
using Platform::HttpRequest;
using Platform::HttpResponse;
using Platform::HttpUrlPolicy;

TEST(HttpUrlPolicy, HttpsAnywherePlainHttpOnlyToThisMachine) {
  struct Case {
    const char* url;
    bool allowed;
  };
  for (const Case c :
       {Case{"https://OVRLX.playfabapi.com", true}, Case{"https://example.com:8443/base", true},
        Case{"http://127.0.0.1:8080", true}, Case{"http://127.20.3.4", true},
        Case{"http://localhost:1234", true}, Case{"http://LOCALHOST", true},
        Case{"http://[::1]:9000", true}, Case{"http://example.com", false},
        Case{"http://127.0.0.1.example.com", false}, Case{"http://128.0.0.1", false},
        Case{"http://10.0.0.1", false}, Case{"ftp://127.0.0.1", false},
        Case{"file:///etc/passwd", false}, Case{"not a url", false}, Case{"", false}}) {
    // Check returns the reason for a refusal, so an empty string means the URL is allowed.
    EXPECT_EQ(HttpUrlPolicy::Check(c.url).empty(), c.allowed) << c.url;
  }
}

class CurlHttpTransportTest : public ::testing::Test {
 protected:
  // Runs the main-thread queue until the answer arrives or `limit` passes.
  std::optional<HttpResponse> Send(CurlHttpTransport& transport, HttpRequest request,
                                   std::chrono::milliseconds limit = 5000ms) {
    std::optional<HttpResponse> answer;
    // The callback only queues the assignment. `answer` is then written inside Drain, on the
    // thread that reads it, and needs no lock.
    transport.Post(std::move(request), [&answer](HttpResponse r) {
      Platform::MainThreadQueue::Post([&answer, r = std::move(r)] { answer = r; });
    });
    EXPECT_FALSE(answer) << "never inside Post";
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // The 1 ms sleep keeps the loop from spinning. When the limit passes, the empty optional goes
    // back and the caller's ASSERT_TRUE reports it.
    while (!answer && std::chrono::steady_clock::now() < deadline) {
      Platform::MainThreadQueue::Drain();
      std::this_thread::sleep_for(1ms);
    }
    return answer;
  }

  void TearDown() override {
    release = true;  // a handler still waiting ends before the server stops
    local.Stop();
  }

  // A handler that answers only when released (or after 5 s).
  void AddHangingRoute(const std::string& path) {
    local.server.Post(path, [this](const httplib::Request&, httplib::Response& response) {
      // 500 rounds of 10 ms make up the 5 s, and a release is noticed within about 10 ms.
      for (int i = 0; i < 500 && !release; ++i) std::this_thread::sleep_for(10ms);
      response.set_content("late", "text/plain");
    });
  }

  // Set by the test thread and read by handlers on the server's side, hence atomic. Declared
  // before `local` so that it is destroyed after the server whose handlers read it.
  std::atomic<bool> release{false};
  TestSupport::LocalHttpServer local;
};

TEST_F(CurlHttpTransportTest, PostsTheBodyAndHeadersAndHandsBackStatusAndBody) {
  local.server.Post(
      "/Client/GetTime", [](const httplib::Request& request, httplib::Response& response) {
        // 201 instead of the usual 200 shows that the server's own status is handed back.
        response.status = 201;
        response.set_content(request.get_header_value("X-Authorization") + "|" + request.body,
                             "text/plain");
      });
  local.Start();
  CurlHttpTransport transport;
  const auto answer =
      Send(transport, {local.Url("/Client/GetTime"), {{"X-Authorization", "T"}}, "{\"a\":1}"});
  ASSERT_TRUE(answer);
  EXPECT_TRUE(answer->answered()) << answer->error;
  EXPECT_EQ(answer->status, 201);
  EXPECT_EQ(answer->body, "T|{\"a\":1}");
}

TEST_F(CurlHttpTransportTest, NoAnswerAnOverLargeAnswerAndATimeOutBecomeErrorsWithoutWaiting) {
  local.server.Post("/big", [](const httplib::Request&, httplib::Response& response) {
    response.set_content(std::string(5000, 'x'), "text/plain");
  });
  AddHangingRoute("/hang");
  local.Start();
  // Small limits keep the test short: 5000 bytes exceed 4096, and 300 ms pass long before the
  // hanging route answers after 5 s.
  HttpLimits limits;
  limits.requestTimeout = 300ms;
  limits.maxResponseBytes = 4096;
  CurlHttpTransport transport(limits);

  const auto big = Send(transport, {local.Url("/big"), {}, "{}"});
  ASSERT_TRUE(big);
  EXPECT_FALSE(big->answered());
  EXPECT_NE(big->error.find("larger than 4096 bytes"), std::string::npos) << big->error;
  EXPECT_TRUE(big->body.empty());

  const auto started = std::chrono::steady_clock::now();
  const auto hung = Send(transport, {local.Url("/hang"), {}, "{}"});
  ASSERT_TRUE(hung);
  EXPECT_TRUE(hung->timedOut) << hung->error;
  // 3 s lies between the 300 ms time-out and the handler's 5 s, so waiting for the late answer
  // would fail here.
  EXPECT_LT(std::chrono::steady_clock::now() - started, 3s);

  // Nothing is expected to listen on port 9. Without an HTTP answer there is no status, so it
  // stays 0.
  const auto refused = Send(transport, {"http://127.0.0.1:9/Client/GetTime", {}, "{}"});
  ASSERT_TRUE(refused);
  EXPECT_FALSE(refused->answered());
  EXPECT_EQ(refused->status, 0);

  // Plain HTTP to another machine is refused by the URL rule, so this case needs no network.
  const auto outside = Send(transport, {"http://example.com/Client/GetTime", {}, "{}"});
  ASSERT_TRUE(outside);
  EXPECT_NE(outside->error.find("not sent"), std::string::npos) << outside->error;
}

TEST_F(CurlHttpTransportTest, StoppingWithARequestUnderWayDropsItsCallbackUnrun) {
  AddHangingRoute("/hang");
  local.Start();
  // Declared outside the block so that it outlives the transport and the callback that refers to
  // it.
  bool called = false;
  {
    CurlHttpTransport transport;
    transport.Post({local.Url("/hang"), {}, "{}"}, [&called](HttpResponse) { called = true; });
    // The route is still hanging after 50 ms, so WaitIdle gives up with false and the request is
    // still counted when the block ends and destroys the transport.
    EXPECT_FALSE(transport.WaitIdle(50ms));
    EXPECT_EQ(transport.InFlight(), 1u);
  }
  // Runs whatever the destructor might have queued, so a callback that was merely postponed would
  // be caught too.
  Platform::MainThreadQueue::Drain();
  EXPECT_FALSE(called);
}

// A certificate for 127.0.0.1 that nobody vouches for.
struct SelfSignedCertificate {
  // Valid for an hour from now, with its own subject as the issuer and its own key for the
  // signature. Signing comes last because the signature covers the fields set before it.
  SelfSignedCertificate() {
    key = EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256");
    cert = X509_new();
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    X509_gmtime_adj(X509_getm_notBefore(cert), 0);
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    X509_set_issuer_name(cert, name);
    X509_sign(cert, key, EVP_sha256());
  }
  ~SelfSignedCertificate() {
    X509_free(cert);
    EVP_PKEY_free(key);
  }
  EVP_PKEY* key = nullptr;
  X509* cert = nullptr;
};

TEST_F(CurlHttpTransportTest, AnHttpsServerWhoseCertificateNobodyVouchesForIsRefused) {
  SelfSignedCertificate certificate;
  httplib::SSLServer tls(certificate.cert, certificate.key);
  // Set only if a request gets through the TLS handshake to the handler, which must not happen
  // here.
  std::atomic<bool> reached{false};
  tls.Post("/Client/GetTime", [&reached](const httplib::Request&, httplib::Response& response) {
    reached = true;
    response.set_content("{}", "application/json");
  });
  // Binding before the thread starts gives the port that the URL needs.
  const int port = tls.bind_to_any_port("127.0.0.1");
  std::thread serving([&tls] { tls.listen_after_bind(); });
  CurlHttpTransport transport;
  const auto answer =
      Send(transport, {"https://127.0.0.1:" + std::to_string(port) + "/Client/GetTime", {}, "{}"});
  // stop() lets listen_after_bind return so that the join can end. Both come before the ASSERT,
  // which leaves the test on failure, and destroying a thread that was not joined would end the
  // whole process.
  tls.stop();
  serving.join();
  ASSERT_TRUE(answer);
  EXPECT_FALSE(answer->answered());
  EXPECT_NE(answer->error.find("certificate"), std::string::npos) << answer->error;
  EXPECT_FALSE(reached);
}

}  // namespace
