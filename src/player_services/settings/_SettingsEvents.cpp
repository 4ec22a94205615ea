/*
 * Registers the event hub's ResetStatics during static initialisation, so that the registry can
 * drop leftover AccountCreated subscribers.
 */
#include "player_services/settings/_SettingsEvents.h"

#include "platform/engine/StaticRegistry.h"

namespace Assets::QuorvaneStudioBoilerPlate::Settings::Scripts {
namespace {

const bool registered = Platform::StaticRegistry::Register(&_SettingsEvents::ResetStatics);

}  // namespace
}  // namespace Assets::QuorvaneStudioBoilerPlate::Settings::Scripts
