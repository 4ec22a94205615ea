#pragma once

#include <string>
#include <utility>
#include <vector>

#include "backend/PlayFabPlayerData.h"
#include "backend/PlayFabService.h"
#include "core/json/JsonSerializationFunctions.h"
#include "platform/engine/Log.h"
#include "platform/engine/Pending.h"

namespace Backend {

// Records kept as entity files of the signed-in player: the record as the game's
// typed JSON, uploaded to and downloaded from the addresses the backend hands out.
// Every operation is gated: while not signed in it fails at once with "Not
// connected to Playfab" and sends nothing.
class PlayFabFiles {
 public:
  static constexpr const char* kLoadFailed = "Load Cloud Save Failed";

  // Initiate, upload, finalize: true. A failed upload or finalize gives false; an
  // initiate that fails sends an abort for the file (whatever that answers) and
  // gives false.
  template <class T>
  static Platform::Pending<bool> SaveFile(T record, std::string fileName);
  // The record in the file, or a new default record when the player has no file of
  // that name. A failed file list or download, or a file that does not read as the
  // record, fails with "Load Cloud Save Failed" (the download's or the reading's
  // problem is logged as an error).
  template <class T>
  static Platform::Pending<T> LoadFile(std::string fileName);
  static Platform::Pending<bool> DeleteFiles(std::vector<std::string> fileNames);

  // The upload after a successful initiate (not a template, so that the steps are
  // written once).
  static Platform::Pending<bool> UploadText(std::string fileName, std::string text);
  // The file's text; nullopt when the player has no such file.
  static Platform::Pending<std::optional<std::string>> DownloadText(std::string fileName);
};

template <class T>
Platform::Pending<bool> PlayFabFiles::SaveFile(T record, std::string fileName) {
  PlayFabPlayerData::Gate();
  // Written before anything is sent: a record that cannot be written sends nothing.
  std::string text = Core::JsonSerializationFunctions::Serialize(record);
  co_return co_await UploadText(std::move(fileName), std::move(text));
}

template <class T>
Platform::Pending<T> PlayFabFiles::LoadFile(std::string fileName) {
  PlayFabPlayerData::Gate();
  const std::optional<std::string> text = co_await DownloadText(fileName);
  if (!text) co_return T{};
  try {
    co_return Core::JsonSerializationFunctions::Deserialize<T>(*text);
  } catch (const Core::JsonSerializationError& error) {
    Platform::Debug::LogError("The file " + fileName + " cannot be read: " + error.what());
  }
  throw Platform::PendingFailure(kLoadFailed);
}

}  // namespace Backend
