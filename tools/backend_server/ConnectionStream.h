#pragma once

#include <httplib.h>

#include <array>
#include <chrono>
#include <string>

namespace BackendServer {

// One accepted connection as the HTTP library reads requests from it and writes
// answers to it, with a deadline for the request being read. The library's own
// stream bounds each wait for bytes by the read timeout, so a client that sends a
// byte every few seconds keeps a request (and its server thread) for as long as it
// likes; here every wait for request bytes also ends at the deadline, and a read
// that would wait past it fails (bytes that have already arrived are still read,
// so a whole request that merely waited in the queue is served). A wait ends at
// once when the stop descriptor becomes readable.
class ConnectionStream : public httplib::Stream {
 public:
  using Clock = std::chrono::steady_clock;

  ConnectionStream(int socket, int stopDescriptor, Clock::duration readTimeout,
                   Clock::duration writeTimeout);

  // The moment by which the request being read must have arrived whole.
  void SetDeadline(Clock::time_point deadline) { deadline_ = deadline; }
  // True once a read failed because the deadline passed.
  bool DeadlinePassed() const { return deadlinePassed_; }
  // Waits until bytes of a next request are there (buffered or arriving) or until
  // `until`; false on time-out, a closed connection or the stop.
  bool WaitForRequest(Clock::time_point until);

  bool is_readable() const override;
  bool is_writable() const override;
  ssize_t read(char* ptr, size_t size) override;
  ssize_t write(const char* ptr, size_t size) override;
  void get_remote_ip_and_port(std::string& ip, int& port) const override;
  void get_local_ip_and_port(std::string& ip, int& port) const override;
  socket_t socket() const override { return socket_; }

 private:
  enum class Wait { Ready, TimedOut, Stopped, Failed };
  // Polls the socket for `events` (and the stop descriptor when `stoppable`) until
  // `until`.
  Wait WaitFor(short events, Clock::time_point until, bool stoppable) const;
  // Waits for request bytes within the read timeout and the deadline.
  bool WaitReadable() const;

  int socket_;
  int stop_;
  Clock::duration readTimeout_;
  Clock::duration writeTimeout_;
  Clock::time_point deadline_ = Clock::time_point::max();
  mutable bool deadlinePassed_ = false;
  // The library reads a request line byte by byte: reads are served from here.
  std::array<char, 4096> buffer_{};
  size_t begin_ = 0;
  size_t end_ = 0;
};

}  // namespace BackendServer
