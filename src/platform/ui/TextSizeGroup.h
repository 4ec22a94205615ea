#pragma once

#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"

namespace Platform {

class Label;

// Sets labels of one kind at one size: every active label named `memberName` in the
// object's subtree (the captions of a row of tabs, the names in a list) is set at the
// smallest size that any of them fits at, rather than each shrinking alone. The UI
// root resolves it on every layout pass, once the rectangles are known.
class TextSizeGroup : public Behaviour {
 public:
  std::string memberName;

  void Resolve();
  void OnDisable() override;

 private:
  std::vector<ObjectRef<Label>> members_;
};

}  // namespace Platform
