/*
 * Serves the local backend over HTTP, with its state in a SQLite-backed store. Server forwards to
 * Impl, which owns the store, clock, fault table, request log and HttpServer. HttpServer runs each
 * connection's keep-alive loop on a pool thread; Route hands an API call to HandleOperation, which
 * records it, applies a configured fault, checks and parses the body, authenticates the caller and
 * runs the operation. Refusals travel as thrown ApiErrors and become JSON answers in its catch
 * blocks. Start must bind before the listener thread runs, and Stop must release held requests
 * before it joins that thread.
 */
#include "Server.h"

#include <fcntl.h>
#include <httplib.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdio>
#include <iostream>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "AdminOperations.h"
#include "ApiError.h"
#include "ConnectionStream.h"
#include "ConnectionWatch.h"
#include "Database.h"
#include "ElasticThreadPool.h"
#include "Operations.h"
#include "RequestLog.h"
#include "Store.h"

namespace BackendServer {

namespace {

using nlohmann::json;

// The parser counts the root as depth 0 and its members as depth 1, so a value inside 32 nested
// containers passes and one inside 33 ends the parse.
constexpr int kMaxJsonDepth = 32;
// 16 << 20 is 16,777,216 bytes of padding, added on top of the real data by the TooLarge fault.
constexpr size_t kTooLargeBytes = 16u << 20;
constexpr int kReaders = 8;
// Cannot be parsed: the braces are never closed, the Time value is no JSON token, and the byte
// 0xff never occurs in UTF-8.
constexpr const char* kGarbage =
    "{\"code\":200,\"status\":\"OK\",\"data\":{\"Time\":<<garbage>>\xff";

// Thrown out of the parse callback to abandon the parse at once. It is not a json::exception, so
// ParseBody can tell excessive nesting from bad syntax.
struct DepthExceeded {};

// Content codings are case-insensitive ("GZIP" is gzip), but the library only
// decompresses a body whose coding is named in lower case: hand it that.
void LowerContentCodings(httplib::Request& request) {
  // The header may be sent more than once, so each occurrence is rewritten in place.
  const auto [first, last] = request.headers.equal_range("Content-Encoding");
  for (auto header = first; header != last; ++header) {
    std::string& value = header->second;
    for (char& c : value) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const auto begin = value.find_first_not_of(" \t");
    // For "\tGZip " begin is 1 and the last kept character is at 4, giving 4 + 1 - 1 = 4
    // characters, "gzip". A blank value is handled apart because substr would throw on npos.
    value = begin == std::string::npos
                ? std::string()
                : value.substr(begin, value.find_last_not_of(" \t") + 1 - begin);
  }
}

// The library's server with a wider listen backlog and its connections served
// through a ConnectionStream, which puts a deadline on each request's header and
// body: a client that trickles its request holds its thread until the deadline,
// not for as long as it keeps sending a byte within every read timeout.
class HttpServer : public httplib::Server {
 public:
  explicit HttpServer(std::chrono::milliseconds requestDeadline)
      : requestDeadline_(requestDeadline) {
    // Each ConnectionStream gets the read end, stop_[0]; StopServing writes to stop_[1]. O_CLOEXEC
    // keeps both ends out of programs the process may start.
    if (::pipe2(stop_, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
  }
  // Connections still being served hold stop_[0], so the listener must have been joined before
  // this runs; Impl::Stop sees to that.
  ~HttpServer() override {
    ::close(stop_[0]);
    ::close(stop_[1]);
  }

  // The library listens with a backlog of 5: a burst of new connections (two
  // hundred players starting at once) overflows it and waits for the clients' SYN
  // retries, seconds later. Listening again on the bound socket widens it.
  void WidenBacklog() { ::listen(svr_sock_, SOMAXCONN); }

  // Stops listening and ends every wait for request bytes at once.
  void StopServing() {
    const char byte = 1;
    if (::write(stop_[1], &byte, 1) != 1) {
      // The waits then end at their deadline or read timeout.
    }
    // Comes after the write, so that threads waiting for request bytes are already being woken
    // when the library closes the listening socket and its listen loop winds down.
    stop();
  }

 private:
  // Replaces the library's own keep-alive loop and runs on a pool thread for the whole life of one
  // connection. It owns the socket and closes it on the way out; the result tells whether the last
  // request was processed.
  bool process_and_close_socket(socket_t socket) override {
    using Clock = ConnectionStream::Clock;
    ConnectionStream stream(
        socket, stop_[0],
        std::chrono::seconds(read_timeout_sec_) + std::chrono::microseconds(read_timeout_usec_),
        std::chrono::seconds(write_timeout_sec_) + std::chrono::microseconds(write_timeout_usec_));
    // The first request counts from the accept: time spent waiting for a free
    // thread is spent, so connections that trickled while they waited end at once.
    auto deadline = ElasticThreadPool::CurrentTaskQueuedAt() + requestDeadline_;
    bool served = false;
    // With a maximum of 1000, left runs from 1000 down to 1. stop() invalidates svr_sock_, so a
    // kept connection ends after its current request when the server stops.
    for (size_t left = keep_alive_max_count_; left > 0 && svr_sock_ != INVALID_SOCKET; --left) {
      if (left != keep_alive_max_count_) {
        // A kept connection: the next request has the keep-alive time to begin.
        stream.SetDeadline(Clock::time_point::max());
        // The previous request's deadline was lifted just above, or it could cut this idle wait
        // short. A client that sends nothing in time is dropped without an answer.
        if (!stream.WaitForRequest(Clock::now() + std::chrono::seconds(keep_alive_timeout_sec_))) {
          break;
        }
        // Restarted only once bytes have arrived, so idle time between requests does not count
        // against the next one.
        deadline = Clock::now() + requestDeadline_;
      }
      stream.SetDeadline(deadline);
      bool closed = false;
      // left == 1 tells the library to announce that the connection closes with this answer.
      // LowerContentCodings runs once the headers are parsed but before the body is read, which is
      // when the coding matters.
      served = process_request(stream, left == 1, closed, LowerContentCodings);
      if (!served || closed || stream.DeadlinePassed()) break;
    }
    ::shutdown(socket, SHUT_RDWR);
    ::close(socket);
    return served;
  }

  const std::chrono::milliseconds requestDeadline_;
  int stop_[2] = {-1, -1};
};

// Official clients that set this header read every answer with HTTP 200 and tell
// an error by its body, whose "code" holds the real status.
bool ReportsErrorAsSuccess(const httplib::Request& request) {
  // An absent header reads as an empty string and gives false; "True" and "TRUE" count as set, "1"
  // does not.
  std::string value = request.get_header_value("X-ReportErrorAsSuccess");
  for (char& c : value) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return value == "true";
}

// Every call's body is a JSON object, also a call without members ("{}"): like
// the backend, an empty body is refused as a body that is not an object.
json ParseBody(const std::string& text) {
  // Checked before parsing, because the parser would report empty text as a syntax error and the
  // client would get InvalidJSONContent instead.
  if (text.empty()) throw ApiError(Errors::InvalidRequest, "The request body must be an object");
  json body;
  try {
    // The depth check runs during the parse, so a deeply nested body is refused before its whole
    // tree is built. Returning true keeps every parsed value.
    body = json::parse(text, [](int depth, json::parse_event_t, json&) {
      if (depth > kMaxJsonDepth) throw DepthExceeded{};
      return true;
    });
  } catch (const DepthExceeded&) {
    throw ApiError(Errors::InvalidJSONContent,
                   "The request nests deeper than " + std::to_string(kMaxJsonDepth) + " levels");
  } catch (const json::exception&) {
    throw ApiError(Errors::InvalidJSONContent, "The request body is not valid JSON");
  }
  // Valid JSON such as [] or 3 gets this far; operations can rely on receiving an object.
  if (!body.is_object())
    throw ApiError(Errors::InvalidRequest, "The request body must be an object");
  return body;
}

// Compares the leading characters without regard to case, then looks at what follows:
// "Application/JSON; charset=utf-8" passes, "application/jsonp" does not. Parameters after the
// separator are not examined.
bool IsJsonContentType(const std::string& value) {
  static const std::string kJson = "application/json";
  if (value.size() < kJson.size()) return false;
  for (size_t i = 0; i < kJson.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(value[i])) != kJson[i]) return false;
  }
  // The character after the name is read only when the value is longer than the name.
  return value.size() == kJson.size() || value[kJson.size()] == ';' || value[kJson.size()] == ' ';
}

// Tests the textual address by prefix: rfind with position 0 can match at the start only. The
// "::ffff:127." form is how an IPv4 loopback client appears on an IPv6 socket.
bool IsLoopback(const std::string& address) {
  return address.rfind("127.", 0) == 0 || address == "::1" || address.rfind("::ffff:127.", 0) == 0;
}

// Picks the error kind for a bare status. Unlisted ones fall back by class: 502 becomes
// InternalServerError, 414 becomes InvalidRequest. Callers therefore add WithHttpStatus to keep
// the exact number.
const ErrorKind& KindForStatus(int status) {
  switch (status) {
    case 400:
      return Errors::InvalidRequest;
    case 401:
      return Errors::NotAuthenticated;
    case 403:
      return Errors::NotAuthorized;
    case 404:
      return Errors::InvalidAPIEndpoint;
    case 413:
      return Errors::BodyTooLarge;
    case 429:
      return Errors::APIClientRequestRateLimitExceeded;
    case 503:
      return Errors::ServiceUnavailable;
    default:
      return status >= 500 ? Errors::InternalServerError : Errors::InvalidRequest;
  }
}

// dump() throws on a string that is not valid UTF-8. The success answers are sent inside their
// handlers' try blocks, so such data turns into a 500 that replaces the status set here.
void Respond(httplib::Response& response, int status, const json& body) {
  response.status = status;
  response.set_content(body.dump(), "application/json");
}

// Takes names without values, so session tickets and entity tokens do not enter the request log. A
// header sent twice is listed twice.
std::vector<std::string> HeaderNames(const httplib::Request& request) {
  std::vector<std::string> names;
  for (const auto& [name, value] : request.headers) {
    // The library adds these itself.
    if (name == "REMOTE_ADDR" || name == "REMOTE_PORT" || name == "LOCAL_ADDR" ||
        name == "LOCAL_PORT") {
      continue;
    }
    names.push_back(name);
  }
  return names;
}

}  // namespace

// With the default limit of 300000 the sum is 3,300,000 + 65,536 = 3,365,536, so the 4 MiB floor
// (4,194,304) applies. A limit of 1,000,000 gives 11,065,536. The sum takes over from a limit of
// 375,343.
size_t MaxBodyBytes(size_t valueSizeLimit) {
  return std::max<size_t>(4u << 20, 11 * valueSizeLimit + (64u << 10));
}

// Holds all server state. The route handlers capture `this` and run on many threads at once, so it
// must stay in place and outlive the listener thread.
class Server::Impl {
 public:
  explicit Impl(ServerConfig config)
      : config_(std::move(config)),
        log_(config_.log ? *config_.log : std::cerr),
        database_(config_.databasePath, kReaders),
        store_(database_, config_.sessionLifetimeMs),
        clock_(config_.realClock),
        settings_{config_.titleId, config_.valueSizeLimit},
        http_(config_.requestDeadline) {
    // An unknown operation name ends construction here, before anything listens; the database has
    // been opened by then and is released as the members unwind.
    for (const auto& spec : config_.faults) {
      if (!IsFaultOperation(spec.operation)) {
        throw std::invalid_argument("unknown operation in --fault: " + spec.operation);
      }
      faults_.Set(spec.operation, spec.fault);
    }
    Route();
  }

