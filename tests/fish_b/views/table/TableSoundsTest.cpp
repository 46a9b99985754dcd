// The table's sounds as the engine's audio records them: the own gun's clip by the configured gun
// ids (others' shots silent), the coins of every kill, the big win, the electric chain and the
// answer of an exchange, in the game and in the lobby.
#include <gtest/gtest.h>

#include "TableRoomFixture.h"
#include "fish_b/logic/OutGameLogicManager.h"
#include "fish_b/views/scene/AudioManager.h"
#include "platform/engine/audio/AudioMixer.h"

namespace FishBTable {
namespace {

using Vantora::Testing::Message;
using Vantora::Testing::Player;

class TableSoundsTest : public TableRoomFixture {
protected:
    TableSoundsTest() : TableRoomFixture({Player("other", 3, 8000)}) {
        // The game's clips, read when the first is played.
        loader->GetComponent<Vantora::LoadResource>()->bundleClips = Vantora::VantoraAssets::ClipPaths();
        audio = Vantora::AudioManager::Build(GameObject::Create("Scene"));
        Step();
        Recording().Clear();
    }
    static Platform::RecordingAudioSink& Recording() { return *Platform::AudioMixer::Current().Recording(); }
    // The clips started since the last call.
    static std::vector<std::string> Played() {
        auto clips = Recording().StartedClips();
        Recording().Clear();
        return clips;
    }

    Vantora::AudioManager* audio = nullptr;
};

TEST_F(TableSoundsTest, EachEventPlaysItsClip) {
    ASSERT_EQ(Vantora::RoomViews::Sounds(), audio);
    using Clips = std::vector<std::string>;
    // The own shot by gun: slots 1-3, 4-6, then 7, 8 and 9 each their own.
    const std::pair<int32_t, const char*> guns[] = {{1, "Gun_1,2,3"}, {3, "Gun_1,2,3"}, {4, "Gun_4,5,6"},
                                                    {6, "Gun_4,5,6"}, {7, "Gun_7"}, {8, "Gun_8"}, {9, "Gun_9"}};
    for (const auto& [gun, clip] : guns) {
        logic->mainActor->ChangeGun(gun);
        Played();
        logic->mainActor->Shot(Vantora::TYPE_SHOT::NORMAL, {0, 100}, 2 + gun);
        EXPECT_EQ(Played(), Clips{clip}) << "gun " << gun;
    }
    // A gun id the settings do not know is silent, and so is another player's shot.
    logic->mainActor->ChangeGun(42);
    Played();
    logic->mainActor->Shot(Vantora::TYPE_SHOT::NORMAL, {0, 100}, 20);
    logic->HandleOtherPlayerShooting("3,0,300,1,321.5,01/01/2026 00:00:00.0000,-1", 7900);
    EXPECT_EQ(Played(), Clips{});

    // Coins of any player's kill; a big fish adds the big win; the chain plays the big win cut
    // by the lightning at once.
    ASSERT_NE(AddFish(1, 0, 3), nullptr);
    logic->HandleKillFish(1, "other", 8100, 300);
    EXPECT_EQ(Played(), Clips{"Money"});
    ASSERT_NE(AddFish(2, 0, 15), nullptr);
    logic->HandleKillFish(2, "me", 6000, 30000);
    EXPECT_EQ(Played(), (Clips{"Money", "BigWin"}));
    ASSERT_NE(AddFish(3, 0, 101), nullptr);
    logic->HandleRewardElectricFish({}, {}, 500, "me", 6500, Vantora::SyncTimeControl::Instance->GetCurrentTimeServer());
    EXPECT_EQ(Played(), (Clips{"BigWin", "Lightning"}));
    EXPECT_EQ(audio->bigFishSoundEffect->Clip()->name, "Lightning");

    // An exchange answer, at the table and in the lobby.
    Vantora::InGameLogicManager::Instance().InGameHandleResponse(
        Message(20, {{1, int64_t{2'000'000}}, {2, int64_t{9'000}}}));
    EXPECT_EQ(Played(), Clips{"Success"});
    Vantora::OutGameLogicManager::Instance().OutGameHandleResponse(
        Message(21, {{1, int64_t{2'100'000}}, {2, int64_t{8'000}}}));
    EXPECT_EQ(Played(), Clips{"Success"});
}

}  // namespace
}  // namespace FishBTable
