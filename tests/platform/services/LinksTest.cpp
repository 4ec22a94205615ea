#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "platform/engine/MainThreadQueue.h"
#include "platform/services/Links.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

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

// The opener program gets the link as its one argument, and its exit decides: 0 is
// opened; another exit, a program that is not there or one that cannot run tells the
// caller on the main thread that no program could open the link. A refused link never
// reaches the opener nor the caller's notice.
TEST(Links, TheOpenersExitTellsWhetherAProgramTookTheLink) {
  TestSupport::TemporaryFolder folder;
  const std::filesystem::path received = folder.Path() / "received";
  const auto opener = [&](const char* name, const std::string& body, bool executable) {
    const std::filesystem::path path = folder.Path() / name;
    std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
    std::filesystem::permissions(path, executable ? std::filesystem::perms::owner_all
                                                  : std::filesystem::perms::owner_read |
                                                        std::filesystem::perms::owner_write);
    return path.string();
  };
  const std::string link = "mailto:support%40ovrelux.example?subject=Hi&body=a%20b%3B%24%28x%29";
  const struct {
    const char* name;
    std::string program;
    bool started;
    bool noProgram;
  } cases[] = {
      {"an opener that took it",
       opener("ok", "printf '%s|%s' \"$#\" \"$1\" > '" + received.string() + "'; exit 0", true),
       true, false},
      {"an opener that found no program", opener("none", "exit 3", true), true, true},
      {"no opener on PATH", "ovrelux-no-such-opener", false, true},
      {"an opener that cannot run", opener("plain", "exit 0", false), false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Links::ResetStatics();
    Platform::MainThreadQueue::Clear();
    Links::SetOpenerProgram(c.program);
    int told = 0;
    TestSupport::LogCapture log;
    EXPECT_EQ(Links::Open(link, LinkSchemes::WebAndMail, [&told] { ++told; }), c.started);
    EXPECT_EQ(told, 0) << "only on the main thread's next drain";
    EXPECT_FALSE(Links::Open("file:///etc/passwd", LinkSchemes::Web, [&told] { told += 100; }));
    // The opener's answer comes from a watcher thread.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    if (c.noProgram) {
      while (told == 0 && std::chrono::steady_clock::now() < deadline) {
        Platform::MainThreadQueue::Drain();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      }
    } else {
      // A taken link leaves no notice once its opener has ended.
      while (!std::filesystem::exists(received) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      Platform::MainThreadQueue::Drain();
    }
    EXPECT_EQ(told, c.noProgram ? 1 : 0);
    EXPECT_EQ(log.AnyContains("No program could open a link"), c.noProgram);
  }
  std::ifstream in(received);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "1|" + link)
      << "one argument, as given";
  Links::ResetStatics();
}

}  // namespace
