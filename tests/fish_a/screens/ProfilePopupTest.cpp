// The profile popup in the screen layer: today's kills by listed type, the player's texts and
// badge, the gate, errors and unreadable answers shown once; the lobby's avatar pictures and the
// table backgrounds.

#include <gtest/gtest.h>

#include <set>

#include "ScreenFixture.h"
#include "core/appcore/GameManager.h"
#include "fish_a/screens/AvatarManager.h"
#include "fish_a/screens/AvatarRadio.h"
#include "fish_a/screens/BackgroundContent.h"
#include "fish_a/screens/BackgroundManager.h"
#include "fish_a/screens/InGameUI.h"
#include "fish_a/screens/ProfilePopup.h"
#include "net/config/LoadedConfig.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RawImage.h"

namespace {

using Vurev::ProfilePopup;

// The fixture swaps the popup's request for one that only stores the callback in `pending`. No
// answer comes until a test calls Answer, so a test can look at the popup between asking and
// answering, close it first, or count how often it asked.
class ProfilePopupTest : public ScreenTesting::ScreenFixture {
protected:
    ProfilePopupTest() {
        // The gate is opened for each test in this fixture; a test of the closed gate has to turn
        // it off again before calling Open.
        RivuDazaruApiConfig::Instance().gameData->LockFunction.IsOpenProfile = true;
        popup = screens->FindProfilePopup();
        popup->request = [this](ProfilePopup::Callback answer) { pending.push_back(std::move(answer)); };
        // The player record is a singleton, so the fixture writes the fields it needs anew for
        // each test. Both money values are above 999 so that the dot grouping becomes visible:
        // 70500 has to read "70.500".
        auto& player = ::MainPlayerInfo::Instance();
        player.nickname = "Tester";
        player.levelVip = 4;
        player.gem = 1250000;
        player.mox = 70500;
    }

    void Open() {
        screens->ShowProfilePopup();
        Step();
    }
    // Replies to the newest unanswered request and leaves older ones queued. The callback is moved
    // out and removed before it runs, so a popup that asked again from inside its answer would
    // push onto the vector without disturbing the callback in progress. Step then lets the popup
    // redraw before the test looks at it.
    void Answer(int32_t status, const std::string& body) {
        ASSERT_FALSE(pending.empty());
        Vurev::ResponseData r;
        r.statusCodeSardane = status;
        r.data = body;
        auto answer = std::move(pending.back());
        pending.pop_back();
        answer(r);
        Step();
    }
    // The position in the result is the counter's place in the popup, not the fish type; which
    // type stands there depends on FishToDayType.
    std::vector<std::string> Kills() const {
        std::vector<std::string> texts;
        for (const auto& t : popup->listKillFish) texts.push_back(t.Get()->GetText());
        return texts;
    }
    // Builds a full row of counters at "0" and overwrites the given places. Places count from
    // zero, so with the default list type 3 is written as {2, "12"}. The index is not checked and
    // must stay below kDefaultFishTypes.
    static std::vector<std::string> Counters(std::initializer_list<std::pair<size_t, const char*>> set) {
        std::vector<std::string> texts(ProfilePopup::kDefaultFishTypes, "0");
        for (const auto& [at, text] : set) texts[at] = text;
        return texts;
    }
    bool CommandShown() const { return Shown("BelowPopup/CommandPopup"); }

