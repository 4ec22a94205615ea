/*
 * Wraps OpenSSL for random values, digests and password hashes. The public functions share a few
 * private helpers: Base64 and FromBase64 carry raw bytes in and out of text, and Derive does the
 * slow PBKDF2 work for hashing, checking and time spending alike. HashPassword writes the scheme,
 * iteration count and salt beside the hash, and VerifyPassword reads them back to repeat the same
 * derivation. A failing OpenSSL random, digest or derivation call throws, so no half-filled buffer
 * is passed on as a result.
 */
#include "Crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cctype>
#include <charconv>
#include <stdexcept>
#include <vector>

namespace BackendServer::Crypto {

namespace {

// Used for new hashes only. Verification takes the count from the stored text, so raising this
// keeps existing passwords valid.
constexpr int kIterations = 600000;
constexpr size_t kSaltBytes = 16;
constexpr size_t kHashBytes = 32;
constexpr std::string_view kScheme = "pbkdf2-sha256";

std::string Base64(std::string_view bytes) {
  // The extra byte is for the NUL that EVP_EncodeBlock appends: 16 bytes need 24 characters plus
  // 1. The resize below drops it again.
  std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
  const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                      reinterpret_cast<const unsigned char*>(bytes.data()),
                                      static_cast<int>(bytes.size()));
  out.resize(static_cast<size_t>(written));
  return out;
}

bool FromBase64(std::string_view text, std::string& out) {
  if (text.empty() || text.size() % 4 != 0) return false;
  std::string decoded(text.size() / 4 * 3, '\0');
  const int written = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(decoded.data()),
                                      reinterpret_cast<const unsigned char*>(text.data()),
                                      static_cast<int>(text.size()));
  if (written < 0) return false;
  size_t size = static_cast<size_t>(written);
  // EVP_DecodeBlock counts padding as decoded zero bytes. A 32-byte hash is 44 characters ending
  // in one '=', which decodes to 33 bytes, so one is taken off for each '='.
  for (size_t i = text.size(); i > 0 && text[i - 1] == '='; --i) --size;
  decoded.resize(size);
  out = std::move(decoded);
  return true;
}

std::string Derive(std::string_view password, std::string_view salt, int iterations) {
  std::string out(kHashBytes, '\0');
  if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                        reinterpret_cast<const unsigned char*>(salt.data()),
                        static_cast<int>(salt.size()), iterations, EVP_sha256(),
                        static_cast<int>(out.size()),
                        reinterpret_cast<unsigned char*>(out.data())) != 1) {
    throw std::runtime_error("PBKDF2 failed");
  }
  return out;
}

std::string Digest(const EVP_MD* algorithm, std::string_view bytes) {
  unsigned char out[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), out, &size, algorithm, nullptr) != 1) {
    throw std::runtime_error("digest failed");
  }
  return std::string(reinterpret_cast<const char*>(out), size);
}

}  // namespace

std::string RandomBytes(size_t count) {
  std::string out(count, '\0');
  if (RAND_bytes(reinterpret_cast<unsigned char*>(out.data()), static_cast<int>(count)) != 1) {
    throw std::runtime_error("no random bytes available");
  }
  return out;
}

std::string RandomToken(size_t bytes) {
  std::string text = Base64(RandomBytes(bytes));
  // '+' and '/' have special meanings in URLs, so they are swapped for '-' and '_'. A 32-byte
  // token ends up 43 characters long once its single '=' is removed.
  for (char& c : text) {
    if (c == '+') c = '-';
    if (c == '/') c = '_';
  }
  while (!text.empty() && text.back() == '=') text.pop_back();
  return text;
}

std::string RandomHex(size_t digits) {
  // Rounds up to whole bytes and then cuts: 5 digits take 3 bytes, giving 6 digits, of which the
  // last is dropped.
  std::string hex = HexOf(RandomBytes((digits + 1) / 2));
  hex.resize(digits);
  return hex;
}

std::string Sha256(std::string_view text) { return Digest(EVP_sha256(), text); }

std::string HexOf(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(bytes.size() * 2);
  // The byte must be unsigned, or values from 0x80 up could give a negative table index. For
  // example, 0xAF gives 'A' and then 'F'.
  for (unsigned char byte : bytes) {
    out += kDigits[byte >> 4];
    out += kDigits[byte & 15];
  }
  return out;
}

std::string Md5Hex(std::string_view bytes) {
  std::string hex = HexOf(Digest(EVP_md5(), bytes));
  // HexOf writes capitals, while this digest is returned in lower case.
  for (char& c : hex) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return hex;
}

std::string HashPassword(std::string_view password) {
  const std::string salt = RandomBytes(kSaltBytes);
  return std::string(kScheme) + "$" + std::to_string(kIterations) + "$" + Base64(salt) + "$" +
         Base64(Derive(password, salt, kIterations));
}

bool VerifyPassword(std::string_view password, std::string_view stored) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  // Runs one step past the last character so that the final part, which has no '$' after it, is
  // also collected. An empty text yields one empty part and fails the count below.
  for (size_t i = 0; i <= stored.size(); ++i) {
    if (i == stored.size() || stored[i] == '$') {
      parts.push_back(stored.substr(start, i - start));
      start = i + 1;
    }
  }
  if (parts.size() != 4 || parts[0] != kScheme) return false;
  int iterations = 0;
  const auto [end, error] =
      std::from_chars(parts[1].data(), parts[1].data() + parts[1].size(), iterations);
  // The number must fill the whole part, so "600000x" is refused. The upper bound limits how much
  // work a stored text can demand.
  if (error != std::errc() || end != parts[1].data() + parts[1].size() || iterations < 1 ||
      iterations > 10'000'000) {
    return false;
  }
  std::string salt;
  std::string expected;
  // The length check also guards the comparison below, which reads exactly kHashBytes from both
  // buffers.
  if (!FromBase64(parts[2], salt) || !FromBase64(parts[3], expected) ||
      expected.size() != kHashBytes) {
    return false;
  }
  const std::string actual = Derive(password, salt, iterations);
  return CRYPTO_memcmp(actual.data(), expected.data(), kHashBytes) == 0;
}

// Runs the same derivation as a real check and discards the result. The time matches hashes stored
// with kIterations, so the two must stay in step.
void SpendPasswordCheckTime(std::string_view password) {
  static const std::string salt(kSaltBytes, '\0');
  (void)Derive(password, salt, kIterations);
}

}  // namespace BackendServer::Crypto
