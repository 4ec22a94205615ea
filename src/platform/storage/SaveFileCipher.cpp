/*
 * Turns text into an authenticated, encrypted save file and back, using AES-256-GCM with a key
 * derived from the password by PBKDF2. Derivation is slow, so keys live in a process-wide cache of
 * slots, one for each combination of password, salt and iteration count. Encrypt and Decrypt
 * obtain their key through DeriveKey, which derives it, reuses it or waits for whoever is already
 * deriving it. DeriveKeyAhead starts that work early on a thread by filling the same kind of slot.
 * Code that needs both locks takes the cache's mutex before a slot's, never the other way round.
 */
#include "platform/storage/SaveFileCipher.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include "platform/engine/StaticRegistry.h"

namespace Platform::Storage {
namespace {

using Key = std::array<std::uint8_t, 32>;
using Nonce = std::array<std::uint8_t, 12>;
using Fingerprint = std::array<std::uint8_t, 32>;

constexpr std::array<std::uint8_t, 4> kMagic = {'Q', 'V', 'S', 'F'};

// A key, derived or being derived (on a worker thread, or by the first thread that
// asked for it while others wait).
struct KeySlot {
  // Guards the fields below; the slot has its own lock so that waiting for one key does not hold
  // up the rest of the cache.
  std::mutex mutex;
  std::condition_variable done;
  // Set when derivation ends, whether it worked or not, so that waiters wake after a failure too;
  // failed then tells the two apart.
  bool ready = false;
  bool failed = false;
  Key key{};
};

// Slots are shared pointers because a worker or a waiting thread may still be using one after it
// has been dropped from the map. Finished workers stay in the list until Clear joins them.
struct KeyCache {
  std::mutex mutex;
  std::map<Fingerprint, std::shared_ptr<KeySlot>> keys;
  std::vector<std::thread> workers;

