/*
 * Gives the advert enums their log names and tells whether an advert is showing. Each nameOf
 * switch lists its enumerators without a default, so a compiler that warns of unhandled ones
 * points at a newly added value. Unknown, or a number outside the enum, leaves the switch and gets
 * "UNKNOWN". The views returned refer to string literals, so they stay valid for the whole run.
 */
#include "platform/ads/AdService.h"

#include "platform/core/Services.h"

namespace platform {

std::string_view nameOf(AdInitError error) {
    switch (error) {
    case AdInitError::NotSupported:
        return "NOT_SUPPORTED";
    case AdInitError::InternalError:
        return "INTERNAL_ERROR";
    case AdInitError::InvalidArgument:
        return "INVALID_ARGUMENT";
    case AdInitError::Unknown:
        break;
    }
    return "UNKNOWN";
}

std::string_view nameOf(AdLoadError error) {
    switch (error) {
    case AdLoadError::NotInitialized:
        return "NOT_INITIALIZED";
    case AdLoadError::NotSupported:
        return "NOT_SUPPORTED";
    case AdLoadError::NoFill:
        return "NO_FILL";
    case AdLoadError::InternalError:
        return "INTERNAL_ERROR";
    case AdLoadError::Unknown:
        break;
    }
    return "UNKNOWN";
}

std::string_view nameOf(AdShowError error) {
    switch (error) {
    case AdShowError::NotInitialized:
        return "NOT_INITIALIZED";
    case AdShowError::NotReady:
        return "NOT_READY";
    case AdShowError::NotSupported:
        return "NOT_SUPPORTED";
    case AdShowError::AlreadyShowing:
        return "ALREADY_SHOWING";
    case AdShowError::InternalError:
        return "INTERNAL_ERROR";
    case AdShowError::Unknown:
        break;
    }
    return "UNKNOWN";
}

std::string_view nameOf(AdCompletionState state) {
    switch (state) {
    case AdCompletionState::Skipped:
        return "SKIPPED";
    case AdCompletionState::Completed:
        return "COMPLETED";
    case AdCompletionState::Unknown:
        break;
    }
    return "UNKNOWN";
}

bool advertOnScreen(const Services& services) {
    // A null result means no advert service was provided; the test below then answers false
    // without calling showing().
    const AdService* service = services.find<AdService>();
    return service != nullptr && service->showing();
}

} // namespace platform
