/*
 * Defines the one state object the platform services share and, during static initialisation,
 * registers a reset that calls the ResetStatics of the services' classes in turn.
 */
#include "platform/services/ServicesState.h"

#include "platform/engine/StaticRegistry.h"
#include "platform/services/AnalyticsCollection.h"
#include "platform/services/Device.h"
#include "platform/services/Links.h"

namespace Platform {

ServicesState servicesState;

void ResetServicesState() {
  AnalyticsCollection::ResetStatics();
  Device::ResetStatics();
  Links::ResetStatics();
  Clipboard::ResetStatics();
  Ads::MobileAds::ResetStatics();
}

namespace {
const bool registered = StaticRegistry::Register(&ResetServicesState);
}  // namespace

}  // namespace Platform
