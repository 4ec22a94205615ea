/*
 * Stores, fetches and deletes named text files through the PlayFab client, each call passing the
 * Gate first. An upload takes three steps in order: initiate, send the text to the returned
 * address, finalize. Upload and delete report a refused step as false, while a download throws,
 * which keeps nullopt for a name that is not stored.
 */
#include "backend/PlayFabFiles.h"

namespace Backend {

Platform::Pending<bool> PlayFabFiles::UploadText(std::string fileName, std::string text) {
  PlayFabPlayerData::Gate();
  auto& client = PlayFabService::Client();
  // Built before co_await: GCC 12 cannot take a braced list there.
  const std::vector<std::string> names{fileName};
  const auto initiated = co_await client.InitiateFileUploads(names);
  // An accepted answer with no upload details is treated like an error, since front() below needs
  // an element.
  if (!initiated.ok() || initiated.value.UploadDetails.empty()) {
    const auto aborted = co_await client.AbortFileUploads(names);
    (void)aborted;
    co_return false;
  }
  const auto uploaded =
      co_await client.UploadFile(initiated.value.UploadDetails.front().UploadUrl, std::move(text));
  if (!uploaded.ok) co_return false;
  const auto finalized = co_await client.FinalizeFileUploads(names);
  co_return finalized.ok();
}

Platform::Pending<std::optional<std::string>> PlayFabFiles::DownloadText(std::string fileName) {
  PlayFabPlayerData::Gate();
  auto& client = PlayFabService::Client();
  const auto files = co_await client.GetFiles();
  if (!files.ok()) throw Platform::PendingFailure(kLoadFailed);
  const auto file = files.value.Metadata.find(fileName);
  // Not a failure: the listing was read and has no such name.
  if (file == files.value.Metadata.end()) co_return std::nullopt;
  auto downloaded = co_await client.DownloadFile(file->second.DownloadUrl);
  if (!downloaded.ok) {
    Platform::Debug::LogError("The download of the file " + fileName +
                              " failed: " + downloaded.error);
    throw Platform::PendingFailure(kLoadFailed);
  }
  // Read as UTF-8: invalid sequences become U+FFFD.
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(downloaded.body.data());
  // The bytes are only viewed, so downloaded must outlive the conversion.
  co_return Core::JsonSerializationFunctions::BytesToString({bytes, downloaded.body.size()});
}

Platform::Pending<bool> PlayFabFiles::DeleteFiles(std::vector<std::string> fileNames) {
  PlayFabPlayerData::Gate();
  const auto answer = co_await PlayFabService::Client().DeleteFiles(std::move(fileNames));
  co_return answer.ok();
}

}  // namespace Backend
