/*
 * Sends HTTP requests through libcurl from one worker thread and hands each answer to the caller's
 * callback. Post checks the URL on the caller's thread, puts a Job in incoming_ and wakes the
 * worker. Run takes the queued jobs over, drives their transfers together, and calls back with no
 * lock held. The mutex guards incoming_, inFlight_, stopping_ and abandoned_; the curl handles of
 * a job belong to the worker until it stops. The destructor must join the worker before it frees
 * jobs or the multi handle.
 */
#include "platform/services/CurlHttpTransport.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <mutex>
#include <string>
#include <utility>

#include "platform/engine/MainThreadQueue.h"

namespace Platform {
namespace {

// Reached from both the constructor and HttpUrlPolicy::Check, which may run on different threads,
// so call_once lets a single one do curl's process-wide setup while the others wait for it.
void GlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string Lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

struct UrlParts {
  std::string scheme;
  std::string host;
};

// Parsed by libcurl's own URL parser, so the host that is judged is read by the library that later
// connects. Without a default-scheme flag, text such as "example.com/x" fails here. parts is
// written only on success.
bool SplitUrl(std::string_view url, UrlParts& parts) {
  CURLU* handle = curl_url();
  if (!handle) return false;
  const std::string text(url);
  bool ok = curl_url_set(handle, CURLUPART_URL, text.c_str(), 0) == CURLUE_OK;
  // Null from the start because a failed step skips the later ones, and curl_free accepts null.
  char* scheme = nullptr;
  char* host = nullptr;
  ok = ok && curl_url_get(handle, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK;
  ok = ok && curl_url_get(handle, CURLUPART_HOST, &host, 0) == CURLUE_OK;
  if (ok) {
    parts.scheme = Lower(scheme);
    parts.host = Lower(host);
  }
  curl_free(scheme);
  curl_free(host);
  curl_url_cleanup(handle);
  return ok;
}

}  // namespace

// Compares names as text and resolves nothing. Both IPv6 spellings are listed because curl returns
// such a host in brackets, while other callers may pass it bare.
bool HttpUrlPolicy::IsLoopbackHost(std::string_view host) {
  const std::string name = Lower(host);
  if (name == "localhost" || name == "[::1]" || name == "::1") return true;
  // 127.0.0.0/8 in dotted decimal: four numbers of 0..255, the first 127.
  int parts = 0;
  std::size_t at = 0;
  while (at <= name.size()) {
    const std::size_t dot = std::min(name.find('.', at), name.size());
    const std::string_view piece = std::string_view(name).substr(at, dot - at);
    // At most three digits keep value at 999 or less, so it cannot overflow. An empty piece also
    // rejects an empty host, "127..0.1" and a trailing dot.
    if (piece.empty() || piece.size() > 3) return false;
    int value = 0;
    for (const char c : piece) {
      if (c < '0' || c > '9') return false;
      value = value * 10 + (c - '0');
    }
    if (value > 255 || (parts == 0 && value != 127)) return false;
    ++parts;
    at = dot + 1;
  }
  return parts == 4;
}

// Returns an empty string when the URL may be used, otherwise a reason that Post puts into the
// error text.
std::string HttpUrlPolicy::Check(std::string_view url) {
  GlobalInit();
  UrlParts parts;
  if (!SplitUrl(url, parts)) return "it is not a valid URL";
  if (parts.scheme == "https") return {};
  if (parts.scheme == "http") {
    if (IsLoopbackHost(parts.host)) return {};
    return "plain http is allowed only to this machine (127.0.0.1, ::1, localhost); use https";
  }
  return "only https (or http to this machine) is allowed";
}

// Holds what curl points into during a transfer: the body, header list, error buffer and the Job
// itself. It must therefore stay at one address until its handle is removed from the multi handle;
// the unique_ptr allows the vectors to grow without moving it.
struct CurlHttpTransport::Job {
  HttpRequest request;
  Done done;
  HttpResponse response;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  std::size_t cap = 0;
  bool tooLarge = false;
  char errorText[CURL_ERROR_SIZE] = {};

