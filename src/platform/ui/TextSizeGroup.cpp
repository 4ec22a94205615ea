/*
 * Collects the matching labels below an object, asks each for the size that fits its own
 * rectangle, and hands the minimum to all of them. Resolve reads screen rectangles, so it must run
 * after layout has set them. The members are kept from one pass to the next so that labels leaving
 * the group, or the whole group when it is disabled, can be released.
 */
#include "platform/ui/TextSizeGroup.h"

#include <algorithm>
#include <optional>

#include "platform/engine/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace Platform {

namespace {

void Collect(GameObject* object, const std::string& name, std::vector<ObjectRef<Label>>& found) {
  // An inactive object ends the search for its whole subtree.
  if (!object->activeSelf() || object->isDestroying()) return;
  if (object->name == name) {
    for (Label* label : object->GetComponents<Label>()) {
      if (label->enabled() && label->rectTransform() != nullptr) found.emplace_back(label);
    }
  }
  for (std::size_t i = 0; i < object->childCount(); ++i) Collect(object->child(i), name, found);
}

}  // namespace

void TextSizeGroup::Resolve() {
  std::vector<ObjectRef<Label>> found;
  for (std::size_t i = 0; i < gameObject()->childCount(); ++i) {
    Collect(gameObject()->child(i), memberName, found);
  }
  // Labels that left the group go back to their own size.
  for (const ObjectRef<Label>& old : members_) {
    if (old && std::find(found.begin(), found.end(), old) == found.end()) {
      old->SetSharedFontSize(std::nullopt);
    }
  }
  members_ = std::move(found);

  // Stays empty for a group without members; fitted sizes 42, 36 and 40 give 36 for all three.
  std::optional<float> shared;
  for (const ObjectRef<Label>& label : members_) {
    const RectTransform* rt = label->rectTransform();
    const float size = label->FittedFontSize(rt->ScreenRect(), rt->ScreenScale().y);
    shared = shared ? std::min(*shared, size) : size;
  }
  for (const ObjectRef<Label>& label : members_) label->SetSharedFontSize(shared);
}

void TextSizeGroup::OnDisable() {
  for (const ObjectRef<Label>& label : members_) {
    if (label) label->SetSharedFontSize(std::nullopt);
  }
  members_.clear();
}

}  // namespace Platform
