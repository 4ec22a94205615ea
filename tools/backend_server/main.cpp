// ovrelux-backend: the local backend server. See --help and README.md.
#include <signal.h>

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

void CreateParentFolder(const std::string& file) {
  const auto parent = std::filesystem::path(file).parent_path();
  if (parent.empty()) return;
  std::error_code error;
  if (std::filesystem::create_directories(parent, error)) {
    std::filesystem::permissions(parent, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::replace, error);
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
