#pragma once
// The named sound table, the music and its low-pass filter, and the button click sounds.

#include "audio/Sound.h"
#include "platform/core/Behaviour.h"
#include "platform/core/UniqueInstance.h"

#include <string>
#include <vector>

namespace platform {
class Mixer;
class MixRecorder;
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
    /// Stops the named sound.
    void Stop(const std::string& n);
    /// The hit sound and one of the explosion sounds at random.
    void PlayHitEnemy();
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

    /// Plays a named sound through the scene's manager; scenes without one (tests, tools) stay silent.
    static void PlayIfPresent(const std::string& n);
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
    /// Gives the music's source its volume, dimmed or not.
    void applyMusicVolume();

    /// Picks this play's take and pitch from the sound stream of random draws, then plays (restarts) it.
    void playVaried(Sound& s);
    /// Tells a recorder of the mix, if one listens, that the sound starts.
    void note(const Sound& s, int take) const;

    bool musicDimmed_ = false;
    platform::MixRecorder* recorder_ = nullptr;
};

} // namespace Audio
