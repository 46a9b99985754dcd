// The Sam Loc records and card code: the card faces by card number, the order by rank alone, the
// game session's rule and the instant-win labels.
#include <algorithm>

#include "SamLocFixture.h"
#include "platform/json/Json.h"

namespace SamLocTest {
namespace {

using SamLoc::Card;

class SamLocRecordsTest : public SamLocFixture {};

// Checks the mapping from card number to picture position. The pictures lie in four blocks of 13,
// one a suit, each starting with the two, while card numbers go rank by rank from the threes.
TEST_F(SamLocRecordsTest, FacesComeFromSuitBlocksTwoToAce) {
    OpenTable();
    std::vector<Platform::SpritePtr> blocks;
    // Each picture is a separate sprite, so comparing handles shows exactly which position a face
    // was taken from.
    for (int i = 0; i < 52; ++i) blocks.push_back(Platform::Sprite::Make("face" + std::to_string(i), {1, 1}));
    table->TempCardSprites = blocks;
    const auto faces = table->ConvertCardSprites();
    ASSERT_EQ(faces.size(), 52u);
    // The pairs fit position = (ordinal % 4) * 13 + (ordinal / 4 + 1) % 13. The ace of hearts, 47,
    // gives 3 * 13 + 12 = 51; the two of hearts, 51, wraps round to 39, the start of its block.
    for (auto [ordinal, position] : std::vector<std::pair<int, int>>{{0, 1}, {3, 40}, {44, 12}, {47, 51}, {48, 0}, {51, 39}})
        EXPECT_EQ(faces[static_cast<size_t>(ordinal)], blocks[static_cast<size_t>(position)]) << ordinal;
    // Every face is used once.
    auto sorted = faces;
    std::sort(sorted.begin(), sorted.end());
    // After sorting, equal handles would be neighbours, so unique returning the end means no face
    // was given to two cards.
    EXPECT_EQ(std::unique(sorted.begin(), sorted.end()), sorted.end());
    // The scene's faces (suit blocks) give each card its own picture at the start.
    for (int o : {0, 13, 47, 48, 51}) EXPECT_EQ(table->CardFace(o)->name, TLMNCardManager::SpriteNameOf(o)) << o;
}

TEST_F(SamLocRecordsTest, MissingFacesShowTheBack) {
    OpenTable();
    // Only the first block, the spades, is left. Card 1 would need position 14, past the 13
    // remaining, and so falls back to the back picture; the result still has 52 entries.
    table->TempCardSprites.resize(13);
    const auto faces = table->ConvertCardSprites();
    ASSERT_EQ(faces.size(), 52u);
    EXPECT_EQ(faces[48], table->TempCardSprites[0]);  // the two of spades is in the first block
    EXPECT_EQ(faces[1], table->CardHide);             // the three of clubs is not
    table->TempCardSprites.clear();
    for (const auto& face : table->ConvertCardSprites()) EXPECT_EQ(face, table->CardHide);
}

TEST(SamLocCardTest, CardsCompareByRankAlone) {
    struct Case {
        int a, b, order;
    };
    // Dividing by four explains the expected order: 0 and 3 are both threes and tie in both
    // directions, 47 is an ace (rank 11) just below the two at 48 (rank 12), and 4 is the first
    // four, above 3.
    for (const auto& c : std::vector<Case>{{0, 3, 0}, {3, 0, 0}, {47, 48, -1}, {48, 47, 1}, {49, 51, 0}, {4, 3, 1}}) {
        SCOPED_TRACE(std::to_string(c.a) + " vs " + std::to_string(c.b));
        EXPECT_EQ(Card::FromOrdinal(c.a).CompareTo(Card::FromOrdinal(c.b)), c.order);
        EXPECT_EQ(Card::FromOrdinal(c.a).OrdinalValue, c.a);
    }
    std::vector<Card> cards = {Card::FromOrdinal(49), Card::FromOrdinal(43), Card::FromOrdinal(2)};
    // Sorting goes through the card's own less-than. The three ranks are 12, 10 and 0, so the
    // expected order does not depend on how ties are settled.
    std::stable_sort(cards.begin(), cards.end());
    EXPECT_EQ((std::vector<int>{cards[0].OrdinalValue, cards[1].OrdinalValue, cards[2].OrdinalValue}),
              (std::vector<int>{2, 43, 49}));
}

TEST(SamLocCardTest, TheRuleIsReadAndChangesNothingElse) {
    const std::string players = R"("Players": {"12:1": {"AccountId": "12:1", "Position": 2}, "11:1": {"AccountId": "11:1"}})";
    std::vector<SamLoc::GameSession> read;
    // The same session is read with no rule, with each of two values, and with the key in lower
    // case; the results are stored in this order, which the indexes below rely on.
    for (const std::string rule : {"", "\"Rule\": 0, ", "\"Rule\": 1, ", "\"rule\": 1, "}) {
        SamLoc::GameSession s;
        const std::string text =
            "{\"Name\": \"T\", \"IsPlaying\": true, " + rule + "\"MoneyType\": 1, \"MinBet\": 500, " + players + "}";
        const auto result = Platform::Json::ReadInto(text, s);
        EXPECT_TRUE(result.Ok()) << rule << result.Error();
        read.push_back(s);
    }
    // Index 1 is the text with "Rule": 0 and index 3 the one with the lower-case key and 1, so the
    // key is also accepted in lower case.
    EXPECT_EQ(read[1].Rule, SamLoc::GameRule::DEM_LA);
    EXPECT_EQ(read[3].Rule, SamLoc::GameRule::NHAT_AN_TAT);
    for (const auto& s : read) {
        EXPECT_EQ(s.Name, "T");
        EXPECT_TRUE(s.IsPlaying);
        EXPECT_EQ(s.MoneyType, SamLoc::MoneyType::ZUL);
        EXPECT_EQ(s.MinBet, 500);
        ASSERT_EQ(s.Players.size(), 2u);
        // The players are sent with 12:1 before 11:1; a container sorted by key would put 11:1
        // first.
        EXPECT_EQ(s.Players.begin()->first, "12:1");  // the wire's order
    }
}

TEST(SamLocCardTest, InstantWinLabels) {
    using T = SamLoc::ToiTrangType;
    // None and the raw value 3 have no label, and both must give an empty key.
    for (auto [type, key] : std::vector<std::pair<T, std::string>>{{T::NamDoiBatKy, "ca67"}, {T::MuoiLaDongMau, "ca65"},
                                                                   {T::HaiTuQuy, "ca63"}, {T::TuQuyHai, "ca64"},
                                                                   {T::SanhRong, "ca66"}, {T::None, ""},
                                                                   {static_cast<T>(3), ""}})
        EXPECT_EQ(SamLoc::ToiTrangKey(type), key) << static_cast<int>(type);
}

}  // namespace
}  // namespace SamLocTest
