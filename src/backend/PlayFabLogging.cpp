/*
 * Collects log records in the shared listOfLogs, merges the stored log into it and produces the
 * shortened JSON for a write. Both public recording paths end in Append, which redacts, stamps and
 * bounds. The engine hook filters by type first, while SaveToLocalLogNoStack does not.
 * LoadExistingLogFiles needs a signed-in player, because it reads the player's title data.
 */
#include "backend/PlayFabLogging.h"

#include "backend/PlayFabPlayerData.h"
#include "core/json/JsonSerializationFunctions.h"
#include "platform/DateTime.h"
#include "platform/services/Device.h"

namespace Backend {
namespace {

using Core::JsonSerializationFunctions;

std::string TypeName(int type) {
  // Only 0 to 4 are cast to the enum; another number is kept as its digits, so 7 gives "7".
  if (type >= 0 && type <= 4) return Platform::LogTypeName(static_cast<Platform::LogType>(type));
  return std::to_string(type);
}

void Append(const std::string& message, std::optional<std::string> stackTrace, int type) {
  // Comes before any access to listOfLogs, which is changed here without a lock.
  if (!Platform::Debug::IsMainThread()) return;
  Core::LogModel record;
  record.Message = Platform::Debug::Redact(message);
  if (stackTrace) record.StackTrace = Platform::Debug::Redact(*stackTrace);
  record.Type = type;
  record.LogTypeName = TypeName(type);
  record.Date = Platform::DateTime::UtcNow();
  record.AppVersion = Platform::Device::AppVersion();
  auto& list = PlayFabLogging::listOfLogs;
  list.push_back(std::move(record));
  if (list.size() > PlayFabLogging::kKeptRecords) {
    // Drops from the front, where the earliest appended records are: with 1001 records exactly one
    // goes.
    list.erase(list.begin(), list.end() - PlayFabLogging::kKeptRecords);
  }
}

// At most `limit` bytes, not splitting a UTF-8 sequence.
std::string Cut(const std::string& text, std::size_t limit) {
  if (text.size() <= limit) return text;
  // text[end] is the first byte left out. If it is a continuation byte, the cut moves back to the
  // start of that character. With limit 1000 and a three-byte character at bytes 999 to 1001, end
  // goes from 1000 to 999 and the whole character is left out.
  std::size_t end = limit;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end);
}

}  // namespace

void PlayFabLogging::SaveToLocalLog(const std::string& message, const std::string& stackTrace,
                                    Platform::LogType type) {
  SaveToLocalLog(message, stackTrace, static_cast<int>(type));
}

void PlayFabLogging::SaveToLocalLog(const std::string& message, const std::string& stackTrace,
                                    int type) {
  // Types 1 and 3, and numbers outside the enum, are dropped here before a record is built.
  const bool kept = type == static_cast<int>(Platform::LogType::Error) ||
                    type == static_cast<int>(Platform::LogType::Warning) ||
                    type == static_cast<int>(Platform::LogType::Exception);
  if (kept) Append(message, stackTrace, type);
}

void PlayFabLogging::SaveToLocalLogNoStack(const std::string& message, Platform::LogType type) {
  Append(message, std::nullopt, static_cast<int>(type));
}

Platform::Pending<bool> PlayFabLogging::LoadExistingLogFiles() {
  std::vector<std::string> keys{defaultLogFileName};  // not a braced list inside co_await (GCC 12)
  const auto stored = co_await PlayFabPlayerData::GetPlayerTitleData(std::move(keys));
  if (const auto found = stored.find(defaultLogFileName); found != stored.end()) {
    // Throws on a value that cannot be read: the merge fails, the list is kept.
    auto records = JsonSerializationFunctions::Deserialize<std::vector<LogModel>>(found->second);
    // Runs only after the whole stored text has been parsed, so a parse failure cannot leave half
    // a merge behind.
    listOfLogs.insert(listOfLogs.end(), std::make_move_iterator(records.begin()),
                      std::make_move_iterator(records.end()));
  } else {
    listOfLogs = std::vector<LogModel>();
  }
  // The count covers stored and in-memory records together: 20 stored and 5 in memory stay, while
  // 20 and 6 make 26 and empty the whole list.
  if (listOfLogs.size() > kMergeLimit) listOfLogs.clear();
  co_return true;
}

std::string PlayFabLogging::CarriedLogJson() {
  // The test keeps the unsigned subtraction from wrapping on a short list. With 30 records first
  // is 5, so indexes 5 to 29 are carried; with 10 it is 0 and all are carried.
  const std::size_t first =
      listOfLogs.size() > kCarriedRecords ? listOfLogs.size() - kCarriedRecords : 0;
  // A copy, so that cutting the texts for the write leaves the full records in listOfLogs.
  std::vector<LogModel> carried(listOfLogs.begin() + static_cast<std::ptrdiff_t>(first),
                                listOfLogs.end());
  for (LogModel& record : carried) {
    record.Message = Cut(record.Message, kCarriedTextLength);
    if (record.StackTrace) record.StackTrace = Cut(*record.StackTrace, kCarriedTextLength);
  }
  return JsonSerializationFunctions::Serialize(carried);
}

void PlayFabLogging::ResetStatics() { listOfLogs.clear(); }

}  // namespace Backend
