#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

// The folder of what the game makes once and keeps for later runs (the painted
// sprites, the synthesised sounds): "$XDG_CACHE_HOME/ovrelux", by default
// "~/.cache/ovrelux". Without one, or when it cannot be made, there is no cache and
// everything is made afresh, silently. Safe to use from any thread.
class CacheFolder {
 public:
  // The folder, created with mode 0700 when missing; empty when there is none.
  static std::filesystem::path Get();
  // Uses this folder from now on; an empty path means no cache (tests, benchmarks).
  static void Set(std::filesystem::path folder);
  // Back to the default folder.
  static void Reset();
};

// One file of the cache: a payload stored under a name together with the key it was
// made for (a digest of what it was made from, the code version included) and a
// checksum. Reading gives nothing when the file is missing, was made for another
// key, or is damaged or cut short; writing goes to a temporary file that is renamed
// into place, so a reader never sees half a file. A write that fails leaves no
// cache, and nothing else. Only regular files of at most 64 MiB are read; something
// else in a file's place (a named pipe, a folder, a file it may not read) is
// reported as a warning and its payload made afresh.
class CacheFile {
 public:
  using Key = std::array<std::uint8_t, 32>;

  // Builds a key: a SHA-256 digest of the parts added.
  class KeyBuilder {
   public:
    KeyBuilder();
    ~KeyBuilder();
    KeyBuilder(const KeyBuilder&) = delete;
    KeyBuilder& operator=(const KeyBuilder&) = delete;
    // Each part is added with its length, so that parts never run into each other.
    KeyBuilder& Add(std::string_view part);
    KeyBuilder& Add(std::uint64_t number);
    Key Finish();

   private:
    void* context_;
  };

  // What identifies this build of the code: the version and the build id of the
  // program (or a digest of the program file when it has no build id).
  static const std::string& CodeVersion();

  // The payload stored under `name` for `key`, if there is a sound one.
  static std::optional<std::vector<std::uint8_t>> Read(std::string_view name, const Key& key);
  // The same straight into `out`, which must be the payload's exact size; false (and
  // `out` unspecified) otherwise.
  static bool ReadInto(std::string_view name, const Key& key, std::span<std::uint8_t> out);
  // Stores `payload` under `name` for `key`; false when there is no cache or the
  // file cannot be written.
  static bool Write(std::string_view name, const Key& key, std::span<const std::uint8_t> payload);

  // The 64-bit checksum of the payload that a file keeps (the xxHash64 algorithm).
  static std::uint64_t Checksum(std::span<const std::uint8_t> bytes);
};

}  // namespace Platform
