// The notification bar: the formatting of announcements, the default text's timer, and the run
// of the moving entries on the manual clock.
#include <gtest/gtest.h>

#include <cmath>

#include "LobbyFixture.h"
#include "lobby/Notify.h"
#include "lobby/NotifyHeaderManager.h"
#include "platform/engine/core/Transform.h"

namespace {

using Platform::GameObject;

const std::string DefaultText = "<color=yellow>Welcome to the portal. Have fun and good luck!</color>";

std::string Win(const std::string& label, const std::string& name, const std::string& verb, const std::string& amount) {
    return "<color=yellow><b><i>" + label + "</i></b></color> <color=cyan>" + name + "</color> " + verb +
           " <color=yellow>" + amount + " Zul</color>";
}

class NotifyHeaderManagerTest : public LobbyFixture {
protected:
    void SetUp() override {
        LoadLobby(EveryGame());
        bar = NotifyHeaderManager::Build(GameObject::Create("TickerCanvas"));
    }
    // The entries on their run.
    std::vector<NotifyEntry*> Running() const {
        std::vector<NotifyEntry*> out;
        for (auto& e : bar->ListNotifyObjs)
            if (e && e->GetGameObject()->ActiveSelf()) out.push_back(e.Get());
        return out;
    }
    static float X(const NotifyEntry* e) { return e->GetTransform()->LocalPosition().x; }

