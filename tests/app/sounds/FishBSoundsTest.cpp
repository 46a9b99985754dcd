// The second fish game's table heard through a sound device, with the program's own sounds: the
// gun is heard within 100 ms of the shot, and nothing of a shot after the player's sound switch is
// off.
#include <gtest/gtest.h>

#include <cmath>

#include "HeardMix.h"
#include "TableRoomFixture.h"
#include "fish_b/views/scene/AudioManager.h"

namespace {

using SoundTesting::HeardMix;

class FishBSoundsTest : public FishBTable::TableRoomFixture {
protected:
    FishBSoundsTest() : TableRoomFixture({Vantora::Testing::Player("other", 3, 8000)}) {
        loader->GetComponent<Vantora::LoadResource>()->bundleClips = Vantora::VantoraAssets::ClipPaths();
        audio = Vantora::AudioManager::Build(Platform::GameObject::Create("Scene"));
        if (audio->GetBoolPlayMusic()) audio->ChangeStatusPlayMusic();  // the shots alone
        Run(0.3);
    }
    // Frames and audio periods in step.
    void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(std::lround(seconds * 60)); ++i) {
            Step(1.0 / 60);
            mix.Advance(1.0 / 60);
        }
    }

    HeardMix mix{engine, "fish-b-sounds"};
    Vantora::AudioManager* audio = nullptr;
};

TEST_F(FishBSoundsTest, TheGunIsHeardAtTheShotAndNotWithTheSoundSwitchOff) {
    const double quiet = mix.Now();
    Run(0.3);
    const double shot = mix.Now();
    logic->mainActor->ChangeGun(1);
    logic->mainActor->Shot(Vantora::TYPE_SHOT::NORMAL, {0, 100}, 3);
    Run(0.6);
    audio->ChangeStatusPlaySound();  // the player's sound switch off
    ASSERT_FALSE(audio->GetBoolPlaySound());
    Run(0.3);
    const double off = mix.Now();
    logic->mainActor->Shot(Vantora::TYPE_SHOT::NORMAL, {0, 100}, 4);
    Run(0.6);

    mix.Finish();
    mix.ExpectHeardOnlyWhileOn(quiet, shot, "the gun at the shot", off, off + 0.6);
}

}  // namespace
