// The built-in configuration and the builders of its tables.

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "net/NetFixtures.h"
#include "net/config/ChipLabels.h"
#include "net/config/GameConfig.h"
#include "net/config/ShopBundleConfig.h"
#include "platform/engine/core/AppInfo.h"

namespace {

using NetTest::NetFixture;

// Pins the application version for the length of each test, because the bundle URL of the built-in
// configuration contains it. The tests then call the builders directly and compare what they
// return; they load no configuration document.
class BuiltInConfigTest : public NetFixture {
protected:
    // The base set-up runs first, so the fixture deployment is in force before a test builds a
    // configuration. The current AppInfo is saved before it is replaced, and the replacement
    // starts as a copy, so that version is the one field that differs.
    void SetUp() override {
        NetFixture::SetUp();
        saved_ = Platform::AppInfo::Get();
        Platform::AppInfo info = saved_;
        info.version = "1.0.12";
        Platform::AppInfo::Set(info);
    }
    // Undoes SetUp in reverse order: the AppInfo goes back first, then the base class resets the
    // deployment, the loaded configuration and the phrases.
    void TearDown() override {
        Platform::AppInfo::Set(saved_);
        NetFixture::TearDown();
    }
    // The AppInfo found before the test. Without writing it back, version 1.0.12 would leak into
    // later tests of the same process.
    Platform::AppInfo saved_;
};

TEST_F(BuiltInConfigTest, GetConfigAlphaIsCompleteAndLetsStartUpContinue) {
    const GameConfig c = GameConfig::GetConfigAlpha();
    EXPECT_EQ(c.Status, 1);
    EXPECT_TRUE(c.UseAppOTP);
    EXPECT_EQ(c.InReview, 0);
    EXPECT_EQ(c.IapVersion, 0);
    EXPECT_FALSE(c.Token);
    EXPECT_FALSE(c.ServerMessage);
    EXPECT_FALSE(c.UpdateURL);
    EXPECT_FALSE(c.DefaultLanguage);
    // ASSERT ends the test here if the part is absent, since the lines below dereference it.
    ASSERT_TRUE(c.DomainConfig);
    // The last path segment is the version pinned in SetUp, so changing one means changing the
    // other.
    EXPECT_EQ(c.DomainConfig->AssetBundleUrl, "https://web.portal.test/download/bundle/1.0.12/");
    EXPECT_EQ(c.DomainConfig->LoginUrl, "https://id.portal.test/api/account/authenticate");
    EXPECT_EQ(c.DomainConfig->LogUrl, "") << "no remote log until a document sets it";
    EXPECT_EQ(c.DomainConfig->EventURL, "") << "no event button until a document sets it";
    // Checks presence alone: a table that is there but has no entries passes too. The contents of
    // several of these parts are checked further down.
    for (bool present : {c.ListRoomVip.has_value(), c.ListRoomNormal.has_value(), c.GamesAvaiable.has_value(),
                         c.GamesPosition.has_value(), c.ConditionConfig.has_value(), c.AdGameConfigs.has_value(),
                         c.EventConfig.has_value(), c.ButtonConfig.has_value(), c.ChatConfig.has_value(),
                         c.ChatVoiceConfig.has_value(), c.NapConfig.has_value(), c.XocXocNormalConfig.has_value(),
                         c.XocXocVipConfig.has_value(), c.TournamentConfigs.has_value(),
                         c.VqmmCoinResultConfig.has_value(), c.VqmmFreeResultConfig.has_value(),
                         c.VqmmPrizeResultConfig.has_value(), c.IapConfig.has_value()})
        EXPECT_TRUE(present);

    EXPECT_EQ(c.ConditionConfig->GoldBalance, 0);
    EXPECT_EQ(c.NapConfig->link, "");
    const EventConfig& e = *c.EventConfig;
    EXPECT_TRUE(e.EventTaiXiu && e.EventHiLo && e.EventPhucsinh && e.EventMiniPoker);
    EXPECT_FALSE(e.EventBauCua);
    const ChatVoiceConfig& v = *c.ChatVoiceConfig;
    EXPECT_TRUE(v.IsEnable);
    EXPECT_EQ(v.HostName, "voice-chat.portal.test");
    EXPECT_EQ(v.Port, 3001);
    EXPECT_TRUE(v.IsShowGroupChat);
    EXPECT_FALSE(v.IsVoiceInGroup);
    // The size is asserted before indexing, so a shorter list stops the test instead of being read
    // past its end at entry 3.
    ASSERT_EQ(c.AdGameConfigs->size(), 4u);
    EXPECT_EQ((*c.AdGameConfigs)[3].ImgName, "tavlo4");
    EXPECT_EQ((*c.AdGameConfigs)[0].EventUrl, "https://www.portal.test");
    EXPECT_EQ((*c.AdGameConfigs)[0].TimeOut, 5);
    ASSERT_EQ(c.IapConfig->size(), 2u);
    EXPECT_EQ((*c.IapConfig)[0].itemId, "com.kelvor.iap.pack100zul");
    EXPECT_EQ((*c.IapConfig)[1].itemId, "com.kelvor.iap.pack100coin");
    EXPECT_TRUE((*c.IapConfig)[0].isEnable && (*c.IapConfig)[1].isEnable);
}

TEST_F(BuiltInConfigTest, RoomListsOpenTheGamesLevels) {
    const auto vip = RoomConfig::GetListGameRoomVip();
    const auto normal = RoomConfig::GetListGameRoomNormal();
    EXPECT_EQ(vip.size(), 21u);
    EXPECT_EQ(normal.size(), 21u);
    EXPECT_EQ(vip.begin()->first, 1);
    // Collects the values of a game's unlocked rooms in list order, after checking that the game
    // has 12 rooms. EXPECT is used because ASSERT returns without a value and would not compile in
    // a lambda that returns a vector. An unknown game records a failure and yields an empty list.
    auto open = [](const RoomConfig::Map& m, int32_t game) {
        std::vector<int32_t> values;
        const auto* rooms = m.Find(game);
        EXPECT_TRUE(rooms && rooms->size() == 12) << game;
        if (rooms)
            for (const auto& r : *rooms)
                if (!r.IsLock) values.push_back(r.Value);
        return values;
    };
    // Six of the 12 rooms are open here; the locked ones stay in the list and are merely skipped
    // by the lambda.
    EXPECT_EQ(open(vip, 1), (std::vector<int32_t>{100, 500, 1000, 5000, 10000, 50000}));
    EXPECT_EQ(open(vip, 7), (std::vector<int32_t>{100, 500, 1000, 5000, 10000}));
    EXPECT_EQ(open(vip, 57), (std::vector<int32_t>{100, 500, 1000, 5000, 10000}));
    EXPECT_EQ(open(normal, 7), (std::vector<int32_t>{1000, 5000, 10000, 50000}));
    EXPECT_EQ(open(normal, 37), (std::vector<int32_t>{1000, 5000, 10000, 50000, 100000}));
    // The last room exists although it is locked: game 7 opens nothing above 50000 in this list.
    EXPECT_EQ(normal.Find(7)->back().Value, 5000000);
    EXPECT_EQ(vip.Find(1)->front().Value, 100);
}

TEST_F(BuiltInConfigTest, GameListAndTileOrder) {
    const auto games = GameAvaiableConfig::GetAvaiableGame();
    ASSERT_EQ(games.size(), 42u);
    std::map<int32_t, bool> offered;
    // One loop fills the lookup and proves uniqueness, since emplace reports false in second when
    // the id is already there.
    for (const auto& g : games) EXPECT_TRUE(offered.emplace(g.GameId, g.IsAvaiable).second) << "one entry per id";
    // at() throws for an id that is not listed, so these games must be present and switched off.
    // That differs from the ids on the next line, which must have no entry at all.
    for (int32_t off : {17, 5, 37, 3, 39, 25, 55, 230, 231, 403, 405, 991}) EXPECT_FALSE(offered.at(off)) << off;
    for (int32_t none : {111, 115}) EXPECT_EQ(offered.count(none), 0u) << none;
    for (int32_t on : {1, 7, 13, 43, 301, 302, 401, 990, 999, 121}) EXPECT_TRUE(offered.at(on)) << on;

    const auto tabs = GamePositionConfig::GetConfig();
    // Gathering tab and size pairs lets a single comparison cover the number of tabs, their order
    // and their lengths.
    std::vector<std::pair<EGameType, size_t>> sizes;
    for (const auto& [tab, list] : tabs) sizes.emplace_back(tab, list.size());
    EXPECT_EQ(sizes, (std::vector<std::pair<EGameType, size_t>>{{EGameType::AllGame, 30},
                                                                 {EGameType::SlotGame, 6},
                                                                 {EGameType::CasinoGame, 6},
                                                                 {EGameType::CardGame, 8},
                                                                 {EGameType::MiniGame, 7}}));
    const auto& all = *tabs.Find(EGameType::AllGame);
    // Positions count from one while the index counts from zero, so index 4 holds position 5.
    EXPECT_EQ(all[4].GameId, 47);
    EXPECT_EQ(all[4].Position, 5);
    EXPECT_LT(all[0].CompareTo(all[1]), 0);
    EXPECT_GT(all[1].CompareTo(all[0]), 0);
    // A separately built entry with position 2 ties with the second tile, whose position is 2 by
    // the same counting.
    EXPECT_EQ(all[1].CompareTo(GamePositionConfig(999, 2)), 0);
}

TEST_F(BuiltInConfigTest, ChatDefaultsUseTheLanguageOfTheMoment) {
    // Must come before GetDefault, which puts the phrase texts themselves into the lists. chat2 is
    // left out on purpose, so that the fallback to the key can be seen below.
    NetTest::SetPhrases({{"chat1", "Play!"}, {"chat37", "Hit me"}});
    const ChatConfig c = ChatConfig::GetDefault();
    EXPECT_EQ(c.MinMoxAllowChat, 10000);
    EXPECT_EQ(c.MinVippointAllowChat, 1);
    EXPECT_EQ(c.MinLevelAllowChat, 0);
    ASSERT_EQ(c.ChatInGameContent.size(), 20u);
    EXPECT_EQ(c.ChatInGameContent.begin()->first, EGame::BaCay);
    const auto& blackjack = *c.ChatInGameContent.Find(EGame::Blackjack);
    EXPECT_EQ(blackjack.front(), "Hit me") << "starts with the phrase of chat37, not a greeting";
    EXPECT_EQ(blackjack.size(), 12u);
    const auto& baCay = *c.ChatInGameContent.Find(EGame::BaCay);
    EXPECT_EQ(baCay[0], "Helllooo");
    // The list opens with fixed text, and the phrase of chat1 follows at index 4; the Blackjack
    // list begins with a phrase at once.
    EXPECT_EQ(baCay[4], "Play!");
    EXPECT_EQ(baCay[5], "chat2") << "a missing phrase shows its key";
    EXPECT_EQ(*c.ChatInGameContent.Find(EGame::XiTo), *c.ChatInGameContent.Find(EGame::Poker));
    EXPECT_EQ(c.ChatInGameContent.Find(EGame::Catte)->size(), 10u);
    // Find gives a null pointer for a game that has no chat list, so callers have to check before
    // dereferencing.
    EXPECT_EQ(c.ChatInGameContent.Find(EGame::Kingdom), nullptr);
}

TEST_F(BuiltInConfigTest, FeatureSwitchesInKeyOrder) {
    const ButtonConfig b = ButtonConfig::GetDefault();
    std::vector<int> order;
    std::set<int> on;
    for (const auto& [key, value] : b.EnableButton) {
        order.push_back(static_cast<int>(key));
        if (value) on.insert(static_cast<int>(key));
    }
    // Keys 16 and 17 stand between 9 and 10, so a container that sorted the keys by number would
    // fail here.
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 16, 17, 10, 11, 12, 13, 14, 15, 18, 19}));
    // The std::set sorts its content, so this compares which switches are on, regardless of their
    // order.
    EXPECT_EQ(on, (std::set<int>{0, 5, 7, 10, 11, 12, 13, 18, 19}));
}

