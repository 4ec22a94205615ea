// ovrelux-backend: the local backend server. See --help and README.md.
#include <signal.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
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
