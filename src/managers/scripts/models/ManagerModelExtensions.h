#pragma once

#include <memory>

#include "core/models/ManagerCardsModel.h"

namespace Managers {

class ManagerModelExtensions {
 public:
  // A new record with the same fields (a different card for identity).
  static std::shared_ptr<Core::ManagerModel> Copy(const Core::ManagerModel& manager) {
    return std::make_shared<Core::ManagerModel>(manager);
  }
};

}  // namespace Managers
