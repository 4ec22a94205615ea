/*
 * Checks that saved records survive the way to JSON text and back, and that unreadable text or
 * unwritable numbers are reported with the path of the member concerned. Small builders assemble
 * one record full of edge values, which is written, read, compared and written again. Other tests
 * parse that text into a JSON tree, remove or change members, and read it back to see which values
 * come from the text and which from the constructor. The remaining tests sweep float bit patterns,
 * try single members against every record type, and cover nesting depth, duplicate names and byte
 * decoding.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

#include "core/json/JsonSerializationFunctions.h"
#include "support/RecordComparison.h"

namespace {

using Core::JsonSerializationError;
using Core::JsonSerializationFunctions;
using Core::ManagerModel;
using Core::ResearchLineItemProgressPrefab;
using Core::ResearchType;
using Core::SaveFileModel;
using Core::StatsModel;
using Json = nlohmann::ordered_json;

std::shared_ptr<StatsModel> Stats(float total, float longest, float last) {
  auto stats = std::make_shared<StatsModel>();
  stats->TotalTimePlayed = total;
  stats->LongestTimePlayed = longest;
  stats->LastTimePlayed = last;
  return stats;
}

std::shared_ptr<ResearchLineItemProgressPrefab> Slot(ResearchType type, float left, float total,
                                                     int notification) {
  auto slot = std::make_shared<ResearchLineItemProgressPrefab>();
  slot->ResearchType = type;
  slot->TimeRemaining = left;
  slot->TotalResearchTime = total;
  slot->NotificationId = notification;
  return slot;
}

std::shared_ptr<ManagerModel> Card(int id, const char* name, Core::ManagerRarity rarity) {
  auto card = std::make_shared<ManagerModel>();
  card->Id = id;
  card->ManagerName = name;
  // Sex and image follow from the id (2 gives true and 6, 1 gives false and 3), so cards that
  // trade places on the way differ in more than their id.
  card->isMale = id % 2 == 0;
  card->ImageId = id * 3;
  card->StarLevel = 5;
  card->Rarity = rarity;
  card->AbilityOne = Core::AbilityType::PlusMaxHeat;
  card->AbilityTwo = Core::AbilityType::IncreaseDodgeTime;
  return card;
}

// Every member set, many of them to values whose text form is easy to get wrong.
SaveFileModel FullyPopulated() {
  SaveFileModel record;
  record.LastTimePlayed = Platform::DateTime::UtcNow();
  record.DateStarted = Platform::DateTime::MinValue();
  record.TotalTimePlayed = 0.1f;
  record.AskedToCreateAccount = true;
  record.Consent = std::make_shared<Core::ConsentModel>();
  record.Consent->ConsentFinished = true;
  record.Consent->FireBaseConsent = true;
  record.Consent->ConsentDescription =
      "<color=#FFAA00>Zo\xC3\xAB \xE2\x9C\x93 \"quoted\"\n</color>";
  // Null here and an empty text on the next line must stay two different things after reading
  // back.
  record.Consent->ConsentFooter = std::nullopt;
  record.Consent->AdMobConsentDescription = "";
  record.SoundVolume = 1e-45f;  // the smallest float
  record.MusicVolume = FLT_MAX;
  record.KeepScreenAwake = true;
  record.HasLeftReview = true;
  // The one float whose shortest text rounds differently when read through a double.
  record.PointsTillAskForReview = 7.038531e-26f;
  record.HideParticles = true;
  record.TutorialModel->FirstTimeRun = false;
  record.AdDataModel->TimeForGemAd = -3.75f;
  record.AdDataModel->NextTimeToShowDailyReward = Platform::DateTime::MaxValue();
  record.PlayerDailyReward->CurrentDay = 7;
  record.PlayerDailyReward->NextCheckTime = 639'012'345'678'901'234;  // above 2^53
  record.AutoPlay = true;
  record.SpeedUpTime = 1.1f;
  // A double holding a widened float, about 1.1000000238. It has to keep its double digits, while
  // the float member set to 1.1f above is written as 1.1.
  record.Gems = static_cast<double>(1.1f);
  record.Credits = 1.2345678901234567e300;
  record.PendingElectricity = 0.1;
  record.Electricity = -0.0;
  record.PlutoniumRods = std::numeric_limits<double>::denorm_min();
  // The literal is 2^53 + 1, which no double can hold; it rounds to 2^53, so the stored value is
  // 2^55 = 36028797018963968.
  record.HighestTier = 9007199254740993.0 * 4;  // a whole number above 2^53
  record.CurrentTierSelected = 2.5;
  // The keys 0, 2.5 and 1e20 give a plain, a fractional and an exponent key text. 1e-40f is below
  // the smallest normal float.
  record.TierStats_Fixed[0] = Stats(0.3f, 1e-40f, 3);
  // 2^24 + 1 has no float, so the stored value is 16777216.
  record.TierStats_Fixed[2.5] = Stats(1, 2, 16777217.0f);
  record.TierStats_Fixed[1e20] = Stats(-0.0f, 123456.789f, 0);
  record.CreditUpgrades->DefenseLevel = 5;
  record.CreditUpgrades->HealthRegenLevel = 4;
  record.CreditUpgrades->CreditGrowth = 1e10f;
  record.Research->ResearchUpgrades->TimeSpeed = 3.3f;
  record.Research->ResearchUpgrades->RodsCost = 14;
  // Replaces the one slot a new record starts with. The type 99 in the third slot must pass
  // through as a bare number, and 2147483647 is the largest 32-bit id.
  record.Research->ResearchLineItemProgress = {
      Slot(ResearchType::TimeSpeed, 0.1f, 3600, -5), Slot(ResearchType::EMPTY, 0, 0, 0),
      Slot(static_cast<ResearchType>(99), 1e30f, 2e30f, 2147483647)};
  record.Manager->UnassignedCards = {Card(1, "Ada", Core::ManagerRarity::Legendary),
                                     Card(2, "Bo", Core::ManagerRarity::Common)};
  record.Manager->AssignedCards = {Card(4, "Cy", Core::ManagerRarity::Rare)};
  record.Manager->CurrentCardSlots = 3;
  record.Manager->CurrentManagerIdCounter = 5;
  return record;
}

// Walks the whole tree, adding member names and [] to the path so that a failure shows its place.
// It needs ordered_json, which keeps members as written; the default json type sorts them by name,
// and begin() would then say nothing about the written order.
void ExpectTypeFirstEverywhere(const Json& json, const std::string& where) {
  if (json.is_object()) {
    // Has to stop this call when it fails, since the next line reads the first member.
    ASSERT_FALSE(json.empty()) << where;
    EXPECT_EQ(json.begin().key(), "$type") << where;
    for (const auto& [key, value] : json.items())
      ExpectTypeFirstEverywhere(value, where + "." + key);
  } else if (json.is_array()) {
    for (const auto& value : json) ExpectTypeFirstEverywhere(value, where + "[]");
  }
}

TEST(JsonSerializationFunctions, FullyPopulatedRecordRoundTripsExactly) {
  const SaveFileModel original = FullyPopulated();
  const std::string text = JsonSerializationFunctions::Serialize(original);
  const auto back = JsonSerializationFunctions::Deserialize<SaveFileModel>(text);
  TestSupport::ExpectSame(original, back, "SaveFileModel");
  // Writing the read record again gives the same text.
  EXPECT_EQ(JsonSerializationFunctions::Serialize(back), text);
  ExpectTypeFirstEverywhere(Json::parse(text), "SaveFileModel");
}

TEST(JsonSerializationFunctions, WritesTheDocumentedShapes) {
  EXPECT_EQ(JsonSerializationFunctions::Serialize(*Stats(1.5f, 0.1f, 3)),
            R"({"$type":"Assets.Scripts.Models.StatsModel","TotalTimePlayed":1.5,)"
            R"("LongestTimePlayed":0.1,"LastTimePlayed":3})");

  // From here on the text is examined as a tree, so number spellings show only through dump(),
  // which the last checks use.
  const Json json = Json::parse(JsonSerializationFunctions::Serialize(FullyPopulated()));
  const Json& slots = json["Research"]["ResearchLineItemProgress"];
  EXPECT_EQ(slots["$type"], "List<Assets.Scripts.Models.ResearchLineItemProgressPrefab>");
  EXPECT_EQ(slots["$values"].size(), 3u);
  EXPECT_EQ(slots["$values"][2]["ResearchType"], 99);
  // A map is written as an object whose number keys become member names, with "$type" in front of
  // them. The entries follow in rising numeric order, so 1e+20 comes after 2.5.
  const Json& tiers = json["TierStats_Fixed"];
  EXPECT_EQ(tiers["$type"], "Map<Double,Assets.Scripts.Models.StatsModel>");
  std::vector<std::string> keys;
  for (const auto& [key, value] : tiers.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"$type", "0", "2.5", "1e+20"}));
  EXPECT_EQ(json["DateStarted"], "0001-01-01T00:00:00.0000000Z");
  EXPECT_TRUE(json["Consent"]["ConsentFooter"].is_null());
  // Floats are written as their shortest float text, not as the widened double.
  EXPECT_EQ(json["TotalTimePlayed"].dump(), "0.1");
  EXPECT_EQ(json["SpeedUpTime"].dump(), "1.1");
  // The float nearest to 1.1 is 1.10000002384185791015625 as a double, and this is the shortest
  // text that reads back to that double.
  EXPECT_EQ(json["Gems"].dump(), "1.100000023841858");
}

TEST(JsonSerializationFunctions, NewRecordReadsBackWithoutDoubledDefaults) {
  const std::string text = JsonSerializationFunctions::Serialize(SaveFileModel{});
  const Json json = Json::parse(text);
  // A double without a fraction is written without a decimal point, so the parser sees an integer.
  EXPECT_TRUE(json["Gems"].is_number_integer());
  EXPECT_EQ(json["Gems"], 100);
  EXPECT_TRUE(json["Consent"].is_null());

  const auto back = JsonSerializationFunctions::Deserialize<SaveFileModel>(text);
  // The constructor has already put one slot in the list before reading starts. A reader that
  // appended to it instead of replacing it would end with 2.
  EXPECT_EQ(back.Research->ResearchLineItemProgress.size(), 1u);
  EXPECT_TRUE(back.Manager->UnassignedCards.empty());
  EXPECT_TRUE(back.Manager->AssignedCards.empty());
  EXPECT_EQ(back.Consent, nullptr);
  EXPECT_EQ(back.Gems, 100);
}

TEST(JsonSerializationFunctions, MissingMembersKeepConstructorValuesAndUnknownOnesAreIgnored) {
  // Starts from the full record because its values differ from the constructor's: CurrentCardSlots
  // is 3 in the text and 1 in a new record, so the result shows which of the two was used.
  Json json = Json::parse(JsonSerializationFunctions::Serialize(FullyPopulated()));
  json.erase("Manager");
  json.erase("SpeedUpTime");
  json["SomethingNew"] = {{"x", 1}};
  // Only this member falls back to 0; RodsCost beside it must keep the 14 from the text.
  json["Research"]["ResearchUpgrades"].erase("TimeSpeed");
  json["Consent"] = nullptr;      // nullable: stays empty
  json["AdDataModel"] = nullptr;  // not nullable: keeps the constructor's record
  const auto back = JsonSerializationFunctions::Deserialize<SaveFileModel>(json.dump());
  EXPECT_EQ(back.Manager->CurrentCardSlots, 1);
  EXPECT_EQ(back.Manager->CurrentManagerIdCounter, 1);
  EXPECT_TRUE(back.Manager->UnassignedCards.empty());
  EXPECT_EQ(back.SpeedUpTime, 1.0f);
  EXPECT_EQ(back.Research->ResearchUpgrades->TimeSpeed, 0.0f);
  EXPECT_EQ(back.Research->ResearchUpgrades->RodsCost, 14.0f);
  EXPECT_EQ(back.Research->ResearchLineItemProgress.size(), 3u);
  EXPECT_EQ(back.Consent, nullptr);
  ASSERT_NE(back.AdDataModel, nullptr);
  // The text held -3.75 before the whole record was set to null, so 0 proves the constructor's
  // record is in place.
  EXPECT_EQ(back.AdDataModel->TimeForGemAd, 0.0f);

  // A null slot is dropped, not kept as a hole.
  json["Research"]["ResearchLineItemProgress"]["$values"][1] = nullptr;
  EXPECT_EQ(JsonSerializationFunctions::Deserialize<SaveFileModel>(json.dump())
                .Research->ResearchLineItemProgress.size(),
            2u);

  // With the whole member missing, the constructor's list with its single slot stays.
  json.erase("Research");
  EXPECT_EQ(JsonSerializationFunctions::Deserialize<SaveFileModel>(json.dump())
                .Research->ResearchLineItemProgress.size(),
            1u);
  // A list with no slots at all gets the free slot back.
  json["Research"] = {{"ResearchLineItemProgress",
                       {{"$type", "List<Assets.Scripts.Models.ResearchLineItemProgressPrefab>"},
                        {"$values", Json::array()}}}};
  // The Research object built here has no "$type" of its own and is read all the same; a wrong
  // type is refused, a missing one is not.
  EXPECT_EQ(JsonSerializationFunctions::Deserialize<SaveFileModel>(json.dump())
                .Research->ResearchLineItemProgress.size(),
            1u);
}

TEST(JsonSerializationFunctions, RefusesTextItCannotRead) {
  const Json valid = Json::parse(JsonSerializationFunctions::Serialize(FullyPopulated()));
  struct Case {
    const char* name;
    // Makes one change to a parsed copy of valid text, so the error can have no other cause.
    std::function<void(Json&)> change;
    const char* message;
  };
  // Each message starts with the dotted path to the member, with list positions in brackets, which
  // pins where the reader stopped as well as why. The numbers lie just outside their types:
  // 4294967296 is 2^32 and would become 0 if cut to 32 bits, and 1e39 is above the largest float,
  // about 3.4e38.
  const Case cases[] = {
      {"type outside the game's records",
       [](Json& j) { j["$type"] = "System.Diagnostics.Process"; },
       "SaveFileModel: unknown type \"System.Diagnostics.Process\""},
      {"known record in the wrong place",
       [](Json& j) { j["Research"]["$type"] = "Assets.Scripts.Models.StatsModel"; },
       "SaveFileModel.Research: type \"Assets.Scripts.Models.StatsModel\" where "
       "\"Assets.Scripts.Models.ResearchModel\" is expected"},
      {"list element of another type",
       [](Json& j) {
         j["Research"]["ResearchLineItemProgress"]["$values"][1]["$type"] =
             "List<Assets.Scripts.Models.StatsModel>";
       },
       "SaveFileModel.Research.ResearchLineItemProgress[1]: type"},
      {"text for a number", [](Json& j) { j["Gems"] = "100"; },
       "SaveFileModel.Gems: expected a number, found a text"},
      {"null for a number", [](Json& j) { j["Credits"] = nullptr; },
       "SaveFileModel.Credits: expected a number, found null"},
      {"fraction for a whole number", [](Json& j) { j["Manager"]["CurrentCardSlots"] = 1.5; },
       "SaveFileModel.Manager.CurrentCardSlots: expected a whole number"},
      {"whole number out of range",
       [](Json& j) { j["Manager"]["CurrentCardSlots"] = 4294967296LL; },
       "SaveFileModel.Manager.CurrentCardSlots: the number is out of range"},
      {"number too large for a float", [](Json& j) { j["SoundVolume"] = 1e39; },
       "SaveFileModel.SoundVolume: the number is too large"},
      {"date that is not a date", [](Json& j) { j["LastTimePlayed"] = "yesterday"; },
       "SaveFileModel.LastTimePlayed: expected a date-time text"},
      {"map key that is not a number",
       [](Json& j) { j["TierStats_Fixed"]["two"] = j["TierStats_Fixed"]["0"]; },
       "SaveFileModel.TierStats_Fixed: the key \"two\" is not a number"},
      {"list without values", [](Json& j) { j["Manager"]["AssignedCards"].erase("$values"); },
       "SaveFileModel.Manager.AssignedCards: the list has no \"$values\""},
      {"record that is not an object", [](Json& j) { j["Research"] = 5; },
       "SaveFileModel.Research: expected an object, found a whole number"},
  };
  for (const Case& testCase : cases) {
    // A fresh copy for each case keeps one change from leaking into the next.
    Json changed = valid;
    testCase.change(changed);
    try {
      JsonSerializationFunctions::Deserialize<SaveFileModel>(changed.dump());
      ADD_FAILURE() << testCase.name << ": no error";
    } catch (const JsonSerializationError& error) {
      EXPECT_NE(std::string(error.what()).find(testCase.message), std::string::npos)
          << testCase.name << ": " << error.what();
    }
  }
  // Text that breaks off is a syntax error, and "[]" is valid JSON with the wrong root. Both must
  // arrive as JsonSerializationError, since EXPECT_THROW fails on an exception of an unrelated
  // type.
  EXPECT_THROW(JsonSerializationFunctions::Deserialize<SaveFileModel>("{\"Gems\": 1"),
               JsonSerializationError);
  EXPECT_THROW(JsonSerializationFunctions::Deserialize<SaveFileModel>("[]"),
               JsonSerializationError);
}

TEST(JsonSerializationFunctions, RefusesNaNAndInfinitiesOrWritesTheConstructorValue) {
  // Each case goes through both ways of writing: Serialize must throw, and
  // SerializeReplacingNonFinite must finish, describe what it replaced and give a text that can be
  // read.
  struct Case {
    const char* name;
    std::function<void(SaveFileModel&)> change;
    const char* message;
    const char* replaced;  // the description SerializeReplacingNonFinite gives
    std::function<bool(const SaveFileModel&)> readBack;
  };
  // A replaced member takes the value a new record has, so Gems becomes 100 and Credits 0. A map
  // key has no such value, so its whole entry is dropped.
  const Case cases[] = {
      {"NaN double", [](SaveFileModel& r) { r.Gems = std::nan(""); },
       "SaveFileModel.Gems: NaN cannot be written", "SaveFileModel.Gems: NaN, written as 100",
       [](const SaveFileModel& r) { return r.Gems == 100; }},
      {"infinite double", [](SaveFileModel& r) { r.Credits = -HUGE_VAL; },
       "SaveFileModel.Credits: an infinite number cannot be written",
       "SaveFileModel.Credits: minus infinity, written as 0",
       [](const SaveFileModel& r) { return r.Credits == 0; }},
      {"infinite float in a list",
       [](SaveFileModel& r) { r.Research->ResearchLineItemProgress[0]->TimeRemaining = HUGE_VALF; },
       "SaveFileModel.Research.ResearchLineItemProgress[0].TimeRemaining: an infinite number",
       "SaveFileModel.Research.ResearchLineItemProgress[0].TimeRemaining: infinity, written as 0",
       [](const SaveFileModel& r) {
         // Index 0 exists because a new record already holds one slot.
         return r.Research->ResearchLineItemProgress[0]->TimeRemaining == 0;
       }},
      {"infinite map key",
       [](SaveFileModel& r) {
         r.TierStats_Fixed[HUGE_VAL] = Stats(0, 0, 0);
         // A finite neighbour, to show that only the entry with the infinite key disappears.
         r.TierStats_Fixed[2] = Stats(1, 2, 3);
       },
       "SaveFileModel.TierStats_Fixed: a map key that is NaN or infinite cannot be written",
       "SaveFileModel.TierStats_Fixed: the entry with the key infinity is left out",
       [](const SaveFileModel& r) {
         return r.TierStats_Fixed.size() == 1 && r.TierStats_Fixed.count(2) == 1;
       }},
  };
  for (const Case& testCase : cases) {
    SaveFileModel record;
    testCase.change(record);
    try {
      JsonSerializationFunctions::Serialize(record);
      ADD_FAILURE() << testCase.name << ": no error";
    } catch (const JsonSerializationError& error) {
      EXPECT_NE(std::string(error.what()).find(testCase.message), std::string::npos)
          << testCase.name << ": " << error.what();
    }
    std::vector<std::string> replaced;
    const std::string text =
        JsonSerializationFunctions::SerializeReplacingNonFinite(record, replaced);
    // Comparing the whole list also shows that nothing else in the record was replaced.
    EXPECT_EQ(replaced, std::vector<std::string>{testCase.replaced}) << testCase.name;
    EXPECT_TRUE(testCase.readBack(JsonSerializationFunctions::Deserialize<SaveFileModel>(text)))
        << testCase.name << ": " << text;
  }
}

TEST(JsonSerializationFunctions, FloatsReadBackBitForBitAcrossTheRange) {
  // A sweep over bit patterns of every sign, exponent and mantissa region.
  for (std::uint64_t bits = 0; bits < (1ull << 32); bits += 262139) {
    float value;
    // The counter is wider than the pattern because its limit, 2^32, does not fit in 32 bits; a
    // 32-bit counter would wrap and the loop would never end. The step is odd and just under 2^18,
    // so the low mantissa bits vary too over the roughly 16000 patterns.
    const auto pattern = static_cast<std::uint32_t>(bits);
    std::memcpy(&value, &pattern, sizeof value);
    // Patterns with all exponent bits set are infinities or NaN, which Serialize refuses.
    if (!std::isfinite(value)) continue;
    StatsModel stats;
    stats.TotalTimePlayed = value;
    const auto back = JsonSerializationFunctions::Deserialize<StatsModel>(
        JsonSerializationFunctions::Serialize(stats));
    // Compares bytes because == would accept 0 for -0.
    ASSERT_EQ(std::memcmp(&back.TotalTimePlayed, &value, sizeof value), 0) << value;
  }
}

// Reads a text as T; when that succeeds, the record must write, and its text must
// read back into a record that writes the same text again.
template <class T>
void ExpectReadWriteReadSame(const std::string& text) {
  // Filled inside the try block and used after it; optional avoids building a T beforehand.
  std::optional<T> first;
  try {
    first = JsonSerializationFunctions::Deserialize<T>(text);
  } catch (const JsonSerializationError&) {
    // A refusal counts as a pass, which lets the callers hand every text to every record type.
    return;  // refused: nothing to write
  }
  std::string written;
  try {
    written = JsonSerializationFunctions::Serialize(*first);
  } catch (const JsonSerializationError& error) {
    // Whatever the reader accepts, the writer must accept too, otherwise a loaded game could not
    // be saved again.
    ADD_FAILURE() << T::kTypeName << " read but cannot be written: " << error.what() << "\n"
                  << text;
    return;
  }
  const T second = JsonSerializationFunctions::Deserialize<T>(written);
  // Compares texts rather than records, so it works for any T without a comparison for that type.
  EXPECT_EQ(JsonSerializationFunctions::Serialize(second), written) << T::kTypeName << "\n" << text;
}

// The TypeList argument is unnamed because it only carries the types; the fold runs the check for
// each of them, from left to right.
template <class... Types>
void ExpectReadWriteReadSameForAll(const std::string& text, Core::TypeList<Types...>) {
  (ExpectReadWriteReadSame<Types>(text), ...);
}

// A type without the named member ignores it and simply writes its defaults, so each line mainly
// tests the types that have it. The map lines hold keys that are equal as doubles, "-0" and "0" as
// well as "1e2" and "100", so two entries of the text meet on one key. Other values sit just past
// a limit, such as 2147483648 for a 32-bit number, or name a day that does not exist, such as 29
// February 2026; there both refusing and reading are allowed, but what is read must settle after
// one writing.
TEST(JsonSerializationFunctions, WhateverIsReadWritesBackAndReadsTheSame) {
  // Values at the edges of what each kind of member takes, in every record type.
  const char* members[] = {
      R"("Gems":1.7976931348623157e308)",
      R"("Gems":-0.0)",
      R"("Gems":5e-324)",
      R"("Gems":18446744073709551615)",
      R"("Gems":-9223372036854775808)",
      R"("SoundVolume":3.4028235677973366e38)",
      R"("SoundVolume":1e-46)",
      R"("SoundVolume":-0.0)",
      R"("TotalTimePlayed":16777217)",
      R"("LastTimePlayed":"9999-12-31T23:59:59.999999999Z")",
      R"("LastTimePlayed":"0001-01-01T00:00:00")",
      R"("LastTimePlayed":"0001-01-01T-1:00:00.5Z")",
      R"("DateStarted":"2026-02-29T00:00:00Z")",
      R"("TierStats_Fixed":{"-0":{},"0":{"TotalTimePlayed":2},"1e2":{},"100":null,"0.1":{}})",
      R"("TierStats_Fixed":{"1e-320":{},"1e400":{}})",
      R"("Research":{"ResearchLineItemProgress":{"$values":[null,{"ResearchType":2147483647,"NotificationId":-2147483648}]}})",
      R"("Research":{"ResearchLineItemProgress":{"$values":[]}})",
      R"("Manager":{"UnassignedCards":{"$values":[{"ManagerName":null},{"ManagerName":"\u0000\u00e9<b>"}]}})",
      R"("Consent":null)",
      R"("Consent":{})",
      R"("AdDataModel":null)",
      R"("NotificationId":1e3)",
      R"("ResearchType":-1)",
      R"("CurrentDay":2147483648)",
      R"("TimeForGemAd":1e39)",
      R"("Id":1.5)",
      R"("$values":[1,2])"};
  for (const char* member : members) {
    // Adds the member to any failure message below, since the helpers know only the whole text and
    // the type.
    SCOPED_TRACE(member);
    ExpectReadWriteReadSameForAll(std::string("{") + member + "}", Core::KnownRecordTypes{});
  }
  ExpectReadWriteReadSameForAll(JsonSerializationFunctions::Serialize(FullyPopulated()),
                                Core::KnownRecordTypes{});
}

TEST(JsonSerializationFunctions, ReadingIsBoundedAndLooksMembersUpByName) {
  // Nesting far deeper than a recursive step could take is refused as it is read.
  const std::string deep =
      R"({"Extra":)" + std::string(200000, '[') + std::string(200000, ']') + "}";
  // The inner catch checks the wording and then throws again; without that, EXPECT_THROW would see
  // no exception and fail. The deep list sits under an unknown member, so the limit holds for
  // ignored parts as well.
  EXPECT_THROW(
      {
        try {
          JsonSerializationFunctions::Deserialize<SaveFileModel>(deep);
        } catch (const JsonSerializationError& error) {
          EXPECT_NE(std::string(error.what()).find("nested deeper than"), std::string::npos)
              << error.what();
          throw;
        }
      },
      JsonSerializationError);
  // A repeated name is refused rather than letting the first or last value win.
  EXPECT_THROW(JsonSerializationFunctions::Deserialize<SaveFileModel>(R"({"Gems":1,"Gems":2})"),
               JsonSerializationError);

  // Many unknown members around the known ones.
  std::string wide = "{";
  // The known members come after 100000 unknown ones and must still be found. The results 7 and 3
  // differ from the constructor's 100 and 1, so they can only come from the text.
  for (int i = 0; i < 100000; ++i)
    wide += "\"m" + std::to_string(i) + "\":" + std::to_string(i) + ",";
  wide += R"("Gems":7,"Manager":{"CurrentCardSlots":3}})";
  const auto record = JsonSerializationFunctions::Deserialize<SaveFileModel>(wide);
  EXPECT_EQ(record.Gems, 7);
  EXPECT_EQ(record.Manager->CurrentCardSlots, 3);
}

// EF BF BD is the UTF-8 form of U+FFFD, the replacement character. In the second input the lone
// 0x80 gives one, the cut-off E2 9C gives one for both bytes and the b after it survives, and ED
// A0 80 gives three, because A0 may not follow ED and each byte is then replaced by itself. The
// expected text is split into pieces because a hex escape takes in every hex digit after it, so an
// a or b directly behind BD would become part of the escape.
TEST(JsonSerializationFunctions, BytesToStringDecodesUtf8AndReplacesBrokenSequences) {
  // Copies the list into a vector so the bytes handed to BytesToString have a named owner for the
  // length of the call.
  const auto decode = [](std::initializer_list<std::uint8_t> bytes) {
    const std::vector<std::uint8_t> data(bytes);
    return JsonSerializationFunctions::BytesToString(data);
  };
  // Valid sequences of one, two and four bytes must come through unchanged.
  EXPECT_EQ(decode({'o', 'k', 0xC3, 0xAB, 0xF0, 0x9F, 0x98, 0x80}), "ok\xC3\xAB\xF0\x9F\x98\x80");
  // A lone continuation byte, a truncated sequence, an encoded surrogate.
  EXPECT_EQ(decode({0x80, 'a', 0xE2, 0x9C, 'b', 0xED, 0xA0, 0x80}),
            "\xEF\xBF\xBD"
            "a"
            "\xEF\xBF\xBD"
            "b"
            "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");
}

}  // namespace
