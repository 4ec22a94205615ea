/*
 * Carries one HTTP connection over a socket, with poll deciding when each read or write may go
 * ahead. Reads empty the buffer first, then wait in WaitReadable for the nearer of the read
 * timeout and the request's deadline; writes wait in is_writable for the write timeout alone. Both
 * go through WaitFor, which only the reading side lets the stop descriptor interrupt. The buffered
 * bytes are those between begin_ and end_, and poll can't see them, so code that asks for input
 * looks there first.
 */
#include "ConnectionStream.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>

namespace BackendServer {

namespace {

using std::chrono::ceil;
using std::chrono::milliseconds;

// An address that is neither IPv4 nor IPv6 leaves both outputs as they were. NI_NUMERICHOST yields
// the numeric address without a name lookup, which could block.
void IpAndPort(const sockaddr_storage& address, socklen_t size, std::string& ip, int& port) {
  if (address.ss_family == AF_INET) {
    port = ntohs(reinterpret_cast<const sockaddr_in&>(address).sin_port);
  } else if (address.ss_family == AF_INET6) {
    port = ntohs(reinterpret_cast<const sockaddr_in6&>(address).sin6_port);
  } else {
    return;
  }
  char text[NI_MAXHOST] = {};
  if (getnameinfo(reinterpret_cast<const sockaddr*>(&address), size, text, sizeof text, nullptr, 0,
                  NI_NUMERICHOST) == 0) {
    ip = text;
  }
}

}  // namespace

ConnectionStream::ConnectionStream(int socket, int stopDescriptor, Clock::duration readTimeout,
                                   Clock::duration writeTimeout)
    : socket_(socket),
      stop_(stopDescriptor),
      readTimeout_(readTimeout),
      writeTimeout_(writeTimeout) {}

ConnectionStream::Wait ConnectionStream::WaitFor(short events, Clock::time_point until,
                                                 bool stoppable) const {
  for (;;) {
    // Rounding up matters: a remainder of 0.4 ms cut to 0 would make the loop spin until the time
    // is reached. The clamp turns a past moment into a poll that returns at once, and a far one
    // into the longest wait poll takes, after which the loop goes round again.
    const auto left = ceil<milliseconds>(until - Clock::now()).count();
    const int timeout = static_cast<int>(std::clamp<decltype(left)>(left, 0, INT_MAX));
    pollfd watched[2] = {{socket_, events, 0}, {stop_, POLLIN, 0}};
    const int ready = ::poll(watched, stoppable && stop_ >= 0 ? 2 : 1, timeout);
    if (ready < 0) {
      if (errno == EINTR) continue;
      return Wait::Failed;
    }
    // The stop is looked at before the socket, so it wins when both are ready.
    if (stoppable && stop_ >= 0 && watched[1].revents != 0) return Wait::Stopped;
    // A hang-up or an error counts as ready: the read or write that follows tells.
    if (watched[0].revents != 0) return Wait::Ready;
    // Checked last, so even a wait that starts late polls the socket once before it times out.
    if (Clock::now() >= until) return Wait::TimedOut;
  }
}

bool ConnectionStream::WaitReadable() const {
  const auto now = Clock::now();
  // The deadline is far off (the maximum) between requests: compare durations, not sums.
  const bool deadlineFirst = deadline_ - now <= readTimeout_;
  const auto until = deadlineFirst ? deadline_ : now + readTimeout_;
  switch (WaitFor(POLLIN, until, true)) {
    case Wait::Ready:
      return true;
    case Wait::TimedOut:
      // Only a wait cut short by the deadline sets the flag. With a 5 s read timeout and the
      // deadline 3 s away, the wait ends after 3 s and sets it; with the deadline 10 s away, it
      // ends after 5 s and doesn't.
      if (deadlineFirst) deadlinePassed_ = true;
      return false;
    case Wait::Stopped:
    case Wait::Failed:
      return false;
  }
  return false;
}

bool ConnectionStream::WaitForRequest(Clock::time_point until) {
  // An earlier recv may have taken in the start of the next request, and poll would not report
  // those bytes.
  if (begin_ < end_) return true;
  return WaitFor(POLLIN, until, true) == Wait::Ready;
}

bool ConnectionStream::is_readable() const { return begin_ < end_ || WaitReadable(); }

bool ConnectionStream::is_writable() const {
  if (WaitFor(POLLOUT, Clock::now() + writeTimeout_, false) != Wait::Ready) return false;
  // Writable, but has the client gone? A closed connection reads as the end.
  pollfd watched{socket_, POLLIN, 0};
  const int ready = ::poll(&watched, 1, 0);
  if (ready == 0) return true;
  if (ready < 0) return false;
  char byte = 0;
  // MSG_PEEK leaves the byte queued for the next read. A result of 0 is the peer's close and
  // counts as not writable.
  return ::recv(socket_, &byte, 1, MSG_PEEK | MSG_DONTWAIT) > 0;
}

// Returns what is at hand, which may be less than `size`: with 10 bytes buffered and a size of 4,
// it copies 4 and leaves 6 for the next call.
ssize_t ConnectionStream::read(char* ptr, size_t size) {
  if (begin_ < end_) {
    const size_t count = std::min(size, end_ - begin_);
    std::memcpy(ptr, buffer_.data() + begin_, count);
    begin_ += count;
    return static_cast<ssize_t>(count);
  }
  if (!WaitReadable()) return -1;
  // The buffer is empty here, so a large read can go straight to the caller's memory without
  // putting bytes out of order.
  const bool direct = size >= buffer_.size();
  ssize_t received = 0;
  do {
    received =
        direct ? ::recv(socket_, ptr, size, 0) : ::recv(socket_, buffer_.data(), buffer_.size(), 0);
  } while (received < 0 && errno == EINTR);
  if (direct || received <= 0) return received;
  begin_ = 0;
  end_ = static_cast<size_t>(received);
  // Goes one level deep only, since the buffer now holds at least one byte.
  return read(ptr, size);
}

ssize_t ConnectionStream::write(const char* ptr, size_t size) {
  if (!is_writable()) return -1;
  ssize_t sent = 0;
  do {
    // Without MSG_NOSIGNAL, sending to a closed connection would raise SIGPIPE, which by default
    // ends the process. The count sent may be below `size`.
    sent = ::send(socket_, ptr, size, MSG_NOSIGNAL);
  } while (sent < 0 && errno == EINTR);
  return sent;
}

void ConnectionStream::get_remote_ip_and_port(std::string& ip, int& port) const {
  sockaddr_storage address{};
  socklen_t size = sizeof address;
  if (::getpeername(socket_, reinterpret_cast<sockaddr*>(&address), &size) == 0) {
    IpAndPort(address, size, ip, port);
  }
}

void ConnectionStream::get_local_ip_and_port(std::string& ip, int& port) const {
  sockaddr_storage address{};
  socklen_t size = sizeof address;
  if (::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size) == 0) {
    IpAndPort(address, size, ip, port);
  }
}

}  // namespace BackendServer
