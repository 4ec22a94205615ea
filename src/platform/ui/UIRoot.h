#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Vector2.h"
#include "platform/render/RectF.h"

namespace Platform {

class Canvas;
class GameObject;
class Graphic;
class RectTransform;

// The root of a UI tree. Its object's rectangle is the 1080×1920 reference frame,
// scaled uniformly to fit the window and centred (letterboxed); the objects under it
// are laid out by their RectTransforms, drawn in tree order (later siblings on top)
// in the Render phase, and receive the pointer in the Input phase (topmost first).
// Several roots may be active; a higher sortOrder is drawn above and asked first.
class UIRoot : public Behaviour {
 public:
  static constexpr float kReferenceWidth = 1080.0f;
  static constexpr float kReferenceHeight = 1920.0f;

  int sortOrder = 0;

  void OnEnable() override;
  void OnDisable() override;

  // Lays the tree out for a window of the given size (done before input and drawing).
  void Layout(int windowWidth, int windowHeight);
  // Draws the tree. Of its modal panels (objects with an InputBlocker) only
  // `topModal` is drawn, or the last one laid out when that is null; a modal panel of
  // a root above hides all of this root's.
  void Draw(Canvas& canvas, const GameObject* topModal = nullptr);
  // The last modal panel of the last layout, drawn above the others; null when none.
  GameObject* LaidOutTopModal() const;
  // The object whose graphic is topmost under a point in window pixels, or nullptr.
  GameObject* Raycast(Vector2 windowPoint) const;
  // The topmost shown modal object of the tree (one with an enabled InputBlocker) as
  // it is drawn now, or nullptr. It reads the live tree, so a panel opened or closed
  // earlier in this frame counts as it stands.
  GameObject* TopModal() const;

  // Window pixels per reference unit, and the reference frame's place in the window.
  float Scale() const { return scale_; }
  RectF Frame() const { return frame_; }
  Vector2 WindowToReference(Vector2 windowPoint) const;
  Vector2 ReferenceToWindow(Vector2 referencePoint) const;

  // Active roots, lowest sortOrder first (ties: in the order they were enabled).
  static std::vector<UIRoot*> ActiveRoots();

 private:
  struct Node {
    GameObject* object;
    RectTransform* rect;  // may be null: the object fills its parent
    RectF screen;
    RectF clip;
    float scale;
    bool blocker;
  };
  void Visit(GameObject* object, const RectF& parentRect, float sx, float sy, float ox, float oy,
             const RectF& clip);

  std::vector<Node> nodes_;
  float scale_ = 1;
  RectF frame_;
};

}  // namespace Platform
