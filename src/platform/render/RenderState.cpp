/*
 * Defines the render state that the layer's static classes share, and registers with
 * StaticRegistry the function that resets it.
 */
#include "platform/render/RenderState.h"

#include "platform/engine/StaticRegistry.h"
#include "platform/render/Camera2D.h"
#include "platform/render/SpriteRenderer.h"

namespace Platform {

RenderState renderState;

void ResetRenderState() {
  Camera2D::Reset();
  RenderSystem::Reset();
  RenderState::Sprites& sprites = renderState.sprites;
  // RenderSystem::Reset has already emptied the drawer list, so this finds nothing left to remove.
  if (sprites.drawer != 0) RenderSystem::RemoveDrawer(sprites.drawer);
  sprites = {};
}

namespace {
const bool registered = StaticRegistry::Register(&ResetRenderState);
}  // namespace

}  // namespace Platform
