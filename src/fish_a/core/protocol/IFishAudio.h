#pragma once
// The sounds the fish game's handlers ask for by name. The scene's audio player registers
// itself; without one nothing sounds.

namespace Vurev {

class IFishAudio {
public:
    virtual ~IFishAudio() = default;
    static IFishAudio* getInst() { return current_; }
    // The first player to register stays the instance.
    static void Register(IFishAudio* audio) {
        if (!current_) current_ = audio;
    }
    static void Unregister(IFishAudio* audio) {
        if (current_ == audio) current_ = nullptr;
    }

    virtual void PlayChallengeGameAudio() = 0;
    virtual void PlayEndGameBattleAudio() = 0;
    virtual void PlayCoinAudio() = 0;
    virtual void PlayShowTreasureIconAudio() = 0;
    virtual void PlayMenuGameAudio() = 0;
    virtual void PlayChooseListRoomNomalGame() = 0;
    virtual void PlayChooseListRoomBattle() = 0;
    virtual void PlayNomalGameAudio() = 0;

private:
    static inline IFishAudio* current_ = nullptr;
};

}  // namespace Vurev
