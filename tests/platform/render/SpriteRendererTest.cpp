/*
 * Checks where world positions land in the window, in which order world sprites are drawn, and
 * that they reach the picture. The camera test only does arithmetic. The sprite test builds a
 * small scene, asks for the drawing order, then runs one frame and measures regions of its pixels.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/render/Camera2D.h"
#include "platform/render/Canvas.h"
#include "platform/render/PixelStats.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Sprites.h"

namespace Platform {
namespace {

TEST(Camera2DTest, WorldUnitsMapIntoTheLetterboxedFrameWithYUp) {
  Camera2D::SetOrthographicSize(5);
  // 540×960: 10 units over 960 pixels.
  EXPECT_EQ(Camera2D::WorldToWindow({0, 0}, 540, 960), (Vector2{270, 480}));
  // A unit is 960 / 10 = 96 pixels, so x is 270 + 96 = 366 and y, which grows downwards in the
  // window, is 480 - 96 = 384.
  EXPECT_EQ(Camera2D::WorldToWindow({1, 1}, 540, 960), (Vector2{366, 384}));
  // A wider window keeps the same scale as its height allows and centres the view.
  EXPECT_EQ(Camera2D::WorldToWindow({1, 1}, 1200, 960), (Vector2{696, 384}));
  Camera2D::SetCenter({2, 3});
  // Going there and back must give the same point when the camera is off the origin too.
  Vector2 p = Camera2D::WindowToWorld(Camera2D::WorldToWindow({4, -1}, 540, 960), 540, 960);
  EXPECT_FLOAT_EQ(p.x, 4);
  EXPECT_FLOAT_EQ(p.y, -1);
}

TEST(SpriteRendererTest, DrawsWorldSpritesBeneathTheUiInOrder) {
  Input::SetWindowSize(540, 960);
  GameObject* reactor = GameObject::Create("Reactor");
  auto* r = reactor->AddComponent<SpriteRenderer>();
  r->sprite = Sprites::Get("reactor/state5");
  r->size = {3, 3};
  GameObject* worker = GameObject::Create("Worker");
  worker->transform()->localPosition = {0, -1};
  auto* w = worker->AddComponent<SpriteRenderer>();
  w->sprite = Sprites::Get("worker/right/0");
  GameObject* back = GameObject::Create("Floor");
  auto* f = back->AddComponent<SpriteRenderer>();
  f->sortingOrder = -1;
  f->sprite = Sprites::Get("ui/white");
  f->size = {8, 8};
  f->color = Palette::PanelLight;
  std::vector<SpriteRenderer*> order = SpriteRenderer::InDrawingOrder();
  ASSERT_EQ(order.size(), 3u);
  // The floor was created last but has the lowest sorting order, so it comes first. The other two
  // share an order, and the higher one on screen goes before the lower.
  EXPECT_EQ(order[0], f);
  EXPECT_EQ(order[1], r);
  EXPECT_EQ(order[2], w);  // lower on screen, drawn over the reactor

  Engine::RunFrame(1.0 / 64);
  auto pixels = RenderSystem::Target().ReadPixels();
  PixelStats reactorArea = MeasureRegion(pixels, 540, {270 - 140, 480 - 140, 280, 280});
  PixelStats outside = MeasureRegion(pixels, 540, {0, 0, 60, 60});
  EXPECT_GT(reactorArea.variance, 100.0);
  EXPECT_LT(outside.variance, 1.0);
}

}  // namespace
}  // namespace Platform
