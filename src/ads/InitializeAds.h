#pragma once
// Connects the game to the advert service: initialises it when the game starts, keeps the
// full-screen and the rewarded placement loaded, shows them when the game flow asks, reloads a
// placement after it was shown, retries failed loads after a minute, and pays the reward when a
// rewarded video was watched to the end. It is also the listener the service answers. Whether an
// advert is on screen is the service's to say (platform::advertOnScreen).

#include "platform/ads/AdService.h"
#include "platform/ads/NoAdService.h"
#include "platform/core/Behaviour.h"
#include "platform/core/UniqueInstance.h"

#include <functional>
#include <string>

class InitializeAds : public platform::Behaviour,
                      public platform::UniqueInstance<InitializeAds>,
                      public platform::AdInitListener,
                      public platform::AdLoadListener,
                      public platform::AdShowListener {
public:
    /// The game's identifier at the advert service and the test flag (settings in data/ads.txt).
    InitializeAds(std::string gameIdentifier, bool test);

    const std::string gameId;
    const std::string videoAd = "video";
    const std::string rewardAd = "rewardedVideo";
    const bool testMode;

    /// Asks the service to load the rewarded placement, then the full-screen one.
    void LoadAds();
    /// The full-screen video, between runs.
    void ShowAd();
    /// The rewarded video, from the run summary's offer.
    void ShowRewardedVideo();
    /// Pays the reward of a rewarded video watched to the end (through `rewarded`).
    void RewardPlayer();

    /// Whether a rewarded video is loaded and no rewarded show is under way.
    bool RewardReady() const { return rewardLoaded_ && !rewardOwed_; }

    /// The side that offers the rewarded video and takes its reward (the run summary, connected by
    /// the game): told whenever the video becomes ready or stops being so, and called once for
    /// each rewarded video watched to the end.
    std::function<void(bool ready)> offerChanged;
    std::function<void()> rewarded;

    void OnInitializationComplete() override;
    void OnInitializationFailed(platform::AdInitError error, const std::string& message) override;
    void OnAdLoaded(const std::string& placement) override;
    void OnAdFailedToLoad(const std::string& placement, platform::AdLoadError error,
                          const std::string& message) override;
    void OnShowStart(const std::string& placement) override;
    void OnShowClick(const std::string& placement) override;
    void OnShowFailure(const std::string& placement, platform::AdShowError error,
                       const std::string& message) override;
    void OnShowComplete(const std::string& placement, platform::AdCompletionState state) override;

protected:
    void onStart() override;
    void onDestroy() override;

private:
    platform::AdService& service();
    /// Tells the offering side whether the rewarded video is ready.
    void UpdateOffer();

    /// Without a service provided the game runs as with adverts turned off.
    platform::NoAdService none_;
    platform::AdService* service_ = nullptr;
    bool rewardLoaded_ = false;
    /// A rewarded show was asked for and has not ended yet. The first end settles it, so an end
    /// reported twice, or one that no show of ours asked for, never grants a second reward.
    bool rewardOwed_ = false;
};
