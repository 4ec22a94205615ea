/*
 * Turns the live save record into JSON text and writes it to a file, returning each failure as a
 * message.
 */
#include "core/save/SaveGameDump.h"

#include <fstream>

#include "core/json/JsonSerializationFunctions.h"
#include "core/save/SaveGameController.h"

namespace Core {

std::string SaveGameDump::WriteLiveRecord(const std::filesystem::path& file) {
  if (!SaveGameController::savedGame) return "there is no live save record";
  std::string text;
  try {
    text = Core::JsonSerializationFunctions::Serialize(*SaveGameController::savedGame);
  } catch (const Core::JsonSerializationError& error) {
    return error.what();
  }
  // Opened only after serialization succeeded, so a failure there leaves an existing file
  // untouched.
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text << '\n';
  out.close();
  if (!out) return "cannot write " + file.string();
  return {};
}

}  // namespace Core
