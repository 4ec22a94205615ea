/*
 * Counts worker deaths from events, zeroes the count on a revive, and records it with the round's
 * credits and cash on submission. The handlers capture this object, so the subscriptions are
 * members and share its lifetime.
 */
#include "round/RecordingRoundScoreSink.h"

#include "core/events/EventsController.h"
#include "round/CreditsController.h"
#include "round/MoneyController.h"

namespace Round {

using Core::EventsController;

RecordingRoundScoreSink::RecordingRoundScoreSink()
    : onDied_(EventsController::PersonnelDied.Subscribe([this] { deadPersonnel += 1; })),
      onRevive_(EventsController::ReviveEvent.Subscribe([this] { deadPersonnel = 0; })) {}

void RecordingRoundScoreSink::SubmitScores() {
  submitted.push_back({deadPersonnel, CreditsController::CreditsEarnedThisRound(),
                       MoneyController::GetMoneyEarnedLastRound()});
  // The next round counts from 0 even if no revive is raised.
  deadPersonnel = 0;
}

}  // namespace Round
