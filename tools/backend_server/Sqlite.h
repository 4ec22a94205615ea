#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace BackendServer {

// A failed SQLite call, with SQLite's own message (never a bound value).
class SqliteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One prepared statement. Values are always bound, never spliced into the SQL.
// Bind indexes start at 1, column indexes at 0, as in SQLite.
class Statement {
 public:
  Statement(sqlite3* db, sqlite3_stmt* statement) : db_(db), statement_(statement) {}
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement() { sqlite3_finalize(statement_); }

  // Clears the bindings and rewinds, ready for the next use.
  Statement& Reset();
  Statement& Bind(int index, std::int64_t value);
  Statement& Bind(int index, int value) { return Bind(index, static_cast<std::int64_t>(value)); }
  Statement& Bind(int index, double value);
  Statement& Bind(int index, std::string_view text);
  Statement& Bind(int index, const char* text) { return Bind(index, std::string_view(text)); }
  Statement& Bind(int index, const std::string& text) {
    return Bind(index, std::string_view(text));
  }
  Statement& Bind(int index, const std::optional<std::string>& text);
  Statement& BindBlob(int index, std::string_view bytes);
  Statement& BindNull(int index);

  // Steps once: true while a row is available.
  bool Step();
  // Steps to the end; for statements that return no rows.
  void Run();

  bool IsNull(int column) const;
  std::int64_t Int(int column) const;
  double Double(int column) const;
  std::string Text(int column) const;
  std::optional<std::string> OptionalText(int column) const;
  std::string Blob(int column) const;

 private:
  void Check(int code) const;

  sqlite3* db_;
  sqlite3_stmt* statement_;
};

// One connection with its cache of prepared statements. Used by one thread at a time.
class Connection {
 public:
  // Opens (and creates when asked) the database file.
  Connection(const std::string& path, bool create);
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection();

  // Runs SQL text that the program itself wrote (schema, pragmas, transactions).
  void Execute(const char* sql);
  // The cached statement for this SQL text, reset and ready for binding.
  Statement& Prepare(const char* sql);
  // Rewinds every cached statement, so that none keeps a read snapshot open.
  void ResetAll();
  int Changes() const { return sqlite3_changes(db_); }

 private:
  sqlite3* db_ = nullptr;
  std::unordered_map<std::string, std::unique_ptr<Statement>> statements_;
};

}  // namespace BackendServer