  ~Job() {
    if (headers) curl_slist_free_all(headers);
    if (easy) curl_easy_cleanup(easy);
  }
};

// The multi handle has to exist before the thread starts, since Run reads multi_ at once.
CurlHttpTransport::CurlHttpTransport(HttpLimits limits) : limits_(limits) {
  GlobalInit();
  multi_ = curl_multi_init();
  worker_ = std::thread([this] { Run(); });
}

CurlHttpTransport::~CurlHttpTransport() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  // Without this wakeup the worker could sleep in its poll for up to a second before it sees
  // stopping_.
  if (multi_) curl_multi_wakeup(static_cast<CURLM*>(multi_));
  if (worker_.joinable()) worker_.join();
  // The worker is gone: what is left is freed here, on this thread.
  abandoned_.clear();
  // These jobs were never started and have no curl handles; they are destroyed without their
  // callbacks being called.
  incoming_.clear();
  if (multi_) curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

// The callback's thread depends on the outcome: a refusal is delivered through MainThreadQueue, a
// request that was sent is answered on the worker. Refusals are not counted in inFlight_, so
// WaitIdle does not wait for them.
void CurlHttpTransport::Post(HttpRequest request, Done done) {
  auto job = std::make_unique<Job>();
  job->request = std::move(request);
  job->done = std::move(done);
  std::string refused = HttpUrlPolicy::Check(job->request.url);
  if (!refused.empty()) {
    HttpResponse response;
    response.error = "the request was not sent: " + refused;
    // Not inside this call: from the main thread's next drain.
    MainThreadQueue::Post([done = std::move(job->done), response = std::move(response)]() mutable {
      done(std::move(response));
    });
    return;
  }
  {
    const std::lock_guard lock(mutex_);
    incoming_.push_back(std::move(job));
    // Counted under the same lock as the push, so the worker cannot finish the job before it is
    // counted.
    ++inFlight_;
  }
  // A wakeup that comes before the worker reaches its poll makes that poll return at once, so a
  // job queued in between does not wait.
  curl_multi_wakeup(static_cast<CURLM*>(multi_));
}

// Returns false when the grace runs out first. Called from inside a done callback it waits the
// full grace, because that request is still counted until its callback returns.
bool CurlHttpTransport::WaitIdle(std::chrono::milliseconds grace) {
  std::unique_lock lock(mutex_);
  return idle_.wait_for(lock, grace, [this] { return inFlight_ == 0; });
}

std::size_t CurlHttpTransport::InFlight() const {
  const std::lock_guard lock(mutex_);
  return inFlight_;
}

void CurlHttpTransport::Run() {
  auto* multi = static_cast<CURLM*>(multi_);
  std::vector<std::unique_ptr<Job>> active;
  for (;;) {
    std::vector<std::unique_ptr<Job>> fresh;
    {
      const std::lock_guard lock(mutex_);
      if (stopping_) break;
      // Takes the whole queue in one swap, so Post is not blocked while the handles are set up.
      fresh.swap(incoming_);
    }
    for (auto& job : fresh) {
      CURL* easy = curl_easy_init();
      job->easy = easy;
      job->cap = limits_.maxResponseBytes;
      for (const HttpHeader& header : job->request.headers) {
        job->headers = curl_slist_append(job->headers, (header.name + ": " + header.value).c_str());
      }
      // No "Expect: 100-continue" round trip for larger bodies.
      job->headers = curl_slist_append(job->headers, "Expect:");
      curl_easy_setopt(easy, CURLOPT_URL, job->request.url.c_str());
      if (job->request.method == HttpMethod::Get) {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
      } else {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, job->request.body.data());
        // With an explicit size curl does not look for a terminating zero, so a body may contain
        // zero bytes. Curl does not copy the body; it stays in the Job.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(job->request.body.size()));
        // A body sent with PUT: the same transfer under the other method.
        if (job->request.method == HttpMethod::Put)
          curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "PUT");
      }
      curl_easy_setopt(easy, CURLOPT_HTTPHEADER, job->headers);
      curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
      // A redirect target would not have passed HttpUrlPolicy. A 3xx answer reaches the caller as
      // an ordinary response with its status.
      curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
      curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
      curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
      // Keeps curl from using signals for timeouts, which would affect the whole process in a
      // threaded program.
      curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
      curl_easy_setopt(easy, CURLOPT_TCP_NODELAY, 1L);
      curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS,
                       static_cast<long>(limits_.connectTimeout.count()));
      curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits_.requestTimeout.count()));
      // Ends a transfer early when the server announces too large a size; Receive counts the bytes
      // when no size is announced.
      curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(job->cap));
      // No compressed answers: the answers are small, compressing them costs the
      // server more time than it saves, and the cap then counts what arrives.
      curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, job->errorText);
      curl_easy_setopt(easy, CURLOPT_PRIVATE, job.get());
      curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Receive);
      curl_easy_setopt(easy, CURLOPT_WRITEDATA, job.get());
      UrlParts parts;
      if (SplitUrl(job->request.url, parts) && HttpUrlPolicy::IsLoopbackHost(parts.host)) {
        curl_easy_setopt(easy, CURLOPT_NOPROXY, "*");  // this machine is never reached by a proxy
      }
      curl_multi_add_handle(multi, easy);
      active.push_back(std::move(job));
    }

    int running = 0;
    // Does not block. Receive is called from in here, on this thread.
    curl_multi_perform(multi, &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
      if (message->msg != CURLMSG_DONE) continue;
      CURL* easy = message->easy_handle;
      // Copied now because the message is no longer valid once its handle is removed.
      const CURLcode code = message->data.result;
      auto found = std::find_if(active.begin(), active.end(),
                                [easy](const auto& job) { return job->easy == easy; });
      if (found == active.end()) continue;
      std::unique_ptr<Job> job = std::move(*found);
      active.erase(found);
      curl_multi_remove_handle(multi, easy);
      HttpResponse response = std::move(job->response);
      // CURLE_OK means that the transfer completed, so a 404 or 500 also takes this branch and
      // keeps its body.
      if (code == CURLE_OK) {
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &response.status);
      } else {
        response.status = 0;
        response.body.clear();
        // Receive's refusal reaches this point as a write error, so the flag is what tells it
        // apart from other failures.
        if (job->tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
          response.error = "the answer is larger than " + std::to_string(job->cap) + " bytes";
        } else {
          response.timedOut = code == CURLE_OPERATION_TIMEDOUT;
          response.error = curl_easy_strerror(code);
          if (job->errorText[0] != '\0') response.error += std::string(" (") + job->errorText + ")";
        }
      }
      // No lock is held, so the callback may call Post. While it runs, the other transfers stand
      // still.
      job->done(std::move(response));
      // Freed before the count drops, so whatever the callback captured is gone when WaitIdle
      // returns true.
      job.reset();
      {
        const std::lock_guard lock(mutex_);
        --inFlight_;
        if (inFlight_ == 0) idle_.notify_all();
      }
    }
    curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
  }
  // Stopping: unfinished jobs go back to the destroying thread.
  for (auto& job : active) curl_multi_remove_handle(multi, job->easy);
  const std::lock_guard lock(mutex_);
  // Destroying a job destroys its callback and captures, which is why that is left to the thread
  // running the destructor.
  for (auto& job : active) abandoned_.push_back(std::move(job));
  inFlight_ = 0;
  idle_.notify_all();
}

// Collects the answer's body; past the cap it ends the transfer (a write error).
std::size_t CurlHttpTransport::Receive(char* data, std::size_t size, std::size_t count,
                                       void* user) {
  auto* job = static_cast<Job*>(user);
  const std::size_t bytes = size * count;
  // An answer of exactly cap bytes passes. With the default cap of 4194304, 4190000 bytes held and
  // 16384 arriving make 4206384, so the transfer ends.
  if (job->response.body.size() + bytes > job->cap) {
    job->tooLarge = true;
    return 0;
  }
  job->response.body.append(data, bytes);
  return bytes;
}

}  // namespace Platform
