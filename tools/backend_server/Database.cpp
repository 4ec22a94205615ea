/*
 * Opens and prepares the database file, then runs the writer thread and lends out the reader
 * connections. A write is queued by RunWrite as a pointer to a job on the caller's stack, and the
 * caller sleeps until WriterLoop has settled that job's whole group. Results and errors travel
 * back through the job itself, and its promise only signals that they are ready. The queue and the
 * stop flag share writeMutex_, while the idle readers have their own lock, so borrowing a reader
 * does not contend with queuing a write.
 */
#include "Database.h"

#include <fcntl.h>
#include <unistd.h>

namespace BackendServer {

namespace {

// Must agree with the number written to user_version in the constructor, or a new file would be
// refused the next time it is opened.
constexpr int kSchemaVersion = 1;
// Bounds how many writes share one transaction. With 600 waiting, 512 go first and 88 follow in
// the next group.
constexpr size_t kMaxGroup = 512;

// Runs only on a file whose version is still 0; existing files are not altered to match an edit
// here. Usernames are unique regardless of ASCII case, and e-mail uniqueness rests on email_key,
// not email. NULLs do not collide in a UNIQUE column, so many accounts can lack either.
constexpr const char* kSchema = R"sql(
CREATE TABLE accounts (
  playfab_id TEXT PRIMARY KEY,
  entity_id TEXT NOT NULL UNIQUE,
  created_ms INTEGER NOT NULL,
  last_login_ms INTEGER,
  display_name TEXT,
  username TEXT UNIQUE COLLATE NOCASE,
  email TEXT,
  email_key TEXT UNIQUE,
  password_hash TEXT,
  data_version INTEGER NOT NULL DEFAULT 0,
  profile_version INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE identities (
  kind TEXT NOT NULL,
  id_hash BLOB NOT NULL,
  playfab_id TEXT NOT NULL REFERENCES accounts(playfab_id),
  previous_playfab_id TEXT,
  PRIMARY KEY (kind, id_hash)
);
CREATE INDEX identities_owner ON identities(playfab_id);
CREATE TABLE sessions (
  token_hash BLOB PRIMARY KEY,
  kind TEXT NOT NULL,
  playfab_id TEXT NOT NULL REFERENCES accounts(playfab_id),
  expires_ms INTEGER NOT NULL
);
CREATE INDEX sessions_expiry ON sessions(expires_ms);
CREATE TABLE user_data (
  playfab_id TEXT NOT NULL REFERENCES accounts(playfab_id),
  key TEXT NOT NULL,
  value TEXT NOT NULL,
  last_updated_ms INTEGER NOT NULL,
  permission TEXT NOT NULL,
  PRIMARY KEY (playfab_id, key)
) WITHOUT ROWID;
CREATE TABLE scores (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  board TEXT NOT NULL,
  playfab_id TEXT NOT NULL REFERENCES accounts(playfab_id),
  player_name TEXT NOT NULL,
  score REAL NOT NULL,
  updated_ms INTEGER NOT NULL,
  UNIQUE (board, playfab_id)
);
CREATE INDEX scores_rank ON scores(board, score DESC, id);
CREATE TABLE statistics (
  name TEXT NOT NULL,
  playfab_id TEXT NOT NULL REFERENCES accounts(playfab_id),
  value INTEGER NOT NULL,
  version INTEGER NOT NULL,
  updated_ms INTEGER NOT NULL,
  PRIMARY KEY (name, playfab_id)
);
CREATE INDEX statistics_rank ON statistics(name, value DESC, updated_ms);
CREATE TABLE recovery_emails (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  email TEXT NOT NULL,
  sent_ms INTEGER NOT NULL
);
CREATE TABLE trades (
  trade_id TEXT PRIMARY KEY,
  offering_playfab_id TEXT NOT NULL REFERENCES accounts(playfab_id),
  status TEXT NOT NULL,
  offered_ids TEXT NOT NULL,
  requested_ids TEXT NOT NULL,
  allowed_ids TEXT,
  accepted_playfab_id TEXT,
  accepted_ids TEXT,
  opened_ms INTEGER NOT NULL,
  filled_ms INTEGER,
  cancelled_ms INTEGER
);
CREATE TABLE files (
  playfab_id TEXT NOT NULL REFERENCES accounts(playfab_id),
  name TEXT NOT NULL,
  state TEXT NOT NULL,
  content BLOB,
  checksum TEXT,
  modified_ms INTEGER NOT NULL,
  upload_token_hash BLOB UNIQUE,
  upload_expires_ms INTEGER,
  download_token TEXT UNIQUE,
  PRIMARY KEY (playfab_id, name, state)
);
)sql";

// Creates the file with owner-only permissions before SQLite opens it: it holds
// password hashes and e-mail addresses. SQLite gives the -wal and -shm files the
// same permissions.
void CreatePrivateFile(const std::string& path) {
  // Without O_TRUNC an existing database keeps its content, and the mode applies only to a newly
  // created file. This must come before SQLite opens the file, because closing any descriptor of
  // it drops the process's POSIX locks on it.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
  if (fd >= 0) ::close(fd);
}

}  // namespace

Database::Database(const std::string& path, int readers) {
  CreatePrivateFile(path);
  writer_ = std::make_unique<Connection>(path, true);
  writer_->Execute("PRAGMA busy_timeout = 10000");
  {
    Statement& mode = writer_->Prepare("PRAGMA journal_mode = WAL");
    if (!mode.Step() || mode.Text(0) != "wal") {
      throw SqliteError("cannot switch the database " + path + " to WAL mode");
    }
  }
  writer_->ResetAll();
  writer_->Execute("PRAGMA synchronous = FULL");
  writer_->Execute("PRAGMA foreign_keys = ON");
  Statement& version = writer_->Prepare("PRAGMA user_version");
  const std::int64_t found = version.Step() ? version.Int(0) : 0;
  version.Reset();
  // SQLite reports 0 for a file whose version was never set. Tables and version are committed
  // together, so an interrupted setup leaves 0 and is simply run again.
  if (found == 0) {
    writer_->Execute("BEGIN IMMEDIATE");
    writer_->Execute(kSchema);
    writer_->Execute("PRAGMA user_version = 1");
    writer_->Execute("COMMIT");
  } else if (found != kSchemaVersion) {
    throw SqliteError("the database " + path + " has schema version " + std::to_string(found) +
                      "; this server reads version " + std::to_string(kSchemaVersion));
  }
  for (int i = 0; i < readers; ++i) {
    auto reader = std::make_unique<Connection>(path, false);
    reader->Execute("PRAGMA busy_timeout = 10000");
    reader->Execute("PRAGMA query_only = 1");
    idleReaders_.push_back(reader.get());
    readers_.push_back(std::move(reader));
  }
  // Started last: the loop needs the finished writer connection, and an exception thrown above
  // would otherwise destroy a running thread object and end the process.
  writerThread_ = std::thread([this] { WriterLoop(); });
}

Database::~Database() {
  {
    std::lock_guard lock(writeMutex_);
    // Set under the lock so that the writer cannot miss it between testing its condition and going
    // to sleep.
    stopping_ = true;
  }
  writeWake_.notify_all();
  // The writer leaves only when the queue is empty, so writes already accepted are still carried
  // out before the connections close.
  if (writerThread_.joinable()) writerThread_.join();
  readers_.clear();
  writer_.reset();
}

// Must not be called from inside a job's work: that runs on the writer thread, which would then
// wait for itself.
void Database::RunWrite(Job& job) {
  std::future<void> done = job.done.get_future();
  {
    std::lock_guard lock(writeMutex_);
    if (stopping_) throw SqliteError("the database is closing");
    pending_.push_back(&job);
  }
  writeWake_.notify_one();
  // The job lives in the caller's frame, so this wait must not be cut short while the writer still
  // holds its address.
  done.wait();
  if (job.error) std::rethrow_exception(job.error);
}

void Database::WriterLoop() {
  std::vector<Job*> group;
  for (;;) {
    {
      std::unique_lock lock(writeMutex_);
      writeWake_.wait(lock, [&] { return stopping_ || !pending_.empty(); });
      if (pending_.empty()) return;
      while (!pending_.empty() && group.size() < kMaxGroup) {
        group.push_back(pending_.front());
        pending_.pop_front();
      }
    }
    try {
      writer_->Execute("BEGIN IMMEDIATE");
      for (Job* job : group) {
        // If the second of three writes throws, only its savepoint is undone; the first and third
        // still commit.
        writer_->Execute("SAVEPOINT work");
        try {
          job->work(*writer_);
          writer_->ResetAll();
        } catch (...) {
          job->error = std::current_exception();
          writer_->ResetAll();
          writer_->Execute("ROLLBACK TO work");
        }
        // ROLLBACK TO undoes the changes but leaves the savepoint on the stack, so it is released
        // after failure as well as success.
        writer_->Execute("RELEASE work");
      }
      writer_->Execute("COMMIT");
    } catch (...) {
      // The group could not be committed: none of its writes happened.
      const auto error = std::current_exception();
      try {
        // This may fail too, for instance when BEGIN itself failed or SQLite has already rolled
        // back. The first error is the one reported.
        writer_->Execute("ROLLBACK");
      } catch (...) {
      }
      // Replaces the outcome of every job in the group, including those whose own work succeeded.
      for (Job* job : group) job->error = error;
    }
    // Signalled only after the commit or its failure. The waiting callers may then destroy their
    // jobs, so the pointers must not be used again.
    for (Job* job : group) job->done.set_value();
    group.clear();
  }
}

Connection& Database::AcquireReader() {
  std::unique_lock lock(readMutex_);
  // With four readers, a fifth simultaneous read waits here until one is returned.
  readerFree_.wait(lock, [&] { return !idleReaders_.empty(); });
  Connection* reader = idleReaders_.back();
  idleReaders_.pop_back();
  return *reader;
}

void Database::ReleaseReader(Connection& reader) {
  {
    std::lock_guard lock(readMutex_);
    idleReaders_.push_back(&reader);
  }
  // One returned connection can serve one waiter, so waking more would be wasted.
  readerFree_.notify_one();
}

}  // namespace BackendServer