TEST_F(BuiltInConfigTest, ChipTablesNameTheirAmounts) {
    // Both tables must keep the same rules: 12 rooms, five chips each, rising strictly from the
    // room's own value.
    for (const auto& table : {CasinoConfig::GetNormalConfig(), CasinoConfig::GetVipConfig()}) {
        ASSERT_EQ(table.size(), 12u);
        for (const auto& [room, chips] : table) {
            ASSERT_EQ(chips.size(), 5u) << room;
            EXPECT_EQ(chips[0].Value, room) << "the first chip equals the room's value";
            // Ties the amount to the label: the number ChipLabels reads from the text has to equal
            // the stored value.
            for (const auto& chip : chips) EXPECT_EQ(chip.Value, ChipLabels::ValueOf(chip.Number.value_or("")));
            for (size_t i = 1; i < chips.size(); ++i) EXPECT_GT(chips[i].Value, chips[i - 1].Value) << room;
        }
    }
    // The fifth chip of the highest room checked is 100 times the room's value.
    EXPECT_EQ((*CasinoConfig::GetNormalConfig().Find(5000000))[4].Value, 500000000);
    EXPECT_EQ((*CasinoConfig::GetVipConfig().Find(100))[0].Number, "100");

    const auto xocNormal = XocXocConfig::GetNormalConfig();
    const auto xocVip = XocXocConfig::GetVipConfig();
    EXPECT_EQ(xocNormal.size(), 9u);
    EXPECT_EQ(xocVip.size(), 6u);
    // The name shortens round amounts: 1000 becomes 1k and 2000000 becomes 2m, while 100 stays as
    // it is.
    EXPECT_EQ((*xocNormal.Find(1000))[0].Name, "xocdia.1k");
    EXPECT_EQ((*xocNormal.Find(2000000))[0].Name, "xocdia.2m");
    EXPECT_EQ((*xocVip.Find(100))[0].Name, "xocdia.100");
}

