// Fish game A's audio player: the stored switches, the settings panel's buttons, the table-music
// repeat on the manual clock, the press sounds and the bot build's silent player.
#include <gtest/gtest.h>

#include "fish_a/core/model/Config.h"
#include "fish_a/core/util/AudioBuildBoot.h"
#include "fish_a/core/util/AudioManager.h"
#include "fish_a/core/util/EnforcementAudio.h"
#include "fish_a/core/util/ListSoundInGame.h"
#include "fish_a/core/util/SettingAudio.h"
#include "platform/engine/core/GameObject.h"
#include "support/EngineTest.h"

namespace {

using namespace Vurev;
using Platform::AudioClip;

// Runs the audio player on the engine's manual clock and judges it by the clip, volume and playing
// state of its sources. The fixture puts its own settings store in place of the shared one, so a
// test writes switches there first, then calls Make, whose step starts the player and makes it
// read them. Settings panel, press sounds and table clip list are separate components that act on
// that same player.
class FishAudio : public Platform::Testing::EngineTest {
protected:
    FishAudio() { Platform::Settings::SetShared(&store); }
    // The shared pointer must be cleared here, because the store it points to dies with the
    // fixture.
    ~FishAudio() override { Platform::Settings::SetShared(nullptr); }

    // Builds a player of the given class with named clips. The clips must be set before the step
    // at the end, since the start already plays the lobby music from menuAudio. The table track
    // lasts 2 s, which the repeat test counts on.
    template <class Player = AudioManager>
    Player* Make() {
        auto* player = AudioManager::Build<Player>(Platform::GameObject::Create("Audio"));
        player->menuAudio = AudioClip::Make("menu", 30);
        player->chooseChallengeRoomAudio = AudioClip::Make("battleList", 30);
        player->chooseListRoomNormalGameAudio = AudioClip::Make("normalList", 30);
        player->nomalGameAudio = {AudioClip::Make("table", 2)};
        player->coinAudio = AudioClip::Make("coin", 1);
        player->clickAudio = AudioClip::Make("click", 1);
        player->dialTreasure = AudioClip::Make("dial", 1);
        Step();  // the player starts: lobby music, then the stored switches
        return player;
    }
    // Names the clip a source holds, whether or not it is playing; a source that is gone and one
    // without a clip both give "".
    static std::string ClipOn(const Platform::Handle<Platform::AudioSource>& source) {
        const auto* s = source.Get();
        return s && s->Clip() ? s->Clip()->name : "";
    }

