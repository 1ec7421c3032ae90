#pragma once
// The named sound table, the music and its low-pass filter, and the button click sounds.

#include "audio/Sound.h"
#include "platform/core/Behaviour.h"
#include "platform/core/UniqueInstance.h"
#include "platform/core/Vec2.h"

#include <string>
#include <vector>

namespace platform {
class Mixer;
} // namespace platform

namespace Audio {

class AudioManager : public platform::Behaviour, public platform::UniqueInstance<AudioManager> {
public:
    /// The named sounds; left empty by the scene, it is filled from the game's sound table at creation.
    std::vector<Sound> sounds;
    /// Enemy-hit sounds picked at random, at least four; filled from the sound table like `sounds`.
    std::vector<Sound> explosions;
    /// The mixer whose listener low-pass is glided; the mixer service unless set, none: no glide.
    platform::Mixer* filter = nullptr;
    /// Cutoff the filter glides towards, Hz; the lobby's dull 500 at the start.
    float desiredFreq = 500.0f;
    float velFreq = 0.0f;
    /// Smoothing time of the cutoff's glide, seconds.
    float freqSpeed = 0.2f;
    /// Only the music plays while set.
    bool muted = false;

    /// Plays (restarts) the named sound; muted sounds other than the music, and unknown names, do nothing.
    void Play(const std::string& n);
    /// The same, heard from where it happens in the world: a sound to the right of the view's centre a
    /// little to the right.
    void PlayAt(const std::string& n, platform::Vec2 where);
    /// Stops the named sound.
    void Stop(const std::string& n);
    /// The hit sound and one of the explosion sounds at random.
    void PlayHitEnemy();
    /// The same, heard from where the hit happens.
    void PlayHitEnemy(platform::Vec2 where);
    /// The button click with a slightly varied pitch.
    void PlayButton();
    void MuteSounds(bool b);
    void SetVolume(float v);
    void MuteMusic();
    void UnmuteMusic();
    /// Target cutoff of the music's low-pass filter, in Hz; the filter glides there.
    void SetFreq(float f);
    /// The share of its volume the music keeps while dimmed.
    static constexpr float kDimmedMusic = 0.3f;
    /// Lowers the music behind an advert card, or brings it back; the volume the game set is kept.
    void DimMusic(bool dim);

    /// The share of its volume the music keeps under the start of a blast, a death or a beaten boss, and
    /// for how long (real seconds) before it glides back over kMusicReturnSeconds: the big moment has the
    /// room the music's own peaks would take.
    static constexpr float kMusicUnderBig = 0.75f;
    static constexpr double kMusicUnderSeconds = 0.25;
    static constexpr double kMusicReturnSeconds = 0.5;

    /// How far towards a speaker a sound at the edge of the view sits (1: on the speaker).
    static constexpr float kPlacement = 0.35f;
    /// The share of its volume the hit sound keeps when an enemy's hit sound comes with it: the pair is
    /// heard as one hit, its thump and knock under the enemy's pop, hardly louder than the pop alone.
    static constexpr float kHitUnderEnemyHit = 0.3f;
    /// Sounds that start within this many seconds of the first are one moment, heard under the biggest of
    /// them (see Sound::rank).
    static constexpr double kTogetherSeconds = 0.1;
    /// A sound played again within this many seconds of its last play (the enemies' hit sounds count as
    /// one; the music never) is part of a run (a boss's open spell, a burst of quick shots), and plays at
    /// kCrowded of its volume, so that the run does not pile up into the loudest thing in the game.
    static constexpr double kCrowdedSeconds = 0.35;
    static constexpr float kCrowded = 0.6f;

    /// Plays a named sound through the scene's manager; scenes without one (tests, tools) stay silent.
    static void PlayIfPresent(const std::string& n);
    /// The same, heard from where it happens.
    static void PlayIfPresent(const std::string& n, platform::Vec2 where);
    /// Sets the music's cutoff through the scene's manager, if there is one.
    static void SetFreqIfPresent(float f);
    /// Dims or restores the music through the scene's manager, if there is one.
    static void DimMusicIfPresent(bool dim);

protected:
    void onCreate() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    /// The first sound of that name, or null.
    Sound* find(const std::string& n);
    /// Gives the music's source its volume, dimmed or not, and stepped back under a big moment.
    void applyMusicVolume();
    /// The share of its volume the music keeps now, after a big moment that began at bigAt_.
    float musicUnderBig() const;

    /// Where a point of the world is heard between the speakers, by where it is in the view (0 without
    /// a camera).
    float panFor(platform::Vec2 where) const;
    void play(const std::string& n, float pan);
    void hitEnemy(float pan);
    /// Whether a sound last played at `playedAt` (real seconds) and played now is part of a run.
    bool crowded(double playedAt) const;
    /// Picks this play's take and pitch from the sound stream of random draws, then plays (restarts) it
    /// at `pan`, `volumeScale` times its volume (less in a run, and under a bigger sound it comes with).
    void playVaried(Sound& s, float pan, float volumeScale, bool inRun);
    void playVaried(Sound& s, float pan = 0.0f) { playVaried(s, pan, 1.0f, !s.loop && crowded(s.playedAt)); }
    /// Picks the take and the pitch of this play.
    void vary(Sound& s);
    /// Counts the sound into the moment it starts in, under its biggest sound or leading it.
    void joinMoment(Sound& s);
    /// Turns what started in this moment under a sound of `rank` down to its share (see Sound::under).
    void stepUnder(int rank);
    /// Tells a recorder of the mix, if one listens, that the sound starts.
    void note(const Sound& s, int take) const;

    bool musicDimmed_ = false;
    /// The real time of the last enemy hit (long ago until there is one).
    double hitTime_ = -1.0e9;
    /// When the last moment began (real seconds), and the highest rank of what started in it.
    double momentAt_ = -1.0e9;
    int momentRank_ = 0;
    /// When the last big moment began (real seconds), and whether the music is still stepped back for it.
    double bigAt_ = -1.0e9;
    bool musicUnder_ = false;
};

} // namespace Audio
