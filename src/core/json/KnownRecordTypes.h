#pragma once

#include "core/models/LogModel.h"
#include "core/models/SaveFileModel.h"

namespace Assets::QuorvaneStudioBoilerPlate::Scripts::GenericFunctions {

template <class... Types>
struct TypeList {};

// The only record types that JSON text may name in "$type". Every record that is
// written or read must be listed; adding a record type is one line here (and its
// header above).
using KnownRecordTypes =
    TypeList<Controllers::Models::SaveFileModel, Consent::Models::ConsentModel,
             Scripts::Tutorial::TutorialModel, Ads::Models::AdDataModel,
             DailyReward::Models::PlayerDailyReward, ::Assets::Scripts::Models::StatsModel,
             ::Assets::Scripts::Models::CreditUpgradesModel,
             ::Assets::Scripts::Models::ResearchModel,
             ::Assets::Scripts::Models::ResearchUpgradesModel,
             ::Assets::Scripts::Models::ResearchLineItemProgressPrefab,
             Managers::Scripts::Models::ManagerCardsModel, Managers::Scripts::Models::ManagerModel,
             PlayFabIntegration::Models::LogModel>;

}  // namespace Assets::QuorvaneStudioBoilerPlate::Scripts::GenericFunctions
