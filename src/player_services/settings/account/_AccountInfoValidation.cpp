/*
 * Checks the e-mail and password texts for blankness and minimum length. The public checks differ
 * in their limit and messages and share Check, which decodes the UTF-8 text to classify and count
 * its characters. The result is a status plus a warning text, which is empty when the input is
 * valid.
 */
#include "player_services/settings/account/_AccountInfoValidation.h"

#include <cstdint>

#include "platform/render/TextLayout.h"
#include "player_services/settings/_SettingsTextController.h"

namespace Assets::QuorvaneStudioBoilerPlate::Settings::Scripts::Account {
namespace {

// Blankness is tested before length, so six spaces count as Empty although they reach a limit of
// 6. With that limit "abc12" is TooShort and "abc123" is Valid.
ValidationStatus Check(std::string_view text, std::size_t shortest, const std::string& blankText,
                       const std::string& shortText, std::string& warning) {
  if (_AccountInfoValidation::IsBlank(text)) {
    warning = blankText;
    return ValidationStatus::Empty;
  }
  if (_AccountInfoValidation::Utf16Length(text) >= shortest) {
    warning.clear();
    return ValidationStatus::Valid;
  }
  warning = shortText;
  return ValidationStatus::TooShort;
}

}  // namespace

// Covers the Unicode white space characters, not just the ASCII ones, so a text of no-break spaces
// (0xA0) is blank too. The zero-width space 0x200B lies just outside the range and counts as
// content.
bool _AccountInfoValidation::IsWhiteSpace(std::uint32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

std::size_t _AccountInfoValidation::Utf16Length(std::string_view utf8) {
  std::size_t units = 0;
  for (std::size_t pos = 0; pos < utf8.size();) {
    // DecodeUtf8 moves pos forward, which is why the loop has no step of its own. Code points
    // above 0xFFFF take a surrogate pair in UTF-16: an "é" of two bytes counts 1, an emoji such as
    // U+1F600 counts 2.
    units += Platform::DecodeUtf8(utf8, pos) > 0xFFFF ? 2 : 1;
  }
  return units;
}

// An empty text is blank as well, since the loop then finds nothing to reject.
bool _AccountInfoValidation::IsBlank(std::string_view utf8) {
  for (std::size_t pos = 0; pos < utf8.size();) {
    if (!IsWhiteSpace(Platform::DecodeUtf8(utf8, pos))) return false;
  }
  return true;
}

ValidationStatus _AccountInfoValidation::ValidateEmail(std::string_view text,
                                                       std::string& warning) {
  return Check(text, kShortestEmail, _SettingsTextController::emailNull,
               _SettingsTextController::emailTooShort, warning);
}

ValidationStatus _AccountInfoValidation::ValidateEmail(std::string_view text) {
  std::string unused;
  return ValidateEmail(text, unused);
}

ValidationStatus _AccountInfoValidation::ValidatePassword(std::string_view text,
                                                          std::string& warning) {
  return Check(text, kShortestPassword, _SettingsTextController::passwordNull,
               _SettingsTextController::passwordTooShort, warning);
}

ValidationStatus _AccountInfoValidation::ValidatePassword(std::string_view text) {
  std::string unused;
  return ValidatePassword(text, unused);
}

}  // namespace Assets::QuorvaneStudioBoilerPlate::Settings::Scripts::Account