  // Joins the listener before members are destroyed: destroying a joinable std::thread would
  // terminate the process, and handlers would still be using the store.
  ~Impl() { Stop(); }

  int Start() {
    // A client that disconnects while its answer is written must not kill the
    // process.
    ::signal(SIGPIPE, SIG_IGN);
    // Port 0 lets the system choose, and port_ then holds the chosen number. A failed bind gives
    // -1 in either branch.
    port_ = config_.port == 0
                ? http_.bind_to_any_port(config_.bindAddress)
                : (http_.bind_to_port(config_.bindAddress, config_.port) ? config_.port : -1);
    if (port_ <= 0) {
      throw std::runtime_error("cannot listen on " + config_.bindAddress + ":" +
                               std::to_string(config_.port));
    }
    // Needs the socket that binding has just created, and runs before the listener thread begins
    // to accept.
    http_.WidenBacklog();
    listener_ = std::thread([this] { http_.listen_after_bind(); });
    // stop() only reaches a server that is already listening.
    for (int i = 0; i < 5000 && !http_.is_running(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    Log("listening on http://" + HostForUrl() + ":" + std::to_string(port_) + " (database " +
        config_.databasePath + ")");
    return port_;
  }

  // The mutex is held through the join, so a second caller arriving meanwhile returns only after
  // the shutdown has finished.
  void Stop() {
    std::lock_guard lock(stopMutex_);
    if (stopped_) return;
    stopped_ = true;
    // Must precede the join: handlers held by a Hang or Slow fault occupy pool threads, and the
    // listener thread waits for those. Otherwise a hang could delay the stop by up to hangLimit.
    faults_.Stop();
    http_.StopServing();
    if (listener_.joinable()) listener_.join();
    if (port_ > 0) Log("stopped");
  }

  int Port() const { return port_; }

 private:
  void Log(const std::string& line) {
    // Request threads log concurrently; the lock keeps their lines whole, and std::endl flushes
    // each one.
    std::lock_guard lock(logMutex_);
    log_ << "ovrelux-backend: " << line << std::endl;
  }

  std::string HostForUrl() const {
    return config_.bindAddress.find(':') != std::string::npos ? "[" + config_.bindAddress + "]"
                                                              : config_.bindAddress;
  }

  // Prefers the address the connection came in on: a server bound to a wildcard address would
  // otherwise hand out a URL clients cannot use. IPv6 gets brackets, "::1" becoming "[::1]".
  std::string BaseUrl(const httplib::Request& request) const {
    std::string host = request.local_addr.empty() ? config_.bindAddress : request.local_addr;
    if (host.find(':') != std::string::npos) host = "[" + host + "]";
    return "http://" + host + ":" + std::to_string(port_);
  }

  void Route() {
    // The library takes ownership of the raw pointer and deletes the pool when its listen loop
    // ends.
    http_.new_task_queue = [this] { return new ElasticThreadPool(config_.maxThreads); };
    // Larger bodies are refused by the library with 413, which the error handler below words. The
    // limit covers file uploads too.
    http_.set_payload_max_length(MaxBodyBytes(config_.valueSizeLimit));
    http_.set_tcp_nodelay(true);
    http_.set_keep_alive_max_count(1000);
    http_.set_keep_alive_timeout(3);
    http_.set_read_timeout(10);
    http_.set_write_timeout(10);
    http_.Post(R"(/(Client|CloudScript|File)/([A-Za-z]+))",
               [this](const httplib::Request& request, httplib::Response& response) {
                 const std::string path = request.matches[1].str() + "/" + request.matches[2].str();
                 const Operation* operation = FindOperation(path);
                 // Answered before HandleOperation, so an unknown name neither enters the request
                 // log nor uses up a fault.
                 if (!operation) {
                   Respond(response, 404,
                           ErrorBody(ApiError(Errors::InvalidAPIEndpoint, "No operation " + path)));
                   return;
                 }
                 HandleOperation(*operation, request, response);
               });
    http_.Post(R"(/Admin/([A-Za-z]+))",
               [this](const httplib::Request& request, httplib::Response& response) {
                 HandleAdmin(request.matches[1].str(), request, response);
               });
    http_.Put(
        R"(/FileStore/Upload/([A-Za-z0-9_-]{20,100}))",
        [this](const httplib::Request& request, httplib::Response& response) {
          // No session header is checked here; the key in the path alone selects the upload.
          // Failures give a bare status, caught locally so that the JSON exception handler does
          // not answer.
          try {
            if (!store_.StoreUpload(request.matches[1].str(), request.body, clock_.RealNow())) {
              response.status = 404;
              return;
            }
            response.status = 200;
          } catch (const std::exception& error) {
            Log(std::string("storage error on a file upload: ") + error.what());
            response.status = 500;
          }
        });
    http_.Get(R"(/FileStore/Download/([A-Za-z0-9_-]{20,100}))",
              [this](const httplib::Request& request, httplib::Response& response) {
                try {
                  const auto content = store_.DownloadFile(request.matches[1].str());
                  if (!content) {
                    response.status = 404;
                    return;
                  }
                  response.status = 200;
                  response.set_content(*content, "application/octet-stream");
                } catch (const std::exception& error) {
                  Log(std::string("storage error on a file download: ") + error.what());
                  response.status = 500;
                }
              });
    // Answers the library makes itself (no route, body too large, unreadable
    // request) get the backend's error shape too.
    http_.set_error_handler(httplib::Server::HandlerWithResponse([](const httplib::Request& request,
                                                                    httplib::Response& response) {
      // The library calls this for handlers' own error answers as well; those already have a body
      // and are left alone. File transfers keep a bare status.
      if (!response.body.empty() || request.path.rfind("/FileStore/", 0) == 0) {
        return httplib::Server::HandlerResponse::Unhandled;
      }
      const ErrorKind& kind = KindForStatus(response.status);
      Respond(response, response.status,
              ErrorBody(ApiError(kind, response.status == 413   ? "The request body is too large"
                                       : response.status == 404 ? "No such operation"
                                                                : "The request could not be read")
                            .WithHttpStatus(response.status)));
      return httplib::Server::HandlerResponse::Handled;
    }));
    http_.set_post_routing_handler(
        [](const httplib::Request& request, httplib::Response& response) {
          // Runs after the error handler, which must still see the real status to build the body.
          // Only the HTTP status changes; the body keeps its code. File transfers are exempt,
          // having no such body.
          if (response.status >= 400 && request.path.rfind("/FileStore/", 0) != 0 &&
              ReportsErrorAsSuccess(request)) {
            response.status = 200;
          }
        });
    http_.set_exception_handler(
        [this](const httplib::Request&, httplib::Response& response, std::exception_ptr) {
          Log("internal error while answering a request");
          Respond(response, 500,
                  ErrorBody(ApiError(Errors::InternalServerError, "Internal server error")));
        });
  }

  // Applies a fault that acts before the operation runs; true when it answered.
  bool ApplyFaultBefore(const Fault& fault, const std::string& key, const std::string& path,
                        const httplib::Request& request, httplib::Response& response) {
    // Error and Garbage answer without running the operation, so nothing is stored. Hang and Slow
    // return false after their wait, and the request then proceeds normally unless the server is
    // stopping.
    switch (fault.kind) {
      case FaultKind::Error: {
        Log("fault: " + path + " answers " + std::to_string(fault.httpCode));
        Respond(response, fault.httpCode,
                ErrorBody(ApiError(KindForStatus(fault.httpCode), "Injected fault")
                              .WithHttpStatus(fault.httpCode)));
        return true;
      }
      case FaultKind::Garbage:
        Log("fault: " + path + " answers garbage");
        response.status = 200;
        response.set_content(kGarbage, "application/json");
        return true;
      case FaultKind::Hang: {
        Log("fault: " + path + " hangs");
        // The handler is not given the socket, so the connection is identified by its address and
        // ports. The wait polls it to notice a client that has gone.
        const ConnectionWatch watch(request.remote_addr, request.remote_port, request.local_port);
        const bool running =
            faults_.WaitWhileHanging(key, std::chrono::steady_clock::now() + config_.hangLimit,
                                     [&] { return watch.Disconnected(); });
        if (!running) {
          Respond(response, 503,
                  ErrorBody(ApiError(Errors::ServiceUnavailable, "The server is stopping")));
          return true;
        }
        return false;
      }
      case FaultKind::Slow:
        Log("fault: " + path + " waits " + std::to_string(fault.delayMs) + " ms");
        if (!faults_.Sleep(std::chrono::milliseconds(fault.delayMs))) {
          Respond(response, 503,
                  ErrorBody(ApiError(Errors::ServiceUnavailable, "The server is stopping")));
          return true;
        }
        return false;
      // TooLarge needs the operation's result, so HandleOperation applies it afterwards.
      case FaultKind::None:
      case FaultKind::TooLarge:
        return false;
    }
    return false;
  }

  void Authenticate(Auth auth, const httplib::Request& request, OperationContext& context) {
    // The caller stays empty for operations without authentication, even if the client sent a
    // token.
    if (auth == Auth::None) return;
    const bool ticket = auth == Auth::SessionTicket;
    const std::string token =
        request.get_header_value(ticket ? "X-Authorization" : "X-EntityToken");
    if (token.empty()) {
      throw ticket
          ? ApiError(Errors::NotAuthenticated, "This API method does not allow anonymous callers.")
          : ApiError(Errors::EntityTokenMissing, "The X-EntityToken header is missing.");
    }
    // CheckSession reports through `state` why a token failed. It gets the real time, so advancing
    // the server's clock does not expire sessions.
    SessionState state = SessionState::Unknown;
    context.caller = store_.CheckSession(ticket ? SessionKind::Ticket : SessionKind::Entity, token,
                                         clock_.RealNow(), state);
    if (state == SessionState::Valid) return;
    // Both ticket failures share one error kind and differ in message; entity tokens have separate
    // kinds for expired and invalid.
    if (ticket) {
      throw ApiError(Errors::InvalidSessionTicket, state == SessionState::Expired
                                                       ? "The session ticket has expired."
                                                       : "The session ticket is not valid.");
    }
    throw state == SessionState::Expired
        ? ApiError(Errors::EntityTokenExpired, "The entity token has expired.")
        : ApiError(Errors::EntityTokenInvalid, "The entity token is not valid.");
  }

  void HandleOperation(const Operation& operation, const httplib::Request& request,
                       httplib::Response& response) {
    const auto started = std::chrono::steady_clock::now();
    // With --verbose, one line per request, however it was answered.
    struct VerboseLine {
      Impl& server;
      const std::string& path;
      const httplib::Response& response;
      std::chrono::steady_clock::time_point started;
      // Runs on every way out, after the catch blocks have set the status. It prints the real
      // status, since the rewrite to 200 for X-ReportErrorAsSuccess comes later.
      ~VerboseLine() {
        if (!server.config_.verbose) return;
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started)
                .count();
        char line[160];
        std::snprintf(line, sizeof line, "POST /%s %d %.1f ms", path.c_str(), response.status, ms);
        server.Log(line);
      }
    } verbose{*this, operation.path, response, started};
    // Recorded before the fault is taken, so calls answered by a fault are in the log too.
    requests_.Add("/" + operation.path, clock_.Now(), HeaderNames(request));
    std::string faultKey;
    const auto fault = faults_.Take(operation.path, faultKey);
    try {
      // Comes before any validation: a faulted call gets its fault even with a bad body or no
      // token.
      if (fault && ApplyFaultBefore(*fault, faultKey, operation.path, request, response)) return;
      if (!IsJsonContentType(request.get_header_value("Content-Type"))) {
        throw ApiError(Errors::InvalidContentType, "Content-Type must be application/json");
      }
      const json body = ParseBody(request.body);
      OperationContext context{store_, clock_, settings_, std::nullopt, BaseUrl(request)};
      // The body is parsed first, so a malformed one is reported as such even when the token is
      // missing too.
      Authenticate(operation.auth, request, context);
      json data = operation.run(context, body);
      // The operation has already run, so whatever it stored stays although the client cannot use
      // the answer.
      if (fault && fault->kind == FaultKind::TooLarge) {
        Log("fault: " + operation.path + " answers too large");
        // This call reports an oversized result inside a normal success answer, so only the result
        // is swapped for a flag and the usual response follows.
        if (operation.path == "CloudScript/ExecuteFunction") {
          data.erase("FunctionResult");
          data["FunctionResultTooLarge"] = true;
        } else {
          response.status = 200;
          response.set_content(R"({"code":200,"status":"OK","data":)" + data.dump() +
                                   R"(,"Padding":")" + std::string(kTooLargeBytes, 'x') + "\"}",
                               "application/json");
          return;
        }
      }
      Respond(response, 200, SuccessBody(std::move(data)));
    } catch (const ApiError& error) {
      Respond(response, error.HttpStatus(), ErrorBody(error));
    } catch (const std::exception& error) {
      // Storage failures and the like: the message is the library's own and holds
      // no request value.
      Log("internal error in " + operation.path + ": " + error.what());
      Respond(response, 500,
              ErrorBody(ApiError(Errors::InternalServerError, "Internal server error")));
    }
  }

