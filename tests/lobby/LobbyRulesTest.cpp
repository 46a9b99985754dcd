// The lobby's pure rules: tab row, grid width, overlay placement, notification order, back button
// table, mail-to escaping and the avatar picture.

#include <gtest/gtest.h>

#include "lobby/LobbyRules.h"

using namespace LobbyRules;

// The widths follow the number of tabs shown, the All tab included. The cases fit 130 per tab plus
// 10 for the grid, and 60 more for the background: card and slot make three tabs with All, so 3 *
// 130 + 10 = 400, and 460.
TEST(LobbyRules, TabRowFollowsTheCategoriesLeft) {
    struct Case {
        const char* what;
        std::array<int, CategoryCount> tiles;  // card, casino, slot, skill, mini
        std::array<bool, CategoryCount> keep;
        // False when exactly one category is left, since All would show the same tiles; with no
        // category it stays, hence the one-tab width of 140.
        bool keepAll;
        float gridWidth, backgroundWidth;
    };
    const Case cases[] = {
        {"only card games", {4, 0, 0, 0, 0}, {true, false, false, false, false}, false, 140, 200},
        {"card and slot", {3, 0, 2, 0, 0}, {true, false, true, false, false}, true, 400, 460},
        {"casino alone", {0, 1, 0, 0, 0}, {false, true, false, false, false}, false, 140, 200},
        {"all five", {1, 1, 1, 1, 1}, {true, true, true, true, true}, true, 790, 850},
        {"nothing", {0, 0, 0, 0, 0}, {false, false, false, false, false}, true, 140, 200},
        {"negative counts count as none", {-1, 2, 0, 0, 3}, {false, true, false, false, true}, true, 400, 460},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TabRow row = TabsFor(c.tiles);
        EXPECT_EQ(row.keep, c.keep);
        EXPECT_EQ(row.keepAll, c.keepAll);
        EXPECT_FLOAT_EQ(row.grid.x, c.gridWidth);
        EXPECT_FLOAT_EQ(row.grid.y, 50);
        EXPECT_FLOAT_EQ(row.background.x, c.backgroundWidth);
        EXPECT_FLOAT_EQ(row.background.y, 60);
    }
}

// Tiles fill two rows, so the columns are half the count rounded up. The cases fit 202 per column
// plus 20, but at least 1049: 11 tiles give 6 * 202 + 20 = 1232, while 10 tiles come to 1030 and
// are raised to 1049.
TEST(LobbyRules, ContentWidthAndColumns) {
    struct Case {
        int tiles;
        float width;
        int columns;
    };
    for (const Case& c : {Case{10, 1049, 5}, Case{11, 1232, 6}, Case{21, 2242, 11}, Case{1, 1049, 1}, Case{0, 1049, 0},
                          Case{12, 1232, 6}}) {
        SCOPED_TRACE(c.tiles);
        ContentLayout layout = ContentFor(c.tiles);
        EXPECT_FLOAT_EQ(layout.width, c.width);
        EXPECT_FLOAT_EQ(layout.height, 450);
        EXPECT_EQ(layout.columns, c.columns);
    }
}

// The scale is the larger of width / 1280 and height / 720. From the centre, the quick link sits
// at half the width less 80 and half the height less 140, so 1920 x 1080 gives (880, 400). The
// jackpot list takes that x times the scale, negated: 880 * 1.5 = 1320.
TEST(LobbyRules, OverlayPlacementByReferenceSize) {
    struct Case {
        Platform::Vector2 reference;
        float scale;
        Platform::Vector3 quickLink, jackpot;
    };
    const Case cases[] = {
        {{1280, 720}, 1.f, {560, 220, 0}, {-560, 220, 0}},
        {{1920, 1080}, 1.5f, {880, 400, 0}, {-1320, 400, 0}},
        {{1280, 1080}, 1.5f, {560, 400, 0}, {-840, 400, 0}},  // the larger ratio wins
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reference.x);
        OverlayPlacement p = PlacementFor(c.reference);
        EXPECT_FLOAT_EQ(p.scale, c.scale);
        EXPECT_FLOAT_EQ(p.quickLink.x, c.quickLink.x);
        EXPECT_FLOAT_EQ(p.quickLink.y, c.quickLink.y);
        EXPECT_FLOAT_EQ(p.jackpotList.x, c.jackpot.x);
        EXPECT_FLOAT_EQ(p.jackpotList.y, c.jackpot.y);
    }
}

// With the flag set the index is the count less five, 12 - 5 = 7; without it, the count itself.
TEST(LobbyRules, NotificationBarIndexIsNeverNegative) {
    EXPECT_EQ(NotifySiblingIndex(12, true), 7);
    EXPECT_EQ(NotifySiblingIndex(12, false), 12);
    EXPECT_EQ(NotifySiblingIndex(5, true), 0);
    EXPECT_EQ(NotifySiblingIndex(3, true), 0);  // a small canvas: clamped, not -2
    EXPECT_EQ(NotifySiblingIndex(0, false), 0);
}

// A state outside 0 to 2 falls through to Nothing, so an unknown value neither quits nor signs
// out.
TEST(LobbyRules, BackButtonByUserState) {
    EXPECT_EQ(BackActionFor(0), BackAction::AskQuit);
    EXPECT_EQ(BackActionFor(1), BackAction::AskSignOut);
    EXPECT_EQ(BackActionFor(2), BackAction::LeaveGameLobby);
    EXPECT_EQ(BackActionFor(3), BackAction::Nothing);
    EXPECT_EQ(BackActionFor(-1), BackAction::Nothing);
    EXPECT_EQ(BackActionFor(4), BackAction::Nothing);
}

// Escaping goes byte by byte, so one accented letter in UTF-8 becomes three %XX groups.
TEST(LobbyRules, MailToEscaping) {
    EXPECT_EQ(MyEscapeURL("Support for example.com"), "Support%20for%20example.com");
    EXPECT_EQ(MyEscapeURL("Content:\r\nWhat support do you need?"), "Content%3A%0D%0AWhat%20support%20do%20you%20need%3F");
    EXPECT_EQ(MyEscapeURL("a+b&c=d"), "a%2Bb%26c%3Dd");  // a typed "+" stays a plus sign
    EXPECT_EQ(MyEscapeURL("h\xe1\xbb\x97 tr\xe1\xbb\xa3"), "h%E1%BB%97%20tr%E1%BB%A3");
    EXPECT_EQ(MyEscapeURL("-_.*"), "-_.*");
    EXPECT_EQ(MyEscapeURL("  "), "%20%20");
}

// An index below zero or past the end falls back to picture 0. An empty list gives 0 too, so the
// result is a usable index only when the list has pictures.
TEST(LobbyRules, AvatarPictureStaysInTheList) {
    EXPECT_EQ(AvatarPicture(3, 10), 3u);
    EXPECT_EQ(AvatarPicture(9, 10), 9u);
    EXPECT_EQ(AvatarPicture(10, 10), 0u);
    EXPECT_EQ(AvatarPicture(-4, 10), 0u);
    EXPECT_EQ(AvatarPicture(0, 0), 0u);
}
