// Clients that send their requests a byte at a time: each connection is closed
// when its request has not arrived whole by the deadline, so a thousand of them
// hold the server up for no longer than that while a normal client is answered.
#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <future>
#include <optional>
#include <thread>
#include <vector>

#include "backend_server/BackendTestServer.h"

namespace BackendTest {
namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;
using std::chrono::steady_clock;

// Room for both ends of every connection in this one process.
bool RaiseDescriptorLimit(rlim_t wanted) {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return false;
  if (limit.rlim_cur >= wanted) return true;
  if (limit.rlim_max < wanted) return false;
  limit.rlim_cur = wanted;
  return setrlimit(RLIMIT_NOFILE, &limit) == 0;
}

int Connect(int port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    ::close(fd);
    return -1;
  }
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
  return fd;
}

// One slow client: its request's start at once, then a byte every period, until
// the server closes the connection.
struct SlowClient {
  int fd = -1;
  steady_clock::time_point connected;
  std::optional<steady_clock::time_point> closed;
};

// Trickles on every connection until the server has closed all of them, or
// `limit` has passed; returns when the last was closed.
void Trickle(std::vector<SlowClient>& clients, steady_clock::duration period,
             steady_clock::duration limit) {
  const auto start = steady_clock::now();
  auto nextByte = start + period;
  char buffer[4096];
  for (;;) {
    std::vector<pollfd> watched;
    std::vector<SlowClient*> open;
    for (auto& client : clients) {
      if (client.closed) continue;
      watched.push_back({client.fd, static_cast<short>(POLLIN | POLLRDHUP), 0});
      open.push_back(&client);
    }
    const auto now = steady_clock::now();
    if (open.empty() || now - start > limit) return;
    if (now >= nextByte) {
      nextByte += period;
      for (SlowClient* client : open) {
        // The header line or the body grows by one byte; a refused send means closed.
        if (::send(client->fd, "a", 1, MSG_NOSIGNAL) < 0 && errno != EAGAIN) {
          client->closed = now;
        }
      }
    }
    if (::poll(watched.data(), watched.size(), 20) <= 0) continue;
    for (size_t i = 0; i < watched.size(); ++i) {
      if (watched[i].revents == 0 || open[i]->closed) continue;
      // The server's answer (a 400), then the end; or a reset.
      ssize_t received = 0;
      while ((received = ::recv(watched[i].fd, buffer, sizeof buffer, 0)) > 0) {
      }
      if (received == 0 || errno != EAGAIN) open[i]->closed = steady_clock::now();
    }
  }
}

TEST(BackendSlowClients, AThousandTricklingConnectionsEndAtTheDeadlineAndOthersAreAnswered) {
  constexpr int kSlow = 1000;
  if (!RaiseDescriptorLimit(4 * kSlow)) {
    GTEST_SKIP() << "cannot open " << 4 * kSlow << " descriptors";
  }
  BackendServer::ServerConfig config;
  config.requestDeadline = milliseconds(3000);
  TestServer server(config);
  const Player player = server.SignIn("device-patient");

  // Half trickle their header, half their body; more of them than the server has
  // threads (512), so some wait in its queue as well.
  std::vector<SlowClient> clients(kSlow);
  for (int i = 0; i < kSlow; ++i) {
    SlowClient& client = clients[i];
    client.fd = Connect(server.Port());
    ASSERT_GE(client.fd, 0) << "connection " << i;
    client.connected = steady_clock::now();
    const std::string start =
        i % 2 == 0 ? "POST /Client/GetTime HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: "
                   : "POST /Client/GetTime HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                     "Content-Type: application/json\r\nContent-Length: 1000\r\n\r\n";
    ASSERT_EQ(::send(client.fd, start.data(), start.size(), MSG_NOSIGNAL),
              static_cast<ssize_t>(start.size()));
  }
  std::atomic<bool> trickling = true;
  auto slow = std::async(std::launch::async, [&] {
    // A byte every 2 s is well inside the read timeout (10 s): only the deadline ends these.
    Trickle(clients, seconds(2), seconds(30));
    trickling = false;
  });

  // A normal client, meanwhile, gets every answer within about the deadline.
  std::vector<double> waits;
  while (trickling || waits.size() < 3) {
    const auto asked = steady_clock::now();
    const Answer answer = server.Call("GetTime", json::object(), player);
    waits.push_back(std::chrono::duration<double>(steady_clock::now() - asked).count());
    EXPECT_EQ(answer.status, 200) << "call " << waits.size() << " after " << waits.back() << " s";
    if (answer.status != 200) break;
  }
  slow.get();

  double longest = 0;
  double shortest = 1e9;
  int open = 0;
  for (const auto& client : clients) {
    ::close(client.fd);
    if (!client.closed) {
      ++open;
      continue;
    }
    const double held = std::chrono::duration<double>(*client.closed - client.connected).count();
    longest = std::max(longest, held);
    shortest = std::min(shortest, held);
  }
  // The deadline is 3 s; a thousand connections closed at once on a busy machine
  // take a moment more, far less than the read timeout (10 s) would have.
  EXPECT_EQ(open, 0) << "connections the server kept for 30 s";
  EXPECT_GE(shortest, 2.9) << "closed before the deadline";
  EXPECT_LT(longest, 6.0) << "a connection outlived the deadline";
  EXPECT_LT(*std::max_element(waits.begin(), waits.end()), 6.0) << "a normal call waited";
  EXPECT_EQ(server.Call("GetTime", json::object(), player).status, 200);
}

// The deadline ends waits for bytes, not reads of bytes that are there: a whole
// request that waited longer than the deadline for a free thread is answered.
TEST(BackendSlowClients, AWholeRequestThatWaitedForAThreadIsAnswered) {
  BackendServer::ServerConfig config;
  config.maxThreads = 1;
  config.requestDeadline = milliseconds(300);
  TestServer server(config);
  const Player player = server.SignIn("device-queued");
  server.Admin("SetFault",
               {{"Operation", "Client/GetUserData"}, {"Kind", "slow"}, {"DelayMs", 1000}});
  auto held = std::async(std::launch::async,
                         [&] { return server.Call("GetUserData", json::object(), player); });
  std::this_thread::sleep_for(milliseconds(100));
  EXPECT_EQ(server.Call("GetTime", json::object(), player).status, 200);
  EXPECT_EQ(held.get().status, 200);
}

}  // namespace
}  // namespace BackendTest
