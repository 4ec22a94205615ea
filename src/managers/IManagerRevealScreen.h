#pragma once

#include <memory>

#include "core/models/ManagerCardsModel.h"

namespace Managers {

// The reveal panel the card controller opens after a draw and after a merge. The
// card screens implement it (the panel from the pool under the pop-up root, the card
// shown without a button); each call does its work at once.
class IManagerRevealScreen {
 public:
  virtual ~IManagerRevealScreen() = default;
  virtual void ShowNewManager(const std::shared_ptr<Core::ManagerModel>& manager) = 0;
};

// Stands in until the card screens exist: shows nothing.
class NoManagerRevealScreen final : public IManagerRevealScreen {
 public:
  void ShowNewManager(const std::shared_ptr<Core::ManagerModel>&) override {}
};

}  // namespace Managers
