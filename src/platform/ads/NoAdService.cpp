/*
 * Answers initialise, load and show requests with NotSupported and one shared message, calling the
 * listener before the request returns, so callers must pass a real listener and be ready for that
 * reentry.
 */
#include "platform/ads/NoAdService.h"

namespace platform {
namespace {

const std::string kOff = "adverts are turned off";

} // namespace

void NoAdService::initialize(const std::string&, bool, AdInitListener* listener) {
    listener->OnInitializationFailed(AdInitError::NotSupported, kOff);
}

void NoAdService::load(const std::string& placement, AdLoadListener* listener) {
    listener->OnAdFailedToLoad(placement, AdLoadError::NotSupported, kOff);
}

void NoAdService::show(const std::string& placement, AdShowListener* listener) {
    listener->OnShowFailure(placement, AdShowError::NotSupported, kOff);
}

} // namespace platform