  // OpenSSL is started first (and with it the clean-up it registers for the exit),
  // so that its clean-up runs after this cache's destructor, which waits for the
  // workers. (Asked for nothing, OPENSSL_init_crypto does nothing.)
  KeyCache() { OPENSSL_init_crypto(OPENSSL_INIT_ADD_ALL_DIGESTS, nullptr); }
  ~KeyCache() { Clear(); }
  void Clear() {
    std::vector<std::thread> running;
    {
      std::lock_guard lock(mutex);
      // The threads are moved out of the list so that they can be joined without holding the
      // mutex; other users of the cache are not blocked for the length of a derivation.
      running.swap(workers);
    }
    for (std::thread& worker : running) worker.join();
    std::lock_guard lock(mutex);
    for (auto& [fingerprint, slot] : keys) {
      std::lock_guard slotLock(slot->mutex);
      // Overwrites the key bytes before the slot is let go, since freeing memory does not erase
      // it.
      OPENSSL_cleanse(slot->key.data(), slot->key.size());
    }
    keys.clear();
  }
};

KeyCache& Cache() {
  static KeyCache cache;
  return cache;
}

const bool registered = StaticRegistry::Register([] { Cache().Clear(); });

struct CipherContextDeleter {
  void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter>;

// Writes the least significant byte first whatever the machine's byte order: 1000 (0x3E8) is
// stored as E8 03 00 00, and GetU32 reads it back as 232 + 3 * 256.
void PutU32(std::uint8_t* out, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) out[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

std::uint32_t GetU32(const std::uint8_t* in) {
  std::uint32_t value = 0;
  for (int i = 0; i < 4; ++i) value |= static_cast<std::uint32_t>(in[i]) << (8 * i);
  return value;
}

// The cache is keyed by a digest so that it holds no copy of the password.
Fingerprint FingerprintOf(std::string_view password, const SaveFileCipher::Salt& salt,
                          std::uint32_t iterations) {
  // The password's length goes into the digest ahead of the password, which fixes where the
  // password ends and the salt begins. Eight bytes hold the length and four the iteration count.
  std::uint8_t lengthAndCount[12];
  const std::uint64_t length = password.size();
  for (int i = 0; i < 8; ++i) lengthAndCount[i] = static_cast<std::uint8_t>(length >> (8 * i));
  PutU32(lengthAndCount + 8, iterations);
  Fingerprint digest{};
  unsigned int digestLength = 0;
  EVP_MD_CTX* context = EVP_MD_CTX_new();
  const bool ok = context && EVP_DigestInit_ex(context, EVP_sha256(), nullptr) == 1 &&
                  EVP_DigestUpdate(context, lengthAndCount, sizeof lengthAndCount) == 1 &&
                  EVP_DigestUpdate(context, password.data(), password.size()) == 1 &&
                  EVP_DigestUpdate(context, salt.data(), salt.size()) == 1 &&
                  EVP_DigestFinal_ex(context, digest.data(), &digestLength) == 1;
  EVP_MD_CTX_free(context);
  if (!ok) throw std::runtime_error("SHA-256 failed");
  return digest;
}

// Fills a slot that the caller has just created; only the creator may call it, so each slot is
// computed once. The slow part runs without the lock, which is taken just to publish the result,
// so KeyBeingDerived can look at the slot meanwhile.
void Derive(KeySlot& slot, std::string_view password, const SaveFileCipher::Salt& salt,
            std::uint32_t iterations) {
  Key key{};
  const bool ok = PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(),
                                    static_cast<int>(salt.size()), static_cast<int>(iterations),
                                    EVP_sha256(), static_cast<int>(key.size()), key.data()) == 1;
  {
    std::lock_guard lock(slot.mutex);
    slot.key = key;
    slot.failed = !ok;
    slot.ready = true;
  }
  // The slot now has its own copy, so the one on this stack is wiped.
  OPENSSL_cleanse(key.data(), key.size());
  slot.done.notify_all();
}

// The slot for these parameters and whether it was made by this call.
std::pair<std::shared_ptr<KeySlot>, bool> SlotFor(const Fingerprint& fingerprint) {
  KeyCache& cache = Cache();
  std::lock_guard lock(cache.mutex);
  auto [it, added] = cache.keys.try_emplace(fingerprint);
  // try_emplace leaves a null pointer for a new entry; it is filled under the same lock, so no
  // other thread can see it null.
  if (added) it->second = std::make_shared<KeySlot>();
  return {it->second, added};
}

// The key, derived here unless it is known or being derived elsewhere (then waits).
// The caller wipes its copy after use.
Key DeriveKey(std::string_view password, const SaveFileCipher::Salt& salt,
              std::uint32_t iterations) {
  (void)registered;
  const auto found = SlotFor(FingerprintOf(password, salt, iterations));
  const std::shared_ptr<KeySlot> slot = found.first;
  // The thread that created the slot derives the key itself; the wait below then returns at once
  // for it, and blocks the others until the key is published.
  if (found.second) Derive(*slot, password, salt, iterations);
  std::unique_lock lock(slot->mutex);
  slot->done.wait(lock, [&slot] { return slot->ready; });
  if (!slot->failed) return slot->key;
  // The slot's lock is released before the cache's is taken, because Clear locks them in the
  // opposite order and the two could otherwise deadlock.
  lock.unlock();
  {
    // Not kept: the next use tries again.
    KeyCache& cache = Cache();
    std::lock_guard cacheLock(cache.mutex);
    const auto it = cache.keys.find(FingerprintOf(password, salt, iterations));
    // Several waiters can see the same failure. The first removes the slot and another thread may
    // already have put a new one in its place, so only the very slot that failed is erased.
    if (it != cache.keys.end() && it->second == slot) cache.keys.erase(it);
  }
  throw std::runtime_error("PBKDF2 key derivation failed");
}

// Wipes a key copy when it goes out of scope.
struct KeyCopy {
  Key key;
  ~KeyCopy() { OPENSSL_cleanse(key.data(), key.size()); }
};

}  // namespace

SaveFileCipher::Salt SaveFileCipher::RandomSalt() {
  Salt salt{};
  if (RAND_bytes(salt.data(), static_cast<int>(salt.size())) != 1) {
    throw std::runtime_error("no random bytes for the save file's salt");
  }
  return salt;
}

// Lays out header, ciphertext and tag in one buffer. A count out of range or a failure in OpenSSL
// throws, so a returned buffer is always complete.
std::vector<std::uint8_t> SaveFileCipher::Encrypt(std::string_view plaintext,
                                                  std::string_view password, const Salt& salt,
                                                  std::uint32_t iterations) {
  if (iterations < 1 || iterations > kMaxIterations) {
    throw std::runtime_error("save-file iteration count out of range");
  }
  // A fresh nonce for each call is essential: files written with the same salt share a cached key,
  // and GCM loses its protection when a key and nonce pair is repeated.
  Nonce nonce{};
  if (RAND_bytes(nonce.data(), static_cast<int>(nonce.size())) != 1) {
    throw std::runtime_error("no random bytes for the save file's nonce");
  }
  // GCM ciphertext is as long as its plaintext, so the final size is known beforehand: 100 bytes
  // of text take kHeaderSize + 100 + kTagSize.
  std::vector<std::uint8_t> file(kHeaderSize + plaintext.size() + kTagSize);
  std::uint8_t* header = file.data();
  std::memcpy(header, kMagic.data(), kMagic.size());
  header[4] = kVersion;
  header[5] = kKdfPbkdf2Sha256;
  // The count fills bytes 6 to 9, the salt starts at 10 and the nonce at 26. Decrypt and
  // KeyParametersOf read the same offsets, so a change here must be made there too.
  PutU32(header + 6, iterations);
  std::memcpy(header + 10, salt.data(), salt.size());
  std::memcpy(header + 26, nonce.data(), nonce.size());

  const KeyCopy copy{DeriveKey(password, salt, iterations)};
  const Key& key = copy.key;
  CipherContext context(EVP_CIPHER_CTX_new());
  int length = 0;
  std::uint8_t* out = file.data() + kHeaderSize;
  // The order is fixed by OpenSSL: cipher, nonce length, key and nonce, then the header, then the
  // text, and the tag only after the final step. Passing a null output feeds the header in as
  // authenticated but unencrypted data, so altering any header byte later makes the tag fail.
  const bool ok =
      context &&
      EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
      EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(nonce.size()),
                          nullptr) == 1 &&
      EVP_EncryptInit_ex(context.get(), nullptr, nullptr, key.data(), nonce.data()) == 1 &&
      EVP_EncryptUpdate(context.get(), nullptr, &length, header, static_cast<int>(kHeaderSize)) ==
          1 &&
      EVP_EncryptUpdate(context.get(), out, &length,
                        reinterpret_cast<const unsigned char*>(plaintext.data()),
                        static_cast<int>(plaintext.size())) == 1 &&
      EVP_EncryptFinal_ex(context.get(), out + length, &length) == 1 &&
      EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(kTagSize),
                          file.data() + kHeaderSize + plaintext.size()) == 1;
  if (!ok) throw std::runtime_error("AES-256-GCM encryption failed");
  return file;
}

