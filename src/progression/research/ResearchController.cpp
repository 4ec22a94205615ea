/*
 * Counts running research down, settles time spent away, finishes slots and keeps their
 * notifications in step. Frames, stalls, resumes and the scene's start all lead to AdvanceAll,
 * which hands each busy slot to Advance and, once its count is negative, on to Finish. Update
 * stamps lastCounted_ so that the next time away begins where frame counting stopped. Start must
 * take the model from the save before anything can count, since the counting methods return at
 * once without it.
 */
#include "progression/research/ResearchController.h"

#include <cmath>
#include <utility>

#include "calculators/research/ResearchLines.h"
#include "core/events/EventsController.h"
#include "core/gems/GemController.h"
#include "core/save/SaveGameController.h"
#include "platform/engine/Application.h"
#include "platform/engine/Time.h"
#include "platform/render/RichText.h"
#include "progression/Ports.h"
#include "progression/research/ILocalNotifications.h"
#include "progression/research/ResearchDataController.h"

namespace Progression {
namespace {

using Calculators::ResearchResearchSpeedCalculator;
using Core::EventsController;
using Core::ResearchType;
using Core::SaveGameController;

constexpr float kNotificationDelaySeconds = 15.0f;

// The list lives as long as the program, so GetActiveResearch can return a reference even without
// a model.
const std::vector<ResearchController::Slot>& NoSlots() {
  static const std::vector<ResearchController::Slot> none;
  return none;
}

// The word a device notification shows for an inline glyph.
std::string_view GlyphWord(std::string_view index) {
  if (index == "0") return "Gem";
  if (index == "2") return "Cash";
  if (index == "3") return "Rod";
  if (index == "5") return "Credit";
  if (index == "14" || index == "16") return "Electricity";
  if (index == "20") return "Heat";
  return {};
}

}  // namespace

std::string DeviceNotificationText(std::string_view richText) {
  static constexpr std::string_view kSprite = "<sprite=";
  std::string words;
  while (!richText.empty()) {
    const std::size_t at = richText.find(kSprite);
    words += richText.substr(0, at);
    if (at == std::string_view::npos) break;
    const std::size_t end = richText.find('>', at);
    // A glyph tag that is never closed ends the loop, and the text from it onwards is dropped.
    if (end == std::string_view::npos) break;
    std::string_view index = richText.substr(at + kSprite.size(), end - at - kSprite.size());
    // Only the leading digits choose the word, so "3 x" is read as "3"; with digits alone the
    // search gives npos and the whole index stays.
    index = index.substr(0, index.find_first_not_of("0123456789"));
    words += GlyphWord(index);
    richText.remove_prefix(end + 1);
  }
  // Other tags go; blanks left where a glyph had no word close up.
  const std::string plain = Platform::PlainTextOf(words);
  std::string text;
  for (const char c : plain) {
    const bool blank = c == ' ' || c == '\t' || c == '\n';
    // A blank is skipped at the start or after another blank, which leaves at most one to remove
    // at the end.
    if (blank && (text.empty() || text.back() == ' ')) continue;
    text += blank ? ' ' : c;
  }
  if (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

ILocalNotifications& ResearchController::Notifications() { return *Ports::Current().notifications; }

// Part of a gem is charged as a whole one: 600 seconds cost 1 gem, 601 cost 2.
float ResearchController::GetGemsForInstantBuy(float timeLeft) {
  return std::ceil(timeLeft /
                   static_cast<float>(ResearchDataController::ResearchSecondsRemovedPerGem));
}

void ResearchController::BuyInstantFinish(const Slot& slot) {
  if (!slot || slot->ResearchType == ResearchType::EMPTY) return;
  if (!Core::GemController::TakeFromGems(GetGemsForInstantBuy(slot->TimeRemaining))) return;
  // The changed field makes Advance restart its count from -1, which is below 0 at the next step,
  // and so Finish runs there with its usual order of events.
  slot->TimeRemaining = -1.0f;
}

float ResearchController::GetGemsForNewResearch() const {
  // Without a model the price is 0; with 3 slots owned it is 3 × 3 × 50 = 450 gems.
  const std::int32_t owned = researchModel ? researchModel->UnlockedResearchLineItems() : 0;
  return static_cast<float>(owned * owned * ResearchDataController::ResearchCostPerNewResearch);
}

void ResearchController::UnlockNewResearch() {
  if (!researchModel ||
      researchModel->UnlockedResearchLineItems() >= ResearchDataController::MaxUpgrades) {
    return;
  }
  if (!Core::GemController::TakeFromGems(GetGemsForNewResearch())) return;
  researchModel->ResearchLineItemProgress.push_back(
      std::make_shared<Core::ResearchLineItemProgressPrefab>());
  EventsController::FireNewResearchUnlocked();
}

bool ResearchController::IsResearchInProgress(ResearchType type) const {
  for (const Slot& slot : GetActiveResearch()) {
    if (slot && slot->ResearchType == type) return true;
  }
  return false;
}

const std::vector<ResearchController::Slot>& ResearchController::GetActiveResearch() const {
  return researchModel ? researchModel->ResearchLineItemProgress : NoSlots();
}

void ResearchController::AdvanceAll(float seconds) {
  if (!researchModel) return;
  // By index: finishing raises events, and the list is read again at every step.
  const auto& slots = researchModel->ResearchLineItemProgress;
  for (std::size_t i = 0; i < slots.size(); ++i) {
    if (slots[i] && slots[i]->ResearchType != ResearchType::EMPTY) {
      // This copy keeps the slot alive through Finish, even if a listener replaces or removes the
      // list entry.
      const Slot slot = slots[i];
      Advance(i, slot, seconds);
    }
  }
}

void ResearchController::Advance(std::size_t index, const Slot& slot, float seconds) {
  if (countdowns_.size() <= index) countdowns_.resize(index + 1);
  Countdown& count = countdowns_[index];
  // A different slot at this index, or a field that no longer holds the float last written, means
  // the count is stale and restarts from the field. The double matters for long research: near
  // 1,000,000 seconds neighbouring floats lie 0.0625 apart, so taking off a 0.016 second frame in
  // float would round back to the same value.
  if (count.slot != slot.get() || slot->TimeRemaining != count.written) {
    count.slot = slot.get();
    count.remaining = static_cast<double>(slot->TimeRemaining);
  }
  const float factor = ResearchResearchSpeedCalculator::CurrentResearchMultiplier();
  count.remaining -= static_cast<double>(seconds) * static_cast<double>(factor);
  slot->TimeRemaining = static_cast<float>(count.remaining);
  count.written = slot->TimeRemaining;
  if (count.remaining < 0) Finish(slot);
}

void ResearchController::Finish(const Slot& slot) {
  Notifications().CancelNotification(slot->NotificationId);
  // The type is passed on before it is cleared below, and the event comes last so that listeners
  // find the slot already free.
  ResearchDataController::FinishResearch(slot->ResearchType);
  slot->TimeRemaining = 0;
  slot->TotalResearchTime = 0;
  slot->ResearchType = ResearchType::EMPTY;
  EventsController::FireResearchFinished();
}

void ResearchController::ApplyTimeAway() {
  if (!researchModel || !SaveGameController::savedGame) return;
  const Platform::DateTime now = Platform::DateTime::UtcNow();
  Platform::DateTime from = SaveGameController::GetLastTimePlayed();
  if (lastCounted_ && *lastCounted_ > from) from = *lastCounted_;
  double seconds = now.SecondsSince(from);
  // Written as a negated test so that NaN becomes 0 too.
  if (!(seconds > 0)) seconds = 0;
  // Stamped before advancing, so a call made from a finish event measures from now and does not
  // add the same span again.
  lastCounted_ = now;
  AdvanceAll(static_cast<float>(seconds));
}

void ResearchController::OnSetupNotification(const Slot& slot) {
  if (!slot) return;
  const std::string name =
      DeviceNotificationText(ResearchDataController::GetResearchName(slot->ResearchType));
  // The count runs at the research-speed factor: real time left is the time left over it.
  float factor = ResearchResearchSpeedCalculator::CurrentResearchMultiplier();
  // A zero, negative or non-finite factor cannot give a usable due time, so 1 takes its place. At
  // factor 2, 3600 research seconds are due after 1800 + 15 = 1815 real seconds.
  if (!(factor > 0.0f) || !std::isfinite(factor)) factor = 1.0f;
  slot->NotificationId = Notifications().ScheduleNotification(
      name, slot->TimeRemaining / factor + kNotificationDelaySeconds);
}

void ResearchController::OnStall() {
  if (!isActiveAndEnabled()) return;
  ApplyTimeAway();
  // The next frame's time (cut to the cap) lies within the stall just applied.
  uncountedFrame_ = Platform::Time::frameCount() + 1;
}

void ResearchController::OnEnable() { Instance = this; }

void ResearchController::Start() {
  onSetupNotification_ = EventsController::SetupNotification.Subscribe(
      [this](Slot slot) { OnSetupNotification(slot); });
  stallSubscription_ = Platform::Application::SubscribeStall([this] { OnStall(); });
  Notifications().Setup();
  // The model has to be in place before the time away is applied; slots that finish there are
  // EMPTY by the loop below and get no new notification.
  researchModel = SaveGameController::savedGame ? SaveGameController::GetResearch() : nullptr;
  ApplyTimeAway();
  // Setup cancelled every notification of an earlier run: the running slots get theirs
  // again, due from what is left after the time away.
  for (const Slot& slot : GetActiveResearch()) {
    if (slot && slot->ResearchType != ResearchType::EMPTY) OnSetupNotification(slot);
  }
}

void ResearchController::Update() {
  if (!researchModel) return;
  if (Platform::Time::frameCount() != uncountedFrame_) {
    AdvanceAll(Platform::Time::unscaledDeltaTime());
  }
  lastCounted_ = Platform::DateTime::UtcNow();
}

void ResearchController::OnApplicationPause(bool paused) {
  if (paused) {
    paused_ = true;
    return;
  }
  // Only a return from the background brings time away.
  if (!std::exchange(paused_, false)) return;
  ApplyTimeAway();
}

void ResearchController::OnDestroy() {
  onSetupNotification_.Reset();
  Platform::Application::Unsubscribe(std::exchange(stallSubscription_, 0));
  // A controller enabled later may already hold Instance, and it must stay registered.
  if (Instance == this) Instance = nullptr;
}

void ResearchController::ResetStatics() { Instance = nullptr; }

}  // namespace Progression
