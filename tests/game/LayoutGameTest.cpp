/*
 * Walks the game through its screens at two window sizes, with texts at their longest, and checks
 * that the labels drawn can be read and stay inside their parents. Each Screen holds a scenario
 * script, and the parametrised test gives it to CheckAt, which starts a fresh headless run, brings
 * it to the menu, runs the script and hands the result to a LabelChecker. Two scenario commands
 * defined here, longest-values and reload-main-scene, fill the live save and rebuild the displays
 * from it. The game keeps its state in statics, so one run must end and the statics be reset
 * before the next one starts.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/BackendWiring.h"
#include "app/ScenarioRunner.h"
#include "core/loading/SceneController.h"
#include "core/save/SaveGameController.h"
#include "game/GameRunFixture.h"
#include "managers/ManagerController.h"
#include "platform/engine/Application.h"
#include "platform/engine/StaticRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Window.h"
#include "platform/render/FontFace.h"
#include "platform/ui/InputBlocker.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIEventSystem.h"
#include "platform/ui/UIRoot.h"
#include "round/CreditsController.h"
#include "round/MoneyController.h"
#include "support/BackendProcess.h"

namespace GameTests {
namespace {

using Core::SaveGameController;
using Managers::ManagerController;
using Platform::GameObject;
using Platform::Label;
using Platform::RectF;
using Round::CreditsController;
using Round::MoneyController;

// The widest amount the number texts write ("999.99Qa"), the longest play time the
// landing page shows in years of play, and the longest name a player's display name
// may have, in wide letters.
constexpr double kLongestAmount = 999.99e15;
// Just under 1000 days. The sum is made in float from left to right, and floats of this size are 8
// apart, so it ends at 86399992. The same time written as the single number 86399999 would round
// up to 86400000, which is a full 1000 days and no longer starts with 999.
constexpr float kLongestTime = 999.0f * 86400 + 23 * 3600 + 59 * 60 + 59;
const std::string kLongestPlayerName = "Maximilian Oppenheimer-Wu";

// The names from the topmost ancestor down to the object, joined by slashes. Each step up puts the
// parent's name in front, so Landing under Footer under MainMenu gives "MainMenu/Footer/Landing".
std::string PathOf(const GameObject* object) {
  std::string path = object->name;
  for (const Platform::Transform* t = object->transform()->parent(); t != nullptr;
       t = t->parent()) {
    path = t->gameObject()->name + "/" + path;
  }
  return path;
}

// The walk starts at the object itself, so an object counts as within itself.
bool IsWithin(const GameObject* object, const GameObject* ancestor) {
  for (const Platform::Transform* t = object->transform(); t != nullptr; t = t->parent()) {
    if (t->gameObject() == ancestor) return true;
  }
  return false;
}

bool Inside(const RectF& inner, const RectF& outer) {
  constexpr float kSlack = 1;  // rounding of the drawn position
  return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
         inner.x + inner.w <= outer.x + outer.w + kSlack &&
         inner.y + inner.h <= outer.y + outer.h + kSlack;
}

std::string Describe(const RectF& r) {
  char text[96];
  std::snprintf(text, sizeof text, "(%.1f, %.1f, %.1f x %.1f)", r.x, r.y, r.w, r.h);
  return text;
}

// Every label drawn now, as the UI draws it (modal panels below the top one are not
// drawn): its smallest run must be at least the floor, and the text as drawn (cut by
// the masks it lies in) must stay inside its parent's rectangle.
class LabelChecker {
 public:
  explicit LabelChecker(std::string screen) : screen_(std::move(screen)) {}

  // Good for one call per checker: the top panel, the problems and the count are kept in members
  // and never reset, so a second call would keep the first call's panel and report its problems
  // again. The layout has to run first, because the modal panel and the rectangles read below come
  // from it.
  std::vector<std::string> Check() {
    Platform::UIEventSystem::LayoutAll();
    const std::vector<Platform::UIRoot*> roots = Platform::UIEventSystem::Roots();
    // From the last root to the first, stopping at the first that has a modal panel. The result
    // must be known before any root is visited, since Visit uses it to decide what is covered.
    for (auto it = roots.rbegin(); it != roots.rend() && top_ == nullptr; ++it) {
      top_ = (*it)->LaidOutTopModal();
    }
    // The whole window is the first clip, so a text that leaves the window is judged only by the
    // part still in it.
    const RectF window{0, 0, static_cast<float>(Platform::Input::windowWidth()),
                       static_cast<float>(Platform::Input::windowHeight())};
    for (Platform::UIRoot* root : roots) Visit(root->gameObject(), window);
    return problems_;
  }

  // Counts the labels that were really measured, not those passed over as disabled, empty,
  // transparent or clipped away. CheckAt uses it to notice a screen that shows next to nothing.
  int labelsChecked() const { return checked_; }
  // The modal panel on top, or null.
  const GameObject* top() const { return top_; }

 private:
  // Goes depth first. The clip is passed by value, so a mask narrows it for the objects below that
  // mask and not for their siblings.
  void Visit(GameObject* object, RectF clip) {
    if (!object->activeSelf() || object->isDestroying()) return;
    auto* blocker = object->GetComponent<Platform::InputBlocker>();
    // A subtree with an enabled blocker is skipped unless it is the top panel or holds it. The
    // second case matters for a panel nested in another blocker: without it the walk would stop
    // above the top panel and never reach its labels. With no modal panel on top, every enabled
    // blocker's subtree is skipped.
    if (blocker != nullptr && blocker->enabled() && object != top_ &&
        (top_ == nullptr || !IsWithin(top_, object))) {
      return;
    }
    // Labels are checked before this object's own mask narrows the clip, so the mask applies to
    // the children only.
    for (Label* label : object->GetComponents<Label>()) CheckLabel(*label, clip);
    auto* rt = object->GetComponent<Platform::RectTransform>();
    auto* mask = object->GetComponent<Platform::RectMask>();
    if (rt != nullptr && mask != nullptr && mask->enabled())
      clip = clip.Intersect(rt->ScreenRect());
    for (std::size_t i = 0; i < object->childCount(); ++i) Visit(object->child(i), clip);
  }

  void CheckLabel(Label& label, const RectF& clip) {
    Platform::RectTransform* rt = label.rectTransform();
    // A label that draws nothing cannot be unreadable, so it is left out of the count as well as
    // of the checks.
    if (!label.enabled() || rt == nullptr || label.text().empty() || label.DrawColor().a == 0) {
      return;
    }
    const RectF& rect = rt->ScreenRect();
    // Outside the clip altogether, such as a row scrolled out of its list.
    if (rect.Intersect(clip).Empty()) return;
    const Platform::TextLayout& layout = label.LayoutFor(rect, rt->ScreenScale().y);
    if (layout.Glyphs().empty() && layout.Sprites().empty()) return;
    ++checked_;
    const std::string name =
        screen_ + ": " + PathOf(label.gameObject()) + " (\"" + label.PlainText() + "\")";
    // Zero stands for "no glyph seen yet". Runs of 18, 11 and 14 pixels give 11. A label made of
    // sprites alone stays at zero and skips the size check, but its bounds are still checked.
    int smallest = 0;
    for (const auto& glyph : layout.Glyphs()) {
      const int size = glyph.face->PixelSize();
      smallest = smallest == 0 ? size : std::min(smallest, size);
    }
    if (smallest != 0 && smallest < Label::kMinimumFontPixels) {
      problems_.push_back(name + " is set at " + std::to_string(smallest) + " px");
    }
    // The bounds are relative to the label's rectangle, so they are moved by its corner first: a
    // rectangle at x 40 with bounds starting at x 5 is drawn from 45. Cutting by the clip comes
    // before the comparison, so a long text under a mask is not reported for the part the mask
    // hides.
    const RectF& b = layout.Bounds();
    const RectF drawn = RectF{rect.x + b.x, rect.y + b.y, b.w, b.h}.Intersect(clip);
    const GameObject* parent = label.gameObject()->parent();
    auto* parentRect =
        parent != nullptr ? parent->GetComponent<Platform::RectTransform>() : nullptr;
    // A parent without a RectTransform has no rectangle to leave, so only the font size is checked
    // there.
    if (!drawn.Empty() && parentRect != nullptr && !Inside(drawn, parentRect->ScreenRect())) {
      problems_.push_back(name + " runs out of its parent: drawn at " + Describe(drawn) +
                          ", parent " + Describe(parentRect->ScreenRect()));
    }
  }

  std::string screen_;
  // Stays null when no modal panel is open, which CheckAt compares with an empty panel name.
  GameObject* top_ = nullptr;
  std::vector<std::string> problems_;
  int checked_ = 0;
};

// longest-values: the values that make texts longest, in the save and in a running
// round: amounts that write "999.99Qa", play times of years, manager cards named with
// the longest of the names a card can get.
std::string SetLongestValues(const std::vector<std::string>& arguments) {
  // As in ReloadMainScene, a returned text is the error and an empty one means success.
  if (!arguments.empty()) return "longest-values takes no argument";
  auto save = SaveGameController::savedGame;
  if (!save) return "there is no live save record";
  save->Gems = kLongestAmount;
  save->Credits = kLongestAmount;
  save->Electricity = kLongestAmount;
  auto stats = SaveGameController::GetStatsModel();
  stats->TotalTimePlayed = stats->LongestTimePlayed = stats->LastTimePlayed = kLongestTime;
  std::string_view longest;
  // Only a strictly longer name replaces the one held, so the first of equally long names wins.
  // Length is counted in bytes, not in drawn width.
  for (std::string_view name : ManagerController::MaleNames) {
    if (name.size() > longest.size()) longest = name;
  }
  for (std::string_view name : ManagerController::FemaleNames) {
    if (name.size() > longest.size()) longest = name;
  }
  if (save->Manager) {
    // The braces copy the two containers, but their elements point to the cards, so the new name
    // still reaches the cards in the save.
    for (const auto& cards : {save->Manager->UnassignedCards, save->Manager->AssignedCards}) {
      for (const auto& card : cards) card->ManagerName = std::string(longest);
    }
  }
  // These amounts are statics of the round controllers and not fields of the save, so reloading
  // the scene from the save does not bring them back; CheckAt runs the command again after the
  // screen's scenario.
  MoneyController::CurrentMoney = kLongestAmount;
  MoneyController::CurrentMoneyIncreaseRate = kLongestAmount;
  CreditsController::currentCreditsIncreaseRate = kLongestAmount;
  App::ScenarioRunner::StepFrames(2);
  return {};
}

// reload-main-scene: the main scene built again from the live save, as after a
// cloud load, so that every display shows the values set.
std::string ReloadMainScene(const std::vector<std::string>& arguments) {
  if (!arguments.empty()) return "reload-main-scene takes no argument";
  Core::SceneController::LoadMainGameScene();
  const auto shown = [] { return Platform::UI::IsVisible("MainMenu/Footer/Landing"); };
  // Waits first for the old scene's button to go and only then for the new one. With the second
  // loop alone, the button of the old scene would pass for the new scene at once. Each loop gives
  // up after 600 frames, about 9.4 seconds of game time at 64 frames a second.
  for (int i = 0; i < 600 && shown(); ++i) App::ScenarioRunner::StepFrames(1);
  for (int i = 0; i < 600 && !shown(); ++i) App::ScenarioRunner::StepFrames(1);
  App::ScenarioRunner::StepFrames(2);
  return Platform::UI::IsVisible("MainMenu/Footer/Landing") ? "" : "the main scene did not return";
}

// One test case: the script that leads from the menu to the screen and the surroundings it needs.
// None runs without a local backend, Plain starts one with no scores sent, and Boards and Rods
// also fill the cash or the rods board with twenty players.
struct Screen {
  const char* name;
  std::string scenario;
  enum class Backend { None, Plain, Boards, Rods } backend = Backend::None;
  const char* timeZone = "UTC";
  const char* panel = "";  // the modal panel on top, if any (from PanelOf)
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of Screen. Without
// it, a failure would print the parameter as raw bytes.
void PrintTo(const Screen& screen, std::ostream* out) { *out << screen.name; }

const std::string kWelcome = "click SetInitVolumeSpawnArea/SetInitVolume/Panel/Close";
const std::string kClaim = "click safeArea/DailyReward/Panel/Claim";

// Every copy starts with a line break and none ends with one, so the result can follow a line
// directly: "a" twice gives "\na\na". Text added after it has to bring its own line break.
std::string Repeat(const std::string& line, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += "\n" + line;
  return text;
}

// Buys up to 60 levels in each of six upgrade lines, 360 clicks in all, before the round starts.
// It ends inside the running round, from where Offer plays 125 seconds on and TierPromotion runs
// until the meltdown.
std::string Promotion() {
  std::string text = "click MainMenu/Pages/Landing/AddCredits\nclick MainMenu/Footer/Upgrades";
  for (const char* line :
       {"CoolingAmount", "PersonnelCount", "Health", "Defense", "RunSpeed", "HealthRegen"}) {
    text += Repeat(
        std::string("click MainMenu/Pages/Upgrades/UpgradeList/Content/") + line + "/Buy", 60);
  }
  return text + "\nclick MainMenu/Footer/Landing\nclick MainMenu/Pages/Landing/StartButton";
}

// The second slot is bought before the first is used, so the page ends with Slot0 running and
// Slot1 free. ResearchChoice relies on that free Slot1.
std::string Research() {
  return "click MainMenu/Pages/Landing/AddCredits\n"
         "click MainMenu/Footer/Research\n"
         "click MainMenu/Pages/Research/ResearchList/Content/BuySlot/Buy\n"
         "click MainMenu/Pages/Research/ResearchList/Content/Slot0/Free/Select\n"
         "click safeArea/SelectResearch/Panel/List/Content/Health/Start\n"
         "seconds 6";
}

// Each drawn card's reveal panel is closed before the next draw. Cards 1 and 5 are equipped, while
// the merge and sell screens pick from 2, 3, 4 and 6, so the numbers here and there have to be
// changed together. The page is left and opened again after longest-values so that it is shown
// anew with the long names.
std::string Managers() {
  return "click MainMenu/Pages/Landing/AddGems\nclick MainMenu/Footer/Managers" +
         Repeat("draw-manager low\nclick safeArea/NewManagerReveal/Panel/Close", 40) +
         "\nbuy-manager-slot\nbuy-manager-slot\nequip-manager 1\nequip-manager 5\n"
         "longest-values\nclick MainMenu/Footer/Landing\nclick MainMenu/Footer/Managers\n"
         "frames 50";
}

// The rods ladder with three rods bought.
std::string Rods() {
  // The wait lets the ladder's first answer arrive before the rods are bought.
  return "click MainMenu/Pages/Landing/AddCredits\nclick MainMenu/Header/Rods\n"
         "frames 1\nwait-backend" +
         Repeat("click safeArea/Rods/Panel/Buy", 3);
}

std::string Settings() { return "click MainMenu/Header/Settings\nframes 2"; }

// Every screen a player meets, reached as docs/make-screenshots.sh reaches them (the
// first-start volume panel closed first, but where it is the screen).
// The modal panel each screen shows on top.
const char* PanelOf(std::string_view screen) {
  // The names must match those in Screens() exactly. A screen not listed, such as Round or Toast,
  // is expected to have no modal panel on top, so a renamed entry makes its test fail on the panel
  // comparison.
  static const std::pair<const char*, const char*> panels[] = {
      {"Consent", "ConsentPanel"},
      {"FirstStart", "SetInitVolume"},
      {"RoundOver", "RoundOver"},
      {"TierPromotion", "TierPromotion"},
      {"ResearchChoice", "SelectResearch"},
      {"Explanation", "UpgradeDetails"},
      {"Leaderboards", "LeaderBoardSelect"},
      {"Leaderboard", "Leaderboard"},
      {"Rods", "Rods"},
      {"RodsHelp", "RodsHelp"},
      {"RodsSell", "RodsSellConfirm"},
      {"Calendar", "DailyReward"},
      {"ManagerReveal", "NewManagerReveal"},
      {"ManagerHire", "GetNewManager"},
      {"ManagerMerge", "MergeManager"},
      {"ManagerSell", "ManagerSell"},
      {"Tutorial", "TempBetaTutorial"},
      {"UpgradeDetails", "UpgradeDetails"},
      {"Settings", "Settings"},
      {"CloudSave", "LoadCloudSave"},
      {"Privacy", "ConsentPanel"},
      {"FullReset", "FullReset"},
      {"SettingsRound", "Settings"},
      {"Login", "LoginToAccount"},
      {"CreateAccount", "CreateAccount"},
      {"Recovery", "SendRecoveryEmail"},
  };
  for (const auto& [name, panel] : panels) {
    if (screen == name) return panel;
  }
  return "";
}

std::vector<Screen> Screens() {
  const std::string login = Settings() + "\nclick safeArea/Settings/Panel/Buttons/Login";
  // Collects several sources of cooling before the explanation is opened: bought levels, an
  // equipped manager, the round's power-up and a level bought in the round. UpgradeDetails opens
  // the same panel with none of them.
  std::string explanation =
      "click MainMenu/Pages/Landing/AddCredits\nclick MainMenu/Footer/Upgrades" +
      Repeat("click MainMenu/Pages/Upgrades/UpgradeList/Content/CoolingAmount/Buy", 3) +
      "\ndraw-manager low\nclick safeArea/NewManagerReveal/Panel/Close\nequip-manager 1\n"
      "click MainMenu/Footer/Landing\nclick MainMenu/Pages/Landing/StartButton\nseconds 15\n"
      "click RoundView/Powerups/CoolingUpgrade\nclick RoundView/Footer/List/CoolingAmount/Buy\n"
      "frames 2\nclick RoundView/Footer/List/CoolingAmount/Info\nframes 5";
  std::vector<Screen> screens = {
      {"Landing", "frames 2"},
      {"Upgrades", "click MainMenu/Footer/Upgrades\nframes 2"},
      {"Consent", "frames 30", Screen::Backend::None, "Europe/Berlin"},
      {"FirstStart", "frames 30"},
      {"Round", "click MainMenu/Pages/Landing/StartButton\nseconds 12"},
      {"RoundAbilities",
       "click MainMenu/Pages/Landing/StartButton\nseconds 2\n"
       "click RoundView/Footer/Tabs/Abilities\nframes 2"},
      {"RoundReactor",
       "click MainMenu/Pages/Landing/StartButton\nseconds 2\n"
       "click RoundView/Footer/Tabs/Reactor\nframes 2"},
      {"RoundGeneral",
       "click MainMenu/Pages/Landing/StartButton\nseconds 2\n"
       "click RoundView/Footer/Tabs/General\nframes 2"},
      {"Offer", Promotion() + "\nseconds 125"},
      {"RoundOver", "click MainMenu/Pages/Landing/StartButton\nrun-until-meltdown\nframes 40"},
      {"TierPromotion", Promotion() + "\nrun-until-meltdown 3600\nframes 10"},
      {"Research", Research()},
      {"ResearchChoice",
       Research() +
           "\nclick MainMenu/Pages/Research/ResearchList/Content/Slot1/Free/Select\nframes 2"},
      {"Explanation", explanation},
      {"Leaderboards", "click MainMenu/Header/Leaderboard\nframes 2"},
      {"Leaderboard",
       "click MainMenu/Header/Leaderboard\n"
       "click safeArea/LeaderBoardSelect/Panel/MostMoney\nframes 1\nwait-backend\nframes 2",
       Screen::Backend::Boards},
      {"Rods", Rods() + "\nframes 2", Screen::Backend::Rods},
      {"RodsHelp", Rods() + "\nclick safeArea/Rods/Panel/Help\nframes 2", Screen::Backend::Rods},
      {"RodsSell", Rods() + "\nclick safeArea/Rods/Panel/Sell\nframes 2", Screen::Backend::Rods},
      {"Calendar", "wait-backend\nframes 2\nwait-backend\nframes 2", Screen::Backend::Plain},
      {"Managers", Managers()},
      {"ManagerReveal", Managers() + "\nclick MainMenu/Pages/Managers/Buttons/Hire\n"
                                     "click safeArea/GetNewManager/Panel/TierThree\nframes 2"},
      {"ManagerHire", Managers() + "\nclick MainMenu/Pages/Managers/Buttons/Hire\nframes 2"},
      {"ManagerMerge",
       Managers() + "\nclick MainMenu/Pages/Managers/Buttons/Merge" +
           Repeat("click safeArea/MergeManager/Panel/List/Content/Manager2\nframes 2", 1) +
           Repeat("click safeArea/MergeManager/Panel/List/Content/Manager3\nframes 2", 1) +
           Repeat("click safeArea/MergeManager/Panel/List/Content/Manager4\nframes 2", 1)},
      {"ManagerSell", Managers() + "\nclick MainMenu/Pages/Managers/Buttons/Sell\n"
                                   "click safeArea/ManagerSell/Panel/List/Content/Manager2\n"
                                   "click safeArea/ManagerSell/Panel/List/Content/Manager6\n"
                                   "frames 2"},
      {"Tutorial", "click MainMenu/Pages/Landing/TutorialButton\nframes 2"},
      {"UpgradeDetails",
       "click MainMenu/Footer/Upgrades\n"
       "click MainMenu/Pages/Upgrades/UpgradeList/Content/CoolingAmount/Info\n"
       "frames 2"},
      {"Toast",
       "toast \"Research done: Critical Cooling Amount. A research slot is free.\"\n"
       "frames 5"},
      {"Settings", Settings()},
      {"CloudSave", Settings() + "\nclick safeArea/Settings/Panel/Buttons/CloudSave\nframes 2"},
      {"Privacy", Settings() + "\nclick safeArea/Settings/Panel/Buttons/Consent\nframes 2"},
      {"FullReset", Settings() + "\nclick safeArea/Settings/Panel/Buttons/FullReset\nframes 2"},
      {"SettingsRound",
       "click MainMenu/Pages/Landing/StartButton\nseconds 8\n"
       "click RoundView/Header/Settings\nframes 2"},
      {"Login", login + "\ntype safeArea/LoginToAccount/Panel/Email \"player@example.com\"\n"
                        "frames 2"},
      {"CreateAccount", login + "\nclick safeArea/LoginToAccount/Panel/CreateAccount\n"
                                "type safeArea/CreateAccount/Panel/Email \"ab\"\nframes 2"},
      {"Recovery", login + "\nclick safeArea/LoginToAccount/Panel/ForgotPassword\nframes 2"},
  };
  for (Screen& screen : screens) screen.panel = PanelOf(screen.name);
  return screens;
}

// A score on a board of the local backend, sent as the game sends it.
void Submit(int port, const std::string& device, const std::string& name, const std::string& board,
            long long score) {
  using Json = nlohmann::json;
  // Two requests: the login creates a player for the device id, and its entity token then goes in
  // the header of the score call. A different device id is therefore needed for each row of a
  // board.
  httplib::Client client("127.0.0.1", port);
  client.set_read_timeout(10);
  const auto login = client.Post(
      "/Client/LoginWithAndroidDeviceID",
      Json{{"TitleId", "OVRLX"}, {"AndroidDeviceId", device}, {"CreateAccount", true}}.dump(),
      "application/json");
  // The result is tested before its status, as it holds no response when the connection failed. A
  // failed assertion leaves only this function, so the caller wraps the call to stop as well.
  ASSERT_TRUE(login && login->status == 200);
  const Json answer = Json::parse(login->body);
  const std::string token = answer["data"]["EntityToken"]["EntityToken"].get<std::string>();
  const Json body = {{"FunctionName", "SubmitScore"},
                     {"FunctionParameter",
                      {{"PlayerName", name},
                       {"Score", score},
                       {"GameName", "Ovrelux"},
                       {"LeaderBoardName", board}}}};
  const auto sent = client.Post("/CloudScript/ExecuteFunction", {{"X-EntityToken", token}},
                                body.dump(), "application/json");
  ASSERT_TRUE(sent && sent->status == 200);
}

class LayoutGameTest : public GameRunTest, public ::testing::WithParamInterface<Screen> {
 protected:
  void TearDown() override {
    EndRun();
    ::setenv("OVRELUX_BACKEND_URL", "http://127.0.0.1:9", 1);
    ::setenv("TZ", "UTC", 1);
  }

  // Reaches the screen in a new run at the window size and checks its labels.
  void CheckAt(int width, int height) {
    // The run of the previous size must be shut down before the statics it uses are reset.
    const Screen& screen = GetParam();
    EndRun();
    Platform::StaticRegistry::ResetAll();
    // A folder for this call instead of the fixture's own, so that the second size is a first
    // start too and meets the volume panel the script closes.
    TestSupport::TemporaryFolder data;
    ::setenv("TZ", screen.timeZone, 1);
    if (screen.backend != Screen::Backend::None) {
      ASSERT_TRUE(server.Start()) << server.LogText();
      ::setenv("OVRELUX_BACKEND_URL", server.Url().c_str(), 1);
      // The rods ladder and the cash board are filled under different names; each has to be the
      // board its screen opens.
      const char* board = screen.backend == Screen::Backend::Rods ? "MostPURods" : "MostCash";
      if (screen.backend != Screen::Backend::Plain) {
        // Device ids are "feed" and 28 equal letters, from a to t for the twenty rows, so no two
        // rows share a player. The score becomes an integer before the row number is taken off:
        // doubles of this size are 128 apart, and 999990000000000000 minus 1 would be lost in
        // them.
        for (int i = 0; i < 20; ++i) {
          ASSERT_NO_FATAL_FAILURE(Submit(server.Port(), "feed" + std::string(28, 'a' + i % 26),
                                         kLongestPlayerName, board,
                                         static_cast<long long>(kLongestAmount) - i));
        }
      }
    }
    Platform::Input::SetWindowSize(width, height);
    Platform::RenderSystem::SetDrawMode(Platform::RenderSystem::DrawMode::OnDemand);
    Platform::Settings::LoadFromText("{}");
    Platform::Settings::Set("savePassword", std::string(66, 'k'));
    Platform::Settings::Set("saveKdfIterations", 1000);
    // StartRun does not set this one. The scripts here press AddCredits and AddGems on the landing
    // page to pay for what they buy.
    Platform::Settings::Set("developerButtons", true);
    // The same seed for both sizes, so that random draws such as the manager cards start from the
    // same state.
    Platform::Random::InitState(7);
    App::Options options;
    options.headless = true;
    options.dataDir = data.Path().string();
    App::SetCurrentOptions(options);
    App::RegisterGame();
    // Set only once the game is registered, so EndRun never shuts down a run that did not get that
    // far.
    running_ = true;
    // A "frames" line in a script then advances the same 1/64 second as the fixture's own frames.
    App::ScenarioRunner::SetFrameTime(kFrame);
    App::ScenarioRunner::RegisterCommand("longest-values", SetLongestValues);
    App::ScenarioRunner::RegisterCommand("reload-main-scene", ReloadMainScene);

    const std::string name =
        std::string(screen.name) + " at " + std::to_string(width) + "x" + std::to_string(height);
    std::string scenario = "frames 10\n";
    const std::string first = std::string(screen.name);
    // The calendar covers the volume panel, so it is claimed before that panel is closed. The
    // Calendar screen leaves it open, as it is what is to be checked.
    if (screen.backend != Screen::Backend::None && first != "Calendar") {
      // Against a backend the calendar opens above the volume panel once it answered.
      scenario += "wait-backend\nframes 2\nwait-backend\nframes 2\n" + kClaim + "\nframes 2\n";
    }
    // FirstStart is the volume panel itself, and on the Calendar screen that panel lies below the
    // calendar, so neither closes it.
    if (first != "FirstStart" && first != "Calendar") scenario += kWelcome + "\n";
    // The values are set twice. Before the screen's script, the reload builds every display from
    // them; after it they are set again, because buying things or starting a round changes the
    // amounts.
    scenario += "longest-values\nreload-main-scene\n";
    scenario += screen.scenario + "\nlongest-values\n";
    // If a step of the script fails, the labels are not checked, since the screen reached would be
    // the wrong one.
    ASSERT_EQ(App::ScenarioRunner::Run(scenario, name), "") << name;

    LabelChecker checker(name);
    for (const std::string& problem : checker.Check()) ADD_FAILURE() << problem;
    // An empty screen has no faulty labels and would pass without this.
    EXPECT_GT(checker.labelsChecked(), 3) << name;
    // Shows that the script ended on the intended screen: the label checks alone would also pass
    // on a panel that opened by mistake or failed to open.
    EXPECT_EQ(checker.top() != nullptr ? checker.top()->name : "", screen.panel) << name;
  }

  // May be called at any time, and does nothing unless a run is under way. The order counts:
  // quitting comes first, then the backend client is shut down, then the engine, and the server
  // stops last so that requests sent on quitting still find it.
  void EndRun() {
    if (!running_) return;
    running_ = false;
    Platform::Application::NotifyQuit();
    App::ShutdownBackend();
    Platform::Engine::Shutdown();
    server.Stop();
  }

  TestSupport::BackendProcess server;

 private:
  bool running_ = false;
};

TEST_P(LayoutGameTest, EveryLabelIsReadableAndInsideItsParent) {
  // Only screens that need the backend are skipped without its program; the others still run.
  if (GetParam().backend != Screen::Backend::None &&
      TestSupport::BackendProcess::Binary().empty()) {
    GTEST_SKIP() << "ovrelux-backend was not built";
  }
  // The smallest window allowed comes first, where the font floor is hardest to keep. An assertion
  // that fails in this call ends only the call, so the larger size is still checked.
  CheckAt(Platform::Window::kMinimumWidth, Platform::Window::kMinimumHeight);
  CheckAt(540, 960);
}

INSTANTIATE_TEST_SUITE_P(Screens, LayoutGameTest, ::testing::ValuesIn(Screens()),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                           // Becomes part of the test's name, so screen names must be unique and
                           // made of letters, digits and underscores.
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace GameTests
