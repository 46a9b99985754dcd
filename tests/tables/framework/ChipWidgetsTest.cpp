// The casino chip bar, chip columns and chip piles: which chip row a room takes, the chosen chip
// and its mark, the table's chip-picture map, and the columns' places and heights.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/animation/Tweens.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Image.h"
#include "tables/framework/CasinoChipManager.h"
#include "tables/framework/ChipsManager.h"
#include "tables/framework/ColChipManager.h"
#include "tables/framework/ICasinoChipTable.h"
#include "TableFixture.h"

namespace {

using Platform::GameObject;

// A table controller's chip-picture face.
class ChipTable : public Platform::Component, public ICasinoChipTable {
public:
    EGame game = EGame::Baccarat;
    ChipPictureMap pictures;
    int64_t chosen = 0;
    EGame ChipTableGame() const override { return game; }
    // The map is handed out by reference, so the bar's changes land in this table and the tests
    // can read them back.
    ChipPictureMap& LsChipValue() override { return pictures; }
    int64_t CurChipValue() const override { return chosen; }
};

CasinoConfig Chip(const std::string& label, int64_t value) {
    CasinoConfig c;
    c.Number = label;
    c.Value = value;
    return c;
}

// Each label is the prefix plus the value, so "V30" on a button tells which row and which chip it
// came from.
std::vector<CasinoConfig> Row(const std::string& prefix, std::initializer_list<int64_t> values) {
    std::vector<CasinoConfig> row;
    for (int64_t v : values) row.push_back(Chip(prefix + std::to_string(v), v));
    return row;
}

// The fixture sets up chip rows by room, one table for each of three games, and a bar whose
// choices are recorded in order. A test can then see what Init shows, reports and writes to the
// tables.
class ChipBarTest : public TableTest::TableFixture {
protected:
    void SetUp() override {
        // The base set-up comes first because the config and canvas used below belong to it.
        TableFixture::SetUp();
        CasinoConfig::Map normal, vip;
        // The rows differ in shape on purpose: 1000 fits the five buttons, 2000 has too few chips,
        // 3000 has too many, and 4000 lists 21 twice.
        normal[1000] = Row("N", {1, 2, 3, 4, 5});
        normal[2000] = Row("M", {7, 8, 9});
        normal[3000] = Row("L", {11, 12, 13, 14, 15, 16, 17});
        normal[4000] = Row("D", {21, 22, 21, 23, 24});
        vip[1000] = Row("V", {10, 20, 30, 40, 50});
        config->CasinoNormalConfig = normal;
        config->CasinoVipConfig = vip;
        auto* tables = GameObject::Create("Tables", canvas);
        for (EGame g : {EGame::Baccarat, EGame::Blackjack, EGame::Catte}) {
            auto* t = GameObject::Create("Table" + std::to_string(static_cast<int>(g)), tables)->AddComponent<ChipTable>();
            t->game = g;
            // The key 999 is in none of the rows, so its presence shows an untouched map and its
            // absence one that was emptied before being filled.
            t->pictures.InsertOrAssign(999, nullptr);  // an earlier room's picture
            table[g] = t;
        }
        bar = CasinoChipManager::Build(canvas);
        bar->CallbackWhenChooseChip = [this](int64_t v) { chosen.push_back(v); };
        Step();
    }

    GameObject* Button(int i) const { return bar->ChipButton(i)->GetGameObject(); }
    std::string Label(int i) const {
        // The label objects are numbered from 1 while the buttons are indexed from 0.
        return Button(i)->Find("TextValueChip" + std::to_string(i + 1))->GetComponent<Platform::Text>()->GetText();
    }
    // The mark is a running tween on the button's transform, so this asks the tween system and not
    // the bar.
    bool Marked(int i) const { return Platform::Tweens::IsTweening(Button(i)->GetTransform()); }
    float Y(int i) const { return Button(i)->GetTransform()->AnchoredPosition().y; }
    // The entries come in the map's own order, with "-" for a null picture, so order and content
    // are compared together.
    std::vector<std::pair<int64_t, std::string>> Map(EGame g) {
        std::vector<std::pair<int64_t, std::string>> out;
        for (const auto& [value, picture] : table[g]->pictures) out.emplace_back(value, picture ? picture->name : "-");
        return out;
    }

