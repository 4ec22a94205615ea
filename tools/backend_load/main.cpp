// ovrelux-backend-load: many simulated players against the local backend.
//
// It starts the server binary on a fresh database, runs N players at once for a
// while (each signs in, saves its game with UpdateUserData, reads boards with
// GetLeaderboard and submits scores, and signs in again now and then), counts
// every failed request, then kills the server with SIGKILL while the players are
// still writing, starts it again on the same file and checks that every write
// that was answered is there. It prints requests per second and latencies, and
// exits 0 only when no request failed and no answered write was lost.
#include <httplib.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using nlohmann::json;
using Clock = std::chrono::steady_clock;

// Filled by ParseOptions. The server path has no default and must be given; an empty workDir makes
// main create a temporary folder.
struct Options {
  std::string server;
  int clients = 200;
  double seconds = 60;
  std::string workDir;
};

const char* const kUsage =
    "Usage: ovrelux-backend-load --server PATH [--clients N] [--seconds S] [--work-dir DIR]\n"
    "Runs N simulated players (default 200) against PATH (ovrelux-backend) for S seconds\n"
    "(default 60), kills the server with SIGKILL while they write, restarts it and checks that\n"
    "no answered write was lost. Exit status 0 when no request failed and nothing was lost.\n";

// The kinds of request a player makes, for the latency figures.
enum Kind { kSignIn, kSave, kReadBoard, kSubmit, kLoad, kKinds };
// Indexed by Kind, so the order must follow the enum. Rods submissions are timed as kSubmit too
// and share its row.
const char* const kKindNames[kKinds] = {"LoginWithAndroidDeviceID", "UpdateUserData",
                                        "ExecuteFunction GetLeaderboard",
                                        "ExecuteFunction SubmitScore", "GetUserData"};
// RunPlayer draws an index with random() % 3, so a change of length needs a change there, and in
// the board list of CountLostWrites.
const char* const kRoundBoards[] = {"MostCash", "MostCredits", "MostPersonnelKilled"};

// A started server process.
struct ServerProcess {
  pid_t pid = -1;
  int port = 0;
};

