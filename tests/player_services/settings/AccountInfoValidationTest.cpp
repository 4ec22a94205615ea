#include <gtest/gtest.h>

#include <string>

#include "player_services/settings/account/AccountInfoValidation.h"

namespace OvreluxTest {
namespace {

using PlayerServices::AccountInfoValidation;
using PlayerServices::ValidationStatus;

struct Case {
  const char* text;
  ValidationStatus email;
  const char* emailWarning;
  ValidationStatus password;
  const char* passwordWarning;
};

constexpr auto Valid = ValidationStatus::Valid;
constexpr auto TooShort = ValidationStatus::TooShort;
constexpr auto Empty = ValidationStatus::Empty;
constexpr const char* kEmailEmpty = "Email cannot be emtpy";
constexpr const char* kEmailShort = "Email must be at least 3 characters";
constexpr const char* kPasswordEmpty = "Password cannot be empty";
constexpr const char* kPasswordShort = "Password must be at least 6 characters";

// Lengths count UTF-16 units and blank means Unicode white space only.
TEST(AccountInfoValidationTest, EmailAndPasswordRules) {
  const Case cases[] = {
      {"", Empty, kEmailEmpty, Empty, kPasswordEmpty},
      {"   ", Empty, kEmailEmpty, Empty, kPasswordEmpty},
      {"      ", Empty, kEmailEmpty, Empty, kPasswordEmpty},
      // Ideographic space, no-break space, tab and line separator are white space too.
      {"\u3000\u00A0\t\u2028", Empty, kEmailEmpty, Empty, kPasswordEmpty},
      {"ab", TooShort, kEmailShort, TooShort, kPasswordShort},
      {"abc", Valid, "", TooShort, kPasswordShort},  // no test of the address's form
      {"a@b", Valid, "", TooShort, kPasswordShort},
      {"12345", Valid, "", TooShort, kPasswordShort},
      {"123456", Valid, "", Valid, ""},
      {" 1234 ", Valid, "", Valid, ""},  // white space around counts
      // One character outside the BMP is two units: three in all.
      {"a\U0001F600", Valid, "", TooShort, kPasswordShort},
      {"\U0001F600", TooShort, kEmailShort, TooShort, kPasswordShort},
      {"\U0001F600\U0001F600\U0001F600", Valid, "", Valid, ""},
      // Three BMP characters of two or three UTF-8 bytes each are three units.
      {"\u00E9\u4E2D\u00FC", Valid, "", TooShort, kPasswordShort},
      // A zero-width space is no white space.
      {"\u200B", TooShort, kEmailShort, TooShort, kPasswordShort},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string warning = "old";
    EXPECT_EQ(AccountInfoValidation::ValidateEmail(c.text, warning), c.email);
    EXPECT_EQ(warning, c.emailWarning);
    EXPECT_EQ(AccountInfoValidation::ValidateEmail(c.text), c.email);
    warning = "old";
    EXPECT_EQ(AccountInfoValidation::ValidatePassword(c.text, warning), c.password);
    EXPECT_EQ(warning, c.passwordWarning);
    EXPECT_EQ(AccountInfoValidation::ValidatePassword(c.text), c.password);
  }
}

}  // namespace
}  // namespace OvreluxTest