  void HandleAdmin(const std::string& name, const httplib::Request& request,
                   httplib::Response& response) {
    // Unknown to anyone but a local test: the same answer as a path that does not exist.
    if (!config_.admin || !IsLoopback(request.remote_addr)) {
      // The empty body lets the error handler write the same "No such operation" answer as for an
      // unrouted path; an unknown admin name below does likewise.
      response.status = 404;
      return;
    }
    try {
      const json body = ParseBody(request.body);
      AdminContext context{store_, clock_, faults_, requests_};
      auto data = RunAdminOperation(name, context, body);
      if (!data) {
        response.status = 404;
        return;
      }
      Respond(response, 200, SuccessBody(std::move(*data)));
    } catch (const ApiError& error) {
      Respond(response, error.HttpStatus(), ErrorBody(error));
    } catch (const std::exception& error) {
      Log(std::string("internal error in an admin call: ") + error.what());
      Respond(response, 500,
              ErrorBody(ApiError(Errors::InternalServerError, "Internal server error")));
    }
  }

  // Declaration order matters: config_ comes first because the members after it are initialised
  // from it, and destruction runs in reverse, so http_ goes before the store and the store before
  // its database.
  ServerConfig config_;
  // A reference, so a stream passed in the configuration must outlive the server.
  std::ostream& log_;
  std::mutex logMutex_;
  Database database_;
  Store store_;
  ServerClock clock_;
  OperationSettings settings_;
  FaultTable faults_;
  RequestLog requests_;
  HttpServer http_;
  std::thread listener_;
  int port_ = -1;
  std::mutex stopMutex_;
  bool stopped_ = false;
};

Server::Server(ServerConfig config) : impl_(std::make_unique<Impl>(std::move(config))) {}

// Defined here, where Impl is complete, because unique_ptr needs the full type to delete it.
// Destroying Impl also stops a running server.
Server::~Server() = default;

int Server::Start() { return impl_->Start(); }

void Server::Stop() { impl_->Stop(); }

// Gives -1 until Start has bound a port.
int Server::Port() const { return impl_->Port(); }

}  // namespace BackendServer
