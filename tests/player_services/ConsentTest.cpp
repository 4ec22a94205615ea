/*
 * Checks how the game decides whether to ask for consent and what it does with the answer. A local
 * HTTP server plays the region service; its answer, the device's time zone and the consent in the
 * saved game together decide whether the panel opens at the start of the main scene. The outcome
 * is read from the panel's widgets, the saved model, the preferences and the last analytics
 * switch. Those preferences and statics outlive a scene, so StartScene clears them before each
 * start. The last tests call the region check directly, without a scene.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/models/ConsentModel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/services/AnalyticsCollection.h"
#include "platform/services/Links.h"
#include "platform/services/RewardedAds.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"
#include "player_services/PlayerServicesFixture.h"
#include "player_services/ads/AdController.h"
#include "player_services/consent/ConsentController.h"
#include "player_services/consent/ConsentTextController.h"
#include "player_services/consent/DetermineGDPR.h"
#include "progression/menu/ConsentPanelOpener.h"
#include "support/LocalHttpServer.h"

namespace PlayerServicesTests {
namespace {

using Core::ConsentModel;
using Platform::PlayerPrefs;
using PlayerServices::AdController;
using PlayerServices::ConsentController;
using PlayerServices::ConsentTextController;
using PlayerServices::DetermineGDPR;

// Ends in a slash so that a child's name can be appended directly.
constexpr const char* kPanel = "ConsentCanvas/ConsentPanel/Panel/";

// Error500 and Garbage are failures that leave the decision to the time zone; Missing is valid
// JSON without the expected member and counts as "consent required".
enum class Region { True, False, Missing, Error500, Garbage };
enum class Record { None, Unfinished, Finished };

const char* Name(Region r) {
  switch (r) {
    case Region::True:
      return "answer true";
    case Region::False:
      return "answer false";
    case Region::Missing:
      return "answer without the member";
    case Region::Error500:
      return "HTTP 500";
    case Region::Garbage:
      return "not JSON";
  }
  // Reached only by a value outside the enumeration; the switch covers each named one.
  return "";
}

// None yields a null pointer, a saved game that holds no consent at all. The two consents always
// differ in a record, so a test notices if they are swapped.
std::shared_ptr<ConsentModel> MakeRecord(Record record) {
  if (record == Record::None) return nullptr;
  auto model = std::make_shared<ConsentModel>();
  model->ConsentFinished = record == Record::Finished;
  // Ads allowed, analytics refused when unfinished; the other way round when finished.
  model->AdmobConsent = record == Record::Unfinished;
  model->FireBaseConsent = record == Record::Finished;
  return model;
}

class ConsentTest : public PlayerServicesTest {
 protected:
  void SetUp() override {
    PlayerServicesTest::SetUp();
    // The handler runs on a thread of the server and reads the mode at each request, so a test can
    // change the answer without registering the route again.
    region.server.Get("/region", [this](const httplib::Request&, httplib::Response& answer) {
      switch (mode.load()) {
        case Region::True:
          answer.set_content(R"({"is_request_in_eea_or_unknown":true})", "application/json");
          break;
        case Region::False:
          answer.set_content(R"({"is_request_in_eea_or_unknown":false})", "application/json");
          break;
        case Region::Missing:
          answer.set_content(R"({"status":"ok"})", "application/json");
          break;
        case Region::Error500:
          answer.status = 500;
          // The body is a valid "not required" on purpose: only the status tells that it must not
          // be used.
          answer.set_content(R"({"is_request_in_eea_or_unknown":false})", "application/json");
          break;
        case Region::Garbage:
          // Sent with a successful status, so the failure shows only when the body is parsed.
          answer.set_content("<html>not here</html>", "text/html");
          break;
      }
    });
    region.Start();
    Platform::Settings::Set("consentRegionUrl", region.Url("/region"));
  }

  // A fresh start of the main scene with the preferences of a device that never
  // applied a consent; waits for the decision (a panel, or the preferences written).
  void StartScene(std::shared_ptr<ConsentModel> record) {
    // Both the values in memory and the file have to go, or the "consentSet" of the previous start
    // would end the wait below at once. The analytics state is cleared so that "never switched"
    // can be told from "switched off".
    PlayerPrefs::ResetStatics();
    std::filesystem::remove(folder.Path() / PlayerPrefs::FileName());
    Platform::AnalyticsCollection::ResetStatics();
    // Must be in place before the scene loads, since the decision is taken during its start.
    SaveGameController::savedGame->Consent = std::move(record);
    LoadMainScene();
    // Either sign ends the wait: the Accept button means the player is asked, "consentSet" means a
    // consent was applied without asking.
    ASSERT_TRUE(FramesUntil([] {
      return Active(std::string(kPanel) + "Accept") || PlayerPrefs::HasKey("consentSet");
    })) << "no decision";
  }

  static Platform::Toggle* ToggleAt(const std::string& name) {
    return Platform::UI::Find(kPanel + name)->GetComponent<Platform::Toggle>();
  }
  static std::string AdText() {
    return Platform::UI::Find(std::string(kPanel) + "AdToggleText")
        ->GetComponent<Platform::Label>()
        ->text();
  }

  // Atomic because the test's thread writes it while the server's thread may read it. It is
  // declared before the server, so it is destroyed after it.
  std::atomic<Region> mode{Region::True};
  TestSupport::LocalHttpServer region;
};

// Every region answer, time zone and saved consent at a start of the main scene.
TEST_F(ConsentTest, TheDecisionAtTheStartOfTheMainScene) {
  // Two European names in different styles, one zone outside Europe, and a device that reports
  // none. With five answers and three records this makes 60 starts.
  const std::optional<std::string> zones[] = {"W. Europe Standard Time", "Europe/Berlin",
                                              "America/New_York", std::nullopt};
  for (Region answer :
       {Region::True, Region::False, Region::Missing, Region::Error500, Region::Garbage}) {
    for (const auto& zone : zones) {
      for (Record record : {Record::None, Record::Unfinished, Record::Finished}) {
        SCOPED_TRACE(std::string(Name(answer)) + ", time zone " + zone.value_or("none") +
                     ", record " + std::to_string(static_cast<int>(record)));
        mode = answer;
        // Captures the zone by value, so the source does not depend on the loop variable.
        DetermineGDPR::SetTimeZoneSource([zone] { return zone; });
        const bool failed = answer == Region::Error500 || answer == Region::Garbage;
        // A usable answer outweighs the time zone: True in New York still requires consent, False
        // in Berlin does not. Only after a failure does the zone count, and a missing one compares
        // unequal to New York, so HTTP 500 without a zone requires consent.
        const bool required = answer == Region::True || answer == Region::Missing ||
                              (failed && zone != "America/New_York");
        const auto saved = MakeRecord(record);
        StartScene(saved);

        // Tested before the region, because a finished record wins even where consent is required.
        if (record == Record::Finished) {
          // The player's own choice, applied again wherever the game runs.
          EXPECT_FALSE(Active(kPanel));
          // Compares pointers: the saved model must be the same object, not a replacement.
          EXPECT_EQ(SaveGameController::savedGame->Consent, saved);
          // The default of -1 tells a missing key from a stored 0, which here means "refused".
          EXPECT_EQ(PlayerPrefs::GetInt("adMobConsent", -1), 0);
          EXPECT_EQ(PlayerPrefs::GetInt("firebaseCosent", -1), 1);
          EXPECT_EQ(PlayerPrefs::GetInt("consentSet", -1), 1);
          EXPECT_EQ(Platform::AnalyticsCollection::Last(), true);
        } else if (!required) {
          EXPECT_FALSE(Active(kPanel));
          EXPECT_EQ(PlayerPrefs::GetInt("adMobConsent", -1), 1);
          EXPECT_EQ(PlayerPrefs::GetInt("firebaseCosent", -1), 1);
          EXPECT_EQ(PlayerPrefs::GetInt("consentSet", -1), 1);
          EXPECT_EQ(Platform::AnalyticsCollection::Last(), true);
          // A model is expected even when the save had none, and an unfinished record that refused
          // analytics now allows both.
          const auto& consent = SaveGameController::savedGame->Consent;
          ASSERT_NE(consent, nullptr);
          EXPECT_TRUE(consent->AdmobConsent && consent->FireBaseConsent);
          // Granted without asking the player, so it does not count as finished, and a later start
          // where consent is required can still open the panel.
          EXPECT_FALSE(consent->ConsentFinished);
        } else {
          // The panel with the saved states; nothing applied until it is finished.
          ASSERT_TRUE(Active(kPanel));
          // Only the unfinished record has ads allowed; without a record both switches start off.
          // Analytics is off in either case.
          const bool ads = record == Record::Unfinished;
          EXPECT_EQ(ToggleAt("AdToggle")->isOn(), ads);
          EXPECT_FALSE(ToggleAt("AnalyticsToggle")->isOn());
          EXPECT_EQ(AdText(),
                    ads ? ConsentTextController::admobYes() : ConsentTextController::admobNo());
          // Before a first choice Accept is the only way out; Close appears when the panel is
          // reopened later.
          EXPECT_FALSE(Active(std::string(kPanel) + "Close"));
          EXPECT_FALSE(PlayerPrefs::HasKey("adMobConsent"));
          EXPECT_FALSE(Platform::AnalyticsCollection::Last().has_value());
        }
      }
    }
  }
}

// The panel at a first start where consent is required: the switches, the policy
// link, finishing, the next ad request and reopening from the settings.
TEST_F(ConsentTest, ThePanelRecordsTheChoiceAndTheAdRequestsFollowIt) {
  Platform::Settings::Set("consentRegionUrl", "");  // offline: the time zone decides
  Platform::Settings::Set("adPolicyUrl", "https://ads.example/policy");
  DetermineGDPR::SetTimeZoneSource([] { return std::optional<std::string>("Europe/Lisbon"); });
  StartScene(nullptr);
  ASSERT_TRUE(Active(kPanel));
  EXPECT_EQ(AdText(), ConsentTextController::admobNo());

  ASSERT_TRUE(Tap(std::string(kPanel) + "AdToggle"));
  auto* panelModel = SaveGameController::savedGame->Consent.get();
  EXPECT_EQ(panelModel, nullptr) << "the save changes only when the panel is finished";
  EXPECT_EQ(AdText(), ConsentTextController::admobYes());
  // The second tap takes the ad consent back. The panel is finished with ads off and analytics on,
  // two different values that show up a mix-up in the checks below.
  ASSERT_TRUE(Tap(std::string(kPanel) + "AdToggle"));
  EXPECT_EQ(AdText(), ConsentTextController::admobNo());
  ASSERT_TRUE(Tap(std::string(kPanel) + "AnalyticsToggle"));

  // A tap on the provider's name opens the policy page.
  auto* label =
      Platform::UI::Find(std::string(kPanel) + "AdToggleText")->GetComponent<Platform::Label>();
  const Platform::RectF rect = label->GetComponent<Platform::RectTransform>()->ScreenRect();
  std::optional<Platform::Vector2> onLink;
  // Tries the label's rectangle pixel by pixel, so the test does not depend on where the text
  // layout puts the link. Both loops stop at the first hit.
  for (float y = rect.y; y < rect.Bottom() && !onLink; y += 1) {
    for (float x = rect.x; x < rect.Right() && !onLink; x += 1) {
      if (label->FindLinkAt({x, y})) onLink = Platform::Vector2{x, y};
    }
  }
  ASSERT_TRUE(onLink.has_value());
  // Press and release at the same point are queued together and handled in a single frame.
  Platform::Input::Push({Platform::PointerEvent::Type::Down, *onLink, 0, {}});
  Platform::Input::Push({Platform::PointerEvent::Type::Up, *onLink, 0, {}});
  Frames(1);
  EXPECT_EQ(Platform::Links::Opened(), std::vector<std::string>{"https://ads.example/policy"});

  ASSERT_TRUE(Tap(std::string(kPanel) + "Accept"));
  EXPECT_FALSE(Active(kPanel));
  const auto consent = SaveGameController::savedGame->Consent;
  ASSERT_NE(consent, nullptr);
  EXPECT_TRUE(consent->ConsentFinished);
  EXPECT_FALSE(consent->AdmobConsent);
  EXPECT_TRUE(consent->FireBaseConsent);
  // The texts shown at the moment of the choice are saved with it; the ad text is the "no" version
  // because ads ended up off.
  EXPECT_EQ(consent->AdMobConsentDescription, ConsentTextController::admobNo());
  EXPECT_EQ(consent->ConsentFooter, std::string(ConsentTextController::kFooter));
  EXPECT_EQ(PlayerPrefs::GetInt("adMobConsent", -1), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("firebaseCosent", -1), 1);
  EXPECT_EQ(Platform::AnalyticsCollection::Last(), true);
  // Kept on disk for the next run.
  PlayerPrefs::ResetStatics();
  EXPECT_EQ(PlayerPrefs::GetInt("adMobConsent", -1), 0);

  // Ad requests follow "adMobConsent": 0 and missing ask for non-personalised ads.
  ASSERT_NE(AdController::Instance, nullptr);
  // Three stored states and whether the request must carry "npa": 0 does, a missing key does, 1
  // does not. A missing choice is thus treated like a refusal.
  for (const auto& [stored, npa] :
       {std::pair{std::optional<int>(0), true}, std::pair{std::optional<int>(), true},
        std::pair{std::optional<int>(1), false}}) {
    if (stored) {
      PlayerPrefs::SetInt("adMobConsent", *stored);
    } else {
      PlayerPrefs::DeleteKey("adMobConsent");
    }
    Platform::Ads::RewardedAd ad("test");
    AdController::Instance->LoadAd(ad);
    ASSERT_NE(ad.lastRequest(), nullptr);
    // In the failure message -1 stands for the missing key.
    EXPECT_EQ(ad.lastRequest()->extras.contains("npa"), npa) << stored.value_or(-1);
  }

  // Reopened from the settings: the saved states, and now Close as well.
  ASSERT_TRUE(Progression::ConsentPanelOpener::Open());
  // Gives the reopened panel a frame before its widgets are read.
  Frames(1);
  ASSERT_TRUE(Active(std::string(kPanel) + "Close"));
  EXPECT_FALSE(ToggleAt("AdToggle")->isOn());
  EXPECT_TRUE(ToggleAt("AnalyticsToggle")->isOn());
  ASSERT_TRUE(Tap(std::string(kPanel) + "AnalyticsToggle"));
  // Close applies the switches just as Accept does: turning analytics off reaches both the
  // preference and the collection, and the consent stays finished.
  ASSERT_TRUE(Tap(std::string(kPanel) + "Close"));
  EXPECT_FALSE(Active(kPanel));
  EXPECT_EQ(PlayerPrefs::GetInt("firebaseCosent", -1), 0);
  EXPECT_EQ(Platform::AnalyticsCollection::Last(), false);
  EXPECT_TRUE(SaveGameController::savedGame->Consent->ConsentFinished);
}

TEST(DetermineGDPRTest, TimeZonesOfTheFallback) {
  // Names of several styles must match, including an Atlantic zone that does not start with
  // "Europe/".
  for (const char* zone :
       {"Western European Time", "Central European Time", "Eastern European Time",
        "Central Europe Standard Time", "Central European Standard Time", "W. Europe Standard Time",
        "Europe/Berlin", "Europe/Dublin", "Atlantic/Canary"}) {
    EXPECT_TRUE(DetermineGDPR::RequiredByTimeZone(std::string(zone))) << zone;
  }
  // Near misses: the comparison is case-sensitive, "Europe/" needs a city after it, and "Eastern
  // Standard Time" must not pass for "Eastern European Time".
  for (const char* zone : {"w. europe standard time", "America/New_York", "Asia/Tokyo", "UTC",
                           "Europe/", "Eastern Standard Time"}) {
    EXPECT_FALSE(DetermineGDPR::RequiredByTimeZone(std::string(zone))) << zone;
  }
  // An unknown zone counts as required: when in doubt, the player is asked.
  EXPECT_TRUE(DetermineGDPR::RequiredByTimeZone(std::nullopt));
  EXPECT_TRUE(DetermineGDPR::RequiredByTimeZone(std::string()));
}

TEST(DetermineGDPRTest, AnAnswerOverTheSizeCapFallsBackToTheTimeZone) {
  TestSupport::LocalHttpServer region;
  region.server.Get("/big", [](const httplib::Request&, httplib::Response& answer) {
    // Leading blanks are legal in JSON, so the body would parse as "not required" if it were read
    // in full. Only its length, over the cap by more than ten bytes, makes it unusable, and the
    // result can then be true only through the Paris time zone.
    answer.set_content(std::string(DetermineGDPR::kMaxAnswerBytes + 10, ' ') +
                           R"({"is_request_in_eea_or_unknown":false})",
                       "application/json");
  });
  region.Start();
  // This test has no fixture to prepare the settings, so it starts from an empty set.
  Platform::Settings::LoadFromText("{}");
  Platform::Settings::Set("consentRegionUrl", region.Url("/big"));
  DetermineGDPR::SetTimeZoneSource([] { return std::optional<std::string>("Europe/Paris"); });
  auto answer = DetermineGDPR::ConsentRequired();
  // Frames run while the request is pending, and the 1 ms sleep gives the server real time to
  // answer. The bound of 5000 rounds, at least five seconds, turns a hang into a failure.
  for (int i = 0; i < 5000 && !answer.done(); ++i) {
    Platform::Engine::RunFrame(1.0 / 64);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // Asserted first, because the value is meaningful only after the operation has succeeded.
  ASSERT_TRUE(answer.succeeded());
  EXPECT_TRUE(answer.value());
}

}  // namespace
}  // namespace PlayerServicesTests
