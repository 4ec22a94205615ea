#pragma once

#include <memory>

#include "core/models/ManagerCardsModel.h"

namespace Assets::QuorvaneStudioBoilerPlate::Managers::Scripts::Models {

class ManagerModelExtensions {
 public:
  // A new record with the same fields (a different card for identity).
  static std::shared_ptr<ManagerModel> Copy(const ManagerModel& manager) {
    return std::make_shared<ManagerModel>(manager);
  }
};

}  // namespace Assets::QuorvaneStudioBoilerPlate::Managers::Scripts::Models
