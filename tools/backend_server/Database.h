#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

#include "Sqlite.h"

namespace BackendServer {

// The server's SQLite file in WAL mode, shared by all request threads.
//
// Writes go through one writer thread that commits them in groups: each write runs
// in its own savepoint (a failing write rolls back alone), the group commits once,
// and only then does Write() return. With synchronous=FULL the commit is on disk
// before the caller answers, so an answered write survives a kill -9 or a power
// loss, while many concurrent writers still share one fsync.
//
// Reads run on a small pool of read-only connections, each in its own read
// transaction, and never wait for the writer.
class Database {
 public:
  Database(const std::string& path, int readers);
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;
  ~Database();

  // Runs work(Connection&) inside the next group commit and returns its result
  // once committed; an exception thrown by work rolls back only that work and is
  // rethrown here.
  template <typename Work>
  auto Write(Work&& work) -> std::invoke_result_t<Work&, Connection&>;

  // Runs work(Connection&) in a read transaction on a pooled connection.
  template <typename Work>
  auto Read(Work&& work) -> std::invoke_result_t<Work&, Connection&>;

 private:
  struct Job {
    std::function<void(Connection&)> work;
    std::exception_ptr error;
    // Each waiter has its own signal, so a commit wakes only its own writers.
    std::promise<void> done;
  };

  void RunWrite(Job& job);
  void WriterLoop();
  Connection& AcquireReader();
  void ReleaseReader(Connection& reader);

  std::unique_ptr<Connection> writer_;
  std::thread writerThread_;
  std::mutex writeMutex_;
  std::condition_variable writeWake_;
  std::deque<Job*> pending_;
  bool stopping_ = false;

  std::vector<std::unique_ptr<Connection>> readers_;
  std::vector<Connection*> idleReaders_;
  std::mutex readMutex_;
  std::condition_variable readerFree_;
};

template <typename Work>
auto Database::Write(Work&& work) -> std::invoke_result_t<Work&, Connection&> {
  using Result = std::invoke_result_t<Work&, Connection&>;
  Job job;
  if constexpr (std::is_void_v<Result>) {
    job.work = [&](Connection& connection) { work(connection); };
    RunWrite(job);
  } else {
    std::optional<Result> result;
    job.work = [&](Connection& connection) { result.emplace(work(connection)); };
    RunWrite(job);
    return std::move(*result);
  }
}

template <typename Work>
auto Database::Read(Work&& work) -> std::invoke_result_t<Work&, Connection&> {
  Connection& reader = AcquireReader();
  struct Release {
    Database* database;
    Connection* reader;
    ~Release() {
      try {
        reader->ResetAll();
        reader->Execute("COMMIT");
      } catch (...) {
      }
      database->ReleaseReader(*reader);
    }
  } release{this, &reader};
  reader.Execute("BEGIN");
  return work(reader);
}

}  // namespace BackendServer