// Content that is rejected comes back with ok false and a reason, whereas a failure of the crypto
// library itself throws. The header checks run from cheapest to dearest, and no key is derived
// until they have all passed.
SaveFileCipher::Decrypted SaveFileCipher::Decrypt(std::span<const std::uint8_t> file,
                                                  std::string_view password,
                                                  std::uint32_t maxIterations) {
  Decrypted result;
  if (file.size() < kHeaderSize + kTagSize) {
    result.reason = "the file is too short (" + std::to_string(file.size()) + " bytes)";
    return result;
  }
  const std::uint8_t* header = file.data();
  if (std::memcmp(header, kMagic.data(), kMagic.size()) != 0) {
    result.reason = "it is not a save file (wrong magic)";
    return result;
  }
  if (header[4] != kVersion) {
    result.reason = "unsupported file version " + std::to_string(header[4]);
    return result;
  }
  if (header[5] != kKdfPbkdf2Sha256) {
    result.reason = "unsupported key derivation " + std::to_string(header[5]);
    return result;
  }
  result.iterations = GetU32(header + 6);
  // Checked before derivation because the count comes from the file and has not been authenticated
  // yet; a damaged value could otherwise demand an enormous amount of work. The smaller of the two
  // limits applies.
  if (result.iterations < 1 || result.iterations > std::min(maxIterations, kMaxIterations)) {
    result.reason = "iteration count " + std::to_string(result.iterations) +
                    " out of range (this game writes at most " +
                    std::to_string(std::min(maxIterations, kMaxIterations)) + ")";
    return result;
  }
  std::memcpy(result.salt.data(), header + 10, result.salt.size());
  const std::uint8_t* nonce = header + 26;
  // Cannot wrap below zero, since the size was checked above; a file of exactly header plus tag
  // has an empty ciphertext.
  const std::size_t cipherLength = file.size() - kHeaderSize - kTagSize;
  const std::uint8_t* ciphertext = file.data() + kHeaderSize;
  std::uint8_t tag[kTagSize];
  std::memcpy(tag, ciphertext + cipherLength, kTagSize);

  const KeyCopy copy{DeriveKey(password, result.salt, result.iterations)};
  const Key& key = copy.key;
  std::string plaintext(cipherLength, '\0');
  auto* out = reinterpret_cast<unsigned char*>(plaintext.data());
  CipherContext context(EVP_CIPHER_CTX_new());
  int length = 0;
  const bool setUp =
      context &&
      EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
      EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, 12, nullptr) == 1 &&
      EVP_DecryptInit_ex(context.get(), nullptr, nullptr, key.data(), nonce) == 1 &&
      EVP_DecryptUpdate(context.get(), nullptr, &length, header, static_cast<int>(kHeaderSize)) ==
          1 &&
      EVP_DecryptUpdate(context.get(), out, &length, ciphertext, static_cast<int>(cipherLength)) ==
          1 &&
      EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(kTagSize), tag) ==
          1;
  if (!setUp) throw std::runtime_error("AES-256-GCM decryption could not start");
  // The tag is compared only here, so the text already written to the buffer is unverified until
  // this succeeds. On a mismatch it is wiped and never handed to the caller.
  if (EVP_DecryptFinal_ex(context.get(), out + length, &length) != 1) {
    OPENSSL_cleanse(plaintext.data(), plaintext.size());
    result.reason = "the authentication tag does not match (damaged file or another password)";
    return result;
  }
  result.ok = true;
  result.plaintext = std::move(plaintext);
  return result;
}

