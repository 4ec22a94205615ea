/*
 * Turns the program's arguments into a CommandLine that holds the server's configuration.
 * ParseCommandLine walks the arguments once from left to right and stores each value in the result
 * as soon as it is read. What depends on the whole line, the required port and the default
 * database path, is settled after the loop. A wrong argument ends the walk with false and a
 * message, and the result may by then be partly filled.
 */
#include "ServerOptions.h"

#include <cstdlib>

#include "WholeNumber.h"

namespace BackendServer {

std::string DefaultDatabasePath() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  std::string base;
  // The XDG rules call for an absolute path, so an unset, empty or relative value falls through to
  // HOME.
  if (xdg && *xdg == '/') {
    base = xdg;
  } else {
    const char* home = std::getenv("HOME");
    // Without HOME the path starts in the current directory:
    // "./.local/share/ovrelux-backend/backend.sqlite3".
    base = std::string(home && *home ? home : ".") + "/.local/share";
  }
  return base + "/ovrelux-backend/backend.sqlite3";
}

// The defaults and limits in this text are typed in, not taken from ServerConfig or from the
// checks in ParseCommandLine. A change there, such as to the 300000 byte limit, has to be repeated
// here.
std::string HelpText() {
  return R"(Usage: ovrelux-backend --port N [options]

The local backend of Ovrelux: the subset of the backend's REST API that the game
uses (sign-in, e-mail accounts, player data, server time, cloud functions and
leaderboards, entity files), with its state in one SQLite file. It speaks plain
HTTP and listens on 127.0.0.1 unless told otherwise.

Options:
  --port N                 port to listen on; 0 picks a free one
  --bind ADDR              address to listen on (default 127.0.0.1); any other
                           than loopback carries the players' traffic unencrypted
  --port-file FILE         once listening, write the port (decimal and a newline)
                           to FILE, atomically
  --db FILE                the SQLite file (WAL mode), created when missing
                           (default $XDG_DATA_HOME/ovrelux-backend/backend.sqlite3)
  --title-id ID            the title id accepted in sign-in requests (default OVRLX)
  --value-size-limit BYTES the largest player-data value accepted (default 300000)
  --fault SPEC             inject a fault, OPERATION=KIND[:ARG]; may be repeated.
                           OPERATION is Client/Op, CloudScript/ExecuteFunction,
                           File/Op or * (every operation). KIND:
                             error[:CODE]  answer the backend's error shape with
                                           HTTP CODE (default 500)
                             hang          never answer; the request is held until
                                           the client disconnects, the fault is
                                           cleared, the server stops or 120 s pass
                             slow[:MS]     answer after MS milliseconds (default 2000)
                             garbage       answer 200 with a body that is not JSON
                             too-large     ExecuteFunction: FunctionResultTooLarge
                                           true and no result; any other operation:
                                           a 200 answer of about 16 MiB
  --admin                  answer the /Admin/ calls of tests and tools (loopback
                           peers only): SetFault, SetServerTime, GetRecoveryEmails,
                           GetUserData, GetLeaderboard, GetRequestLog, FindAccount
  --verbose                log every request (path, status, time; never a header
                           value or a body)
  --help                   show this text

SIGTERM or SIGINT stops the server cleanly (exit status 0). Sessions last 24 hours.
Passwords are kept only as salted PBKDF2 hashes; session tickets, entity tokens and
device ids only as SHA-256 hashes. Recovery e-mails are recorded, never sent.

To play against the hosted service instead, start the game without this server
and with OVRELUX_BACKEND_URL (or the setting backendUrl) empty or set to the
service's https address, and OVRELUX_BACKEND_TITLE_ID (backendTitleId) set to the
title id.
)";
}

bool ParseCommandLine(int argc, const char* const* argv, CommandLine& out, std::string& error) {
  // 0 is both a valid port and the default in ServerConfig, so the number alone cannot show that
  // --port was left out.
  bool havePort = false;
  bool haveDatabase = false;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    // Takes the argument after the option and moves i past it, so that the loop does not read the
    // value as an option. The argument is taken whatever it looks like: "--db --admin" names a
    // file called "--admin".
    auto value = [&](std::string& into) {
      if (i + 1 >= argc) {
        error = option + " needs a value";
        return false;
      }
      into = argv[++i];
      return true;
    };
    std::string text;
    if (option == "--help" || option == "-h") {
      out.help = true;
    } else if (option == "--admin") {
      out.config.admin = true;
    } else if (option == "--verbose") {
      out.config.verbose = true;
    } else if (option == "--port") {
      if (!value(text)) return false;
      // The range also keeps the cast to int below free of loss.
      const auto port = ParseWholeNumber(text, 0, 65535);
      if (!port) {
        error = "--port needs a number from 0 to 65535, not '" + text + "'";
        return false;
      }
      out.config.port = static_cast<int>(*port);
      havePort = true;
    } else if (option == "--bind") {
      if (!value(out.config.bindAddress)) return false;
      if (out.config.bindAddress.empty()) {
        error = "--bind needs an address";
        return false;
      }
    } else if (option == "--port-file") {
      if (!value(out.portFile)) return false;
    } else if (option == "--db") {
      if (!value(out.config.databasePath)) return false;
      // SQLite opens an empty name as a temporary database that is gone when it closes, so an
      // empty value is refused.
      if (out.config.databasePath.empty()) {
        error = "--db needs a file name";
        return false;
      }
      haveDatabase = true;
    } else if (option == "--title-id") {
      if (!value(out.config.titleId)) return false;
      if (out.config.titleId.empty() || out.config.titleId.size() > 64) {
        error = "--title-id needs 1 to 64 characters";
        return false;
      }
    } else if (option == "--value-size-limit") {
      if (!value(text)) return false;
      // 64LL << 20 is 67,108,864, the number spelled out in the message below; the two have to
      // change together.
      const auto limit = ParseWholeNumber(text, 1, 64LL << 20);
      if (!limit) {
        error = "--value-size-limit needs a number of bytes from 1 to 67108864, not '" + text + "'";
        return false;
      }
      out.config.valueSizeLimit = static_cast<size_t>(*limit);
    } else if (option == "--fault") {
      if (!value(text)) return false;
      std::string message;
      const auto spec = ParseFaultSpec(text, message);
      if (!spec) {
        error = "--fault " + text + ": " + message;
        return false;
      }
      // Repeated faults add up in the order given, while a repeated --port or --db replaces the
      // earlier value.
      out.config.faults.push_back(*spec);
    } else {
      error = "unknown option '" + option + "' (see --help)";
      return false;
    }
  }
  // Help needs no port, so "--help" alone succeeds. The loop has already finished here, so an
  // unknown option beside it still fails.
  if (out.help) return true;
  if (!havePort) {
    error = "--port is required (0 picks a free port; see --help)";
    return false;
  }
  if (!haveDatabase) out.config.databasePath = DefaultDatabasePath();
  return true;
}

}  // namespace BackendServer
