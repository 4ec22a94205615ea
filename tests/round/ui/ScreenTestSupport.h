#pragma once

#include <gtest/gtest.h>

#include "calculators/CalculatorTestSupport.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/Widgets.h"
#include "progression/upgrades/ImageController.h"

namespace OvreluxTest {

// A fresh save and round (CalculatorTest), a UI root "Screen" at a 540×960 window and
// the icon registry.
class ScreenTest : public CalculatorTest {
 protected:
  static constexpr double kFrame = 1.0 / 64;

  void SetUp() override {
    CalculatorTest::SetUp();
    Platform::Input::SetWindowSize(540, 960);
    root = Platform::Widgets::MakeRoot("Screen")->gameObject();
    Progression::ImageController::Create();
  }

  static void Frames(int count = 1) { Platform::Engine::RunFrames(count, kFrame); }

  Platform::GameObject* root = nullptr;
};

}  // namespace OvreluxTest
