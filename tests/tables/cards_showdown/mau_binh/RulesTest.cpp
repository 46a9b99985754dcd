// The Mau Binh table's own rules: the face order, the seat rotation, the drop target of a dragged
// card, the row-name table, the instant-hand texts and the number of compare steps.
#include "MauBinhFixture.h"

namespace MauBinhTest {
namespace {

// Within each block of 13, the source's last sprite moves to the front and the others shift up by
// one. Ordinal 13 therefore takes f25 (13 + 12) and ordinal 14 takes f13. This matches the
// fixture's ordinals, where a suit starts with its ace.
TEST(MauBinhRules, EachSuitBlockPutsItsThirteenthFaceFirst) {
    std::vector<Platform::SpritePtr> temp;
    for (int i = 0; i < 52; ++i) temp.push_back(Platform::Sprite::Make("f" + std::to_string(i), {1, 1}));
    const auto faces = MauBinhNewManager::BuildCardSprites(temp);
    // Must be an ASSERT: the loop below indexes up to 51, so a short result has to end the test
    // first.
    ASSERT_EQ(faces.size(), 52u);
    struct Case {
        int ordinal;
        const char* face;
    };
    for (const auto& c : {Case{0, "f12"}, Case{1, "f0"}, Case{12, "f11"}, Case{13, "f25"}, Case{14, "f13"},
                          Case{26, "f38"}, Case{38, "f37"}, Case{39, "f51"}, Case{51, "f50"}}) {
        SCOPED_TRACE(c.ordinal);
        EXPECT_EQ(faces[static_cast<size_t>(c.ordinal)]->name, c.face);
    }
}

// The seat is the server place p counted round a four-seat table from the own place m. For p 1 and
// m 2 that is (1 - 2 + 4) % 4 = 3.
TEST(MauBinhRules, SeatsRotateFromTheOwnPlace) {
    struct Case {
        int p, m, seat;
    };
    // The own place gives -1, not seat 0, as in {2, 2}. A place outside 0 to 3 gives -1 too,
    // whether it is p (4 or -1) or m (7).
    for (const auto& c : {Case{1, 0, 1}, Case{3, 0, 3}, Case{3, 2, 1}, Case{0, 2, 2}, Case{1, 2, 3}, Case{0, 3, 1},
                          Case{2, 1, 1}, Case{0, 1, 3}, Case{2, 2, -1}, Case{4, 0, -1}, Case{-1, 0, -1},
                          Case{1, 7, -1}}) {
        SCOPED_TRACE(std::to_string(c.p) + " from " + std::to_string(c.m));
        EXPECT_EQ(MauBinhNewManager::ConvertPosFromServer(c.p, c.m), c.seat);
    }
}

// Slots laid out as the scene lays them out.
std::array<Posistion, 13> SceneSlots() {
    std::array<Posistion, 13> slots{};
    for (size_t i = 0; i < 13; ++i) slots[i] = Posistion::At(MauBinhNewManager::PosZoomCards()[i]);
    return slots;
}

// A slot's weight is the overlap (112 - |dx|) x (150 - |dy|), counted only while both factors are
// positive. The card's own slot never competes, and -1 means that no other slot is touched.
TEST(MauBinhRules, ADroppedCardLandsOnTheSlotItCoversMost) {
    auto slots = SceneSlots();
    // Slot 3 at x 147 and slot 4 at x 279 on row 1 (y -268): a card from slot 9 dropped between.
    struct Case {
        const char* what;
        int own;
        float x, y;
        int target;
    };
    // Neighbours in a row stand 132 apart, more than the 112 reach. A card lying exactly on its
    // own slot 2 thus touches neither slot 1 nor slot 3 and yields -1.
    const std::vector<Case> cases = {
        {"exactly on slot 2", 7, 15, -268, 2},
        {"nearer slot 4", 9, 230, -268, 4},      // weights 29 and 63 by 150
        {"nearer slot 3", 9, 196, -268, 3},
        {"between rows, nearer row 2", 0, -249, -120, 5},
        {"own slot only", 2, 15, -268, -1},
        {"far off the panel", 0, 900, 900, -1},
        {"three-card row", 0, -117, 137, 11},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(MauBinhNewManager::FindDropTarget(slots, c.own, c.x, c.y), c.target);
    }
    // Weights 5,000 against 9,000: the greater wins; equal weights keep the lower slot.
    std::array<Posistion, 13> two{};
    // Parks all slots far from the drop point at 0, 0, so that only slots 3 and 4, placed below,
    // can overlap it.
    for (auto& s : two) s = Posistion::At({5000, 5000, 0});
    two[3] = Posistion::At({0, 0, 0});
    two[4] = Posistion::At({0, 0, 0});
    // Slot 3: (112 - 62) x (150 - 50) = 5,000; slot 4: (112 - 22) x (150 - 50) = 9,000.
    two[3] = Posistion::At({-62, 50, 0});
    two[4] = Posistion::At({-22, 50, 0});
    EXPECT_EQ(MauBinhNewManager::FindDropTarget(two, 12, 0, 0), 4);
    // Only the distance counts, not the side: 62 to the right weighs the same as slot 3's 62 to
    // the left.
    two[4] = Posistion::At({62, 50, 0});  // also 5,000
    EXPECT_EQ(MauBinhNewManager::FindDropTarget(two, 12, 0, 0), 3);
}

TEST(MauBinhRules, RowNamesMatchInLowerCasePrecomposedForm) {
    struct Case {
        const char* name;
        const char* phrase;  // "" for none
    };
    // Matching is exact after case folding and composing: a missing tone mark or a leading space
    // finds nothing. The last name is not valid UTF-8 and must also end in no match.
    for (const auto& c : {Case{"sảnh", "MauBinh_Sanh"}, Case{"Sảnh", "MauBinh_Sanh"},
                          Case{"sa\xCC\x89nh", "MauBinh_Sanh"},             // a + combining hook above
                          Case{"SA\xCC\x89NH", "MauBinh_Sanh"},
                          Case{"Đôi", "MauBinh_Doi"}, Case{"MẬU THẦU", "MauBinh_MauThau"},
                          Case{"thùng phá sảnh đại", "MauBinh_ThungPhaSanhLon"},
                          Case{"Cù lũ chi giữa", "MauBinh_CuLu_ChiGiua"}, Case{"tứ quý chi đầu", "MauBinh_TuQuyChiDau"},
                          Case{"sanh", ""}, Case{" sảnh", ""}, Case{"", ""}, Case{"\xFF\xFE", ""}}) {
        SCOPED_TRACE(c.name);
        const auto phrase = MauBinhNewManager::RankPhrase(c.name);
        EXPECT_EQ(phrase.value_or(""), c.phrase);
    }
}

TEST(MauBinhRules, InstantHandTextsFollowTheirTable) {
    // Each phrase has its own text, so a type mapped to the wrong key shows up as a mismatch.
    Platform::Testing::SetPhrases({{"ca31", "t31"}, {"ca32", "t32"}, {"ca33", "t33"}, {"ca36", "t36"}, {"ca37", "t37"},
                                   {"ca38", "t38"}, {"ca39", "t39"}});
    using R = MauBinh::ResultType;
    struct Case {
        R type;
        const char* text;
    };
    for (const auto& c : {Case{R::BaSanh, "t39"}, Case{R::BaThung, "t38"}, Case{R::LucPheBon, "t33"},
                          Case{R::NamDoiMotSam, "t37"}, Case{R::DongHoa, "t36"}, Case{R::SanhRong, "t32"},
                          Case{R::RongCuon, "t31"}, Case{R::ThungPhaSanhLon, ""}, Case{R::MauThau, ""},
                          Case{static_cast<R>(17), ""}, Case{R::BinhLung, ""}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_EQ(MauBinhNewManager::ConvertMaubinhType(c.type), c.text);
    }
    // The phrase table is shared state, so it is reset to keep these texts out of later tests.
    VerrinLocalization::ResetTable();
}

// The count is 4, or 5 with SapBaChi. It drops to 1 when MauBinhToiTrang or BinhLung reaches
// CountActivePlayer - 1, and this overrides the 5: with three active, a value of 2 gives 1 while a
// value of 1 leaves 4. A single active player gives 1 even with both at 0.
TEST(MauBinhRules, CompareStepsFollowTheLoopLaterTestsWinning) {
    struct Case {
        bool scoop;
        int toiTrang, binhLung, active, steps;
    };
    for (const auto& c : {Case{false, 0, 0, 3, 4}, Case{true, 0, 0, 3, 5}, Case{true, 2, 0, 3, 1},
                          Case{false, 1, 0, 3, 4}, Case{false, 0, 1, 2, 1}, Case{true, 0, 2, 3, 1},
                          Case{false, 0, 1, 3, 4}, Case{false, 0, 0, 1, 1}}) {
        SCOPED_TRACE(std::to_string(c.scoop) + " " + std::to_string(c.toiTrang) + " " + std::to_string(c.binhLung) +
                     " " + std::to_string(c.active));
        MauBinh::GameSession s;
        s.CountActivePlayer = c.active;
        // GameLoop is empty in a new session and must be created before its fields are written.
        s.GameLoop.emplace();
        s.GameLoop->SapBaChi = c.scoop;
        s.GameLoop->MauBinhToiTrang = c.toiTrang;
        s.GameLoop->BinhLung = c.binhLung;
        EXPECT_EQ(MauBinhNewManager::StepCount(s), c.steps);
    }
}

}  // namespace
}  // namespace MauBinhTest
