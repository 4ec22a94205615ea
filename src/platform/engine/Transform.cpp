/*
 * Derives world position, depth and scale by walking up the parents on each call; only local
 * values are stored, so a parent's change shows in its children at the next read. Sibling order is
 * the order of the owning list, which is the parent's children or, for a root, its scene's roots.
 */
#include "platform/engine/Transform.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

namespace Platform {

Vector2 Transform::position() const {
  const GameObject* p = gameObject()->parent();
  if (!p) return localPosition;
  const Transform& pt = p->transform_;
  return pt.position() + Vector2::Scale(pt.lossyScale(), localPosition);
}

void Transform::SetPosition(Vector2 worldPosition) {
  const GameObject* p = gameObject()->parent();
  if (!p) {
    localPosition = worldPosition;
    return;
  }
  const Vector2 origin = p->transform_.position();
  const Vector2 scale = p->transform_.lossyScale();
  const Vector2 d = worldPosition - origin;
  // Inverts position(): with the parent at (10, 0) and scale (2, 0), world (16, 5) gives local (3,
  // 0). On an axis of zero scale no local value could reach the target, so 0 is stored instead of
  // dividing by zero.
  localPosition = {scale.x != 0.0f ? d.x / scale.x : 0.0f, scale.y != 0.0f ? d.y / scale.y : 0.0f};
}

float Transform::z() const {
  const GameObject* p = gameObject()->parent();
  return p ? p->transform_.z() + localZ : localZ;
}

Vector2 Transform::lossyScale() const {
  const GameObject* p = gameObject()->parent();
  return p ? Vector2::Scale(p->transform_.lossyScale(), localScale) : localScale;
}

Transform* Transform::parent() const {
  GameObject* p = gameObject()->parent();
  return p ? p->transform() : nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  gameObject()->SetParent(newParent ? newParent->gameObject() : nullptr, worldPositionStays);
}

std::size_t Transform::childCount() const { return gameObject()->childCount(); }

Transform* Transform::GetChild(std::size_t index) const {
  return gameObject()->child(index)->transform();
}

Transform* Transform::Find(std::string_view path) const {
  GameObject* found = gameObject()->Find(path);
  return found ? found->transform() : nullptr;
}

std::size_t Transform::GetSiblingIndex() const {
  GameObject* self = gameObject();
  GameObject* p = self->parent_;
  const auto& list = p ? p->children_ : self->scene_->roots_;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i].get() == self) return i;
  }
  return 0;
}

void Transform::SetSiblingIndex(std::size_t index) {
  GameObject* self = gameObject();
  GameObject* p = self->parent_;
  auto& list = p ? p->children_ : self->scene_->roots_;
  const std::size_t from = GetSiblingIndex();
  // The list holds at least this object, so size() - 1 cannot wrap around.
  index = std::min(index, list.size() - 1);
  if (from == index) return;
  // Moved out first, so the erase removes an empty pointer and the object lives on.
  std::unique_ptr<GameObject> owned = std::move(list[from]);
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(from));
  // The index counts places after the removal: moving A to 2 in A B C D leaves B C D, then gives B
  // C A D.
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), std::move(owned));
}

void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

// The cast gives the largest size_t, which SetSiblingIndex clamps to the last place.
void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<std::size_t>(-1)); }

}  // namespace Platform
