#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "backend/BackendState.h"
#include "core/models/LogModel.h"
#include "platform/engine/Log.h"
#include "platform/engine/Pending.h"

namespace Backend {

// The error log: records made from the engine log's errors, warnings and
// exceptions (the start scene routes the log here) and from a few messages of the
// backend layer. It merges the stored log once after the start-up sign-in and
// travels with every player-data write under "Log File".
//
// Only main-thread messages are recorded; a call from another thread does nothing.
// Texts pass through Platform::Debug::Redact, so no registered secret is recorded.
// Each write carries the newest kCarriedRecords records, with their message and
// stack trace cut at kCarriedTextLength characters, so that a long log never
// pushes the write (and with it the cloud save) over the backend's size limit.
// The list in memory keeps the newest kKeptRecords records; since more than
// kMergeLimit records empty it at the merge, that bound changes no outcome.
class PlayFabLogging {
 public:
  using LogModel = Core::LogModel;

  static inline const std::string defaultLogFileName = "Log File";
  static constexpr std::size_t kMergeLimit = 25;
  static constexpr std::size_t kCarriedRecords = 25;
  static constexpr std::size_t kCarriedTextLength = 1000;
  static constexpr std::size_t kKeptRecords = 1000;

  static inline std::vector<LogModel>& listOfLogs = backendState.listOfLogs;

  // The engine log's hook: keeps Error (0), Warning (2) and Exception (4) only.
  static void SaveToLocalLog(const std::string& message, const std::string& stackTrace,
                             Platform::LogType type);
  static void SaveToLocalLog(const std::string& message, const std::string& stackTrace, int type);
  // A record without stack trace, of any type.
  static void SaveToLocalLogNoStack(const std::string& message, Platform::LogType type);
  // The start-up merge with the stored log; fails with the parser's message when
  // the stored log cannot be read, leaving the list as it was.
  static Platform::Pending<bool> LoadExistingLogFiles();
  static const std::vector<LogModel>& GetLog() { return listOfLogs; }
  // What a write carries under "Log File".
  static std::string CarriedLogJson();

  static void ResetStatics();
};

}  // namespace Backend
