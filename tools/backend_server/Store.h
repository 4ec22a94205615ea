#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Database.h"
#include "ServerClock.h"

namespace BackendServer {

// The sign-in identities an account can have besides e-mail and password. Their
// ids are credentials: the store keeps only their SHA-256.
enum class IdentityKind { Android, Ios, Custom };

struct Account {
  std::string playfabId;
  std::string entityId;
  UnixMs created = 0;
  std::optional<UnixMs> lastLogin;
  std::optional<std::string> displayName;
  std::optional<std::string> username;
  std::optional<std::string> email;
  std::int64_t dataVersion = 0;
};

// A fresh session: the ticket for Client calls and the entity token for the
// entity APIs. They exist only in this answer; the store keeps their hashes.
struct Session {
  Account account;
  bool newlyCreated = false;
  std::optional<UnixMs> previousLogin;
  std::string sessionTicket;
  std::string entityToken;
  UnixMs expires = 0;  // real time
};

enum class SessionKind { Ticket, Entity };
enum class SessionState { Valid, Unknown, Expired };

struct Caller {
  std::string playfabId;
  std::string entityId;
};

struct UserDataRecord {
  std::string value;
  UnixMs lastUpdated = 0;
  std::string permission;
};

struct UserData {
  std::map<std::string, UserDataRecord> records;
  std::int64_t version = 0;
};

struct ScoreEntry {
  std::int64_t id = 0;
  std::string playerName;
  std::string playfabId;
  double score = 0;
  std::int64_t rank = 0;
};

struct StatisticEntry {
  std::string playfabId;
  std::optional<std::string> displayName;
  std::int64_t position = 0;
  std::int64_t value = 0;
};

struct RecoveryEmail {
  std::string email;
  UnixMs time = 0;
};

struct Trade {
  std::string tradeId;
  std::string offeringPlayfabId;
  std::string status;
  std::vector<std::string> offeredIds;
  std::vector<std::string> requestedCatalogIds;
  std::optional<std::vector<std::string>> allowedPlayerIds;
  std::optional<std::string> acceptedPlayfabId;
  std::optional<std::vector<std::string>> acceptedIds;
  UnixMs openedAt = 0;
  std::optional<UnixMs> filledAt;
  std::optional<UnixMs> cancelledAt;
};

struct StoredFile {
  std::string name;
  std::int64_t size = 0;
  std::string checksum;
  UnixMs modified = 0;
  std::string downloadToken;
};

// The board that sums what is submitted; every other board keeps a player's best.
inline constexpr const char* kRodsBoard = "MostPURods";

// Every piece of state the server keeps, over the database. All SQL here binds its
// values; none is built from input. Methods throw ApiError for the backend's own
// refusals and SqliteError for storage failures.
class Store {
 public:
  Store(Database& database, std::int64_t sessionLifetimeMs);

  Session SignInWithIdentity(IdentityKind kind, const std::string& id, bool createAccount,
                             UnixMs now, UnixMs realNow);
  // Signs in an account already found and checked (e-mail and password).
  Session SignIn(const std::string& playfabId, UnixMs now, UnixMs realNow);
  std::optional<Caller> CheckSession(SessionKind kind, const std::string& token, UnixMs realNow,
                                     SessionState& state);

  // The account and its password hash, by e-mail address in any letter case.
  std::optional<std::pair<Account, std::string>> FindByEmail(const std::string& email);
  std::optional<Account> FindByIdentity(IdentityKind kind, const std::string& id);

  void LinkIdentity(const Caller& caller, IdentityKind kind, const std::string& id, bool forceLink);
  void AddUsernamePassword(const Caller& caller, const std::string& username,
                           const std::string& email, const std::string& passwordHash);
  // False when no account has this e-mail address.
  bool RecordRecoveryEmail(const std::string& email, UnixMs now);
  std::vector<RecoveryEmail> RecoveryEmails();

  // Sets (a value) or removes (nullopt) keys; returns the new data version.
  std::int64_t UpdateUserData(const std::string& playfabId,
                              const std::map<std::string, std::optional<std::string>>& changes,
                              const std::string& permission, UnixMs now);
  // The named keys (all when `keys` is empty), only public ones when asked.
  UserData GetUserData(const std::string& playfabId, const std::vector<std::string>& keys,
                       bool publicOnly);

  void SubmitScore(const std::string& board, const std::string& playfabId,
                   const std::string& playerName, double score, UnixMs now);
  std::vector<ScoreEntry> TopScores(const std::string& board, int limit);
  void DeleteScore(const std::string& board, const std::string& playfabId);
  // Moves what `previous` holds to `caller`; refuses an account the caller does
  // not own (see MigrateAccount in CloudFunctions.cpp).
  void MigrateAccount(const std::string& callerId, const std::string& previousId);

  // Sets the latest value of each named statistic, all or none.
  void UpdateStatistics(const std::string& playfabId,
                        const std::vector<std::pair<std::string, std::int64_t>>& values,
                        UnixMs now);
  std::vector<std::pair<std::string, std::int64_t>> PlayerStatistics(const std::string& playfabId);
  std::vector<StatisticEntry> StatisticsAround(const std::string& name,
                                               const std::string& playfabId, int count);

  Trade OpenTrade(const std::string& playfabId, const std::vector<std::string>& offered,
                  const std::vector<std::string>& requested,
                  const std::optional<std::vector<std::string>>& allowed, UnixMs now);
  Trade AcceptTrade(const std::string& playfabId, const std::string& offeringId,
                    const std::string& tradeId, const std::vector<std::string>& accepted,
                    UnixMs now);
  Trade CancelTrade(const std::string& playfabId, const std::string& tradeId, UnixMs now);

  // Starts uploads; returns one upload token per name, valid for 15 minutes.
  std::vector<std::string> InitiateUploads(const std::string& playfabId,
                                           const std::vector<std::string>& names, UnixMs realNow);
  // Stores the content of an upload; false for an unknown or expired token.
  bool StoreUpload(const std::string& token, const std::string& content, UnixMs realNow);
  std::int64_t FinalizeUploads(const std::string& playfabId, const std::vector<std::string>& names,
                               UnixMs now);
  std::int64_t AbortUploads(const std::string& playfabId, const std::vector<std::string>& names);
  std::int64_t DeleteFiles(const std::string& playfabId, const std::vector<std::string>& names);
  std::pair<std::vector<StoredFile>, std::int64_t> ListFiles(const std::string& playfabId);
  std::optional<std::string> DownloadFile(const std::string& token);

 private:
  Session CreateSession(Connection& connection, const std::string& playfabId, UnixMs now,
                        UnixMs realNow);

  Database& database_;
  std::int64_t sessionLifetimeMs_;
};

// The e-mail address as matched: ASCII letters in lower case.
std::string EmailKey(const std::string& email);

}  // namespace BackendServer
