#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Storage {

// The byte layout of the save file, version 1, little-endian:
//   0  4   magic "QVSF"
//   4  1   version (1)
//   5  1   key derivation (1 = PBKDF2-HMAC-SHA256)
//   6  4   iteration count
//   10 16  salt: random when the file is first made, kept on rewrites
//   26 12  nonce: random on every write
//   38 n   AES-256-GCM ciphertext of the UTF-8 payload
//   38+n 16 GCM tag
// The 38 header bytes are the additional authenticated data, so any change to
// them, to the ciphertext or to the tag is detected.
class SaveFileCipher {
 public:
  using Salt = std::array<std::uint8_t, 16>;

  static constexpr std::size_t kHeaderSize = 38;
  static constexpr std::size_t kTagSize = 16;
  static constexpr std::uint8_t kVersion = 1;
  static constexpr std::uint8_t kKdfPbkdf2Sha256 = 1;
  // The largest count a file may be written with.
  static constexpr std::uint32_t kMaxIterations = 10'000'000;

  struct Decrypted {
    bool ok = false;
    std::string plaintext;
    Salt salt{};
    std::uint32_t iterations = 0;
    std::string reason;  // why the bytes could not be read
  };

  // What a file's key is derived from, as its header gives it.
  struct KeyParameters {
    Salt salt{};
    std::uint32_t iterations = 0;
  };

  static Salt RandomSalt();
  // The whole file's bytes for the payload. Throws std::runtime_error when the
  // crypto library fails.
  static std::vector<std::uint8_t> Encrypt(std::string_view plaintext, std::string_view password,
                                           const Salt& salt, std::uint32_t iterations);
  // A count outside [1, maxIterations] is refused before any key is derived, so a
  // damaged or crafted header cannot stall the start: readers pass the largest
  // count the game itself writes.
  static Decrypted Decrypt(std::span<const std::uint8_t> file, std::string_view password,
                           std::uint32_t maxIterations);

  // The key parameters in the header at the start of `file` (at least kHeaderSize
  // bytes of it), or nothing when it is not a header this version reads.
  static std::optional<KeyParameters> KeyParametersOf(std::span<const std::uint8_t> file);

  // Derived keys are cached per password, salt and iteration count for the rest
  // of the process. DeriveKeyAhead starts deriving one on a worker thread, so that
  // the first Encrypt or Decrypt that needs it waits only for what is left (nothing
  // when it is known or already being derived). ClearKeyCache waits for such work
  // and forgets every key (tests).
  static void DeriveKeyAhead(std::string_view password, const Salt& salt, std::uint32_t iterations);
  // Whether a worker thread is still deriving this key, so that using it now would
  // wait for it.
  static bool KeyBeingDerived(std::string_view password, const Salt& salt,
                              std::uint32_t iterations);
  static void ClearKeyCache();
};

}  // namespace Platform::Storage
