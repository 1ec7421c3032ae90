/*
 * Plays the game's own advert as a timed state held in three fields: the placement, its listener
 * and the seconds elapsed. show fills them, advance or close leads to end, and end empties the
 * listener and the placement before it reports back.
 */
#include "ads/HouseAdService.h"

#include <algorithm>

void HouseAdService::initialize(const std::string&, bool, platform::AdInitListener* listener) {
    listener->OnInitializationComplete();
}

void HouseAdService::load(const std::string& placement, platform::AdLoadListener* listener) {
    listener->OnAdLoaded(placement);
}

void HouseAdService::show(const std::string& placement, platform::AdShowListener* listener) {
    if (showing()) {
        listener->OnShowFailure(placement, platform::AdShowError::AlreadyShowing,
                                "another advert is on screen");
        return;
    }
    placement_ = placement;
    listener_ = listener;
    elapsed_ = 0.0f;
    listener->OnShowStart(placement);
}

void HouseAdService::forget(const void* listener) {
    if (listener_ != nullptr && static_cast<const void*>(listener_) == listener) {
        listener_ = nullptr;
    }
}

float HouseAdService::remaining() const {
    if (!showing()) {
        return 0.0f;
    }
    return std::max(0.0f, (rewarded() ? kRewardedSeconds : kVideoSeconds) - elapsed_);
}

bool HouseAdService::closable() const {
    return showing() && (rewarded() || elapsed_ >= kVideoSkippableAfter);
}

void HouseAdService::advance(float seconds) {
    if (!showing()) {
        return;
    }
    elapsed_ += std::max(0.0f, seconds);
    // For the rewarded card, 14.9 seconds plus a step of 0.2 gives 15.1; remaining clamps the
    // result to 0 and the card ends completed.
    if (remaining() <= 0.0f) {
        end(platform::AdCompletionState::Completed);
    }
}

void HouseAdService::close() {
    if (closable()) {
        end(platform::AdCompletionState::Skipped);
    }
}

void HouseAdService::end(platform::AdCompletionState state) {
    // The state is emptied first because OnShowComplete may call straight back into the service;
    // the copies keep the answer intact.
    platform::AdShowListener* listener = listener_;
    const std::string placement = placement_;
    listener_ = nullptr;
    placement_.clear();
    listener->OnShowComplete(placement, state);
}
