#pragma once
// The run summary: turns a finished run into experience, money, statistics and kill-event progress
// (credited to the save record at once), then shows it: the panel pops in, the run's kills, distance
// and score count up into an XP counter, and the bar fills level by level, each level passed announced
// with an effect and a money pop-up. The XP counter drains into the bar; once the bar rests, what
// the summary earned settles under it. The rewarded video's bonus replays the fill, with the bonus
// in place of the run's breakdown and the buttons that are left centred on the card.
//
// Sections of LevelController.cpp: set-up; run end and bonus; the curve on the bar; display steps
// (level-up, money, offer, buttons, distance track, earned line); the per-frame counting and filling.

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/UniqueInstance.h"
#include "platform/core/Vec2.h"
#include "platform/text/Words.h"

#include <cstdint>
#include <string>

namespace platform {
class TextLabel;
}

class BarGlow;

class LevelController : public platform::Behaviour, public platform::UniqueInstance<LevelController> {
public:
    /// A finished run's figures, as they were credited to the save record.
    struct RunFigures {
        int score = 0;
        int distance = 0;
        int kills = 0;
    };
    /// What the last run end credited; the world goes on a little after the death, these do not.
    RunFigures credited;
    /// The XP total the bar shows; animated towards desiredXp.
    float totalXp = 0.0f;
    /// XP credited by the current summary.
    float xpGained = 0.0f;
    float startXp = 0.0f;
    float desiredXp = 0.0f;
    /// Smoothing time of the bar fill.
    float time = 0.8f;
    float speed = 0.0f;
    /// Last level announced on the panel.
    int currentLevel = 0;
    /// The bar; its x scale is the ratio times defaultScale.x.
    platform::ObjectHandle xpBar;
    platform::Vec2 defaultScale{2.1375f, 0.1752397f};
    /// Level-up effect template, created at middle.
    std::string levelFx;
    platform::ObjectHandle middle;
    /// Where the bar's glow is held while filling (the bar's tip).
    platform::ObjectHandle fxPos;
    BarGlow* xpFx = nullptr;
    /// The XP counter ("+" and a number).
    platform::TextLabel* text = nullptr;
    /// "level " and the level.
    platform::TextLabel* levelText = nullptr;
    platform::Vec2 defaultLevelScale, maxLevelScale, levelScaleVel;
    platform::TextLabel* killsT = nullptr;
    platform::TextLabel* distanceT = nullptr;
    platform::TextLabel* scoreT = nullptr;
    /// The run's XP contributions.
    int desiredKills = 0;
    int desiredDist = 0;
    int desiredSCore = 0;
    int currentKills = 0;
    int currentDist = 0;
    int currentScore = 0;
    float currentXp = 0.0f;
    float desiredScaleXp = 0.0f;
    /// The summary clock: real time × 1.5, held while an advert is on screen; a touch after the first
    /// 1 sets it to 5.
    float t = 0.0f;
    platform::Vec2 defaultEntireScale, totalScaleVel;
    /// "$" and the shown money.
    platform::TextLabel* moneyText = nullptr;
    platform::Vec2 defaultMoneyScale, moneyScaleMax, moneyScaleVel;
    std::int64_t currentMoney = 0;
    /// Money pop-up template; its first child carries a ScorePop.
    std::string moneyFx;
    /// The rewarded-video offer, shown at the run end only while a video can be watched
    /// (OfferReward); RewardOneLevel pays for one watched to the end.
    platform::ObjectHandle rewardBtn;
    platform::TextLabel* moneyRewardText = nullptr;
    /// Whether the fill sound has been played in this summary.
    bool filler = false;
    /// Marker of where the run ended, on a track of 70 reference pixels per 1200 world units.
    platform::ObjectHandle distMeter;
    /// Marker of the furthest any run has ended, on the same track.
    platform::ObjectHandle bestMeter;
    platform::Vec2 desiredDistVector, desiredDistVel;
    /// How the run ended ("Burned in lava", ...).
    platform::TextLabel* causeText = nullptr;
    /// Where the distance track ends: the marker stops there however far the run went.
    float distMeterEnd = 0.0f;
    /// The XP this summary has earned in all (the run and any bonus since), shown once the bar rests,
    /// where the counter has drained to "+0".
    platform::TextLabel* earnedText = nullptr;
    int earned = 0;
    /// The run's three counters, and in their place after a rewarded video, the bonus.
    platform::ObjectHandle breakdown;
    platform::ObjectHandle bonusRow;
    platform::TextLabel* bonusT = nullptr;
    /// Where money pop-ups start: above the money, so that they never hide the figure they add to.
    platform::ObjectHandle moneyFxAt;
    /// The lobby button, centred on the card alone or beside the reward button.
    platform::ObjectHandle lobbyBtn;

    /// Run end: called once by the game controller when the player dies.
    void SetXp();
    /// Rewarded-video bonus; moneyG does not enter the computation (the cash follows from the level).
    void SetXp(int xpG, int moneyG);
    /// Whether a rewarded video can be watched, so that the next run end offers it.
    void OfferReward(bool available) { rewardOffered_ = available; }
    /// The reward of a rewarded video watched to the end: the bonus that lifts the saved XP exactly
    /// one level, with its money.
    void RewardOneLevel();
    /// The XP that lifts totalXp exactly one level.
    int GetRewardXp() const;
    /// The XP that lifts an XP total exactly one panel level.
    static int GetRewardXp(float xp);
    /// The money of the level after the current one.
    int GetCash() const;
    /// The panel level of totalXp, or of dXp.
    int GetLevel() const;
    static int GetLevel(int dXp);
    int GetXpForLevel() const;
    int GetXpOnCurrentLevel() const;
    float GetBarRatio() const;
    /// The money of the levels passed when endXp is added to myStartXp.
    static int GetLevelMoney(int myStartXp, int endXp);
    /// Whether the run's figures are still counting up (a touch skips the rest).
    bool Counting() const { return desiredScaleXp - currentXp > 0.5f; }
    /// Whether the bar is still filling towards the credited XP.
    bool Filling() const { return xpGained - (totalXp - startXp) >= 0.5f; }
    /// Real seconds since the figures counted up and the bar filled; 0 until then.
    float RestingFor() const { return restFor_; }
    /// Where a distance from the start lies on the track, in reference pixels from its left end:
    /// 70 per 1200 world units, held between the track's ends.
    float TrackPosition(float distance) const;

protected:
    void onCreate() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    void LevelUp();
    void AddMoney(int levelMoney);
    void UpdateRewards();
    void ShowDistance();
    void ArrangeButtons();
    void ShowEarned();
    void ShowBreakdown(bool bonus);

    void CountUp();
    void FillBar();
    void ShowBar();
    void SetRunCounters();
    void SetLevelText();
    void PopIn(platform::ObjectHandle h, platform::Vec2 scale);
    void CreateAt(const std::string& templateName, platform::ObjectHandle at, const platform::Words& caption);

    bool rewardOffered_ = false;
    float restFor_ = 0.0f;
    /// The earned line's place at rest; it rises the last unit into it as it fades in.
    platform::Vec2 earnedRest_;
    /// The touch now down began while an advert was on screen: it is the advert's, not a skip.
    bool touchOwnedByAdvert_ = false;
};
