/*
 * Registers SettingsEvents::ResetStatics during static initialization, so the registry can clear
 * AccountCreated's subscribers.
 */
#include "player_services/settings/SettingsEvents.h"

#include "platform/engine/StaticRegistry.h"

namespace PlayerServices {
namespace {

const bool registered = Platform::StaticRegistry::Register(&SettingsEvents::ResetStatics);

}  // namespace
}  // namespace PlayerServices
