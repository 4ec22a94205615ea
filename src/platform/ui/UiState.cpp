/*
 * Holds the widget toolkit's single shared state object and registers its reset with the static
 * registry when the program's statics are initialised.
 */
#include "platform/ui/UiState.h"

#include "platform/engine/StaticRegistry.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/UIEventSystem.h"
#include "platform/ui/UIRoot.h"

namespace Platform {

UiState uiState;

// Only the scroll lists are cleared directly; the event system resets its own part.
void ResetUiState() {
  uiState.scrollLists.clear();
  UIEventSystem::Reset();
}

namespace {
const bool registered = StaticRegistry::Register(&ResetUiState);
}  // namespace

}  // namespace Platform