    Platform::Settings store;
};

// A stored 1 means off, and an absent value means on. A number written straight to the store,
// without CheckedSettings, fails its check and counts as absent, so it can't mute anything.
TEST_F(FishAudio, StoredSwitchesDecideWhatSounds) {
    struct Case {
        const char* name;
        std::function<void(Platform::Settings&)> stored;
        bool soundOn, musicOn;
    };
    const Case cases[] = {
        {"absent", [](auto&) {}, true, true},
        {"a value whose check fails", [](auto& s) { s.SetInt("sound", 1), s.SetInt("music", 1); }, true, true},
        {"sound stored off", [](auto& s) { Platform::CheckedSettings(s).SetInt("sound", 1); }, false, true},
        {"music stored off", [](auto& s) { Platform::CheckedSettings(s).SetInt("music", 1); }, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store.DeleteAll();
        c.stored(store);
        AudioManager* player = Make();
        for (const auto* source : {&player->effectAudio, &player->otherEffect, &player->fishEffect,
                                   &player->bigFishEffect, &player->jackpotEffect})
            EXPECT_EQ(source->Get()->Volume(), c.soundOn ? 1.0f : 0.0f);
        EXPECT_EQ(player->backgroundAudio.Get()->Volume(), c.musicOn ? 1.0f : 0.0f);
        // With music off the source is stopped but still holds the lobby clip, as the next check
        // shows.
        EXPECT_EQ(player->backgroundAudio.Get()->IsPlaying(), c.musicOn);
        EXPECT_EQ(ClipOn(player->backgroundAudio), "menu");
        // A switched-off source still takes its sounds, at volume 0.
        player->PlayCoinAudio();
        EXPECT_EQ(ClipOn(player->otherEffect), "coin");
        // Removes this player and lets the engine finish that before the next case builds its own.
        Platform::Destroy(player->GetGameObject());
        Step();
    }
}

TEST_F(FishAudio, SettingButtonsFlipSourcesAndStoreOneForOff) {
    // Music starts off and sound on, so the two clicks below cover both directions of the switch.
    Platform::CheckedSettings(store).SetInt("music", 1);
    AudioManager* player = Make();
    auto* panel = Platform::GameObject::Create("Settings")->AddComponent<SettingAudio>();
    panel->StartSetting();
    // The panel's fields use the stored form: 1 is off, 0 is on.
    EXPECT_EQ(panel->isMusic, 1);
    EXPECT_EQ(panel->isSound, 0);
    panel->ClickMusicBtn();
    EXPECT_EQ(player->backgroundAudio.Get()->Volume(), 1.0f);
    EXPECT_TRUE(player->backgroundAudio.Get()->IsPlaying());
    panel->ClickSoundBtn();
    EXPECT_EQ(player->effectAudio.Get()->Volume(), 0.0f);
    EXPECT_EQ(player->backgroundAudio.Get()->Volume(), 1.0f);  // music is left alone
    // Reads through the checked wrapper, which proves that the clicks stored values the next start
    // will accept.
    Platform::CheckedSettings checked(store);
    EXPECT_EQ(checked.GetInt("music"), 0);
    EXPECT_EQ(checked.GetInt("sound"), 1);
}

TEST_F(FishAudio, TableMusicRepeatEndsOnlyForSomeDestinations) {
    struct Case {
        const char* name;
        // The player's method that leaves the table for this destination.
        void (AudioManager::*leaveFor)();
        std::string after;  // the background clip once the table track would have ended
    };
    const Case cases[] = {
        {"normal-room list", &AudioManager::PlayChooseListRoomNomalGame, "normalList"},
        {"lobby", &AudioManager::PlayMenuGameAudio, "menu"},
        {"battle list", &AudioManager::PlayChooseListRoomBattle, "table"},
    };
    AudioManager* player = Make();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        player->PlayNomalGameAudio();
        EXPECT_EQ(ClipOn(player->backgroundAudio), "table");
        RunFor(1);
        (player->*c.leaveFor)();
        // Together with the 1 s before, 2.5 s have passed, so the 2 s track has run out. A repeat
        // that is still alive has put "table" back by now, as it does over the battle list.
        RunFor(1.5);
        EXPECT_EQ(ClipOn(player->backgroundAudio), c.after);
        // Going to the lobby ends the repeat, so none is left running into the next case.
        player->PlayMenuGameAudio();
    }
    // No table track: nothing plays and nothing repeats.
    player->nomalGameAudio.clear();
    // With an empty list the call leaves the source as it was, on the lobby clip set at the end of
    // the loop.
    player->PlayNomalGameAudio();
    RunFor(3);
    EXPECT_EQ(ClipOn(player->backgroundAudio), "menu");
}

TEST_F(FishAudio, PressSoundsBotBuildAndImportedClips) {
    AudioManager* player = Make();
    auto* press = Platform::GameObject::Create("Button")->AddComponent<EnforcementAudio>();
    Platform::PointerEventData event;
    press->OnPointerDown(event);
    // A new button has no sound chosen, so pressing it leaves the effect source empty.
    EXPECT_EQ(ClipOn(player->effectAudio), "");
    press->audioEven = AUDIO_NAME_PLAY::CLICK_AUDIO;
    press->OnPointerDown(event);
    EXPECT_EQ(ClipOn(player->effectAudio), "click");

    // The table's clips: arrays copied for as many entries as the player holds.
    auto* list = Platform::GameObject::Create("TableSounds")->AddComponent<ListSoundInGame>();
    // Two clips meet a player with one table slot: only "t1" is taken over and the player's list
    // doesn't grow.
    list->nomalGameAudio = {AudioClip::Make("t1", 1), AudioClip::Make("t2", 1)};
    list->coinAudio = AudioClip::Make("coin2", 1);
    list->ImportSound();
    ASSERT_EQ(player->nomalGameAudio.size(), 1u);
    EXPECT_EQ(player->nomalGameAudio[0]->name, "t1");
    EXPECT_EQ(player->coinAudio->name, "coin2");
}

// This player skips the lobby music at its start and ignores the coin sound, yet still puts the
// treasure dial on the same source.
TEST_F(FishAudio, BotBuildPlaysOnlyTheTreasureAndMultiplierSounds) {
    auto* player = Make<AudioBuildBoot>();
    EXPECT_EQ(ClipOn(player->backgroundAudio), "");
    player->PlayCoinAudio();
    EXPECT_EQ(ClipOn(player->otherEffect), "");
    player->PlayDialTreasureAudio();
    EXPECT_EQ(ClipOn(player->otherEffect), "dial");
}

}  // namespace
