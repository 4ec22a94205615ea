#pragma once

#include <filesystem>
#include <string>

namespace Core {

// Writes the live save record to a file as the game's JSON text (the form of the
// cloud copy), for the scenario command "dump-save FILE".
class SaveGameDump {
 public:
  // Empty on success, else what went wrong.
  static std::string WriteLiveRecord(const std::filesystem::path& file);
};

}  // namespace Core