    ProfilePopup* popup = nullptr;
    std::vector<ProfilePopup::Callback> pending;
};

TEST_F(ProfilePopupTest, KillCountersFollowTheListedTypes) {
    // With the default list, type 3 sits at place 2 and shows its 12, while type 20 is not listed
    // and its 5 appears nowhere. In the list that repeats types, 5 stands at places 0 and 2, so 7
    // shows twice, and 9 is the twelfth entry, at place 11, so its 4 has no counter to go to.
    struct Case {
        std::vector<int32_t> types;  // the game data's; empty: 1 to 11
        const char* body;
        std::vector<std::string> kills;
    } cases[] = {
        {{}, R"({"fishStore":{"3":12,"20":5}})", Counters({{2, "12"}})},
        {{}, R"({"lastLoginTime":"2024-03-07T08:00:00","fishStore":{"1":14,"11":2}})", Counters({{0, "14"}, {10, "2"}})},
        {{}, R"({"fishStore":{}})", Counters({})},
        // A type listed twice shows at both places; one past the counters is ignored.
        {{5, 3, 5, 1, 1, 1, 1, 1, 1, 1, 1, 9}, R"({"fishStore":{"5":7,"3":1,"9":4}})", Counters({{0, "7"}, {1, "1"}, {2, "7"}})},
        {{8, 9}, R"({"fishStore":{"9":6}})", Counters({{1, "6"}})},
    };
    for (const Case& c : cases) {
        RivuDazaruApiConfig::Instance().gameData->FishToDayType = c.types;
        // No case expects a number at place 4, so a 99 left standing there fails whichever case is
        // running. This covers types absent from the answer: their counters must return to "0",
        // not keep the old text.
        popup->listKillFish[4].Get()->SetText("99");  // a count from an earlier opening
        Open();
        // Answer takes its callback off the queue, so a count of one in each round means that the
        // opening asked exactly once.
        EXPECT_EQ(pending.size(), 1u) << c.body;
        Answer(200, c.body);
        EXPECT_EQ(Kills(), c.kills) << c.body;
        EXPECT_FALSE(Shown("LoadingPanel"));
        screens->HideProfilePopup();
        Step();
    }
}

TEST_F(ProfilePopupTest, OpeningShowsThePlayersTextsBadgeAndOnlyTheProfilePage) {
    // Names of up to ten characters stay whole; a longer one is cut to its first eight plus dots,
    // so the eleven characters of "ElevenChars" become "ElevenCh...". The badge cases sit on
    // either side of its limit: level 3 has none, level 4 has one.
    struct Case {
        const char* nickname;
        int32_t vip;
        const char* name;
        bool badge;
    } cases[] = {
        {"Tester", 4, "Tester", true},
        {"TenLetters", 3, "TenLetters", false},
        {"ElevenChars", 0, "ElevenCh...", false},
    };
    for (const Case& c : cases) {
        ::MainPlayerInfo::Instance().nickname = c.nickname;
        ::MainPlayerInfo::Instance().levelVip = c.vip;
        // The player is changed while the popup is closed, so the new name and badge can only come
        // from this opening.
        Open();
        EXPECT_EQ(TextOf("AbovePopup/PlayerProfile/ProfileContent/TxtName"), c.name);
        EXPECT_EQ(Shown("AbovePopup/PlayerProfile/ProfileContent/IconVip"), c.badge) << c.vip;
        screens->HideProfilePopup();
        Step();
    }
    // This is the fourth opening, after one for each case. None of them is answered, so all four
    // requests are still in the queue at the end.
    Open();
    EXPECT_EQ(TextOf("AbovePopup/PlayerProfile/ProfileContent/TxtGem"), "1.250.000");
    EXPECT_EQ(TextOf("AbovePopup/PlayerProfile/ProfileContent/TxtMox"), "70.500");
    EXPECT_EQ(TextOf("AbovePopup/PlayerProfile/ProfileContent/TxtVip"), "pr11");
    EXPECT_FALSE(Shown("AbovePopup/PlayerProfile/ProfileContent/TxtId"));  // release builds
    EXPECT_FALSE(Shown("AbovePopup/PlayerProfile/AvatarContent"));
    EXPECT_FALSE(Shown("AbovePopup/PlayerProfile/BtnBack"));
    EXPECT_TRUE(screens->isShowPopup);
    // Each opening asks again.
    EXPECT_EQ(pending.size(), 4u);
}

TEST_F(ProfilePopupTest, AClosedGateShowsTheLockAndAsksNothing) {
    // Overrides the fixture's setting, and must come before Open because the gate is consulted
    // when the popup is asked to show.
    RivuDazaruApiConfig::Instance().gameData->LockFunction.IsOpenProfile = false;
    Open();
    EXPECT_FALSE(Shown("AbovePopup/PlayerProfile"));
    EXPECT_TRUE(pending.empty());
    EXPECT_EQ(TextOf("BelowPopup/CommandPopup/TxtContent"), "FEATURELOCK");
}

TEST_F(ProfilePopupTest, ErrorsAndUnreadableAnswersShowOnePopupAndKeepTheCounters) {
    // A refusal with a Description shows that text. The other three fall back to SYSTEM_ERROR: a
    // failing status with no body, a 200 whose body is not JSON, and a 200 whose body is valid
    // JSON but a list where an object is needed.
    struct Case {
        int32_t status;
        const char* body;
        const char* shown;
    } cases[] = {
        {303, R"({"ErrorCode":-5,"Description":"Try later"})", "Try later"},  // the refusal's own text stays
        {500, "", "SYSTEM_ERROR"},
        {200, "not json", "SYSTEM_ERROR"},
        {200, R"(["a list"])", "SYSTEM_ERROR"},
    };
    for (const Case& c : cases) {
        // The first opening gets a good answer that puts 3 at place 1. Without that number,
        // counters that were kept would look the same as counters that were cleared.
        Open();
        Answer(200, R"({"fishStore":{"2":3}})");
        Open();
        Answer(c.status, c.body);
        // A good answer with an empty fishStore sets the counters to "0", but a failed one must
        // leave them alone, so the 3 is still there.
        EXPECT_EQ(Kills(), Counters({{1, "3"}})) << c.body;
        EXPECT_TRUE(CommandShown()) << c.body;
        EXPECT_EQ(TextOf("BelowPopup/CommandPopup/TxtContent"), c.shown) << c.body;
        // Closing the profile closes the message it raised.
        screens->HideProfilePopup();
        Step();
        EXPECT_FALSE(CommandShown()) << c.body;
        EXPECT_FALSE(screens->isShowPopup) << c.body;
    }
}

// Hiding the popup does not cancel its request, and the popup object outlives the hiding. The late
// callback therefore still has valid counters to write to, and it must not bring the profile back
// on screen.
TEST_F(ProfilePopupTest, AnAnswerAfterTheProfileClosedStillFillsItsCounters) {
    Open();
    screens->HideAllPopup();
    Step();
    Answer(200, R"({"fishStore":{"4":1}})");
    EXPECT_EQ(Kills(), Counters({{3, "1"}}));
    EXPECT_FALSE(Shown("AbovePopup/PlayerProfile"));
}

// The avatar pictures against three portal avatars.
class AvatarTest : public ScreenTesting::ScreenFixture {
protected:
    // GameManager keeps static state and AvatarManager is a singleton, so both are cleared before
    // each test. The reset comes before IsGetConfig is set so that it cannot undo the flag.
    AvatarTest() {
        GameManager::ResetStatics();
        GameManager::IsGetConfig = true;
        LoadedConfig::Set(std::make_shared<GameConfig>());
        gm = Platform::GameObject::Create("GameManager")->AddComponent<GameManager>();
        // The position in AvatarSprites is the avatar id, so id 1 draws "Avatar1" and the valid
        // ids are 0 to 2.
        for (const char* name : {"Avatar0", "Avatar1", "Avatar2"}) gm->AvatarSprites.push_back(Platform::Sprite::Make(name, {64, 64}));
        Vurev::AvatarManager::Instance().listRadio.clear();
    }
    // Runs before the base fixture is torn down. Pictures left in listRadio would otherwise be
    // carried into the next test along with the manager.
    ~AvatarTest() override {
        Vurev::AvatarManager::Instance().listRadio.clear();
        GameManager::ResetStatics();
    }

