/*
 * Gives the game one set of static events through which code that changes state reaches code that
 * reacts to it. The event objects belong to coreState; the class holds references to them, so
 * subscribing here and resetting there act on the same handler lists. A call to a Fire function
 * goes straight to Raise on the matching event, which runs the handlers before the Fire function
 * returns. State must therefore be changed before the event is fired, because handlers read it
 * during the call. Most events carry no data; the others pass a research slot or a tab.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/CoreState.h"
#include "core/enums/FooterButtonEnum.h"
#include "core/enums/InRoundFooterButtonEnum.h"
#include "core/models/ResearchLineItemProgressPrefab.h"
#include "platform/engine/MulticastEvent.h"

namespace Core {

// The game's event hub. Code that changes game state raises an event; screens and
// controllers that react subscribe to it.
//
//   Platform::Subscription sub = EventsController::GemsChanged.Subscribe([this] { Refresh(); });
//   EventsController::FireGemsChanged();
//   sub.Reset();  // or let it go out of scope
//
// Handlers run at once, inside the raise, in subscription order; see
// Platform::MulticastEvent for what happens when the list changes during a raise.
// Every subscription is dropped by the static reset (tests).
class EventsController {
 public:
  using ResearchSlot = std::shared_ptr<Core::ResearchLineItemProgressPrefab>;

  // Handler signatures.
  using GameEvents = std::function<void()>;
  using FooterButtonEvent = std::function<void(Core::FooterButtonEnum footerButton)>;
  using InRoundFooterButtonEvent = std::function<void(Core::InRoundFooterButtonEnum footerButton)>;
  using ResearchEvent = std::function<void(ResearchSlot researchLineItemProgressPrefab)>;
  using ResearchNotificationEvent =
      std::function<void(const std::string& researchName, float timeInSeconds)>;

  using GameEvent = Platform::MulticastEvent<>;
  using FooterEvent = Platform::MulticastEvent<Core::FooterButtonEnum>;
  using InRoundFooterEvent = Platform::MulticastEvent<Core::InRoundFooterButtonEnum>;
  using ResearchSlotEvent = Platform::MulticastEvent<ResearchSlot>;

  // The events live in coreState (core/CoreState.h), whose reset drops every handler.
  static inline GameEvent& ReactorDead = coreState.events.ReactorDead;
  // These references are bound once and cannot be pointed elsewhere, so a reset of coreState has
  // to empty the same event objects rather than put others at a new address.
  static inline GameEvent& InRoundPersonnelMaxPersonnelUpgraded =
      coreState.events.InRoundPersonnelMaxPersonnelUpgraded;
  static inline GameEvent& CreditsChanged = coreState.events.CreditsChanged;
  static inline GameEvent& GemsChanged = coreState.events.GemsChanged;
  static inline GameEvent& InRoundPersonnelUpgraded = coreState.events.InRoundPersonnelUpgraded;
  static inline GameEvent& RoundRestarted = coreState.events.RoundRestarted;
  static inline GameEvent& HealthIncreased = coreState.events.HealthIncreased;
  static inline GameEvent& ResearchStarted = coreState.events.ResearchStarted;
  static inline GameEvent& ResearchFinished = coreState.events.ResearchFinished;
  // This event and the money one below have handler lists of their own. Raising ResearchFinished
  // does not raise them, so code that needs all three reactions must fire all three.
  static inline GameEvent& ResearchFinishedUpdateCreditUpgrades =
      coreState.events.ResearchFinishedUpdateCreditUpgrades;
  static inline GameEvent& ResearchFinishedUpdateMoneyUpgrades =
      coreState.events.ResearchFinishedUpdateMoneyUpgrades;
  static inline GameEvent& NewResearchUnlocked = coreState.events.NewResearchUnlocked;
  static inline GameEvent& GemPowerupPurchased = coreState.events.GemPowerupPurchased;
  static inline GameEvent& ReviveEvent = coreState.events.ReviveEvent;
  static inline GameEvent& NewTierUnlocked = coreState.events.NewTierUnlocked;
  // There is no Fire function for this event in the class; raising it means calling Raise on the
  // event itself, with the slot as its argument.
  static inline ResearchSlotEvent& OpenResearchSelected = coreState.events.OpenResearchSelected;
  static inline GameEvent& PersonnelDied = coreState.events.PersonnelDied;
  static inline ResearchSlotEvent& ActiveResearchClicked = coreState.events.ActiveResearchClicked;
  static inline ResearchSlotEvent& SetupNotification = coreState.events.SetupNotification;
  // The two tab events carry different enum types, so a handler for one cannot receive a tab of
  // the other by mistake.
  static inline FooterEvent& FooterButtonClicked = coreState.events.FooterButtonClicked;
  static inline InRoundFooterEvent& InRoundFooterButtonClicked =
      coreState.events.InRoundFooterButtonClicked;

  // The functions without a parameter only announce that something happened. A handler that needs
  // the new value has to read it from the state itself.
  static void FireReactorDead() { ReactorDead.Raise(); }
  static void FireInRoundPersonnelMaxPersonnelUpgraded() {
    InRoundPersonnelMaxPersonnelUpgraded.Raise();
  }
  static void FireCreditsChanged() { CreditsChanged.Raise(); }
  static void FireGemsChanged() { GemsChanged.Raise(); }
  static void FireInRoundPersonnelUpgraded() { InRoundPersonnelUpgraded.Raise(); }
  static void FireRoundRestarted() { RoundRestarted.Raise(); }
  static void FireHealthIncreased() { HealthIncreased.Raise(); }
  static void FireResearchStarted() { ResearchStarted.Raise(); }
  static void FireResearchFinished() { ResearchFinished.Raise(); }
  static void FireResearchFinishedUpdateCreditUpgrades() {
    ResearchFinishedUpdateCreditUpgrades.Raise();
  }
  static void FireResearchFinishedUpdateMoneyUpgrades() {
    ResearchFinishedUpdateMoneyUpgrades.Raise();
  }
  static void FireNewResearchUnlocked() { NewResearchUnlocked.Raise(); }
  static void FireGemPowerupPurchased() { GemPowerupPurchased.Raise(); }
  static void FireReviveEvent() { ReviveEvent.Raise(); }
  static void FireNewTierUnlocked() { NewTierUnlocked.Raise(); }
  static void FirePersonnelDied() { PersonnelDied.Raise(); }
  // The slot is a shared pointer taken by value, so the caller's copy keeps the record alive or
  // can be moved in. It is passed on without a null check, so handlers receive whatever the caller
  // gave.
  static void FireActiveResearchClicked(ResearchSlot researchLineItemProgressPrefab) {
    ActiveResearchClicked.Raise(std::move(researchLineItemProgressPrefab));
  }
  static void FireSetupNotification(ResearchSlot researchLineItemProgressPrefab) {
    SetupNotification.Raise(std::move(researchLineItemProgressPrefab));
  }
  // The main-menu tab form and the in-round tab form share one name.
  static void FireFooterButtonClicked(Core::FooterButtonEnum footerButton) {
    FooterButtonClicked.Raise(footerButton);
  }
  // The argument's enum type alone picks the overload. Landing and Personnel are both 0, yet each
  // reaches its own event, and a plain 0 does not compile because scoped enums take no implicit
  // conversion from a number.
  static void FireFooterButtonClicked(Core::InRoundFooterButtonEnum footerButton) {
    InRoundFooterButtonClicked.Raise(footerButton);
  }

  // Drops every subscription of every event.
  static void ResetStatics();
};

}  // namespace Core
