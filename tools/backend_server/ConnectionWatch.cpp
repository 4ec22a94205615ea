/*
 * Walks the process's own open descriptors once, at construction, and keeps the number of the
 * first socket whose peer and local addresses both fit the request. Disconnected then polls that
 * descriptor without blocking, so a waiting loop can call it repeatedly. The descriptor is only
 * borrowed: it is not closed here, and it must stay open for as long as the watch is used.
 */
#include "ConnectionWatch.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace BackendServer {

namespace {

// The host is compared as text, so it must be spelled as inet_ntop prints it. An empty host
// matches any address, leaving only the port to decide.
bool Matches(const sockaddr_storage& address, const std::string& host, int port) {
  char text[INET6_ADDRSTRLEN] = {};
  int found = -1;
  if (address.ss_family == AF_INET) {
    const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
    inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
    found = ntohs(v4.sin_port);
  } else if (address.ss_family == AF_INET6) {
    const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
    inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text);
    found = ntohs(v6.sin6_port);
  } else {
    return false;
  }
  return found == port && (host.empty() || host == text);
}

}  // namespace

ConnectionWatch::ConnectionWatch(const std::string& remoteAddress, int remotePort, int localPort) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
    const std::string name = entry.path().filename().string();
    char* end = nullptr;
    const long fd = std::strtol(name.c_str(), &end, 10);
    // A name that is not wholly a number is not a descriptor.
    if (*end != '\0') continue;
    const auto target = std::filesystem::read_symlink(entry.path(), error);
    if (error || target.string().rfind("socket:", 0) != 0) continue;
    sockaddr_storage peer{};
    socklen_t size = sizeof peer;
    if (getpeername(static_cast<int>(fd), reinterpret_cast<sockaddr*>(&peer), &size) != 0 ||
        !Matches(peer, remoteAddress, remotePort)) {
      continue;
    }
    sockaddr_storage local{};
    size = sizeof local;
    if (getsockname(static_cast<int>(fd), reinterpret_cast<sockaddr*>(&local), &size) != 0 ||
        !Matches(local, "", localPort)) {
      continue;
    }
    fd_ = static_cast<int>(fd);
    return;
  }
}

bool ConnectionWatch::Disconnected() const {
  if (fd_ < 0) return false;
  pollfd watch{fd_, static_cast<short>(POLLIN | POLLRDHUP), 0};
  if (poll(&watch, 1, 0) <= 0) return false;
  if (watch.revents & (POLLRDHUP | POLLHUP | POLLERR | POLLNVAL)) return true;
  char byte = 0;
  // POLLIN alone can mean waiting data or end of stream. Peeking tells them apart: 0 is the end,
  // and data stays queued for its real reader.
  return recv(fd_, &byte, 1, MSG_PEEK | MSG_DONTWAIT) == 0;
}

}  // namespace BackendServer