    std::map<EGame, ChipTable*> table;
    CasinoChipManager* bar = nullptr;
    std::vector<int64_t> chosen;
};

TEST_F(ChipBarTest, CoinRoomsTakeTheNormalRowEveryOtherCurrencyTheVipRow) {
    struct Case {
        int currency;
        std::vector<std::string> labels;
        int64_t first;
    };
    for (const Case& c : {Case{0, {"N1", "N2", "N3", "N4", "N5"}, 1}, Case{1, {"V10", "V20", "V30", "V40", "V50"}, 10},
                          Case{2, {"V10", "V20", "V30", "V40", "V50"}, 10}}) {
        SCOPED_TRACE(c.currency);
        chosen.clear();
        // The same bar is initialised again for each row without a reset between, so labels, mark
        // and map must be replaced in full each time.
        bar->Init(EGame::Baccarat, c.currency, 1000);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(Label(i), c.labels[static_cast<size_t>(i)]);
            EXPECT_TRUE(Button(i)->ActiveSelf());
        }
        EXPECT_EQ(chosen, std::vector<int64_t>{c.first}) << "the first chip, told once";
        EXPECT_EQ(bar->CurrentBetObj(), Button(0));
        EXPECT_TRUE(Marked(0));
        for (int i = 1; i < 5; ++i) EXPECT_FALSE(Marked(i));
        // The map holds exactly the row, in order, with each button's picture.
        std::vector<std::pair<int64_t, std::string>> expected;
        // In both rows the values are multiples of the first, so the third vip chip is 10 * 3 = 30
        // with the picture "casino_chip_3".
        for (int i = 0; i < 5; ++i) expected.emplace_back(c.first * (i + 1), "casino_chip_" + std::to_string(i + 1));
        EXPECT_EQ(Map(EGame::Baccarat), expected);
    }
}

TEST_F(ChipBarTest, ATapMovesTheMarkAndTheChosenChipIgnoresTaps) {
    bar->Init(EGame::Blackjack, 0, 1000);
    RunFor(0.3);
    // Init has already reported its first chip, so the record is cleared to leave only what the
    // taps report.
    chosen.clear();
    bar->ChipButton(0)->Press();
    EXPECT_TRUE(chosen.empty());

    bar->ChipButton(2)->Press();
    EXPECT_EQ(chosen, std::vector<int64_t>{3});
    EXPECT_FALSE(Marked(0));
    // The old chip is back at rest before another frame runs, so moving the mark also has to undo
    // the height it had reached.
    EXPECT_FLOAT_EQ(Y(0), CasinoChipManager::RestY);
    EXPECT_TRUE(Marked(2));
    RunFor(0.3);
    EXPECT_GT(Y(2), CasinoChipManager::RestY) << "the chosen chip bobs";

    // Hiding the bar must stop the tween and restore the height at once; a chip stopped in mid-bob
    // would otherwise be out of line when the bar returns.
    bar->GetGameObject()->SetActive(false);
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(Marked(i));
        EXPECT_FLOAT_EQ(Y(i), CasinoChipManager::RestY);
    }
}

TEST_F(ChipBarTest, AnotherRoomReplacesLabelsHandlersAndMapAndHidesSpareButtons) {
    bar->Init(EGame::Baccarat, 0, 1000);
    // The choice moves to the fourth button, which the next room's three chips don't use, so the
    // mark has to leave a button that is about to be hidden.
    bar->ChipButton(3)->Press();
    chosen.clear();

    bar->Init(EGame::Baccarat, 0, 2000);
    EXPECT_EQ(chosen, std::vector<int64_t>{7});
    EXPECT_EQ(Label(0), "M7");
    EXPECT_EQ(Label(2), "M9");
    EXPECT_TRUE(Marked(0));
    EXPECT_FALSE(Marked(3)) << "the old room's choice is unmarked";
    EXPECT_EQ(Map(EGame::Baccarat),
              (std::vector<std::pair<int64_t, std::string>>{{7, "casino_chip_1"}, {8, "casino_chip_2"}, {9, "casino_chip_3"}}));
    for (int i : {3, 4}) {
        EXPECT_FALSE(Button(i)->ActiveSelf());
        EXPECT_EQ(Label(i), "");
        // Both ways in are tried: a press on the button, and its click event raised directly,
        // which would still run a handler left from the old room.
        bar->ChipButton(i)->Press();
        bar->ChipButton(i)->OnClick().Invoke();  // even a direct click stakes nothing of the old room
    }
    EXPECT_EQ(chosen, std::vector<int64_t>{7});
    bar->ChipButton(1)->Press();
    // One entry, 8, is added: the old room's handler for this button would have reported 2, and a
    // doubled handler would have reported twice.
    EXPECT_EQ(chosen, (std::vector<int64_t>{7, 8}));
}

