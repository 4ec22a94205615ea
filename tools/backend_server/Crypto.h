#pragma once

#include <string>
#include <string_view>

namespace BackendServer::Crypto {

// Cryptographically random bytes from OpenSSL; throws when none can be had.
std::string RandomBytes(size_t count);
// A random token of `bytes` random bytes in URL-safe base64 without padding.
std::string RandomToken(size_t bytes);
// Random upper-case hexadecimal of `digits` digits.
std::string RandomHex(size_t digits);

// SHA-256 of the text, as 32 raw bytes. Tickets, tokens and device ids are
// stored only in this form.
std::string Sha256(std::string_view text);
std::string HexOf(std::string_view bytes);
std::string Md5Hex(std::string_view bytes);

// A salted slow hash of a password: "pbkdf2-sha256$ITERATIONS$SALT$HASH" (base64).
std::string HashPassword(std::string_view password);
// Checks a password against HashPassword's text in constant time; false for a
// malformed text.
bool VerifyPassword(std::string_view password, std::string_view stored);
// Spends the time of one verification, so that an unknown e-mail address answers
// as slowly as a wrong password.
void SpendPasswordCheckTime(std::string_view password);

}  // namespace BackendServer::Crypto
