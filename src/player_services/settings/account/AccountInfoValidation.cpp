/*
 * Sorts typed text into blank, too short or long enough by decoding its UTF-8 one code point at a
 * time. The e-mail and password checks share one helper and differ only in the minimum length and
 * the two warning texts they pass. No state is kept between calls.
 */
#include "player_services/settings/account/AccountInfoValidation.h"

#include <cstdint>

#include "platform/render/TextLayout.h"
#include "player_services/settings/SettingsTextController.h"

namespace PlayerServices {
namespace {

// Blankness is tested before length: three spaces have length 3, enough for an e-mail, yet give
// Empty.
ValidationStatus Check(std::string_view text, std::size_t shortest, const std::string& blankText,
                       const std::string& shortText, std::string& warning) {
  if (AccountInfoValidation::IsBlank(text)) {
    warning = blankText;
    return ValidationStatus::Empty;
  }
  if (AccountInfoValidation::Utf16Length(text) >= shortest) {
    warning.clear();
    return ValidationStatus::Valid;
  }
  warning = shortText;
  return ValidationStatus::TooShort;
}

}  // namespace

bool AccountInfoValidation::IsWhiteSpace(std::uint32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

std::size_t AccountInfoValidation::Utf16Length(std::string_view utf8) {
  std::size_t units = 0;
  // The loop has no step of its own because DecodeUtf8 advances `pos` past what it read.
  for (std::size_t pos = 0; pos < utf8.size();) {
    // Code points above 0xFFFF take a surrogate pair in UTF-16, so "a" plus U+1F600 counts 1 + 2 =
    // 3.
    units += Platform::DecodeUtf8(utf8, pos) > 0xFFFF ? 2 : 1;
  }
  return units;
}

bool AccountInfoValidation::IsBlank(std::string_view utf8) {
  for (std::size_t pos = 0; pos < utf8.size();) {
    if (!IsWhiteSpace(Platform::DecodeUtf8(utf8, pos))) return false;
  }
  // Empty text never enters the loop and so is blank too.
  return true;
}

ValidationStatus AccountInfoValidation::ValidateEmail(std::string_view text, std::string& warning) {
  return Check(text, kShortestEmail, SettingsTextController::emailNull,
               SettingsTextController::emailTooShort, warning);
}

ValidationStatus AccountInfoValidation::ValidateEmail(std::string_view text) {
  std::string unused;
  return ValidateEmail(text, unused);
}

ValidationStatus AccountInfoValidation::ValidatePassword(std::string_view text,
                                                         std::string& warning) {
  return Check(text, kShortestPassword, SettingsTextController::passwordNull,
               SettingsTextController::passwordTooShort, warning);
}

ValidationStatus AccountInfoValidation::ValidatePassword(std::string_view text) {
  std::string unused;
  return ValidatePassword(text, unused);
}

}  // namespace PlayerServices
