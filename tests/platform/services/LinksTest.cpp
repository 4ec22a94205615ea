/*
 * Runs a table of links through the web-only rule and the rule that also takes mail, and compares
 * the verdict, the log and the list of opened links.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "platform/services/Links.h"
#include "support/LogCapture.h"

namespace {

using Platform::Links;
using Platform::LinkSchemes;

// Each link against both rules: opened when allowed, refused with a warning naming
// the schemes otherwise; without a window the opened ones are recorded, not opened.
TEST(Links, OnlyPlainLinksOfTheAcceptedSchemesAreOpened) {
  struct Case {
    const char* link;
    bool web;
    bool webAndMail;
  };
  // The scheme is matched without regard to case and needs something after it. Spaces, line
  // breaks, non-ASCII bytes, quotes and angle brackets rule a link out.
  const Case cases[] = {
      {"https://chat.ovrelux.example/invite", true, true},
      {"HTTP://example.com", true, true},
      {"mailto:a%40b", false, true},
      {"mailto:", false, false},
      {"file:///etc/passwd", false, false},
      {"javascript:alert(1)", false, false},
      {"https://example.com/a b", false, false},
      {"https://example.com/\n", false, false},
      {"https://ex\xC3\xA9.com", false, false},
      {"https://example.com/\"><b>", false, false},
      {"https://", false, false},
      {"", false, false},
      {"--help", false, false},
  };
  std::vector<std::string> expected;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.link);
    for (const auto& [schemes, allowed, reason] :
         {std::tuple{LinkSchemes::Web, c.web, "only https and http links"},
          std::tuple{LinkSchemes::WebAndMail, c.webAndMail, "only https, http and mailto links"}}) {
      // A fresh capture for each pair, so the single warning counted is the one from this Open.
      TestSupport::LogCapture log;
      EXPECT_EQ(Links::IsAllowed(c.link, schemes), allowed);
      EXPECT_EQ(Links::Open(c.link, schemes), allowed);
      EXPECT_EQ(log.Count(Platform::LogType::Warning), allowed ? 0 : 1);
      EXPECT_EQ(log.AnyContains(reason), !allowed);
      if (allowed) expected.emplace_back(c.link);
    }
  }
  // Compared whole and in order: two entries for each web link and one for the mail link, five in
  // all.
  EXPECT_EQ(Links::Opened(), expected);
}

}  // namespace
