// ovrelux-backend: the local backend server. See --help and README.md.
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "Server.h"
#include "ServerOptions.h"

namespace {

// Writes the port to FILE through a temporary file and a rename, so that a reader
// never sees a half-written number.
bool WritePortFile(const std::string& path, int port) {
  const std::string temporary = path + ".tmp";
  {
    std::ofstream out(temporary, std::ios::trunc);
    out << port << '\n';
    if (!out.flush()) return false;
  }
  return std::rename(temporary.c_str(), path.c_str()) == 0;
}

// Creates the missing folders above FILE owner-only (0700), like the file itself;
// folders that exist are left as they are.
void CreateParentFolder(const std::string& file) {
  const auto parent = std::filesystem::path(file).parent_path();
  std::filesystem::path partial;
  for (const auto& part : parent) {
    partial /= part;
    // A failure shows when the database cannot be opened there.
    if (::mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST) return;
  }
}

// Holds an advisory lock on "FILE.lock" beside the database for the rest of the
// process (the system drops it when the process ends, however it ends), so that a
// second server never works on the same database. Empty, or why not.
std::string LockDatabase(const std::string& database) {
  const std::string path = database + ".lock";
  const int fd =
      ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0600);
  if (fd < 0) {
    return "the database's lock file " + path + " cannot be opened (" + std::strerror(errno) + ")";
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return "the database's lock file " + path + " is not a regular file";
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    ::close(fd);
    if (error == EWOULDBLOCK) {
      return "the database " + database + " is in use by another running server";
    }
    return "the database " + database + " cannot be locked (" + std::strerror(error) + ")";
  }
  return {};  // the descriptor stays open: the lock lasts until the process ends
}

}  // namespace

int main(int argc, char** argv) {
  BackendServer::CommandLine options;
  std::string error;
  if (!BackendServer::ParseCommandLine(argc, argv, options, error)) {
    std::cerr << "ovrelux-backend: " << error << "\n";
    return 2;
  }
  if (options.help) {
    std::cout << BackendServer::HelpText();
    return 0;
  }

  // The stop signals are taken by sigwait below; every thread started from here
  // on inherits the blocked mask, so none of them is interrupted by one.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGTERM);
  sigaddset(&stopSignals, SIGINT);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  try {
    CreateParentFolder(options.config.databasePath);
    if (const std::string refused = LockDatabase(options.config.databasePath); !refused.empty()) {
      std::cerr << "ovrelux-backend: " << refused << "\n";
      return 1;
    }
    BackendServer::Server server(options.config);
    const int port = server.Start();
    if (!options.portFile.empty() && !WritePortFile(options.portFile, port)) {
      std::cerr << "ovrelux-backend: cannot write the port file " << options.portFile << "\n";
      return 1;
    }
    int received = 0;
    sigwait(&stopSignals, &received);
    server.Stop();
  } catch (const std::exception& failure) {
    std::cerr << "ovrelux-backend: " << failure.what() << "\n";
    return 1;
  }
  return 0;
}
