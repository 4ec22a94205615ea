// The shipped binary run as a player runs it: a fresh process with a scenario, an
// environment of its own (home, cache and data folders) and its stdout in a pipe.
// The scenario marks the moments to time with "dump-save /dev/stdout": each dump is
// one line of text on the pipe, and the time its first byte arrives is the moment
// the game reached that line of the scenario.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace Bench {

// The game binary: $OVRELUX_BINARY, else "ovrelux" next to the benchmark program.
inline std::string GameBinary() {
  if (const char* given = std::getenv("OVRELUX_BINARY"); given != nullptr && *given != '\0') {
    return given;
  }
  return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "ovrelux").string();
}

struct GameRun {
  struct Dump {
    double firstByte = 0;  // seconds from the start of the process
    double lastByte = 0;
    std::string text;
  };
  std::vector<Dump> dumps;
  int exitCode = -1;
  std::string error;  // empty when the process ran and exited with 0
};

// Runs `binary` with `arguments` in an environment of just `environment` (plus PATH)
// and waits for it to end.
inline GameRun RunGame(const std::string& binary, const std::vector<std::string>& arguments,
                       const std::vector<std::string>& environment) {
  GameRun run;
  int pipeEnds[2];
  if (::pipe2(pipeEnds, O_CLOEXEC) != 0) {
    run.error = "no pipe";
    return run;
  }
  std::vector<std::string> argStrings{binary};
  argStrings.insert(argStrings.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& a : argStrings) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> envStrings = environment;
  if (const char* path = std::getenv("PATH")) envStrings.push_back(std::string("PATH=") + path);
  std::vector<char*> envp;
  for (std::string& e : envStrings) envp.push_back(e.data());
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int spawned =
      posix_spawn(&pid, binary.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipeEnds[1]);
  if (spawned != 0) {
    ::close(pipeEnds[0]);
    run.error = "cannot start " + binary;
    return run;
  }
  const auto since = [start] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  char buffer[1 << 16];
  bool inDump = false;
  for (;;) {
    const ssize_t n = ::read(pipeEnds[0], buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    const double now = since();
    for (ssize_t i = 0; i < n; ++i) {
      if (!inDump) {
        run.dumps.push_back({now, now, {}});
        inDump = true;
      }
      if (buffer[i] == '\n') {
        run.dumps.back().lastByte = now;
        inDump = false;
      } else {
        run.dumps.back().text.push_back(buffer[i]);
      }
    }
  }
  ::close(pipeEnds[0]);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  if (run.exitCode != 0) run.error = binary + " exited with " + std::to_string(run.exitCode);
  return run;
}

// Writes a scenario file.
inline void WriteScenario(const std::filesystem::path& file, const std::string& text) {
  std::ofstream(file) << text;
}

}  // namespace Bench
