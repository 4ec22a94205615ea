#pragma once

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/Widgets.h"

namespace Platform {

// A UI root in the active scene at a 540×960 window, and helpers to send pointer events
// through the input queue and run frames.
class UITest : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 64;

  void SetUp() override {
    Input::SetWindowSize(540, 960);
    root = Widgets::MakeRoot("Screen")->gameObject();
  }

  // A button placed in reference units (top-left x, y, size).
  Button* PlaceButton(GameObject* parent, const char* name, float x, float y, float w = 300,
                      float h = 120) {
    Button* b = Widgets::MakeButton(parent, name, name);
    RectTransform* rt = Widgets::RectOf(b->gameObject());
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->pivot = {0, 0};
    rt->anchoredPosition = {x, y};
    rt->sizeDelta = {w, h};
    return b;
  }

  // Window pixels of a reference point (the window is half the reference size).
  static Vector2 At(float refX, float refY) { return Vector2{refX * 0.5f, refY * 0.5f}; }

  static void Pointer(PointerEvent::Type type, Vector2 at, int id = 0) {
    Input::Push(PointerEvent{type, at, id, {}});
  }
  static void Frame() { Engine::RunFrame(kFrame); }

  GameObject* root = nullptr;
};

}  // namespace Platform
