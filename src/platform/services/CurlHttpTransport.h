#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/services/HttpTransport.h"

namespace Platform {

struct HttpLimits {
  std::chrono::milliseconds connectTimeout{10'000};
  // The whole request, from sending to the last byte of the answer.
  std::chrono::milliseconds requestTimeout{30'000};
  // An answer larger than this is cut off and reported as an error.
  std::size_t maxResponseBytes = 4 * 1024 * 1024;
};

// IHttpTransport on libcurl: one worker thread runs every request at once through
// a multi handle, so a slow or hanging server never holds up another request, and
// never the frame; each `done` runs on that thread. Each request has the limits
// above; certificates and host names are verified; redirects are not followed; a
// URL that HttpUrlPolicy refuses is never sent. Nothing of a request or an answer
// is logged here.
class CurlHttpTransport final : public IHttpTransport {
 public:
  explicit CurlHttpTransport(HttpLimits limits = {});
  // Stops the worker at once; requests under way are abandoned (see IHttpTransport).
  ~CurlHttpTransport() override;
  CurlHttpTransport(const CurlHttpTransport&) = delete;
  CurlHttpTransport& operator=(const CurlHttpTransport&) = delete;

  void Post(HttpRequest request, Done done) override;

  bool WaitIdle(std::chrono::milliseconds grace) override;
  // Requests posted and not yet answered.
  std::size_t InFlight() const;

  const HttpLimits& limits() const { return limits_; }

 private:
  struct Job;
  void Run();
  static std::size_t Receive(char* data, std::size_t size, std::size_t count, void* job);

  HttpLimits limits_;
  mutable std::mutex mutex_;
  std::condition_variable idle_;
  std::vector<std::unique_ptr<Job>> incoming_;
  // Jobs the worker gave back unfinished when it stopped, freed by the destructor
  // on the destroying thread.
  std::vector<std::unique_ptr<Job>> abandoned_;
  std::size_t inFlight_ = 0;
  bool stopping_ = false;
  void* multi_ = nullptr;  // CURLM*
  std::thread worker_;
};

}  // namespace Platform