    // The Image is added first because the radio draws on the Image of its own object. After the
    // Step the picture already shows the player's avatar and is among those that SetAvatar
    // updates.
    Vurev::AvatarRadio* Picture(const char* name) {
        auto* node = Platform::GameObject::Create(name);
        node->AddComponent<Platform::Image>();
        auto* radio = node->AddComponent<Vurev::AvatarRadio>();
        Step();
        return radio;
    }
    static std::string SpriteOf(const Vurev::AvatarRadio* radio) {
        return radio->GetGameObject()->GetComponent<Platform::Image>()->SpriteName();
    }

    GameManager* gm = nullptr;
};

TEST_F(AvatarTest, PicturesShowThePlayersAvatarAndSpriteZeroOutsideTheList) {
    ::MainPlayerInfo::Instance().avatarId = 2;
    Vurev::AvatarRadio* first = Picture("First");
    EXPECT_EQ(SpriteOf(first), "Avatar2");
    Vurev::AvatarRadio* second = Picture("Second");
    Vurev::AvatarRadio* gone = Picture("Gone");
    // The destroyed picture had already joined the list, so the next SetAvatar meets an entry
    // whose object is gone. It must drop that entry and still update the other two.
    Platform::Engine::Current().Destroy(gone->GetGameObject());
    Step();
    // Ids 40 and -1 miss the three sprites at either end, and both fall back to sprite 0, so the
    // range check has to cover negative ids too.
    for (const auto& [id, sprite] : std::vector<std::pair<int32_t, const char*>>{{1, "Avatar1"}, {40, "Avatar0"}, {-1, "Avatar0"}}) {
        Vurev::AvatarManager::Instance().SetAvatar(id);
        EXPECT_EQ(SpriteOf(first), sprite) << id;
        EXPECT_EQ(SpriteOf(second), sprite) << id;
    }
    EXPECT_EQ(Vurev::AvatarManager::Instance().listRadio.size(), 2u);  // the destroyed picture dropped
    ::MainPlayerInfo::Instance().avatarId = 0;
}

TEST_F(AvatarTest, TheLobbysAvatarOpensTheProfile) {
    RivuDazaruApiConfig::Instance().gameData->LockFunction.IsOpenProfile = true;
    // Takes the request and never answers: the profile has to appear without waiting for its kill
    // counts.
    screens->FindProfilePopup()->request = [](ProfilePopup::Callback) {};
    screens->ShowScreen(Vurev::SCREEN_CODE::MENU_SCREEN, Vurev::LOBBY_TYPE::NONE);
    Step();
    auto* avatar = canvas->Find("Lobby/BottomBar/AvataBox/Avatar");
    ASSERT_TRUE(avatar);
    // Avatar0 depends on the player's avatarId being 0, which is why the test before this one puts
    // it back at its end.
    EXPECT_EQ(avatar->GetComponent<Platform::Image>()->SpriteName(), "Avatar0");
    avatar->GetComponent<Platform::Button>()->Press();
    Step();
    EXPECT_TRUE(Shown("AbovePopup/PlayerProfile"));
}

class BackgroundTest : public ScreenTesting::ScreenFixture {
protected:
    Vurev::BackgroundManager* Background() const { return Vurev::BackgroundManager::getInst(); }
};

TEST_F(BackgroundTest, TheLobbyAndTheWaitingRoomShowTheLobbyBackgroundWithoutWater) {
    int menuBoxes = 0;
    Background()->showBoxMenu = [&] { ++menuBoxes; };
    for (auto screen : {Vurev::SCREEN_CODE::MENU_SCREEN, Vurev::SCREEN_CODE::WAITING_ROOM_SCREEN}) {
        // Puts a table background with water up before each screen change, so the lobby look has
        // to be set afresh on each pass and cannot be left over from the pass before.
        Background()->SetBackGroundInGame(0, true);
        screens->ShowScreen(screen, Vurev::LOBBY_TYPE::NONE);
        Step();
        EXPECT_EQ(Background()->Describe(), "background 3, no water, normal decoration 0, battle decoration none");
    }
    EXPECT_EQ(menuBoxes, 2);
    const auto* image = canvas->Find("BackGround")->GetComponent<Platform::RawImage>();
    // Compares the texture pointers, so the picture on the canvas is checked as well as the
    // manager's own description of it.
    EXPECT_EQ(image->Texture().get(), canvas->Find("BackGround")->GetComponent<Vurev::BackgroundContent>()->bg[3].get());
}

TEST_F(BackgroundTest, TablesShowTheirTierOrADrawnBattleBackgroundWithOnlyItsDecoration) {
    std::vector<int32_t> tierBoxes;
    Background()->showBoxInGame = [&](int32_t tier) { tierBoxes.push_back(tier); };
    Background()->SetBackGroundInGame(1, true);
    EXPECT_EQ(Background()->Describe(), "background 1, water, normal decoration 1, battle decoration none");
    EXPECT_EQ(tierBoxes, (std::vector<int32_t>{1}));
    Background()->SetBackGroundOffline();
    EXPECT_EQ(Background()->Describe(), "background 1, water, normal decoration 1, battle decoration none");

    // Battles: every draw one of the first three with only its own decoration; all three come up,
    // and the same seed draws the same backgrounds.
    const auto draws = [&] {
        std::vector<int32_t> drawn;
        // Thirty draws make it very unlikely that one of three backgrounds never comes up, and the
        // fixed seed makes the outcome repeat from run to run.
        for (int i = 0; i < 30; ++i) {
            Background()->SetBackGroundInGame(2, false);
            const int32_t shown = Background()->shown;
            EXPECT_EQ(Background()->Describe(), "background " + std::to_string(shown) +
                                                    ", water, normal decoration none, battle decoration " +
                                                    std::to_string(shown));
            drawn.push_back(shown);
        }
        return drawn;
    };
    // The table's room information names a normal room by its base money.
    Vurev::ConfigSetting setting;
    // The tier is the position of the base money in this array: 10000 is at index 2, so the table
    // shows background 2. The settings must be in place before SetBackground looks the amount up.
    setting.baseMoneyArray = {100, 1000, 10000};
    Vurev::Config::GetInstance(setting);
    auto* table = dynamic_cast<Vurev::InGameUI*>(screens->inGamePanel.Get());
    ASSERT_TRUE(table);
    table->SetBackground(10000, true);
    EXPECT_EQ(Background()->Describe(), "background 2, water, normal decoration 2, battle decoration none");

    Platform::Random::Seed(7);
    const auto first = draws();
    EXPECT_EQ(std::set<int32_t>(first.begin(), first.end()), (std::set<int32_t>{0, 1, 2}));
    // Seeding again restarts the sequence. The second run begins with whatever background the
    // first one left up, so that must not influence the draws.
    Platform::Random::Seed(7);
    EXPECT_EQ(draws(), first);
    // The 1 comes from the first normal table and the 2 from the room with base money 10000; the
    // offline background added no entry either.
    EXPECT_EQ(tierBoxes, (std::vector<int32_t>{1, 2}));  // battle tables have no tier box
}

}  // namespace