TEST_F(BuiltInConfigTest, LuckyWheelTexts) {
    NetTest::SetPhrases({{"vqmm_rw1", "One turn"}, {"vqmm_rw10", "Ten"}, {"vqmm_rw12", "Try again"}});
    // 13 and 0 lie just outside the reward ids 1 to 12 and give an empty result.
    EXPECT_FALSE(VQMMConfig::MapReward(13));
    EXPECT_FALSE(VQMMConfig::MapReward(0));
    auto ten = VQMMConfig::MapReward(10);
    ASSERT_TRUE(ten);
    // The reward id and its place on the wheel are separate numbers: reward 10 sits at position 8,
    // though reward 3 sits at 3.
    EXPECT_EQ(ten->Pos, 8);
    EXPECT_EQ(ten->Description, "<color=yellow>Ten</color>");
    // Reward 12 carries its phrase without the yellow markup that reward 10 gets.
    EXPECT_EQ(VQMMConfig::MapReward(12)->Description, "Try again");
    EXPECT_EQ(VQMMConfig::MapReward(3)->Pos, 3);

    const auto free = VQMMConfig::GetResultFree();
    EXPECT_EQ(free.size(), 12u);
    EXPECT_EQ(free.Find(1)->Description, "<color=yellow>One turn</color>");
    const auto coin = VQMMConfig::GetResultCoin();
    ASSERT_EQ(coin.size(), 8u);
    EXPECT_EQ(coin.Find(7)->Description, "5.000.000 Xu");
    EXPECT_EQ(coin.Find(7)->Pos, 7);
    const auto prize = VQMMConfig::GetResultPrize();
    EXPECT_EQ(prize.Find(2)->Description, "Lose");
    // The comparison is exact, so the spaces inside the markup belong to the expected text.
    EXPECT_EQ(prize.Find(8)->Description, "<color=yellow> 1.000 Zul </color>");
}