    NotifyHeaderManager* bar = nullptr;
};

TEST_F(NotifyHeaderManagerTest, SpawnMessageFormatsEachItemOnce) {
    struct Case {
        int gameId;
        std::string message;
        std::vector<std::string> queued;
    };
    const Case cases[] = {
        {109, "x,PlayerOne,1500000;y,PlayerTwo,2000",
         {Win("(Phuc Sinh)", "PlayerOne", "won", "1.500.000"), Win("(Phuc Sinh)", "PlayerTwo", "won", "2.000")}},
        {1109, "x,PlayerOne,1.500.000", {Win("(Phuc Sinh)", "PlayerOne", "hit the jackpot", "1.500.000")}},
        {1203, "q,Ann,1000", {Win("(Dizuzad)", "Ann", "hit the jackpot", "1.000")}},
        {0, "Maintenance at 10:00, back soon; thanks", {"<color=yellow>Maintenance at 10:00, back soon; thanks</color>"}},
        {109, "x,Bob,100;", {Win("(Phuc Sinh)", "Bob", "won", "100")}},  // the empty item is skipped
        {43, "x,Cid,5", {Win("", "Cid", "won", "5")}},                 // a game without a label
        {5, "x,Dee,0", {Win("()", "Dee", "won", "0")}},
        {17, "x,Eve,-5", {Win("()", "Eve", "won", "0")}},
        {25, "x,Fay,7;x,Gus,abc;x,Hal", {Win("(Sedie)", "Fay", "won", "7")}},
        {21, "x,Ike,12,extra", {Win("(Ba Cay)", "Ike", "won", "12")}},
        // Beyond 64 bits: skipped like any amount that is not a number, the next item still runs.
        {201, "x,Jon,99999999999999999999999;x,Kim,9.223.372.036.854.775.807",
         {Win("(Gold Kingdom)", "Kim", "won", "9.223.372.036.854.775.807")}},
        {202, "", {}},
        {203, "x,,", {}},
    };
    for (const Case& c : cases) {
        bar->ListNotifyContents.clear();
        bar->SpawnMessage(c.gameId, c.message);
        EXPECT_EQ(std::vector<std::string>(bar->ListNotifyContents.begin(), bar->ListNotifyContents.end()), c.queued)
            << c.gameId << " " << c.message;
    }
    // The label table's corners.
    EXPECT_EQ(NotifyHeaderManager::MapIDGame(1), "(Ba Cay)");
    EXPECT_EQ(NotifyHeaderManager::MapIDGame(13), "(Poker)");
    EXPECT_EQ(NotifyHeaderManager::MapIDGame(121), "(Lucky Wild)");
    EXPECT_EQ(NotifyHeaderManager::MapIDGame(205), "");
    EXPECT_EQ(NotifyHeaderManager::MapIDGame(0), "");
}

// A winner's nickname is the player's own text: markup in it shows as typed and cannot restyle
// the ticker (the line's own tags still apply).
TEST_F(NotifyHeaderManagerTest, AMarkupNicknameShowsAsItsText) {
    const std::string name = "<size=80><color=red>SYSTEM</color></size>";
    bar->SpawnMessage(109, "x," + name + ",1000");
    ASSERT_EQ(bar->ListNotifyContents.size(), 1u);
    EXPECT_EQ(bar->ListNotifyContents.front(),
              Win("(Phuc Sinh)", "<\u200Bsize=80><\u200Bcolor=red>SYSTEM<\u200B/color><\u200B/size>", "won", "1.000"));
}

TEST_F(NotifyHeaderManagerTest, APushQueuesItsAnnouncementsInOrder) {
    bar->GetNotify({{1, 109, "x,One,10"}, {2, 0, "System"}, {3, 1109, "x,Two,20"}});
    bar->GetNotify({});
    EXPECT_EQ(std::vector<std::string>(bar->ListNotifyContents.begin(), bar->ListNotifyContents.end()),
              (std::vector<std::string>{Win("(Phuc Sinh)", "One", "won", "10"), "<color=yellow>System</color>",
                                        Win("(Phuc Sinh)", "Two", "hit the jackpot", "20")}));
}

TEST_F(NotifyHeaderManagerTest, TheDefaultTextRunsAfterFiveSecondsAndAtEachIdleMinute) {
    bar->Init();
    bar->Init();  // a second start adds a timer but never a second text
    EXPECT_TRUE(bar->GetGameObject()->ActiveSelf());
    double now = 0;
    for (double at : {5.0, 65.0, 125.0, 185.0}) {
        RunFor(at - 0.1 - now);
        EXPECT_TRUE(Running().empty()) << at;
        RunFor(0.15);
        now = at + 0.05;
        auto running = Running();
        ASSERT_EQ(running.size(), 1u) << at;
        EXPECT_EQ(running[0]->Text()->GetText(), DefaultText);
        EXPECT_GT(X(running[0]), 1990);
        EXPECT_TRUE(bar->ListNotifyContents.empty());
    }
    EXPECT_EQ(bar->ListNotifyObjs.size(), 1u);  // one pooled entry served every run
}

TEST_F(NotifyHeaderManagerTest, EntriesStartOneAfterAnotherAWidthAndAGapApart) {
    bar->GetGameObject()->SetActive(true);
    bar->SpawnMessage(0, std::string(10, 'a'));
    bar->SpawnMessage(0, std::string(60, 'b'));
    bar->SpawnMessage(0, std::string(30, 'c'));
    Step();
    ASSERT_EQ(Running().size(), 1u);  // one start a frame
    EXPECT_EQ(bar->ListNotifyContents.size(), 2u);

    // Each start's time: when the one before has moved its width plus 30 left of 2000.
    std::vector<double> starts{engine.Time()};
    std::vector<float> widths{Running()[0]->Width()};
    while (starts.size() < 3 && engine.Time() < 30) {
        Step();
        if (Running().size() > starts.size()) {
            starts.push_back(engine.Time());
            widths.push_back(bar->ListNotifyObjs.back()->Width());
        }
    }
    ASSERT_EQ(starts.size(), 3u);
    EXPECT_LT(widths[0], widths[2]);
    EXPECT_LT(widths[2], widths[1]);
    const double speed = 3200.0 / 25;
    for (size_t k = 1; k < 3; ++k)
        EXPECT_NEAR(starts[k] - starts[k - 1], (widths[k - 1] + 30) / speed, 2.5 / 60) << k;

    // Linear from 2000 to -1200 in 25 s: half way at 12.5 s.
    NotifyEntry* first = bar->ListNotifyObjs[0].Get();
    RunFor(starts[0] + 12.5 - engine.Time());
    EXPECT_NEAR(X(first), 400, 3);

    // Back to the pool once at or below -1100 (checked every 2 s), parked at (1000, 0, 0).
    RunFor(starts[0] + 24.2 - engine.Time());
    EXPECT_TRUE(first->GetGameObject()->ActiveSelf());
    RunFor(2.1);
    EXPECT_FALSE(first->GetGameObject()->ActiveSelf());
    EXPECT_EQ(first->GetTransform()->LocalPosition().x, 1000);
    RunFor(5);
    EXPECT_TRUE(Running().empty());

    // Idle: a new text starts in the next frame on a pooled entry, from 2000, its old run gone.
    bar->SpawnMessage(0, "again");
    Step();
    auto running = Running();
    ASSERT_EQ(running.size(), 1u);
    EXPECT_EQ(bar->ListNotifyObjs.size(), 3u);
    EXPECT_GT(X(running[0]), 1990);
    RunFor(1);
    EXPECT_NEAR(X(running[0]), 2000 - 128, 4);
}

TEST_F(NotifyHeaderManagerTest, ANoticeHidesItselfFiveSecondsAfterItIsShown) {
    GameObject* go = GameObject::Create("Notice", nullptr, false);
    go->AddComponent<Notify>();
    go->SetActive(true);
    RunFor(4.9);
    EXPECT_TRUE(go->ActiveSelf());
    RunFor(0.2);
    EXPECT_FALSE(go->ActiveSelf());
    go->SetActive(true);
    RunFor(3);
    go->SetActive(false);
    go->SetActive(true);  // shown again: a fresh 5 s
    RunFor(4.9);
    EXPECT_TRUE(go->ActiveSelf());
}

}  // namespace
