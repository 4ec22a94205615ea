#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace Platform::Storage {

// Points in a save write where a test can simulate the process being killed.
enum class SaveWritePhase {
  TemporaryWritten,  // the new bytes are on disk in the temporary file
  BackupKept,        // the previous file is also kept as the backup
};

// Where and how the encrypted save store keeps its file.
struct SaveStoreSettings {
  // Iteration count written into new files. Each file keeps its own count in its
  // header, so changing this never makes an existing file unreadable.
  static constexpr std::uint32_t kDefaultIterations = 200'000;

  std::filesystem::path folder;
  std::string fileName;
  // Secret: never logged, never part of an error message.
  std::string password;
  std::uint32_t iterations = kDefaultIterations;
  // Called at each phase of a write; a test throws from it to simulate a kill.
  std::function<void(SaveWritePhase)> faultInjection;
};

}  // namespace Platform::Storage