TEST_F(BuiltInConfigTest, TournamentSharesAddUpToNineTenths) {
    const auto table = TournamentConfig::GetTourConfigs();
    ASSERT_EQ(table.size(), 23u);
    // Turns a decimal share into whole thousandths, so that sums compare exactly without
    // floating-point rounding. "0.25" gives the fraction "25", padded to "250", hence 250; a share
    // without a dot counts as whole units. The length is checked before resize, which would
    // silently cut off a fourth digit.
    auto thousandths = [](const std::string& share) {
        // "0.315" -> 315; shares have at most three decimals.
        size_t dot = share.find('.');
        std::string frac = dot == std::string::npos ? "" : share.substr(dot + 1);
        EXPECT_LE(frac.size(), 3u) << share;
        frac.resize(3, '0');
        return std::stoi(share.substr(0, dot)) * 1000 + std::stoi(frac);
    };
    // Advances with the loop, so the table has to run through 1, 2, 3 and so on without gaps and
    // in that order.
    int64_t key = 1;
    for (const auto& [k, entry] : table) {
        EXPECT_EQ(k, key);
        ASSERT_TRUE(entry.RatePrizes);
        const auto& shares = *entry.RatePrizes;
        // Number of paid places: one for key 1, five for keys 2 to 8, then one more per key, so
        // key 9 has 6 and key 23 has 20.
        const size_t expected = key == 1 ? 1 : (key <= 8 ? 5 : static_cast<size_t>(key - 3));
        EXPECT_EQ(shares.size(), expected) << key;
        int sum = 0;
        for (size_t i = 0; i < shares.size(); ++i) {
            sum += thousandths(shares[i]);
            // The first share has no predecessor. After it a share may equal the one before but
            // not exceed it.
            if (i) {
                EXPECT_LE(thousandths(shares[i]), thousandths(shares[i - 1])) << key;
            }
        }
        // Key 1 holds a single share of zero; the shares of every other key add up to 900
        // thousandths.
        EXPECT_EQ(sum, key == 1 ? 0 : 900) << key;
        ++key;
    }
    EXPECT_EQ(table.Find(3)->Min, 3);
    EXPECT_EQ(table.Find(3)->Max, 6);
    // Both bounds are inclusive: row 5 covers 11 to 20 and row 23 covers 191 to 200, ten values
    // each.
    EXPECT_EQ(table.Find(5)->Min, 11);
    EXPECT_EQ(table.Find(5)->Max, 20);
    EXPECT_EQ(table.Find(23)->Min, 191);
    EXPECT_EQ(table.Find(23)->Max, 200);
    EXPECT_EQ(table.Find(23)->RatePrizes->front(), "0.315");
    EXPECT_EQ(table.Find(4)->RatePrizes->at(1), "0.25");
}

TEST_F(BuiltInConfigTest, ShopBundles) {
    const auto list = ShopBundleConfig::GetBundleShopDefault();
    // The size check also protects front() and back(), which are undefined on an empty list.
    ASSERT_EQ(list.size(), 9u);
    EXPECT_EQ(list.front().Name, "bank");
    EXPECT_EQ(list.back().Name, "panegoldtoz");
    for (const auto& b : list) EXPECT_EQ(b.Version, 1);
}

}  // namespace
