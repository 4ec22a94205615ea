// The server's small readers: times, fault specs, the command line, passwords.
#include <gtest/gtest.h>

#include "backend_server/Crypto.h"
#include "backend_server/FaultTable.h"
#include "backend_server/ServerClock.h"
#include "backend_server/ServerOptions.h"

namespace BackendTest {
namespace {

using namespace BackendServer;

TEST(BackendParts, IsoTimesReadBackAndRefuseNonsense) {
  for (UnixMs time : {0LL, 1'798'711'200'123LL, -62'135'596'800'000LL, 253'402'300'799'999LL}) {
    EXPECT_EQ(ParseIsoTime(IsoTime(time)), time) << IsoTime(time);
  }
  // Milliseconds, three digits: the most the backend's official clients read.
  EXPECT_EQ(IsoTime(0), "1970-01-01T00:00:00.000Z");
  EXPECT_EQ(IsoTime(1'798'711'200'123LL), "2026-12-31T10:00:00.123Z");
  EXPECT_EQ(IsoTime(253'402'300'799'999LL), "9999-12-31T23:59:59.999Z");
  EXPECT_EQ(ParseIsoTime("2026-12-27T10:00:00Z"), 1'798'365'600'000LL);
  EXPECT_EQ(ParseIsoTime("2024-02-29T00:00:00.5Z"), 1'709'164'800'500LL);
  for (const char* bad :
       {"2026-12-27", "2026-13-01T00:00:00Z", "2025-02-29T00:00:00Z", "2026-12-27T24:00:00Z",
        "2026-12-27T10:00:00.Z", "2026-12-27T10:00:00Zx"}) {
    EXPECT_FALSE(ParseIsoTime(bad)) << bad;
  }
}

TEST(BackendParts, FaultSpecsRead) {
  std::string message;
  // A spec reads as operation=kind, with a number after a colon for the kinds that need one: the
  // status for error, the delay in milliseconds for slow.
  const auto error = ParseFaultSpec("Client/UpdateUserData=error:503", message);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->operation, "Client/UpdateUserData");
  EXPECT_EQ(error->fault.kind, FaultKind::Error);
  EXPECT_EQ(error->fault.httpCode, 503);
  const auto slow = ParseFaultSpec("*=slow:2500", message);
  ASSERT_TRUE(slow);
  EXPECT_EQ(slow->fault.delayMs, 2500);
  EXPECT_EQ(ParseFaultSpec("CloudScript/ExecuteFunction=too-large", message)->fault.kind,
            FaultKind::TooLarge);
  // In order: no kind, no operation, a kind that cannot be asked for, an unknown kind, a success
  // status as an error, a number on a kind that takes none, and a delay that is not a number. Each
  // must also leave a message.
  for (const char* bad :
       {"Client/GetTime", "=hang", "Client/GetTime=none", "Client/GetTime=melt",
        "Client/GetTime=error:200", "Client/GetTime=hang:5", "Client/GetTime=slow:x"}) {
    EXPECT_FALSE(ParseFaultSpec(bad, message)) << bad;
    EXPECT_FALSE(message.empty()) << bad;
  }
}

TEST(BackendParts, CommandLine) {
  CommandLine line;
  std::string error;
  // As in main, the first element is the program name. Port 0 is accepted here, and --admin stands
  // alone, so the word after it is read as the next option and not as its value.
  const char* full[] = {"ovrelux-backend",
                        "--port",
                        "0",
                        "--db",
                        "/tmp/x.sqlite3",
                        "--title-id",
                        "ABC",
                        "--admin",
                        "--fault",
                        "*=hang",
                        "--value-size-limit",
                        "5",
                        "--port-file",
                        "/tmp/p",
                        "--bind",
                        "::1"};
  ASSERT_TRUE(ParseCommandLine(std::size(full), full, line, error)) << error;
  EXPECT_EQ(line.config.port, 0);
  EXPECT_EQ(line.config.titleId, "ABC");
  EXPECT_TRUE(line.config.admin);
  EXPECT_EQ(line.config.faults.size(), 1u);
  EXPECT_EQ(line.config.valueSizeLimit, 5u);
  EXPECT_EQ(line.portFile, "/tmp/p");
  EXPECT_EQ(line.config.bindAddress, "::1");

  // In order: no port given, a port above 65535, a size limit of zero, an unreadable fault spec,
  // an option whose value is missing at the end, and an unknown option.
  const std::vector<std::vector<const char*>> bad = {
      {"ovrelux-backend"},
      {"ovrelux-backend", "--port", "70000"},
      {"ovrelux-backend", "--port", "1", "--value-size-limit", "0"},
      {"ovrelux-backend", "--port", "1", "--fault", "x"},
      {"ovrelux-backend", "--port", "1", "--db"},
      {"ovrelux-backend", "--port", "1", "--frobnicate"},
  };
  for (const auto& argv : bad) {
    // A fresh result for each row keeps values parsed from one command line out of the next.
    CommandLine parsed;
    EXPECT_FALSE(ParseCommandLine(static_cast<int>(argv.size()), argv.data(), parsed, error))
        << argv.back();
  }
}

TEST(BackendParts, PasswordHashesAreSaltedAndVerify) {
  const std::string first = Crypto::HashPassword("same password");
  const std::string second = Crypto::HashPassword("same password");
  // The same password must give two different texts, so equal passwords cannot be spotted by
  // comparing hashes. Checking therefore has to go through VerifyPassword and not through a
  // comparison of two hashes.
  EXPECT_NE(first, second);
  EXPECT_EQ(first.find("same password"), std::string::npos);
  EXPECT_TRUE(Crypto::VerifyPassword("same password", first));
  EXPECT_FALSE(Crypto::VerifyPassword("same passwore", first));
  // A stored text that cannot be read as a hash must give false and not throw: nothing at all, a
  // second field that is not a number, another scheme name, and empty last fields.
  for (const char* broken :
       {"", "pbkdf2-sha256$x$AAAA$AAAA", "md5$1$AAAA$AAAA", "pbkdf2-sha256$1$$"}) {
    EXPECT_FALSE(Crypto::VerifyPassword("same password", broken)) << broken;
  }
}

}  // namespace
}  // namespace BackendTest
