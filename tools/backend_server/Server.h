#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "FaultTable.h"
#include "ServerClock.h"

namespace BackendServer {

struct ServerConfig {
  std::string bindAddress = "127.0.0.1";
  int port = 0;  // 0 picks a free port
  std::string databasePath;
  std::string titleId = "OVRLX";
  size_t valueSizeLimit = 300000;
  std::vector<FaultSpec> faults;
  bool admin = false;
  bool verbose = false;
  std::int64_t sessionLifetimeMs = 24LL * 3600 * 1000;
  // The longest a hanging request is held.
  std::chrono::milliseconds hangLimit{120000};
  size_t maxThreads = 512;
  // How long a request's header and body may take to arrive, counted from the
  // connection's accept for its first request and from the first byte for later
  // ones; then the connection is closed.
  std::chrono::milliseconds requestDeadline{5000};
  // The real clock (session expiry, upload addresses); tests may replace it.
  std::function<UnixMs()> realClock = SystemNowMs;
  std::ostream* log = nullptr;  // nullptr: standard error
};

// The local backend: the API over HTTP on one address, its state in SQLite.
class Server {
 public:
  // Opens (or creates) the database; throws with a readable message when it
  // cannot, or when a configured fault names an unknown operation.
  explicit Server(ServerConfig config);
  Server(const Server&) = delete;
  Server& operator=(const Server&) = delete;
  ~Server();

  // Binds and serves on a thread of its own; returns the bound port. Throws when
  // the address cannot be bound.
  int Start();
  // Ends held requests, closes the listening socket, waits for the request
  // threads and closes the database. Safe to call more than once.
  void Stop();
  int Port() const;

 private:
  class Impl;
  std::unique_ptr<Impl> impl_;
};

// The largest request body the server reads, for a value-size limit.
size_t MaxBodyBytes(size_t valueSizeLimit);

}  // namespace BackendServer
