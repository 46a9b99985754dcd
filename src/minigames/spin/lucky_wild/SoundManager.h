#pragma once
// LuckyWild::SoundManager: the eight sound sources of the Lucky Wild window and its mute switch
// (not stored: it lasts as long as the window).

#include <array>

#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/core/Component.h"

namespace LuckyWild {

class SoundManager : public Platform::Component {
public:
    Platform::Handle<Platform::AudioSource> BgMusic, Click, MainSpin, GetWild, WildSpin, Jackpot, BigWin, Win;

    // Mutes (true) or unmutes (false) all eight sources.
    void OffSound(bool state);
    static void Play(const Platform::Handle<Platform::AudioSource>& source);
    bool Muted() const { return muted_; }

    std::string TypeName() const override { return "LuckyWild.SoundManager"; }
    std::string Describe() const override { return muted_ ? "muted" : "sound on"; }
    void OnCloned(const Platform::CloneMap& map) override;

private:
    std::array<Platform::Handle<Platform::AudioSource>*, 8> Sources() {
        return {&BgMusic, &Click, &MainSpin, &GetWild, &WildSpin, &Jackpot, &BigWin, &Win};
    }
    bool muted_ = false;
};

}  // namespace LuckyWild
