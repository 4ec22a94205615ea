/*
 * Wraps SQLite's C calls so that failures arrive as SqliteError and handles are released by
 * destructors. Connection compiles a SQL text once and keeps the statement; a caller then binds
 * values, steps and reads columns of the current row. Two requests for the same text get the same
 * Statement, so one use has to end before the next begins.
 */
#include "Sqlite.h"

namespace BackendServer {

Statement& Statement::Reset() {
  // The result is ignored because sqlite3_reset repeats the error of the last step, which Step has
  // already thrown.
  sqlite3_reset(statement_);
  sqlite3_clear_bindings(statement_);
  return *this;
}

void Statement::Check(int code) const {
  if (code != SQLITE_OK) {
    throw SqliteError(std::string("SQLite: ") + sqlite3_errmsg(db_));
  }
}

Statement& Statement::Bind(int index, std::int64_t value) {
  Check(sqlite3_bind_int64(statement_, index, value));
  return *this;
}

Statement& Statement::Bind(int index, double value) {
  Check(sqlite3_bind_double(statement_, index, value));
  return *this;
}

Statement& Statement::Bind(int index, std::string_view text) {
  // SQLITE_TRANSIENT makes SQLite copy the bytes during the call, so a temporary string may be
  // bound.
  Check(sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_TRANSIENT,
                            SQLITE_UTF8));
  return *this;
}

Statement& Statement::Bind(int index, const std::optional<std::string>& text) {
  return text ? Bind(index, std::string_view(*text)) : BindNull(index);
}

Statement& Statement::BindBlob(int index, std::string_view bytes) {
  Check(sqlite3_bind_blob64(statement_, index, bytes.data(), bytes.size(), SQLITE_TRANSIENT));
  return *this;
}

Statement& Statement::BindNull(int index) {
  Check(sqlite3_bind_null(statement_, index));
  return *this;
}

bool Statement::Step() {
  const int code = sqlite3_step(statement_);
  if (code == SQLITE_ROW) return true;
  if (code == SQLITE_DONE) return false;
  throw SqliteError(std::string("SQLite: ") + sqlite3_errmsg(db_));
}

void Statement::Run() {
  while (Step()) {
  }
}

bool Statement::IsNull(int column) const {
  return sqlite3_column_type(statement_, column) == SQLITE_NULL;
}

std::int64_t Statement::Int(int column) const { return sqlite3_column_int64(statement_, column); }

double Statement::Double(int column) const { return sqlite3_column_double(statement_, column); }

std::string Statement::Text(int column) const {
  const auto* text = sqlite3_column_text(statement_, column);
  // The size is asked for after the text, because fetching the text may convert the value and
  // change its length.
  const int size = sqlite3_column_bytes(statement_, column);
  return text ? std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(size))
              : std::string();
}

std::optional<std::string> Statement::OptionalText(int column) const {
  if (IsNull(column)) return std::nullopt;
  return Text(column);
}

std::string Statement::Blob(int column) const {
  // SQLite returns a null pointer for a zero-length blob too, so NULL and an empty blob both read
  // as an empty string.
  const auto* bytes = sqlite3_column_blob(statement_, column);
  const int size = sqlite3_column_bytes(statement_, column);
  return bytes ? std::string(static_cast<const char*>(bytes), static_cast<size_t>(size))
               : std::string();
}

Connection::Connection(const std::string& path, bool create) {
  // NOMUTEX turns off SQLite's own locking of the connection, which is why one thread at a time
  // may use it.
  const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0) | SQLITE_OPEN_NOMUTEX;
  const int code = sqlite3_open_v2(path.c_str(), &db_, flags, nullptr);
  if (code != SQLITE_OK) {
    // A failed open usually still yields a handle that carries the message. It has to be closed
    // here, since the destructor does not run when a constructor throws.
    std::string message = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
    sqlite3_close_v2(db_);
    db_ = nullptr;
    throw SqliteError("cannot open the database " + path + ": " + message);
  }
  sqlite3_extended_result_codes(db_, 1);
}

Connection::~Connection() {
  // Members outlive the destructor's body, so the statements are cleared by hand to finalize them
  // before the connection closes.
  statements_.clear();
  sqlite3_close_v2(db_);
}

void Connection::Execute(const char* sql) {
  char* message = nullptr;
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) != SQLITE_OK) {
    std::string text = message ? message : sqlite3_errmsg(db_);
    sqlite3_free(message);
    throw SqliteError("SQLite: " + text);
  }
}

void Connection::ResetAll() {
  for (auto& [sql, statement] : statements_) statement->Reset();
}

Statement& Connection::Prepare(const char* sql) {
  auto found = statements_.find(sql);
  if (found != statements_.end()) return found->second->Reset();
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) !=
      SQLITE_OK) {
    throw SqliteError(std::string("SQLite: ") + sqlite3_errmsg(db_));
  }
  // The entry is made after a successful prepare, so a failed text leaves no empty slot behind.
  auto& slot = statements_[sql];
  slot = std::make_unique<Statement>(db_, statement);
  return *slot;
}

}  // namespace BackendServer
