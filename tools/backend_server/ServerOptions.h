#pragma once

#include <string>

#include "Server.h"

namespace BackendServer {

struct CommandLine {
  ServerConfig config;
  std::string portFile;
  bool help = false;
};

// Reads the command line into `out`; false with a message in `error` when it is
// wrong.
bool ParseCommandLine(int argc, const char* const* argv, CommandLine& out, std::string& error);
std::string HelpText();
// $XDG_DATA_HOME/ovrelux-backend/backend.sqlite3 (~/.local/share by default),
// beside the game's own data folder.
std::string DefaultDatabasePath();

}  // namespace BackendServer
