/*
 * Plain calculations for the lobby: each function turns counts, sizes or states into numbers or a
 * choice, keeps nothing between calls and can be called in any order.
 */
#include "lobby/LobbyRules.h"

#include <algorithm>

namespace LobbyRules {

TabRow TabsFor(const std::array<int, CategoryCount>& visibleTiles) {
    TabRow row;
    for (size_t i = 0; i < CategoryCount; ++i) {
        row.keep[i] = visibleTiles[i] >= 1;
        row.shown += row.keep[i] ? 1 : 0;
    }
    // With tiles in one category only, shown goes back to 0, so the row is 140 wide and its
    // background 200; five categories give 790 and 850.
    if (row.shown == 1) {
        row.keepAll = false;
        row.shown = 0;
    }
    row.grid = {140.f + 130.f * row.shown, 50.f};
    row.background = {200.f + 130.f * row.shown, 60.f};
    return row;
}

ContentLayout ContentFor(int numGame) {
    ContentLayout layout;
    // Ceiling of a half, also for a negative count (which gives no columns).
    layout.columns = numGame > 0 ? (numGame + 1) / 2 : 0;
    // Eleven tiles need 6 columns, so the width is 202 * 6 + 20 = 1232.
    layout.width = numGame <= 10 ? 1049.f : 202.f * static_cast<float>(layout.columns) + 20.f;
    layout.height = 450.f;
    return layout;
}

std::string MyEscapeURL(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    for (unsigned char c : text) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '_' || c == '.' || c == '*';
        if (plain) {
            out += static_cast<char>(c);
        } else if (c == ' ') {
            out += "%20";  // form style gives "+", which is then written as "%20"
        } else {
            // c is unsigned, so c >> 4 stays within 0 to 15 for bytes above 127 too: byte 0xC3
            // becomes "%C3".
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

OverlayPlacement PlacementFor(Platform::Vector2 reference) {
    OverlayPlacement p;
    p.scale = std::max(reference.x / 1280.f, reference.y / 720.f);
    // For 1280 by 720 the scale is 1, the quick link sits at (560, 220) and the jackpot list at
    // (-560, 220).
    p.quickLink = {reference.x * 0.5f - 80.f, reference.y * 0.5f - 140.f, 0.f};
    p.jackpotList = {-(p.scale * p.quickLink.x), p.quickLink.y, 0.f};
    return p;
}

int NotifySiblingIndex(int index, bool lobbyState) { return lobbyState ? std::max(0, index - 5) : std::max(0, index); }

BackAction BackActionFor(int userState) {
    switch (userState) {
    case 0: return BackAction::AskQuit;
    case 1: return BackAction::AskSignOut;
    case 2: return BackAction::LeaveGameLobby;
    default: return BackAction::Nothing;
    }
}

// The result is also 0 when count is 0, so a caller has to check for an empty list itself.
size_t AvatarPicture(int avatarIndex, size_t count) {
    return avatarIndex >= 0 && static_cast<size_t>(avatarIndex) < count ? static_cast<size_t>(avatarIndex) : 0;
}

}  // namespace LobbyRules