// Reads the salt and iteration count without a password, so that a key can be prepared before
// decryption. Nothing is authenticated and the tag need not be present: the header bytes alone are
// enough. The count is held to kMaxIterations, not to any tighter limit of the caller.
std::optional<SaveFileCipher::KeyParameters> SaveFileCipher::KeyParametersOf(
    std::span<const std::uint8_t> file) {
  if (file.size() < kHeaderSize || std::memcmp(file.data(), kMagic.data(), kMagic.size()) != 0 ||
      file[4] != kVersion || file[5] != kKdfPbkdf2Sha256) {
    return std::nullopt;
  }
  KeyParameters parameters;
  parameters.iterations = GetU32(file.data() + 6);
  if (parameters.iterations < 1 || parameters.iterations > kMaxIterations) return std::nullopt;
  std::memcpy(parameters.salt.data(), file.data() + 10, parameters.salt.size());
  return parameters;
}

void SaveFileCipher::DeriveKeyAhead(std::string_view password, const Salt& salt,
                                    std::uint32_t iterations) {
  (void)registered;
  // An out-of-range count is quietly ignored here, as this call is only a head start; Encrypt and
  // Decrypt report it when the key is really needed.
  if (iterations < 1 || iterations > kMaxIterations) return;
  const auto found = SlotFor(FingerprintOf(password, salt, iterations));
  if (!found.second) return;  // known, or being derived
  const std::shared_ptr<KeySlot> slot = found.first;
  KeyCache& cache = Cache();
  std::lock_guard lock(cache.mutex);
  // The thread owns a copy of the password because the caller's view may be gone before it runs.
  // The lambda is mutable so that it can wipe that copy afterwards.
  cache.workers.emplace_back([slot, secret = std::string(password), salt, iterations]() mutable {
    Derive(*slot, secret, salt, iterations);
    OPENSSL_cleanse(secret.data(), secret.size());
  });
}

// Never waits for a derivation to finish. False covers a key that nobody has asked for as well as
// one whose derivation has ended, even in failure.
bool SaveFileCipher::KeyBeingDerived(std::string_view password, const Salt& salt,
                                     std::uint32_t iterations) {
  (void)registered;
  if (iterations < 1 || iterations > kMaxIterations) return false;
  const Fingerprint fingerprint = FingerprintOf(password, salt, iterations);
  std::shared_ptr<KeySlot> slot;
  {
    KeyCache& cache = Cache();
    std::lock_guard lock(cache.mutex);
    const auto it = cache.keys.find(fingerprint);
    if (it == cache.keys.end()) return false;
    // Holding the slot by shared pointer lets the cache's lock go first, and the slot outlives a
    // Clear that happens in between.
    slot = it->second;
  }
  std::lock_guard lock(slot->mutex);
  return !slot->ready;
}

// Blocks until the running workers have finished, then wipes and forgets the keys; the next use
// derives them again.
void SaveFileCipher::ClearKeyCache() { Cache().Clear(); }

}  // namespace Platform::Storage