TEST_F(ChipBarTest, OnlyTheGamesTableMapChanges) {
    // The bar still fills and reports a chip for Catte, but no table's map is written, not even
    // that of the table whose game is Catte.
    bar->Init(EGame::Catte, 1, 1000);
    EXPECT_EQ(chosen, std::vector<int64_t>{10}) << "the bar fills for any game";
    for (EGame g : {EGame::Baccarat, EGame::Blackjack, EGame::Catte})
        EXPECT_EQ(Map(g), (std::vector<std::pair<int64_t, std::string>>{{999, "-"}}));
    bar->Init(EGame::Blackjack, 1, 1000);
    EXPECT_EQ(Map(EGame::Blackjack).size(), 5u);
    // The size of 1 is the original 999 entry, as neither call was for Baccarat.
    EXPECT_EQ(Map(EGame::Baccarat).size(), 1u);
}

TEST_F(ChipBarTest, BadRowsLeaveASafeBar) {
    // No row for the room: an empty, disabled bar, nothing chosen, the old pictures gone.
    bar->Init(EGame::Baccarat, 0, 1000);
    chosen.clear();
    bar->Init(EGame::Baccarat, 0, 777);
    EXPECT_TRUE(chosen.empty());
    EXPECT_EQ(bar->CurrentBetObj(), nullptr);
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(Button(i)->ActiveSelf());
        EXPECT_FALSE(bar->ChipButton(i)->Interactable());
        EXPECT_FALSE(Marked(i));
    }
    EXPECT_TRUE(Map(EGame::Baccarat).empty());
    EXPECT_EQ(bar->Describe(), "chip bar empty");

    // No chip table at all.
    config->CasinoVipConfig.reset();
    bar->Init(EGame::Baccarat, 1, 1000);
    EXPECT_TRUE(chosen.empty());

    // A row of seven shows its first five; a value listed twice keeps one map entry.
    bar->Init(EGame::Baccarat, 0, 3000);
    EXPECT_EQ(Label(4), "L15");
    EXPECT_EQ(Map(EGame::Baccarat).size(), 5u);
    bar->Init(EGame::Baccarat, 0, 4000);
    // The repeated 21 still gets its own button, but the map keeps the first picture for it, so
    // "casino_chip_3" is missing from the list below.
    EXPECT_EQ(Label(2), "D21");
    EXPECT_EQ(Map(EGame::Baccarat),
              (std::vector<std::pair<int64_t, std::string>>{
                  {21, "casino_chip_1"}, {22, "casino_chip_2"}, {23, "casino_chip_4"}, {24, "casino_chip_5"}}));
}

// ---- columns and piles ----

class ChipColumnTest : public TableTest::TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        // The pictures are named by index, so a sprite name in a check shows which entry of the
        // list a chip took.
        for (int i = 0; i < 19; ++i) gm->ChipSprites.push_back(Platform::Sprite::Make("chip" + std::to_string(i), {40, 40}));
    }
    // Only active chips are listed, in pool order, each with its height and picture. Chips kept
    // hidden for reuse don't appear.
    static std::vector<std::pair<float, std::string>> Chips(const ColChipManager& col) {
        std::vector<std::pair<float, std::string>> out;
        for (const auto& h : col.Pool())
            if (GameObject* c = h.Get(); c && c->ActiveSelf())
                out.emplace_back(c->GetTransform()->LocalPosition().y, c->GetComponent<Platform::Image>()->SpriteName());
        return out;
    }
};

TEST_F(ChipColumnTest, AColumnStacksItsChipsFromTheBottomAndReusesThem) {
    ColChipManager* col = ColChipManager::Build(canvas, "Col");
    // Each chip sits 3 units above the one before, so four chips stand at 0, 3, 6 and 9.
    col->Init(100, 4);
    EXPECT_EQ(Chips(*col),
              (std::vector<std::pair<float, std::string>>{{0, "chip2"}, {3, "chip2"}, {6, "chip2"}, {9, "chip2"}}));
    col->Init(7, 2);  // no such denomination: the first picture
    EXPECT_EQ(Chips(*col), (std::vector<std::pair<float, std::string>>{{0, "chip0"}, {3, "chip0"}}));
    // The shorter column hides its two spare chips and keeps them, so the pool stays at four.
    EXPECT_EQ(col->Pool().size(), 4u);
}

