// The first fish game's table heard through a sound device, with the program's own sounds: the
// gun is heard within 100 ms of the shot, and nothing of a shot after the sound window's effects
// switch is off.
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "HeardMix.h"
#include "fish_a/battle/Actor.h"
#include "fish_a/core/util/AudioManager.h"

namespace {

using SoundTesting::HeardMix;

class FishASoundsTest : public FishTesting::BattleFixture {
protected:
    FishASoundsTest() {
        Open();
        audio = Vurev::AudioManager::Build(Platform::GameObject::Create("Audio"));
        Vurev::AudioManager::GiveClips(*audio);
        mix.FollowFrames();
        RunFor(0.1);
        audio->TurnOffBackgroundAudio();  // the shots alone
        // The seat's gun 1 costs 10 a shot in a room of base 100.
        Vurev::ConfigSetting s = *Vurev::Config::GetInstance()->configSetting;
        s.gun_id_1 = 1, s.gun_id_1_money = 10, s.bulletTime = 5;
        Vurev::Config::GetInstance(s);
        logic->roomProperty->multiBaseMoney = 100;
    }

    HeardMix mix{engine, "fish-a-sounds"};
    Vurev::AudioManager* audio = nullptr;
};

TEST_F(FishASoundsTest, TheGunIsHeardAtTheShotAndNotWithTheSoundSwitchOff) {
    ASSERT_EQ(Vurev::AudioManager::getInst(), audio);
    // The player alone at the table (every seat's shots sound).
    for (const char* id : {kMe, kOther}) logic->RemoveActor(id);
    const Vurev::ActorProperty me = Record(kMe, 1, 1000000000);
    logic->SetupPlayer(&me, 0);
    Vurev::Actor* seat = SeatOf(kMe);
    ASSERT_NE(seat, nullptr);
    MainPlayerInfo::Instance().gem = 1000000000;
    RunFor(1);  // the seat's gun-change sound ends
    const double quiet = mix.Now();
    RunFor(0.3);
    const double shot = mix.Now();
    seat->Shot({0, 100, 0});
    ASSERT_EQ(shots.size(), 1u);
    RunFor(0.6);
    audio->TurnOffEffectAudio();  // what the sound window's switch does
    RunFor(0.3);
    const double off = mix.Now();
    seat->Shot({0, 100, 0});
    ASSERT_EQ(shots.size(), 2u);
    RunFor(0.6);

    mix.Finish();
    mix.ExpectHeardOnlyWhileOn(quiet, shot, "the gun at the shot", off, off + 0.6);
}

}  // namespace