// Spawns the server and waits up to 400 x 25 ms = 10 s for it to write its port to the port file.
// On success the caller owns the process and has to signal it and reap it with waitpid; on a
// timeout it is killed and reaped here.
std::optional<ServerProcess> StartServer(const Options& options, const std::string& db,
                                         const std::string& log) {
  const std::string portFile = options.workDir + "/port";
  // Both starts of a run use the same path, so a leftover file would be read at once as the port
  // of the new server.
  std::filesystem::remove(portFile);
  std::vector<std::string> args = {options.server, "--port", "0", "--port-file",
                                   portFile,       "--db",   db,  "--admin"};
  // The pointers lead into the strings of args, so args must stay unchanged until the spawn is
  // done.
  std::vector<char*> argv;
  for (auto& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Appending keeps the first server's log when the restarted one writes to the same file.
  posix_spawn_file_actions_addopen(&actions, 2, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
  ServerProcess process;
  // The path is used as given, without a PATH search, and the server inherits this tool's
  // environment. Failure comes back as a nonzero return value, not through errno.
  const int failed = posix_spawn(&process.pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failed != 0) {
    std::cerr << "cannot start " << options.server << "\n";
    return std::nullopt;
  }
  for (int i = 0; i < 400; ++i) {
    std::ifstream in(portFile);
    // Reading from a missing or still empty file fails, which simply leads to the next wait.
    if (in >> process.port && process.port > 0) return process;
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
  }
  std::cerr << "the server did not start; see " << log << "\n";
  kill(process.pid, SIGKILL);
  waitpid(process.pid, nullptr, 0);
  return std::nullopt;
}

// A status of -1 means that no HTTP response arrived, and the body is then null. A response that
// is not JSON leaves a discarded value in the body, so test is_object() before relying on it.
struct Answer {
  int status = -1;
  json body;
};

Answer Post(httplib::Client& client, const std::string& path, const json& body,
            const httplib::Headers& headers = {}) {
  Answer answer;
  const auto result = client.Post(path.c_str(), headers, body.dump(), "application/json");
  if (!result) return answer;
  answer.status = result->status;
  answer.body = json::parse(result->body, nullptr, false);
  return answer;
}

// Switches the optional parts of the sign-in answer off, except the player profile.
json InfoRequest() {
  json info = json::object();
  for (const char* flag : {"GetUserAccountInfo", "GetUserInventory", "GetUserVirtualCurrency",
                           "GetUserData", "GetUserReadOnlyData", "GetCharacterInventories",
                           "GetCharacterList", "GetTitleData", "GetPlayerStatistics"}) {
    info[flag] = false;
  }
  info["GetPlayerProfile"] = true;
  return info;
}

// What one player did, and what the server acknowledged.
struct Player {
  std::string deviceId;
  // Stays empty until the first successful sign-in; CountLostWrites skips players without it.
  std::string playfabId;
  std::string entityId;
  std::string ticket;
  std::string token;
  // The save number last answered, and the one sent but not answered when the
  // server was killed (0: none).
  long savedSequence = 0;
  long pendingSequence = 0;
  // Rods submissions answered (each adds 1), and whether one was in flight.
  long rodsAnswered = 0;
  bool rodsPending = false;
  // Best round-board score answered, per board.
  std::map<std::string, double> bestScore;
  // Written by the player's own thread without a lock; main reads them after joining the threads.
  std::vector<float> latencies[kKinds];
  long failures = 0;
  std::string firstFailure;
};

// The save is JSON text inside a JSON string, so CountLostWrites has to parse the stored value a
// second time to get the number back.
std::string SaveValue(long sequence, const std::string& padding) {
  return json{{"Sequence", sequence}, {"Padding", padding}}.dump();
}

// Shared by the player threads. Each thread works on its own Player and its own HTTP client, so
// the stop flag is the one thing that changes under several threads. Once it is set, latencies and
// failures are no longer recorded, because errors from then on may come from the kill.
class LoadRun {
 public:
  explicit LoadRun(int port) : port_(port) {}

  // Runs one player until the stop flag is set. A turn saves, reads a board and submits a score;
  // even turns add a rod and each tenth loads the save back. A failed request ends the player only
  // while stopping; otherwise it is counted and the turn goes on.
  void RunPlayer(Player& player, int index) {
    httplib::Client client("127.0.0.1", port_);
    client.set_keep_alive(true);
    client.set_tcp_nodelay(true);
    client.set_read_timeout(30);
    client.set_write_timeout(30);
    // Seeding from the index gives a player the same sequence of boards and scores in each run.
    std::mt19937 random(static_cast<unsigned>(index) * 7919u + 17u);
    // 8000 copies of one letter picked by index: player 0 gets 'a', player 27 gets 'b' (27 % 26 =
    // 1).
    const std::string padding(8000, static_cast<char>('a' + index % 26));
    // Becomes '[', 1000 spaces and ']', which is still valid JSON: an empty array.
    std::string logFile(1002, ' ');
    logFile.front() = '[';
    logFile.back() = ']';
    long iteration = 0;
    while (!stop_.load()) {
      // The iteration count moves on only past this point, so a failed sign-in is tried again
      // before any other request.
      if (iteration % 25 == 0 && !SignIn(client, player)) {
        if (stop_.load()) return;
        continue;
      }
      ++iteration;
      // Save the game, as every autosave does.
      const long sequence = player.savedSequence + 1;
      // Noted before sending, because the server may store the save and be killed before its
      // answer arrives. A failed save leaves savedSequence as it was, so the next turn sends the
      // same number again.
      player.pendingSequence = sequence;
      const Answer saved = Timed(player, kSave, [&] {
        return Post(
            client, "/Client/UpdateUserData",
            {{"Data", {{"Cloud Save", SaveValue(sequence, padding)}, {"Log File", logFile}}}},
            {{"X-Authorization", player.ticket}});
      });
      if (Check(player, saved, "UpdateUserData")) {
        player.savedSequence = sequence;
        player.pendingSequence = 0;
      } else if (stop_.load()) {
        return;
      }
      // Read a board, as the board panels and the rods ladder do.
      const std::string board = kRoundBoards[random() % 3];
      const Answer read = Timed(player, kReadBoard, [&] {
        return Function(client, player, "GetLeaderboard",
                        {{"GameName", nullptr}, {"LeaderboardName", board}});
      });
      if (!Check(player, read, "GetLeaderboard") && stop_.load()) return;
      if (read.status == 200 && !read.body["data"]["FunctionResult"].is_array()) {
        Fail(player, "GetLeaderboard answered no list");
      }
      // Submit a round score and, every other round, a rod.
      const double score = static_cast<double>(random() % 100000);
      // Scores are whole numbers from 0 to 99999, which a double holds exactly, so they can be
      // compared after the restart without a tolerance.
      const Answer submitted = Timed(player, kSubmit, [&] {
        return Function(client, player, "SubmitScore",
                        {{"PlayerName", "Load " + std::to_string(index)},
                         {"Score", score},
                         {"GameName", "Ovrelux"},
                         {"LeaderBoardName", board}});
      });
      if (Check(player, submitted, "SubmitScore")) {
        // Only answered scores raise the value to check for. One in flight at the kill may leave
        // the board higher, which CountLostWrites accepts.
        player.bestScore[board] = std::max(player.bestScore[board], score);
      } else if (stop_.load()) {
        return;
      }
      if (iteration % 2 == 0) {
        // Set before sending for the same reason as pendingSequence: the rod may be counted
        // although its answer never comes.
        player.rodsPending = true;
        const Answer rod = Timed(player, kSubmit, [&] {
          return Function(client, player, "SubmitScore",
                          {{"PlayerName", "Load " + std::to_string(index)},
                           {"Score", 1.0},
                           {"GameName", "Ovrelux"},
                           {"LeaderBoardName", "MostPURods"}});
        });
        if (Check(player, rod, "SubmitScore rods")) {
          ++player.rodsAnswered;
          player.rodsPending = false;
        } else if (stop_.load()) {
          return;
        }
      }
      if (iteration % 10 == 0) {
        const Answer loaded = Timed(player, kLoad, [&] {
          return Post(client, "/Client/GetUserData", {{"Keys", {"Cloud Save"}}},
                      {{"X-Authorization", player.ticket}});
        });
        if (!Check(player, loaded, "GetUserData") && stop_.load()) return;
      }
    }
  }

  // Has to come before the SIGKILL, or the broken connections would be counted as failed requests.
  void Stop() { stop_.store(true); }
  bool Stopping() const { return stop_.load(); }

 private:
  // Signs in and replaces the player's credentials. The device must lead to the same account as
  // before; another id counts as a failure, though the player goes on with it.
  bool SignIn(httplib::Client& client, Player& player) {
    const Answer answer = Timed(player, kSignIn, [&] {
      return Post(client, "/Client/LoginWithAndroidDeviceID",
                  {{"TitleId", "OVRLX"},
                   {"AndroidDeviceId", player.deviceId},
                   {"CreateAccount", true},
                   {"InfoRequestParameters", InfoRequest()}});
    });
    if (!Check(player, answer, "LoginWithAndroidDeviceID")) return false;
    const json& data = answer.body["data"];
    const std::string id = data["PlayFabId"];
    if (!player.playfabId.empty() && id != player.playfabId) {
      Fail(player, "the device signed in to another account");
    }
    player.playfabId = id;
    // The ticket goes with the /Client calls; the token and the entity id go with ExecuteFunction.
    player.ticket = data["SessionTicket"];
    player.token = data["EntityToken"]["EntityToken"];
    player.entityId = data["EntityToken"]["Entity"]["Id"];
    return true;
  }

  Answer Function(httplib::Client& client, const Player& player, const std::string& name,
                  const json& parameter) {
    return Post(client, "/CloudScript/ExecuteFunction",
                {{"Entity", {{"Id", player.entityId}, {"Type", "title_player_account"}}},
                 {"FunctionName", name},
                 {"FunctionParameter", parameter}},
                {{"X-EntityToken", player.token}});
  }

  // Runs send() and records its duration, failed requests included. The request total in main is
  // the number of these records, so requests that finish after Stop() are in neither the latencies
  // nor the requests per second.
  template <typename Send>
  Answer Timed(Player& player, Kind kind, Send send) {
    const auto started = Clock::now();
    Answer answer = send();
    if (!stop_.load()) {
      player.latencies[kind].push_back(
          std::chrono::duration<float, std::milli>(Clock::now() - started).count());
    }
    return answer;
  }

  // True for a success answer. A failure counts unless the server is being killed.
  bool Check(Player& player, const Answer& answer, const char* what) {
    // Both the HTTP status and the code inside the body must be 200; HTTP 200 with code 400 in the
    // body is a failure.
    if (answer.status == 200 && answer.body.is_object() && answer.body.value("code", 0) == 200) {
      return true;
    }
    if (!stop_.load()) {
      // A request without any response shows up as "answered -1"; long bodies are cut to 200
      // characters.
      Fail(player, std::string(what) + " answered " + std::to_string(answer.status) + " " +
                       (answer.body.is_object() ? answer.body.dump().substr(0, 200) : ""));
    }
    return false;
  }

  void Fail(Player& player, const std::string& message) {
    // Looks at the flag again, since Stop() may have come after the check in Check, and RunPlayer
    // also calls this directly.
    if (stop_.load()) return;
    if (player.failures++ == 0) player.firstFailure = message;
  }

  int port_;
  // Atomic because main sets it while the player threads read it.
  std::atomic<bool> stop_{false};
};

// Returns the value at index fraction * size of the sorted order, or 0 for no values. With 10
// values, 0.50 gives index 5, the sixth smallest, and 0.99 gives index 9, the largest. Reorders
// the caller's vector, as nth_element sorts just far enough to place that one value.
double Percentile(std::vector<float>& values, double fraction) {
  if (values.empty()) return 0;
  const size_t at = std::min(values.size() - 1, static_cast<size_t>(fraction * values.size()));
  std::nth_element(values.begin(), values.begin() + static_cast<long>(at), values.end());
  return values[at];
}

// Checks every player's answered writes against the restarted server.
long CountLostWrites(int port, const std::vector<Player>& players) {
  httplib::Client client("127.0.0.1", port);
  client.set_read_timeout(30);
  // Counts findings, not players: one player can add a save, the rods, several boards and the
  // account.
  long lost = 0;
  auto report = [&](const Player& player, const std::string& what) {
    // Counts each finding but prints the first ten alone.
    if (lost++ < 10) std::cerr << "lost write: player " << player.deviceId << ": " << what << "\n";
  };
  // Board name, then account id, to score; read once up front so that the loop over players needs
  // no board requests.
  std::map<std::string, std::map<std::string, double>> boards;
  for (const char* board : {"MostCash", "MostCredits", "MostPersonnelKilled", "MostPURods"}) {
    const Answer answer = Post(client, "/Admin/GetLeaderboard", {{"LeaderboardName", board}});
    if (answer.status != 200) {
      std::cerr << "cannot read the board " << board << " after the restart\n";
      // Nothing can be verified without the board, so return a count that makes the run fail: 201
      // for 200 players.
      return 1 + static_cast<long>(players.size());
    }
    for (const auto& entry : answer.body["data"]["Leaderboard"]) {
      boards[board][entry["PlayFabId"].get<std::string>()] = entry["Score"].get<double>();
    }
  }
  for (const auto& player : players) {
    if (player.playfabId.empty()) continue;
    const Answer data = Post(client, "/Admin/GetUserData", {{"PlayFabId", player.playfabId}});
    // Stays 0 when the save is missing or unreadable, which is a loss as soon as one save was
    // answered.
    long stored = 0;
    if (data.status == 200 && data.body["data"]["Data"].contains("Cloud Save")) {
      const json save = json::parse(
          data.body["data"]["Data"]["Cloud Save"]["Value"].get<std::string>(), nullptr, false);
      if (save.is_object()) stored = save.value("Sequence", 0L);
    }
    // With 41 answered and 42 in flight, a stored 41 or 42 is right, 40 is a lost write and 43 was
    // never sent. With nothing in flight, just 41 passes.
    const long newest = player.pendingSequence ? player.pendingSequence : player.savedSequence;
    if (stored < player.savedSequence || stored > newest) {
      report(player, "save " + std::to_string(stored) + ", answered " +
                         std::to_string(player.savedSequence));
    }
    // An account missing from the board counts as 0 rods; count() comes first because operator[]
    // would insert an entry.
    const double rods =
        boards["MostPURods"].count(player.playfabId) ? boards["MostPURods"][player.playfabId] : 0;
    // Checked from both sides: with 7 answered and one in flight the board must show 7 or 8. Fewer
    // means a lost rod, more means one counted twice.
    if (rods < static_cast<double>(player.rodsAnswered) ||
        rods > static_cast<double>(player.rodsAnswered + (player.rodsPending ? 1 : 0))) {
      report(player,
             "rods " + std::to_string(rods) + ", answered " + std::to_string(player.rodsAnswered));
    }
    for (const auto& [board, best] : player.bestScore) {
      // A lower bound only, as a better score may have been stored without its answer reaching the
      // player.
      if (!boards[board].count(player.playfabId) || boards[board][player.playfabId] < best) {
        report(player, board + " below the answered best " + std::to_string(best));
      }
    }
    // And the account itself: the device still signs in to it.
    const Answer login = Post(client, "/Client/LoginWithAndroidDeviceID",
                              {{"TitleId", "OVRLX"}, {"AndroidDeviceId", player.deviceId}});
    // Comparing the id also catches a sign-in that succeeds but leads to a different account.
    if (login.status != 200 || login.body["data"]["PlayFabId"] != player.playfabId) {
      report(player, "the device no longer signs in to its account");
    }
  }
  return lost;
}

// Reads pairs of option and value; --help prints the usage and exits at once. False means an
// unknown option, a missing value or a number out of range, and main then prints the usage and
// returns 2.
bool ParseOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (option == "--help") {
      std::cout << kUsage;
      std::exit(0);
    }
    if (i + 1 >= argc) return false;
    const std::string value = argv[++i];
    if (option == "--server") {
      options.server = value;
    } else if (option == "--clients") {
      options.clients = std::atoi(value.c_str());
    } else if (option == "--seconds") {
      options.seconds = std::atof(value.c_str());
    } else if (option == "--work-dir") {
      options.workDir = value;
    } else {
      return false;
    }
  }
  // atoi and atof give 0 for text that is not a number, so "--clients abc" is turned down here as
  // well.
  return !options.server.empty() && options.clients > 0 && options.clients <= 2000 &&
         options.seconds > 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseOptions(argc, argv, options)) {
    std::cerr << kUsage;
    return 2;
  }
  std::error_code error;
  if (options.workDir.empty()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "ovrelux-load-XXXXXX").string();
    // mkdtemp replaces the XXXXXX inside the string itself, so pattern holds the real folder name
    // afterwards. The folder stays after the run, with the database and the server log in it.
    if (!mkdtemp(pattern.data())) {
      std::cerr << "cannot make a work folder\n";
      return 1;
    }
    options.workDir = pattern;
  }
  std::filesystem::create_directories(options.workDir, error);
  const std::string db = options.workDir + "/load.sqlite3";
  const std::string log = options.workDir + "/server.log";
  // A folder given with --work-dir may hold an earlier run's database. SQLite's -wal and -shm
  // files belong to it and have to go along with it. Passing error keeps a failed removal from
  // throwing.
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(db + suffix, error);
  std::filesystem::remove(log, error);

  auto server = StartServer(options, db, log);
  if (!server) return 1;

  // Sized before the threads start and never resized after that, since each thread holds a
  // reference to its element.
  std::vector<Player> players(static_cast<size_t>(options.clients));
  for (size_t i = 0; i < players.size(); ++i) {
    // The index keeps players apart within a run, the process id keeps runs apart.
    players[i].deviceId = "load-device-" + std::to_string(getpid()) + "-" + std::to_string(i);
  }
  LoadRun run(server->port);
  std::vector<std::thread> threads;
  const auto started = Clock::now();
  for (size_t i = 0; i < players.size(); ++i) {
    // i is captured by value because the loop goes on changing it; players and run are captured by
    // reference and outlive the threads, which are joined below.
    threads.emplace_back([&, i] { run.RunPlayer(players[i], static_cast<int>(i)); });
  }
  std::this_thread::sleep_for(std::chrono::duration<double>(options.seconds));
  // Kill the server while the players are still writing.
  run.Stop();
  // Taken right after Stop(), when latencies are no longer recorded, so that the rate covers the
  // same span as the counted requests.
  const double elapsed = std::chrono::duration<double>(Clock::now() - started).count();
  kill(server->pid, SIGKILL);
  int status = 0;
  waitpid(server->pid, &status, 0);
  // Joined after the kill: requests still waiting then fail as their connections drop, and the
  // players see the flag and return.
  for (auto& thread : threads) thread.join();
  // A server that had exited or crashed by itself before the kill reports another status, so this
  // also shows that it lived through the load.
  const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;

  long requests = 0;
  long failures = 0;
  std::vector<float> all;
  std::vector<float> byKind[kKinds];
  for (auto& player : players) {
    failures += player.failures;
    // The sum equals this player's own count only while no earlier player had failures, so a
    // single message is printed for the run.
    if (player.failures && failures == player.failures) {
      std::cerr << "first failure: " << player.firstFailure << "\n";
    }
    for (int kind = 0; kind < kKinds; ++kind) {
      byKind[kind].insert(byKind[kind].end(), player.latencies[kind].begin(),
                          player.latencies[kind].end());
    }
  }
  for (auto& values : byKind) {
    requests += static_cast<long>(values.size());
    all.insert(all.end(), values.begin(), values.end());
  }

  // Same database file, left as the kill left it; this start is what puts the answered writes to
  // the test.
  auto restarted = StartServer(options, db, log);
  // A server that does not come back counts as one lost write, so the run cannot pass.
  const long lost = restarted ? CountLostWrites(restarted->port, players) : 1;
  bool stoppedCleanly = false;
  if (restarted) {
    kill(restarted->pid, SIGTERM);
    waitpid(restarted->pid, &status, 0);
    // Clean means that it exited by itself with status 0; being ended by the signal does not
    // count.
    stoppedCleanly = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }

  std::printf("clients %d, %.1f s, %ld requests, %.0f requests/s\n", options.clients, elapsed,
              requests, static_cast<double>(requests) / elapsed);
  std::printf("| request | count | p50 ms | p99 ms | max ms |\n|---|---|---|---|---|\n");
  for (int kind = 0; kind < kKinds; ++kind) {
    // A reference, so Percentile reorders the list in place; the maximum and the count do not
    // depend on the order.
    auto& values = byKind[kind];
    const double max = values.empty() ? 0 : *std::max_element(values.begin(), values.end());
    std::printf("| %s | %zu | %.2f | %.2f | %.1f |\n", kKindNames[kind], values.size(),
                Percentile(values, 0.50), Percentile(values, 0.99), max);
  }
  const double allMax = all.empty() ? 0 : *std::max_element(all.begin(), all.end());
  std::printf("| all | %zu | %.2f | %.2f | %.1f |\n", all.size(), Percentile(all, 0.50),
              Percentile(all, 0.99), allMax);
  std::printf("failed requests: %ld\n", failures);
  std::printf("killed with SIGKILL: %s; lost answered writes after the restart: %ld\n",
              killed ? "yes" : "NO", lost);
  std::printf("restarted server stopped cleanly on SIGTERM: %s\n", stoppedCleanly ? "yes" : "NO");
  // Requiring a request keeps a run in which nothing was measured from passing with zero failures
  // and zero losses.
  return failures == 0 && lost == 0 && killed && stoppedCleanly && requests > 0 ? 0 : 1;
}
