#include <gtest/gtest.h>

#include <string>

#include "platform/services/Links.h"
#include "player_services/settings/SettingsPrefab.h"

namespace OvreluxTest {
namespace {

using PlayerServices::SettingsPrefab;

SettingsPrefab::SupportMail AwkwardMail() {
  SettingsPrefab::SupportMail mail;
  mail.address = "help+desk@ovrelux.example";
  mail.appVersion = "1.2.3";
  mail.playfabId = "A1B2C3";
  mail.utcTime = "2026-12-27 10:00:00";
  mail.deviceModel = "Pixel 7 & co?#x=1";
  mail.operatingSystem = "Linux\r\nBcc: all@example.com \u00E9\u4E2D";
  return mail;
}

// The golden link: every field percent-encoded, so that nothing the device reports
// (an "&", "?", "#", "=", a line break) can end a field or add a header, and a space
// is "%20", never "+".
TEST(SupportMailTest, TheLinkEscapesEveryFieldOfTheMail) {
  const std::string link = SettingsPrefab::SupportEmailLink(AwkwardMail());
  EXPECT_EQ(link,
            "mailto:help%2Bdesk%40ovrelux.example"
            "?subject=Ovrelux%21%20Email"
            "&body=App%20Name%3A%20Ovrelux%21%2C%20App%20Version%3A%201.2.3%2C%20Playfab%20ID%3A%"
            "20A1B2C3%20UTC%20Time%3A%202026-12-27%2010%3A00%3A00%2C%20Device%3A%20Pixel%207%20%"
            "26%20co%3F%23x%3D1%2C%20Operating%20System%3A%20Linux%0D%0ABcc%3A%20all%40example."
            "com%20%C3%A9%E4%B8%AD%20%0D%0A%20%0D%0A%20%2APlease%20write%20your%20message%20here."
            "%20If%20you%20are%20reporting%20a%20bug%2C%20please%20explain%20your%20issue%20as%"
            "20best%20you%20can.%2A");
  EXPECT_EQ(link.find('+'), std::string::npos);
  EXPECT_EQ(link.find(' '), std::string::npos);
  // Exactly the two separators of the link itself.
  EXPECT_EQ(link.find('?'), link.rfind('?'));
  EXPECT_EQ(link.find('&'), link.rfind('&'));
  EXPECT_TRUE(Platform::Links::IsAllowed(link, Platform::LinkSchemes::WebAndMail));
}

// "Not logged in" stands only for a missing id; before any sign-in the id is empty.
TEST(SupportMailTest, AMissingIdSaysNotLoggedInAndAnEmptyOneStaysEmpty) {
  SettingsPrefab::SupportMail mail = AwkwardMail();
  mail.playfabId.reset();
  EXPECT_NE(
      SettingsPrefab::SupportEmailLink(mail).find("Playfab%20ID%3A%20Not%20logged%20in%20UTC"),
      std::string::npos);
  mail.playfabId = "";
  EXPECT_NE(SettingsPrefab::SupportEmailLink(mail).find("Playfab%20ID%3A%20%20UTC"),
            std::string::npos);
}

}  // namespace
}  // namespace OvreluxTest
