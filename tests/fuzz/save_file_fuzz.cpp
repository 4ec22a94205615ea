// The save file's reader, as the game reads a copy at start: the bytes are decoded
// (header, key, authentication, bounded JSON) and the entry read as the save record.
// With the first byte odd, the rest is a payload encrypted with the test password
// first, so that mutations reach the JSON behind a valid tag; with it even, the rest
// are the file's bytes as they stand. A record that reads must write, and read back
// into a record that writes the same text.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/json/JsonSerializationFunctions.h"
#include "core/models/SaveFileModel.h"
#include "platform/storage/EncryptedSaveStore.h"
#include "support/FuzzCheck.h"

namespace {

using Core::SaveFileModel;
using Platform::Storage::EncryptedSaveStore;
using Platform::Storage::SaveFileCipher;

constexpr const char* kPassword =
    "fuzz-password_0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNO";
constexpr const char* kEntry = "QuorvaneStandardSaveFile";
// Files in the corpus are written with one round; a header may ask for a few more,
// never for the game's own count, which would make every new salt a slow input.
constexpr std::uint32_t kIterations = 1;
constexpr std::uint32_t kMaxIterations = 64;
constexpr SaveFileCipher::Salt kSalt = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::span<const std::uint8_t> rest(data + 1, size - 1);
  std::vector<std::uint8_t> file;
  if (data[0] & 1) {
    file = SaveFileCipher::Encrypt(std::string(rest.begin(), rest.end()), kPassword, kSalt,
                                   kIterations);
  } else {
    file.assign(rest.begin(), rest.end());
    // Each new salt in a header is a new key: forget them, so memory stays flat.
    SaveFileCipher::ClearKeyCache();
  }
  const EncryptedSaveStore::Decoded decoded =
      EncryptedSaveStore::Decode(file, kPassword, kMaxIterations, true);
  if (!decoded.ok) return 0;
  const auto entry = decoded.payload.find(kEntry);
  if (entry == decoded.payload.end()) return 0;
  SaveFileModel record;
  try {
    record = Core::JsonSerializationFunctions::DeserializeParsed<SaveFileModel>(*entry);
  } catch (const Core::JsonSerializationError&) {
    return 0;
  }
  try {
    const std::string written = Core::JsonSerializationFunctions::Serialize(record);
    const auto again = Core::JsonSerializationFunctions::Deserialize<SaveFileModel>(written);
    if (Core::JsonSerializationFunctions::Serialize(again) != written) {
      FuzzSupport::Broken("a save record writes differently once read back");
    }
  } catch (const Core::JsonSerializationError& error) {
    FuzzSupport::Broken(std::string("a save record read but does not write back: ") + error.what());
  }
  return 0;
}
