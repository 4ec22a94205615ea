#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

struct HttpHeader {
  std::string name;
  std::string value;
};

struct HttpRequest {
  std::string url;
  std::vector<HttpHeader> headers;
  std::string body;  // POSTed as it stands
};

// What came back for one request: an HTTP answer (status and body), or, when
// none arrived, `error` says why (refused, timed out, answer over the size cap).
struct HttpResponse {
  long status = 0;  // 0 without an answer
  std::string body;
  std::string error;  // empty when an answer arrived
  bool timedOut = false;

  bool answered() const { return error.empty(); }
};

// Sends HTTP requests away from the main thread.
class IHttpTransport {
 public:
  using Done = std::function<void(HttpResponse)>;

  virtual ~IHttpTransport() = default;
  // POSTs the request. `done` runs later, once, never inside this call, on the
  // transport's own thread (or any other): it does what may be done off the main
  // thread (reading the answer) and hands the rest to the main thread through
  // MainThreadQueue, which the frame loop drains. A transport destroyed first
  // drops the `done`s still waiting, unrun, on the thread that destroys it.
  virtual void Post(HttpRequest request, Done done) = 0;
  // Waits up to `grace` until no request is under way (their answers then wait in
  // the main-thread queue); true when that happened in time. Used when the game
  // ends, so that the last save's upload still reaches the backend.
  virtual bool WaitIdle(std::chrono::milliseconds grace) {
    (void)grace;
    return true;
  }
};

// Where the game may send requests: https anywhere (the certificate and host name
// are verified), plain http only to this machine (127.0.0.0/8, ::1, localhost).
class HttpUrlPolicy {
 public:
  // Empty when the URL may be used, else why not.
  static std::string Check(std::string_view url);
  static bool IsLoopbackHost(std::string_view host);
};

}  // namespace Platform
