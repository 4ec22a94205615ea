#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace PlayerServices {

enum class ValidationStatus { Valid = 0, TooShort = 1, Empty = 2 };

}  // namespace PlayerServices

namespace PlayerServices {

// The account panels' checks of what the player typed. Lengths count UTF-16 code
// units (a character outside the Basic Multilingual Plane counts 2), and "blank"
// means empty or only Unicode white space (the White_Space property: tab to
// carriage return, space, U+0085, U+00A0, U+1680, U+2000 to U+200A, U+2028, U+2029,
// U+202F, U+205F and U+3000). White space inside or around a text that is not blank
// counts towards its length. There is no check of an address's form.
class AccountInfoValidation {
 public:
  static constexpr std::size_t kShortestEmail = 3;
  static constexpr std::size_t kShortestPassword = 6;

  // Blank: Empty with "Email cannot be emtpy"; 3 units or more: Valid, the warning
  // emptied; else TooShort with "Email must be at least 3 characters".
  static ValidationStatus ValidateEmail(std::string_view text, std::string& warning);
  static ValidationStatus ValidateEmail(std::string_view text);
  // Blank: Empty with "Password cannot be empty"; 6 units or more: Valid, the
  // warning emptied; else TooShort with "Password must be at least 6 characters".
  static ValidationStatus ValidatePassword(std::string_view text, std::string& warning);
  static ValidationStatus ValidatePassword(std::string_view text);

  // The text's length in UTF-16 code units (a malformed byte counts as one unit).
  static std::size_t Utf16Length(std::string_view utf8);
  static bool IsBlank(std::string_view utf8);
  static bool IsWhiteSpace(std::uint32_t codePoint);
};

}  // namespace PlayerServices
