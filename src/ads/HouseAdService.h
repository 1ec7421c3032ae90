#pragma once
// Our own adverts, for a game without an advert network: the full-screen placement is a card about
// Skyfling itself that counts down and may be skipped after a few seconds; the rewarded placement
// counts down longer and ends completed only when its countdown runs out, while closing it early
// counts as skipped. Every placement is always ready. The card on screen (HouseAdCard) shows what
// is playing, advances it in real time and closes it when the player asks.

#include "platform/ads/AdService.h"

#include <string>

class HouseAdService : public platform::AdService {
public:
    static constexpr float kVideoSeconds = 10.0f;
    static constexpr float kVideoSkippableAfter = 5.0f;
    static constexpr float kRewardedSeconds = 15.0f;
    /// The placement whose card grants a reward.
    inline static const std::string kRewardedPlacement = "rewardedVideo";

    bool isSupported() const override { return true; }
    void initialize(const std::string& gameId, bool testMode, platform::AdInitListener* listener) override;
    void load(const std::string& placement, platform::AdLoadListener* listener) override;
    void show(const std::string& placement, platform::AdShowListener* listener) override;
    bool showing() const override { return listener_ != nullptr; }
    void forget(const void* listener) override;

    /// Whether the card on screen is the rewarded one.
    bool rewarded() const { return placement_ == kRewardedPlacement; }
    /// Seconds left on the card's countdown (whole seconds rounded up for display are the caller's).
    float remaining() const;
    /// Whether the player may close the card now (a rewarded card may always be closed, for nothing).
    bool closable() const;
    /// Advances the card by real seconds; at the end of the countdown it ends completed.
    void advance(float seconds);
    /// The player closes the card: skipped. Refused while the full-screen card is not yet skippable.
    void close();

private:
    void end(platform::AdCompletionState state);

    std::string placement_;
    platform::AdShowListener* listener_ = nullptr;
    float elapsed_ = 0.0f;
};
