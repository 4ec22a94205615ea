// The entity file API. The upload and download addresses it hands out point back
// at this server (/FileStore/...), with an unguessable token in the path.
#include "ApiError.h"
#include "Operations.h"

namespace BackendServer {

namespace {

using nlohmann::json;

// One to ten names of 1 to 100 characters each; anything else throws before the store is touched.
std::vector<std::string> FileNames(const RequestReader& body) {
  return body.StringList("FileNames", 1, 10, 100);
}

// Reserves one upload token per file name and returns the addresses to send the contents to.
// ProfileVersion is checked for type and range, but its value is not used.
json InitiateFileUploads(OperationContext& context, const json& request) {
  const RequestReader body(request);
  const json entity = CheckOwnEntity(body, context, true);
  const auto names = FileNames(body);
  (void)body.OptionalInteger("ProfileVersion", 0, INT32_MAX);
  // Takes RealNow, as the upload route does when it passes the token back to StoreUpload, so both
  // calls go by the same clock.
  const auto tokens =
      context.store.InitiateUploads(context.Signed().playfabId, names, context.clock.RealNow());
  json details = json::array();
  // Tokens are matched to names by position, so tokens[i] has to belong to names[i].
  for (size_t i = 0; i < names.size(); ++i) {
    details.push_back({{"FileName", names[i]},
                       {"UploadUrl", context.baseUrl + "/FileStore/Upload/" + tokens[i]}});
  }
  const auto [files, version] = context.store.ListFiles(context.Signed().playfabId);
  return json{{"Entity", entity}, {"ProfileVersion", version}, {"UploadDetails", details}};
}

// {Entity, Metadata, ProfileVersion}: the entity's files as they now stand.
json FilesAnswer(const OperationContext& context, const json& entity) {
  const auto [files, version] = context.store.ListFiles(context.Signed().playfabId);
  json metadata = json::object();
  for (const auto& file : files) {
    metadata[file.name] = {
        {"FileName", file.name},
        {"Size", file.size},
        {"Checksum", file.checksum},
        {"LastModified", IsoTime(file.modified)},
        {"DownloadUrl", context.baseUrl + "/FileStore/Download/" + file.downloadToken}};
  }
  return json{{"Entity", entity}, {"Metadata", std::move(metadata)}, {"ProfileVersion", version}};
}

// Completes the named uploads in the store, then lists the files again so that the answer shows
// the state after the change. The files are stamped with clock.Now(), not with the RealNow used
// for the tokens.
json FinalizeFileUploads(OperationContext& context, const json& request) {
  const RequestReader body(request);
  const json entity = CheckOwnEntity(body, context, true);
  const auto names = FileNames(body);
  (void)body.OptionalInteger("ProfileVersion", 0, INT32_MAX);
  context.store.FinalizeUploads(context.Signed().playfabId, names, context.clock.Now());
  return FilesAnswer(context, entity);
}

// Drops the pending uploads of the named files and answers with the version the store returns,
// without a file list.
json AbortFileUploads(OperationContext& context, const json& request) {
  const RequestReader body(request);
  const json entity = CheckOwnEntity(body, context, true);
  const auto version = context.store.AbortUploads(context.Signed().playfabId, FileNames(body));
  return json{{"Entity", entity}, {"ProfileVersion", version}};
}

// Changes nothing; the entity check runs first, as an argument of FilesAnswer.
json GetFiles(OperationContext& context, const json& request) {
  const RequestReader body(request);
  return FilesAnswer(context, CheckOwnEntity(body, context, true));
}

// Answers with the version the store returns after the deletion, so no second read is needed.
json DeleteFiles(OperationContext& context, const json& request) {
  const RequestReader body(request);
  const json entity = CheckOwnEntity(body, context, true);
  const auto version = context.store.DeleteFiles(context.Signed().playfabId, FileNames(body));
  return json{{"Entity", entity}, {"ProfileVersion", version}};
}

}  // namespace

// Each entry asks for an entity token because the handlers call context.Signed(), which
// dereferences the caller that authentication fills in.
void AddFileOperations(std::vector<Operation>& operations) {
  operations.push_back({"File/InitiateFileUploads", Auth::EntityToken, InitiateFileUploads});
  operations.push_back({"File/FinalizeFileUploads", Auth::EntityToken, FinalizeFileUploads});
  operations.push_back({"File/AbortFileUploads", Auth::EntityToken, AbortFileUploads});
  operations.push_back({"File/GetFiles", Auth::EntityToken, GetFiles});
  operations.push_back({"File/DeleteFiles", Auth::EntityToken, DeleteFiles});
}

}  // namespace BackendServer