TEST_F(ChipColumnTest, BlackjackColumnsTakeTheTablesPictures) {
    auto* table = GameObject::Create("Blackjack", canvas)->AddComponent<ChipTable>();
    table->game = EGame::Blackjack;
    table->pictures.InsertOrAssign(500, Platform::Sprite::Make("bj500", {40, 40}));
    table->pictures.InsertOrAssign(1000, Platform::Sprite::Make("bj1000", {40, 40}));
    table->chosen = 1000;
    ColChipManager* col = ColChipManager::Build(canvas, "Col");
    struct Case {
        EGame game;
        int32_t type;
        int64_t chosen;
        std::string picture;
    };
    // 500 has its own picture in the table. 200 has none and falls back to the chosen chip's,
    // 1000, and when the chosen value 5 isn't in the map either, to the first common picture.
    // Baccarat doesn't use the table's pictures here, so 200 takes its common one.
    for (const Case& c : {Case{EGame::Blackjack, 500, 1000, "bj500"}, Case{EGame::Blackjack, 200, 1000, "bj1000"},
                          Case{EGame::Blackjack, 200, 5, "chip0"}, Case{EGame::Baccarat, 200, 1000, "chip3"}}) {
        SCOPED_TRACE(c.picture);
        table->chosen = c.chosen;
        col->InitCasino(c.game, c.type, 1);
        EXPECT_EQ(Chips(*col), (std::vector<std::pair<float, std::string>>{{0, c.picture}}));
    }
}

TEST_F(ChipColumnTest, APileShowsOneColumnPerDigit) {
    ChipsManager* pile = ChipsManager::Build(canvas, "Pile");
    Step();
    // The digits are taken from the lowest up: 5 ones, no tens, 3 hundreds and 2 thousands. The
    // zero makes no column, which leaves three.
    pile->Init(2305);
    EXPECT_TRUE(pile->GetGameObject()->ActiveSelf());
    EXPECT_EQ(pile->TxtChip->GetText(), "2.305");
    EXPECT_EQ(pile->TxtChip->GetGameObject()->SiblingIndex(), 0);
    ASSERT_EQ(pile->Columns(), 3);
    struct Column {
        float x, y;
        size_t count;
        std::string picture;
    };
    std::vector<Column> seen;
    // The pool is read in the order the columns were placed, which matches the lowest digit first
    // in the expected list.
    for (const auto& h : pile->Pool())
        if (GameObject* c = h.Get(); c && c->ActiveSelf()) {
            const auto chips = Chips(*c->GetComponent<ColChipManager>());
            const auto at = c->GetTransform()->LocalPosition();
            seen.push_back({at.x, at.y, chips.size(), chips.empty() ? "" : chips[0].second});
        }
    ASSERT_EQ(seen.size(), 3u);
    // Places fill upwards, then to the left: the first two columns share x = 80 at heights -25 and
    // 20, and the third starts the next stack at x = 40. The chip counts 5, 3 and 2 are the digits
    // themselves.
    const Column expected[] = {{80, -25, 5, "chip0"}, {80, 20, 3, "chip2"}, {40, -25, 2, "chip5"}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(seen[i].x, expected[i].x);
        EXPECT_EQ(seen[i].y, expected[i].y);
        EXPECT_EQ(seen[i].count, expected[i].count);
        EXPECT_EQ(seen[i].picture, expected[i].picture);
    }

    // A negative amount and 0 are treated differently: -5 keeps the pile visible with the text "0"
    // and no columns, while 0 hides the whole pile.
    pile->Init(-5);
    EXPECT_TRUE(pile->GetGameObject()->ActiveSelf());
    EXPECT_EQ(pile->TxtChip->GetText(), "0");
    EXPECT_EQ(pile->Columns(), 0);
    for (const auto& h : pile->Pool()) EXPECT_FALSE(h.Get()->ActiveSelf());

    pile->Init(0);
    EXPECT_FALSE(pile->GetGameObject()->ActiveSelf());

    // Eleven non-zero digits place ten columns at most.
    pile->Init(11'111'111'111);
    EXPECT_EQ(pile->Columns(), 10);
}

}  // namespace
