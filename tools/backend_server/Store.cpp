/*
 * Keeps accounts, sessions, player data, scores, statistics, trades and entity files in SQL
 * tables. A public operation does its SQL inside one callback given to the Database, Write for
 * changes and Read for queries, and refuses a request by throwing ApiError from it. Helpers share
 * the connection's cached statements, so results are copied out and a statement is rewound before
 * its SQL text is used again. Session and upload tokens are handed out in plain form but looked up
 * by their SHA-256 hash. Two clocks come in: `now` dates what players see, while `realNow` decides
 * expiry.
 */
#include "Store.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "ApiError.h"
#include "Crypto.h"

namespace BackendServer {

namespace {

// 15 minutes, or 900,000 ms.
constexpr std::int64_t kUploadLifetimeMs = 15 * 60 * 1000;
// ReadAccount reads these eight columns by position, and FindByEmail expects the password hash
// right after them at index 8. A column added or moved here has to be matched in both.
constexpr const char* kAccountColumns =
    "playfab_id, entity_id, created_ms, last_login_ms, display_name, username, email, "
    "data_version";

// These names are stored in the identities table and are part of the hashed id, so changing one
// makes the existing rows impossible to find.
const char* KindName(IdentityKind kind) {
  switch (kind) {
    case IdentityKind::Android:
      return "android";
    case IdentityKind::Ios:
      return "ios";
    case IdentityKind::Custom:
      return "custom";
  }
  // The switch has no default, so a compiler can warn about a kind that was left out. This line
  // covers a value outside the enumeration.
  return "custom";
}

std::string IdentityHash(IdentityKind kind, const std::string& id) {
  // The kind is hashed with the id, so "android:abc" and "custom:abc" give different hashes for
  // the same id.
  return Crypto::Sha256(std::string(KindName(kind)) + ":" + id);
}

std::string TokenHash(SessionKind kind, const std::string& token) {
  // The prefix keeps the two kinds apart: a session ticket presented as an entity token hashes to
  // something that was never stored.
  return Crypto::Sha256(std::string(kind == SessionKind::Ticket ? "ticket:" : "entity:") + token);
}

// `first` is the index where the account's columns begin in the row. A NULL last login leaves the
// field unset, so an account that has not signed in can be told from one that signed in at time 0.
Account ReadAccount(const Statement& row, int first = 0) {
  Account account;
  account.playfabId = row.Text(first);
  account.entityId = row.Text(first + 1);
  account.created = row.Int(first + 2);
  if (!row.IsNull(first + 3)) account.lastLogin = row.Int(first + 3);
  account.displayName = row.OptionalText(first + 4);
  account.username = row.OptionalText(first + 5);
  account.email = row.OptionalText(first + 6);
  account.dataVersion = row.Int(first + 7);
  return account;
}

std::optional<Account> AccountById(Connection& connection, const std::string& playfabId) {
  // Built once, on the first call. Prepare looks statements up by their text, so later calls reach
  // the same cached statement.
  static const std::string sql =
      std::string("SELECT ") + kAccountColumns + " FROM accounts WHERE playfab_id = ?1";
  Statement& query = connection.Prepare(sql.c_str());
  query.Bind(1, playfabId);
  if (!query.Step()) return std::nullopt;
  // The account holds its own copies, so it stays valid when the next Prepare of this text rewinds
  // the row.
  return ReadAccount(query);
}

// Lists are kept as JSON text in one column: two ids become ["a","b"] and an empty list becomes
// []. The library throws on text that is not valid UTF-8.
std::string ToJsonList(const std::vector<std::string>& items) {
  return nlohmann::json(items).dump();
}

std::vector<std::string> FromJsonList(const std::string& text) {
  return nlohmann::json::parse(text).get<std::vector<std::string>>();
}

Trade ReadTrade(const Statement& row) {
  Trade trade;
  trade.tradeId = row.Text(0);
  trade.offeringPlayfabId = row.Text(1);
  trade.status = row.Text(2);
  trade.offeredIds = FromJsonList(row.Text(3));
  trade.requestedCatalogIds = FromJsonList(row.Text(4));
  // NULL and an empty list differ: without a list any other player may accept the trade, while []
  // leaves nobody who may.
  if (!row.IsNull(5)) trade.allowedPlayerIds = FromJsonList(row.Text(5));
  trade.acceptedPlayfabId = row.OptionalText(6);
  if (!row.IsNull(7)) trade.acceptedIds = FromJsonList(row.Text(7));
  trade.openedAt = row.Int(8);
  if (!row.IsNull(9)) trade.filledAt = row.Int(9);
  if (!row.IsNull(10)) trade.cancelledAt = row.Int(10);
  return trade;
}

// The offering player is part of the key, so a right trade id with the wrong player finds nothing.
// The column order has to match the indexes in ReadTrade.
constexpr const char* kTradeQuery =
    "SELECT trade_id, offering_playfab_id, status, offered_ids, requested_ids, allowed_ids, "
    "accepted_playfab_id, accepted_ids, opened_ms, filled_ms, cancelled_ms FROM trades "
    "WHERE trade_id = ?1 AND offering_playfab_id = ?2";

std::optional<Trade> TradeById(Connection& connection, const std::string& tradeId,
                               const std::string& offeringId) {
  Statement& query = connection.Prepare(kTradeQuery);
  query.Bind(1, tradeId).Bind(2, offeringId);
  if (!query.Step()) return std::nullopt;
  return ReadTrade(query);
}

// Adds one to the profile version and returns the new value, or 0 when the account does not exist.
// It belongs inside a Write callback.
std::int64_t BumpProfileVersion(Connection& connection, const std::string& playfabId) {
  Statement& bump = connection.Prepare(
      "UPDATE accounts SET profile_version = profile_version + 1 WHERE playfab_id = ?1 "
      "RETURNING profile_version");
  bump.Bind(1, playfabId);
  const std::int64_t version = bump.Step() ? bump.Int(0) : 0;
  // Steps past the returned row, so that the UPDATE is finished and not left open on it.
  bump.Run();
  return version;
}

std::int64_t ProfileVersion(Connection& connection, const std::string& playfabId) {
  Statement& query =
      connection.Prepare("SELECT profile_version FROM accounts WHERE playfab_id = ?1");
  query.Bind(1, playfabId);
  return query.Step() ? query.Int(0) : 0;
}

}  // namespace

// Makes the key by which e-mail addresses are compared. Only A to Z are folded, independent of
// locale; other bytes stay as they are. Stored keys came from this function, so changing the
// folding would cut existing accounts off from their address.
std::string EmailKey(const std::string& email) {
  std::string key = email;
  for (char& c : key) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return key;
}

Store::Store(Database& database, std::int64_t sessionLifetimeMs)
    : database_(database), sessionLifetimeMs_(sessionLifetimeMs) {}

// Signs an existing account in: records the login and stores one row for each of the two tokens.
// The account has to exist, because the last step dereferences the lookup without a check; both
// callers make sure of it first.
Session Store::CreateSession(Connection& connection, const std::string& playfabId, UnixMs now,
                             UnixMs realNow) {
  // Clears the expired sessions of all players, not just this one. A token removed here is
  // reported by CheckSession as Unknown from then on, no longer as Expired.
  connection.Prepare("DELETE FROM sessions WHERE expires_ms <= ?1").Bind(1, realNow).Run();
  Statement& previous =
      connection.Prepare("SELECT last_login_ms FROM accounts WHERE playfab_id = ?1");
  previous.Bind(1, playfabId);
  Session session;
  // Has to be read before the UPDATE below overwrites it. It stays unset at a first sign-in.
  if (previous.Step() && !previous.IsNull(0)) session.previousLogin = previous.Int(0);
  previous.Reset();
  connection.Prepare("UPDATE accounts SET last_login_ms = ?2 WHERE playfab_id = ?1")
      .Bind(1, playfabId)
      .Bind(2, now)
      .Run();
  session.sessionTicket = Crypto::RandomToken(32);
  session.entityToken = Crypto::RandomToken(48);
  // With the default lifetime this is realNow + 86,400,000 ms. Using the real clock keeps sessions
  // alive when a test moves the server's date.
  session.expires = realNow + sessionLifetimeMs_;
  Statement& insert = connection.Prepare(
      "INSERT INTO sessions (token_hash, kind, playfab_id, expires_ms) VALUES (?1, ?2, ?3, ?4)");
  insert.BindBlob(1, TokenHash(SessionKind::Ticket, session.sessionTicket))
      .Bind(2, "ticket")
      .Bind(3, playfabId)
      .Bind(4, session.expires)
      .Run();
  // SQLite refuses new bindings on a statement that has been stepped, so it is rewound before the
  // second row.
  insert.Reset()
      .BindBlob(1, TokenHash(SessionKind::Entity, session.entityToken))
      .Bind(2, "entity")
      .Bind(3, playfabId)
      .Bind(4, session.expires)
      .Run();
  // Read after the UPDATE, so the returned account already carries the new login time.
  session.account = *AccountById(connection, playfabId);
  return session;
}

Session Store::SignInWithIdentity(IdentityKind kind, const std::string& id, bool createAccount,
                                  UnixMs now, UnixMs realNow) {
  // The hash does not depend on the database, so it is computed before the Write begins.
  const std::string hash = IdentityHash(kind, id);
  return database_.Write([&](Connection& connection) {
    Statement& find =
        connection.Prepare("SELECT playfab_id FROM identities WHERE kind = ?1 AND id_hash = ?2");
    find.Bind(1, KindName(kind)).BindBlob(2, hash);
    std::string playfabId;
    bool created = false;
    if (find.Step()) {
      playfabId = find.Text(0);
      find.Reset();
    } else {
      find.Reset();
      // Without permission to create, an unknown identity is an error and nothing has been written
      // yet.
      if (!createAccount) {
        throw ApiError(Errors::AccountNotFound, "User not found");
      }
      playfabId = Crypto::RandomHex(16);
      connection
          .Prepare("INSERT INTO accounts (playfab_id, entity_id, created_ms) VALUES (?1, ?2, ?3)")
          .Bind(1, playfabId)
          .Bind(2, Crypto::RandomHex(16))
          .Bind(3, now)
          .Run();
      // This row is what leads the next sign-in with the same id back to the new account.
      connection.Prepare("INSERT INTO identities (kind, id_hash, playfab_id) VALUES (?1, ?2, ?3)")
          .Bind(1, KindName(kind))
          .BindBlob(2, hash)
          .Bind(3, playfabId)
          .Run();
      created = true;
    }
    Session session = CreateSession(connection, playfabId, now, realNow);
    session.newlyCreated = created;
    return session;
  });
}

// No password is checked here. FindByEmail hands out the stored hash, and comparing it is left to
// the caller.
Session Store::SignIn(const std::string& playfabId, UnixMs now, UnixMs realNow) {
  return database_.Write([&](Connection& connection) {
    // CreateSession needs an existing account. A missing one is reported in the same words as a
    // wrong password.
    if (!AccountById(connection, playfabId)) {
      throw ApiError(Errors::InvalidEmailOrPassword, "Invalid email address or password");
    }
    return CreateSession(connection, playfabId, now, realNow);
  });
}

// Resolves a token to its player. `state` is set on each path, so that the caller can tell an
// expired token from an unknown one when nothing is returned.
std::optional<Caller> Store::CheckSession(SessionKind kind, const std::string& token,
                                          UnixMs realNow, SessionState& state) {
  const std::string hash = TokenHash(kind, token);
  return database_.Read([&](Connection& connection) -> std::optional<Caller> {
    Statement& query = connection.Prepare(
        "SELECT s.playfab_id, a.entity_id, s.expires_ms FROM sessions s "
        "JOIN accounts a ON a.playfab_id = s.playfab_id WHERE s.token_hash = ?1 AND s.kind = ?2");
    query.BindBlob(1, hash).Bind(2, kind == SessionKind::Ticket ? "ticket" : "entity");
    if (!query.Step()) {
      state = SessionState::Unknown;
      return std::nullopt;
    }
    // The end is exclusive: a session that expires at 1000 is valid at 999 and expired at 1000.
    // The clean-up in CreateSession uses the same boundary.
    if (query.Int(2) <= realNow) {
      state = SessionState::Expired;
      return std::nullopt;
    }
    state = SessionState::Valid;
    return Caller{query.Text(0), query.Text(1)};
  });
}

std::optional<std::pair<Account, std::string>> Store::FindByEmail(const std::string& email) {
  return database_.Read(
      [&](Connection& connection) -> std::optional<std::pair<Account, std::string>> {
        static const std::string sql = std::string("SELECT ") + kAccountColumns +
                                       ", password_hash FROM accounts WHERE email_key = ?1";
        Statement& query = connection.Prepare(sql.c_str());
        query.Bind(1, EmailKey(email));
        if (!query.Step()) return std::nullopt;
        // AddUsernamePassword writes the e-mail key and the password hash together, so an account
        // that it gave an address also has a hash here.
        return std::make_pair(ReadAccount(query), query.Text(8));
      });
}

std::optional<Account> Store::FindByIdentity(IdentityKind kind, const std::string& id) {
  const std::string hash = IdentityHash(kind, id);
  return database_.Read([&](Connection& connection) -> std::optional<Account> {
    Statement& query =
        connection.Prepare("SELECT playfab_id FROM identities WHERE kind = ?1 AND id_hash = ?2");
    query.Bind(1, KindName(kind)).BindBlob(2, hash);
    if (!query.Step()) return std::nullopt;
    const std::string playfabId = query.Text(0);
    // The id has been copied, so the row can be released before the second query.
    query.Reset();
    return AccountById(connection, playfabId);
  });
}

// Links a sign-in identity to the caller's account. An unused identity is inserted, one the caller
// already holds is left alone, and one that belongs to somebody else is refused unless forceLink
// moves it. A move remembers just the last owner: from A to B and then to C leaves B recorded.
void Store::LinkIdentity(const Caller& caller, IdentityKind kind, const std::string& id,
                         bool forceLink) {
  const std::string hash = IdentityHash(kind, id);
  database_.Write([&](Connection& connection) {
    Statement& find =
        connection.Prepare("SELECT playfab_id FROM identities WHERE kind = ?1 AND id_hash = ?2");
    find.Bind(1, KindName(kind)).BindBlob(2, hash);
    if (find.Step()) {
      const std::string owner = find.Text(0);
      find.Reset();
      // Repeating a link succeeds without a write, which also keeps the previous owner that an
      // earlier move recorded.
      if (owner == caller.playfabId) return;
      if (!forceLink) {
        if (kind == IdentityKind::Custom) {
          throw ApiError(Errors::LinkedAccountAlreadyClaimed,
                         "This custom id is already linked to another account");
        }
        throw ApiError(Errors::LinkedDeviceAlreadyClaimed,
                       "This device is already linked to another account");
      }
      // The previous owner is kept: it is what proves, later, that the caller may
      // take that account's data over (MigrateAccount).
      connection
          .Prepare(
              "UPDATE identities SET playfab_id = ?3, previous_playfab_id = ?4 "
              "WHERE kind = ?1 AND id_hash = ?2")
          .Bind(1, KindName(kind))
          .BindBlob(2, hash)
          .Bind(3, caller.playfabId)
          .Bind(4, owner)
          .Run();
      return;
    }
    find.Reset();
    connection.Prepare("INSERT INTO identities (kind, id_hash, playfab_id) VALUES (?1, ?2, ?3)")
        .Bind(1, KindName(kind))
        .BindBlob(2, hash)
        .Bind(3, caller.playfabId)
        .Run();
  });
}

// Gives an account without a login a username, address and password hash. The order of the checks
// decides which error is reported when several apply: an existing login first, then the address,
// then the name.
void Store::AddUsernamePassword(const Caller& caller, const std::string& username,
                                const std::string& email, const std::string& passwordHash) {
  database_.Write([&](Connection& connection) {
    // The expression is 1 when either column is set, so one of them is enough to count as having a
    // login.
    Statement& own = connection.Prepare(
        "SELECT username IS NOT NULL OR email_key IS NOT NULL FROM accounts WHERE playfab_id = ?1");
    own.Bind(1, caller.playfabId);
    if (!own.Step()) throw ApiError(Errors::AccountNotFound, "User not found");
    const bool hasLogin = own.Int(0) != 0;
    own.Reset();
    if (hasLogin) {
      throw ApiError(Errors::AccountAlreadyLinked,
                     "This account already has a username and password");
    }
    Statement& email_taken = connection.Prepare("SELECT 1 FROM accounts WHERE email_key = ?1");
    // The folded key is compared, so two spellings that differ just in the case of ASCII letters
    // count as the same address.
    email_taken.Bind(1, EmailKey(email));
    if (email_taken.Step()) {
      // The statement is cached and outlives the exception, so it has to be rewound before the
      // throw.
      email_taken.Reset();
      throw ApiError(Errors::EmailAddressNotAvailable, "Email address not available",
                     nlohmann::json{{"Email", {"Email address already exists."}}});
    }
    email_taken.Reset();
    Statement& name_taken = connection.Prepare("SELECT 1 FROM accounts WHERE username = ?1");
    name_taken.Bind(1, username);
    if (name_taken.Step()) {
      name_taken.Reset();
      throw ApiError(Errors::UsernameNotAvailable, "Username not available",
                     nlohmann::json{{"Username", {"User name already exists."}}});
    }
    name_taken.Reset();
    // The address is stored twice: as typed for display, and folded for lookups.
    connection
        .Prepare(
            "UPDATE accounts SET username = ?2, email = ?3, email_key = ?4, password_hash = ?5 "
            "WHERE playfab_id = ?1")
        .Bind(1, caller.playfabId)
        .Bind(2, username)
        .Bind(3, email)
        .Bind(4, EmailKey(email))
        .Bind(5, passwordHash)
        .Run();
  });
}

bool Store::RecordRecoveryEmail(const std::string& email, UnixMs now) {
  return database_.Write([&](Connection& connection) {
    Statement& find = connection.Prepare("SELECT email FROM accounts WHERE email_key = ?1");
    find.Bind(1, EmailKey(email));
    if (!find.Step()) return false;
    // The address as stored with the account is recorded, not the spelling in this request, which
    // may differ in case.
    const std::string address = find.Text(0);
    find.Reset();
    connection.Prepare("INSERT INTO recovery_emails (email, sent_ms) VALUES (?1, ?2)")
        .Bind(1, address)
        .Bind(2, now)
        .Run();
    return true;
  });
}

std::vector<RecoveryEmail> Store::RecoveryEmails() {
  return database_.Read([&](Connection& connection) {
    std::vector<RecoveryEmail> emails;
    Statement& query = connection.Prepare("SELECT email, sent_ms FROM recovery_emails ORDER BY id");
    while (query.Step()) emails.push_back({query.Text(0), query.Int(1)});
    return emails;
  });
}

// Applies a set of changes to a player's data, where a missing value deletes the key. The data
// version rises by one for the whole call: three changes at version 4 give version 5, and an empty
// set also gives 5.
std::int64_t Store::UpdateUserData(const std::string& playfabId,
                                   const std::map<std::string, std::optional<std::string>>& changes,
                                   const std::string& permission, UnixMs now) {
  return database_.Write([&](Connection& connection) {
    for (const auto& [key, value] : changes) {
      // An existing key gets the new value, time and permission. Keys not named in the call keep
      // the permission they had.
      if (value) {
        connection
            .Prepare(
                "INSERT INTO user_data (playfab_id, key, value, last_updated_ms, permission) "
                "VALUES (?1, ?2, ?3, ?4, ?5) ON CONFLICT (playfab_id, key) DO UPDATE SET "
                "value = excluded.value, last_updated_ms = excluded.last_updated_ms, "
                "permission = excluded.permission")
            .Bind(1, playfabId)
            .Bind(2, key)
            .Bind(3, *value)
            .Bind(4, now)
            .Bind(5, permission)
            .Run();
      } else {
        // Deleting a key that does not exist is no error.
        connection.Prepare("DELETE FROM user_data WHERE playfab_id = ?1 AND key = ?2")
            .Bind(1, playfabId)
            .Bind(2, key)
            .Run();
      }
    }
    Statement& bump = connection.Prepare(
        "UPDATE accounts SET data_version = data_version + 1 WHERE playfab_id = ?1 "
        "RETURNING data_version");
    bump.Bind(1, playfabId);
    // The UPDATE doubles as the check that the account exists, since an unknown player returns no
    // row.
    if (!bump.Step()) throw ApiError(Errors::AccountNotFound, "User not found");
    const std::int64_t version = bump.Int(0);
    bump.Run();
    return version;
  });
}

UserData Store::GetUserData(const std::string& playfabId, const std::vector<std::string>& keys,
                            bool publicOnly) {
  return database_.Read([&](Connection& connection) {
    const auto account = AccountById(connection, playfabId);
    // Tells an unknown player, which is an error, from a player who has no data, which gives an
    // empty result.
    if (!account) throw ApiError(Errors::AccountNotFound, "User not found");
    UserData data;
    data.version = account->dataVersion;
    auto add = [&](Statement& row) {
      // Records that are not public are left out without an error, so the reader cannot tell them
      // from missing keys.
      if (publicOnly && row.Text(3) != "Public") return;
      data.records[row.Text(0)] = UserDataRecord{row.Text(1), row.Int(2), row.Text(3)};
    };
    // No keys means all keys.
    if (keys.empty()) {
      Statement& all = connection.Prepare(
          "SELECT key, value, last_updated_ms, permission FROM user_data WHERE playfab_id = ?1");
      all.Bind(1, playfabId);
      while (all.Step()) add(all);
    } else {
      Statement& one = connection.Prepare(
          "SELECT key, value, last_updated_ms, permission FROM user_data "
          "WHERE playfab_id = ?1 AND key = ?2");
      for (const auto& key : keys) {
        // The rewind lets the statement take the next key. A key without a row is left out of the
        // result, and one asked for twice gives one record.
        one.Reset().Bind(1, playfabId).Bind(2, key);
        if (one.Step()) add(one);
      }
      one.Reset();
    }
    return data;
  });
}

// Stores one entry per player and board. With 40 stored, a submitted 25 makes 65 on the rods
// board, which adds up, and leaves 40 on the others, which keep the best. The name and the time
// are refreshed even when the score does not rise.
void Store::SubmitScore(const std::string& board, const std::string& playfabId,
                        const std::string& playerName, double score, UnixMs now) {
  const bool adds = board == kRodsBoard;
  database_.Write([&](Connection& connection) {
    connection
        .Prepare(adds ? "INSERT INTO scores (board, playfab_id, player_name, score, updated_ms) "
                        "VALUES (?1, ?2, ?3, ?4, ?5) ON CONFLICT (board, playfab_id) DO UPDATE "
                        "SET player_name = excluded.player_name, "
                        "score = score + excluded.score, updated_ms = excluded.updated_ms"
                      : "INSERT INTO scores (board, playfab_id, player_name, score, updated_ms) "
                        "VALUES (?1, ?2, ?3, ?4, ?5) ON CONFLICT (board, playfab_id) DO UPDATE "
                        "SET player_name = excluded.player_name, "
                        "score = max(score, excluded.score), updated_ms = excluded.updated_ms")
        .Bind(1, board)
        .Bind(2, playfabId)
        .Bind(3, playerName)
        .Bind(4, score)
        .Bind(5, now)
        .Run();
  });
}

std::vector<ScoreEntry> Store::TopScores(const std::string& board, int limit) {
  return database_.Read([&](Connection& connection) {
    std::vector<ScoreEntry> entries;
    // Equal scores are ordered by id, which keeps the order of tied players the same from call to
    // call.
    Statement& query = connection.Prepare(
        "SELECT id, player_name, playfab_id, score FROM scores WHERE board = ?1 "
        "ORDER BY score DESC, id LIMIT ?2");
    query.Bind(1, board).Bind(2, limit);
    while (query.Step()) {
      // The position is worked out before the entry is added, so the first gets 0 + 1 = 1. Tied
      // players get different positions.
      entries.push_back({query.Int(0), query.Text(1), query.Text(2), query.Double(3),
                         static_cast<std::int64_t>(entries.size()) + 1});
    }
    return entries;
  });
}

// Removing an entry that does not exist does nothing and raises no error.
void Store::DeleteScore(const std::string& board, const std::string& playfabId) {
  database_.Write([&](Connection& connection) {
    connection.Prepare("DELETE FROM scores WHERE board = ?1 AND playfab_id = ?2")
        .Bind(1, board)
        .Bind(2, playfabId)
        .Run();
  });
}

// Moves scores and player data from an earlier account to the caller's. It relies on the previous
// owner that LinkIdentity records when it moves an identity, so the forced link has to come first.
void Store::MigrateAccount(const std::string& callerId, const std::string& previousId) {
  // The steps below assume two different players: the DELETE of the previous player's scores would
  // otherwise hit the caller's own.
  if (callerId == previousId) return;
  database_.Write([&](Connection& connection) {
    if (!AccountById(connection, previousId)) {
      throw ApiError(Errors::AccountNotFound, "The previous account does not exist");
    }
    // The caller owns the previous account when a sign-in identity of that account
    // (its device id) was moved to the caller's account, which takes the
    // identity's credential. A player id alone (public on every board) is not
    // enough.
    Statement& owns = connection.Prepare(
        "SELECT 1 FROM identities WHERE playfab_id = ?1 AND previous_playfab_id = ?2 LIMIT 1");
    owns.Bind(1, callerId).Bind(2, previousId);
    const bool owned = owns.Step();
    owns.Reset();
    if (!owned) {
      throw ApiError(Errors::NotAuthorized, "The previous account does not belong to this player");
    }
    // Round boards keep the better of the two entries. The rods entry is dropped:
    // the game submits the rods it owns right after the move.
    connection
        .Prepare(
            "UPDATE scores SET score = max(score, (SELECT p.score FROM scores p "
            "WHERE p.board = scores.board AND p.playfab_id = ?2)) WHERE playfab_id = ?1 "
            "AND board <> ?3 AND board IN (SELECT board FROM scores WHERE playfab_id = ?2)")
        .Bind(1, callerId)
        .Bind(2, previousId)
        .Bind(3, kRodsBoard)
        .Run();
    // Takes over the boards on which the caller has no entry. If the caller has 10 on board X and
    // the previous account has 30 on X and 20 on Y, the step above raises X to 30 and this one
    // moves Y.
    connection
        .Prepare(
            "UPDATE scores SET playfab_id = ?1 WHERE playfab_id = ?2 AND board <> ?3 "
            "AND board NOT IN (SELECT board FROM scores WHERE playfab_id = ?1)")
        .Bind(1, callerId)
        .Bind(2, previousId)
        .Bind(3, kRodsBoard)
        .Run();
    // Has to come after both updates. What is left by now are the entries on shared boards,
    // already merged, and the rods entry.
    connection.Prepare("DELETE FROM scores WHERE playfab_id = ?1").Bind(1, previousId).Run();
    // Player data the caller lacks is copied; the caller's own keys are kept.
    connection
        .Prepare(
            "INSERT OR IGNORE INTO user_data (playfab_id, key, value, last_updated_ms, permission) "
            "SELECT ?1, key, value, last_updated_ms, permission FROM user_data "
            "WHERE playfab_id = ?2")
        .Bind(1, callerId)
        .Bind(2, previousId)
        .Run();
    // Changes counts the rows of the INSERT just run, without the ignored ones, so no other write
    // may come between. The version stays the same when nothing was copied.
    if (connection.Changes() > 0) {
      connection
          .Prepare("UPDATE accounts SET data_version = data_version + 1 WHERE playfab_id = ?1")
          .Bind(1, callerId)
          .Run();
    }
  });
}

// The last value wins, even when it is lower than the stored one. A new row starts at version 0,
// and later updates leave that column alone.
void Store::UpdateStatistics(const std::string& playfabId,
                             const std::vector<std::pair<std::string, std::int64_t>>& values,
                             UnixMs now) {
  database_.Write([&](Connection& connection) {
    for (const auto& [name, value] : values) {
      connection
          .Prepare(
              "INSERT INTO statistics (name, playfab_id, value, version, updated_ms) "
              "VALUES (?1, ?2, ?3, 0, ?4) ON CONFLICT (name, playfab_id) DO UPDATE SET "
              "value = excluded.value, updated_ms = excluded.updated_ms")
          .Bind(1, name)
          .Bind(2, playfabId)
          .Bind(3, value)
          .Bind(4, now)
          .Run();
    }
  });
}

std::vector<std::pair<std::string, std::int64_t>> Store::PlayerStatistics(
    const std::string& playfabId) {
  return database_.Read([&](Connection& connection) {
    std::vector<std::pair<std::string, std::int64_t>> statistics;
    Statement& query = connection.Prepare(
        "SELECT name, value FROM statistics WHERE playfab_id = ?1 ORDER BY name");
    query.Bind(1, playfabId);
    while (query.Step()) statistics.emplace_back(query.Text(0), query.Int(1));
    return statistics;
  });
}

// Returns up to `count` neighbouring entries with the player near the middle. The whole board is
// read first, because a position is known only from the full order.
std::vector<StatisticEntry> Store::StatisticsAround(const std::string& name,
                                                    const std::string& playfabId, int count) {
  return database_.Read([&](Connection& connection) {
    std::vector<StatisticEntry> board;
    // Of equal values, the one updated earlier ranks higher.
    Statement& query = connection.Prepare(
        "SELECT s.playfab_id, a.display_name, s.value FROM statistics s "
        "JOIN accounts a ON a.playfab_id = s.playfab_id WHERE s.name = ?1 "
        "ORDER BY s.value DESC, s.updated_ms");
    query.Bind(1, name);
    while (query.Step()) {
      // Positions start at 0 here, while TopScores counts from 1.
      board.push_back({query.Text(0), query.OptionalText(1),
                       static_cast<std::int64_t>(board.size()), query.Int(2)});
    }
    const auto own = std::find_if(board.begin(), board.end(), [&](const StatisticEntry& e) {
      return e.playfabId == playfabId;
    });
    const std::int64_t size = static_cast<std::int64_t>(board.size());
    // A player who is not on the board is treated as standing just past its end, so the last
    // entries are returned.
    const std::int64_t center = own == board.end() ? size : own - board.begin();
    std::int64_t first = std::max<std::int64_t>(0, center - count / 2);
    // Shifts the window back when it would run past the end. With 10 entries, a count of 5 and the
    // player at index 9, first goes from 7 to 5 and entries 5 to 9 are returned. With 3 entries, 3
    // - 5 is negative, so it becomes 0 and the whole board is returned.
    first = std::max<std::int64_t>(0, std::min(first, size - count));
    const std::int64_t last = std::min(size, first + count);
    return std::vector<StatisticEntry>(board.begin() + first, board.begin() + last);
  });
}

Trade Store::OpenTrade(const std::string& playfabId, const std::vector<std::string>& offered,
                       const std::vector<std::string>& requested,
                       const std::optional<std::vector<std::string>>& allowed, UnixMs now) {
  return database_.Write([&](Connection& connection) {
    const std::string tradeId = Crypto::RandomHex(20);
    // Without a list of allowed players the column is bound as NULL, which AcceptTrade reads as no
    // restriction.
    connection
        .Prepare(
            "INSERT INTO trades (trade_id, offering_playfab_id, status, offered_ids, "
            "requested_ids, allowed_ids, opened_ms) VALUES (?1, ?2, 'Open', ?3, ?4, ?5, ?6)")
        .Bind(1, tradeId)
        .Bind(2, playfabId)
        .Bind(3, ToJsonList(offered))
        .Bind(4, ToJsonList(requested))
        .Bind(5, allowed ? std::optional<std::string>(ToJsonList(*allowed)) : std::nullopt)
        .Bind(6, now)
        .Run();
    // Read back with the ids just inserted, so the row is there and the result matches what is
    // stored.
    return *TradeById(connection, tradeId, playfabId);
  });
}

Trade Store::AcceptTrade(const std::string& playfabId, const std::string& offeringId,
                         const std::string& tradeId, const std::vector<std::string>& accepted,
                         UnixMs now) {
  return database_.Write([&](Connection& connection) {
    auto trade = TradeById(connection, tradeId, offeringId);
    if (!trade) throw ApiError(Errors::TradeDoesNotExist, "Trade does not exist");
    // An open trade can be filled or cancelled once; after that its status refuses both.
    if (trade->status != "Open") {
      throw ApiError(Errors::TradeStatusNotValidForAccepting, "Trade is " + trade->status);
    }
    // Refuses the player who made the offer, and anybody missing from the list when there is one.
    // An empty list therefore refuses everybody.
    if (offeringId == playfabId ||
        (trade->allowedPlayerIds &&
         std::find(trade->allowedPlayerIds->begin(), trade->allowedPlayerIds->end(), playfabId) ==
             trade->allowedPlayerIds->end())) {
      throw ApiError(Errors::TradeAcceptingUserNotAllowed, "This player may not accept the trade");
    }
    connection
        .Prepare(
            "UPDATE trades SET status = 'Filled', accepted_playfab_id = ?3, accepted_ids = ?4, "
            "filled_ms = ?5 WHERE trade_id = ?1 AND offering_playfab_id = ?2")
        .Bind(1, tradeId)
        .Bind(2, offeringId)
        .Bind(3, playfabId)
        .Bind(4, ToJsonList(accepted))
        .Bind(5, now)
        .Run();
    // Read again because `trade` still holds the state from before the update.
    return *TradeById(connection, tradeId, offeringId);
  });
}

Trade Store::CancelTrade(const std::string& playfabId, const std::string& tradeId, UnixMs now) {
  return database_.Write([&](Connection& connection) {
    // The caller is passed as the offering player, so somebody else's trade is reported as not
    // existing.
    auto trade = TradeById(connection, tradeId, playfabId);
    if (!trade) throw ApiError(Errors::TradeDoesNotExist, "Trade does not exist");
    if (trade->status != "Open") {
      throw ApiError(Errors::TradeStatusNotValidForCancelling, "Trade is " + trade->status);
    }
    connection
        .Prepare(
            "UPDATE trades SET status = 'Cancelled', cancelled_ms = ?3 "
            "WHERE trade_id = ?1 AND offering_playfab_id = ?2")
        .Bind(1, tradeId)
        .Bind(2, playfabId)
        .Bind(3, now)
        .Run();
    return *TradeById(connection, tradeId, playfabId);
  });
}

// Starts an upload for each name and returns the tokens in the order of the names. The plain token
// exists just in this result; the table keeps its hash.
std::vector<std::string> Store::InitiateUploads(const std::string& playfabId,
                                                const std::vector<std::string>& names,
                                                UnixMs realNow) {
  return database_.Write([&](Connection& connection) {
    std::vector<std::string> tokens;
    for (const auto& name : names) {
      Statement& pending = connection.Prepare(
          "SELECT upload_expires_ms FROM files WHERE playfab_id = ?1 AND name = ?2 "
          "AND state = 'pending'");
      pending.Bind(1, playfabId).Bind(2, name);
      // An upload still running blocks a new one, while an expired one is replaced. Started at
      // 1,000,000 ms, it expires at 1,900,000, and from that moment the name is free again. A name
      // listed twice in one call fails on its second turn.
      if (pending.Step() && pending.Int(0) > realNow) {
        pending.Reset();
        throw ApiError(Errors::EntityFileOperationPending,
                       "An upload of " + name + " is already pending");
      }
      pending.Reset();
      std::string token = Crypto::RandomToken(32);
      // The row is inserted without content, which is how FinalizeUploads knows that no bytes have
      // arrived yet.
      connection
          .Prepare(
              "INSERT OR REPLACE INTO files (playfab_id, name, state, modified_ms, "
              "upload_token_hash, upload_expires_ms) VALUES (?1, ?2, 'pending', ?3, ?4, ?5)")
          .Bind(1, playfabId)
          .Bind(2, name)
          .Bind(3, realNow)
          .BindBlob(4, Crypto::Sha256(token))
          .Bind(5, realNow + kUploadLifetimeMs)
          .Run();
      tokens.push_back(std::move(token));
    }
    return tokens;
  });
}

bool Store::StoreUpload(const std::string& token, const std::string& content, UnixMs realNow) {
  return database_.Write([&](Connection& connection) {
    // The WHERE clause carries all the checks: the token has to match, and the upload has to be
    // pending and not yet expired. A second upload with the same token before it is finalized
    // replaces the first content.
    connection
        .Prepare(
            "UPDATE files SET content = ?2, checksum = ?3 WHERE upload_token_hash = ?1 "
            "AND state = 'pending' AND upload_expires_ms > ?4")
        .BindBlob(1, Crypto::Sha256(token))
        .BindBlob(2, content)
        .Bind(3, Crypto::Md5Hex(content))
        .Bind(4, realNow)
        .Run();
    // False covers an unknown, an expired and an already finished token alike.
    return connection.Changes() > 0;
  });
}

// Turns uploaded content into the player's current files. The profile version rises by one for the
// whole call, however many names it has.
std::int64_t Store::FinalizeUploads(const std::string& playfabId,
                                    const std::vector<std::string>& names, UnixMs now) {
  return database_.Write([&](Connection& connection) {
    for (const auto& name : names) {
      Statement& pending = connection.Prepare(
          "SELECT content IS NOT NULL FROM files WHERE playfab_id = ?1 AND name = ?2 "
          "AND state = 'pending'");
      pending.Bind(1, playfabId).Bind(2, name);
      // The test is for NULL, not for length, so an uploaded empty file counts. The expiry limits
      // StoreUpload and is not looked at here. A name listed twice fails the second time, as its
      // row is no longer pending.
      const bool uploaded = pending.Step() && pending.Int(0) != 0;
      pending.Reset();
      if (!uploaded) {
        throw ApiError(Errors::NoEntityFileOperationPending, "No upload of " + name + " to finish");
      }
      // The old file goes first, so that the name has a single final row after the UPDATE.
      connection
          .Prepare("DELETE FROM files WHERE playfab_id = ?1 AND name = ?2 AND state = 'final'")
          .Bind(1, playfabId)
          .Bind(2, name)
          .Run();
      // Clearing the upload token ends its use. The new download token means that a token for the
      // old content does not lead to the new one.
      connection
          .Prepare(
              "UPDATE files SET state = 'final', modified_ms = ?3, upload_token_hash = NULL, "
              "upload_expires_ms = NULL, download_token = ?4 "
              "WHERE playfab_id = ?1 AND name = ?2 AND state = 'pending'")
          .Bind(1, playfabId)
          .Bind(2, name)
          .Bind(3, now)
          .Bind(4, Crypto::RandomToken(32))
          .Run();
    }
    return BumpProfileVersion(connection, playfabId);
  });
}

// Drops uploads that were started but not finished. A name without one is ignored, and the profile
// version is returned unchanged, since the finished files stay as they were.
std::int64_t Store::AbortUploads(const std::string& playfabId,
                                 const std::vector<std::string>& names) {
  return database_.Write([&](Connection& connection) {
    for (const auto& name : names) {
      connection
          .Prepare("DELETE FROM files WHERE playfab_id = ?1 AND name = ?2 AND state = 'pending'")
          .Bind(1, playfabId)
          .Bind(2, name)
          .Run();
    }
    return ProfileVersion(connection, playfabId);
  });
}

std::int64_t Store::DeleteFiles(const std::string& playfabId,
                                const std::vector<std::string>& names) {
  return database_.Write([&](Connection& connection) {
    for (const auto& name : names) {
      connection
          .Prepare("DELETE FROM files WHERE playfab_id = ?1 AND name = ?2 AND state = 'final'")
          .Bind(1, playfabId)
          .Bind(2, name)
          .Run();
      // Read right after the DELETE, as the next write would change the count. A name listed twice
      // fails the second time, and a pending upload of the same name is left in place.
      if (connection.Changes() == 0) {
        throw ApiError(Errors::FileNotFound, "No file named " + name);
      }
    }
    return BumpProfileVersion(connection, playfabId);
  });
}

std::pair<std::vector<StoredFile>, std::int64_t> Store::ListFiles(const std::string& playfabId) {
  return database_.Read([&](Connection& connection) {
    std::vector<StoredFile> files;
    // Pending uploads are not listed. The length of a blob is its size in bytes.
    Statement& query = connection.Prepare(
        "SELECT name, length(content), checksum, modified_ms, download_token FROM files "
        "WHERE playfab_id = ?1 AND state = 'final' ORDER BY name");
    query.Bind(1, playfabId);
    while (query.Step()) {
      files.push_back({query.Text(0), query.Int(1), query.Text(2), query.Int(3), query.Text(4)});
    }
    query.Reset();
    // Read in the same callback as the list.
    return std::make_pair(std::move(files), ProfileVersion(connection, playfabId));
  });
}

// The token alone selects the file, without a player id. An empty file gives an empty string,
// while an unknown token gives no value.
std::optional<std::string> Store::DownloadFile(const std::string& token) {
  return database_.Read([&](Connection& connection) -> std::optional<std::string> {
    Statement& query = connection.Prepare(
        "SELECT content FROM files WHERE download_token = ?1 AND state = 'final'");
    query.Bind(1, token);
    if (!query.Step()) return std::nullopt;
    return query.Blob(0);
  });
}

}  // namespace BackendServer
