#pragma once

#include <cstddef>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Vector2.h"

namespace Platform {

// Position, depth and scale of a game object relative to its parent, and the way to
// its place in the hierarchy. There is no rotation. World values compose as
// position = parent.position + parent.lossyScale * localPosition,
// z = parent.z + localZ, lossyScale = parent.lossyScale * localScale.
// Every game object has exactly one, created with it.
class Transform : public Component {
 public:
  Vector2 localPosition;
  float localZ = 0.0f;
  Vector2 localScale = Vector2::one();

  Vector2 position() const;
  void SetPosition(Vector2 worldPosition);
  float z() const;
  Vector2 lossyScale() const;

  Transform* parent() const;
  // Unity's worldPositionStays: keep the world position (true) or the local one.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  std::size_t childCount() const;
  Transform* GetChild(std::size_t index) const;
  // Descendant by a path of child names ("A/B/C"), inactive ones included.
  Transform* Find(std::string_view path) const;
  std::size_t GetSiblingIndex() const;
  void SetSiblingIndex(std::size_t index);
  void SetAsFirstSibling();
  void SetAsLastSibling();

 private:
  friend class GameObject;
  explicit Transform(GameObject* owner) : Component(owner) {}
};

}  // namespace Platform
