#pragma once

#include <string>

namespace BackendServer {

// Tells whether the client of a request that the server is holding (a hang) has
// closed its connection. The HTTP library does not hand its socket to handlers,
// so the watch finds it among the process's open sockets by the two addresses of
// the request. When it cannot be found, the watch never reports a disconnect and
// the hang ends by its other limits.
class ConnectionWatch {
 public:
  ConnectionWatch(const std::string& remoteAddress, int remotePort, int localPort);

  bool Disconnected() const;

 private:
  int fd_ = -1;
};

}  // namespace BackendServer
