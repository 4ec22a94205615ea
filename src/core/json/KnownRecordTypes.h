#pragma once

#include "core/models/LogModel.h"
#include "core/models/SaveFileModel.h"

namespace Core {

template <class... Types>
struct TypeList {};

// The only record types that JSON text may name in "$type". Every record that is
// written or read must be listed; adding a record type is one line here (and its
// header above).
using KnownRecordTypes =
    TypeList<Core::SaveFileModel, Core::ConsentModel, Core::TutorialModel, Core::AdDataModel,
             Core::PlayerDailyReward, Core::StatsModel, Core::CreditUpgradesModel,
             Core::ResearchModel, Core::ResearchUpgradesModel, Core::ResearchLineItemProgressPrefab,
             Core::ManagerCardsModel, Core::ManagerModel, Core::LogModel>;

}  // namespace Core
