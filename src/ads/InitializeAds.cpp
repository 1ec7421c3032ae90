/*
 * Turns the service's answers into a small cycle of loading, showing and loading again. A
 * successful initialisation starts the loads, a finished show loads its own placement again, and a
 * failed load schedules another try at both. Two flags decide the rewarded offer: rewardLoaded_ is
 * set by a load and cleared by a show, and rewardOwed_ lasts from the request to the end of that
 * show.
 */
#include "ads/InitializeAds.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

#include <utility>

namespace {

constexpr float kLoadRetrySeconds = 60.0f;
const std::string kLoadAds = "LoadAds";

std::string errorText(std::string_view what, std::string_view name, const std::string& message) {
    return "[ERROR] Failed to " + std::string(what) + ". " + std::string(name) + ", " + message;
}

} // namespace

InitializeAds::InitializeAds(std::string gameIdentifier, bool test)
    : gameId(std::move(gameIdentifier)), testMode(test) {}

platform::AdService& InitializeAds::service() {
    // Falls back to the member none_, so callers can use the result without a null check, even
    // before onStart.
    return service_ != nullptr ? *service_ : none_;
}

void InitializeAds::onStart() {
    service_ = engine().services().find<platform::AdService>();
    platform::log(std::string("Start here, attempting initialize, is supported: ") +
                  (service().isSupported() ? "True" : "False"));
    registerInstance(this);
    // Comes after service_ is set, so an answer given from inside this call already reaches the
    // right service in LoadAds.
    service().initialize(gameId, testMode, this);
}

void InitializeAds::UpdateOffer() {
    if (offerChanged) {
        offerChanged(RewardReady());
    }
}

void InitializeAds::onDestroy() {
    // Each listener role is its own part of this object; the service may hold any of them.
    service().forget(static_cast<platform::AdInitListener*>(this));
    service().forget(static_cast<platform::AdLoadListener*>(this));
    service().forget(static_cast<platform::AdShowListener*>(this));
    clearInstance(this);
}

void InitializeAds::LoadAds() {
    service().load(rewardAd, this);
    service().load(videoAd, this);
}

void InitializeAds::ShowAd() {
    platform::log("Showing AD video");
    service().show(videoAd, this);
}

void InitializeAds::ShowRewardedVideo() {
    platform::log("Showing rewarded video now");
    // Set before the show is asked for, so that an end reported from inside show() still finds the
    // reward owed.
    rewardOwed_ = true;
    rewardLoaded_ = false;
    UpdateOffer();
    service().show(rewardAd, this);
}

void InitializeAds::RewardPlayer() {
    if (rewarded) {
        rewarded();
    }
}

void InitializeAds::OnInitializationComplete() {
    platform::log("Initialization success");
    LoadAds();
}

void InitializeAds::OnInitializationFailed(platform::AdInitError error, const std::string& message) {
    platform::log(errorText("initialize", platform::nameOf(error), message));
}

void InitializeAds::OnAdLoaded(const std::string& placement) {
    platform::log("Ads loaded");
    // Only the rewarded placement has an offer to update; ShowAd asks for the video without
    // checking a flag.
    if (placement == rewardAd) {
        rewardLoaded_ = true;
        UpdateOffer();
    }
}

void InitializeAds::OnAdFailedToLoad(const std::string&, platform::AdLoadError error,
                                     const std::string& message) {
    platform::log(errorText("load ads", platform::nameOf(error), message));
    // Both placements may fail, and one retry loads both, so a later failure replaces the waiting
    // retry and the 60 seconds start anew.
    cancelInvoke(kLoadAds);
    invoke(kLoadAds, kLoadRetrySeconds, [this] { LoadAds(); });
}

void InitializeAds::OnShowStart(const std::string&) {
    platform::log("Started showing ad OK!");
}

void InitializeAds::OnShowClick(const std::string&) {}

void InitializeAds::OnShowFailure(const std::string& placement, platform::AdShowError error,
                                  const std::string& message) {
    platform::log(errorText("show ads", platform::nameOf(error), message));
    if (placement == rewardAd) {
        rewardOwed_ = false;
    }
}

void InitializeAds::OnShowComplete(const std::string& placement, platform::AdCompletionState state) {
    platform::log("Completed showing ad ok: " + std::string(platform::nameOf(state)));
    if (placement == rewardAd) {
        // Clears the debt before the reward is paid and whatever the state is, so a skipped video
        // settles it without payment.
        const bool owed = std::exchange(rewardOwed_, false);
        if (owed && state == platform::AdCompletionState::Completed) {
            RewardPlayer();
        }
    }
    // Runs after a skipped show too; for the rewarded placement, OnAdLoaded then renews the offer.
    service().load(placement, this);
}
