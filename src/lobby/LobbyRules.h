#pragma once
// The lobby's layout and navigation rules that depend on nothing but their inputs: which category
// tabs survive and how wide the tab row becomes, how wide the scrolling game grid is, where the
// overlay's floating buttons sit for a canvas's reference size, where the notification bar goes
// in the canvas's order, what the header's back button does in each sign-in state, the mail-to
// escaping and the avatar picture's index. The controllers apply them to the scene.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/engine/core/Math.h"

namespace LobbyRules {

// ---- category tabs ----

// The five categories in the order their tabs are checked.
enum class Category { Card = 0, Casino, Slot, Skill, Mini };
inline constexpr size_t CategoryCount = 5;

struct TabRow {
    std::array<bool, CategoryCount> keep{};  // per Category: the tab stays (else it is destroyed)
    bool keepAll = true;                     // the All tab stays
    int shown = 0;                           // categories counted in the row's width
    Platform::Vector2 grid;                  // the tab row's size
    Platform::Vector2 background;            // its background's size
};

// From the number of visible tiles per category: a category without tiles loses its tab; with a
// single category left the All tab goes too and the row is sized as if empty.
TabRow TabsFor(const std::array<int, CategoryCount>& visibleTiles);

// ---- game grid ----

struct ContentLayout {
    float width = 0;
    float height = 0;
    int columns = 0;  // two rows of tiles
};

// Up to ten tiles fill the default width of 1049; more widen the content by 202 a column.
ContentLayout ContentFor(int numGame);

// Form-style URL escaping in which a blank becomes "%20" (never "+"): mail clients read a "+" in a
// mailto subject or body literally.
std::string MyEscapeURL(std::string_view text);

// ---- overlay ----

struct OverlayPlacement {
    float scale = 1;                    // max(width / 1280, height / 720)
    Platform::Vector3 quickLink;        // 80 in from the right, 140 down from the top
    Platform::Vector3 jackpotList;      // mirrored on the left: (-(scale * x), y)
};
OverlayPlacement PlacementFor(Platform::Vector2 referenceResolution);

// The notification bar's sibling index for a canvas that held `index` children before the
// overlay: five places back among the scene's own children while the player is in the lobby's
// sign-in states, else just before the launcher. Never below 0.
int NotifySiblingIndex(int index, bool lobbyState);

// ---- header ----

enum class BackAction { AskQuit, AskSignOut, LeaveGameLobby, Nothing };
// By GameManager::EUserState (0 NotLogin ... 3 InGame); an unknown state does nothing.
BackAction BackActionFor(int userState);

// The avatar picture to show for the account's avatar number (AccountModel::AvatarIndex): that
// picture when one of the `count` there are has it, else picture 0.
size_t AvatarPicture(int avatarIndex, size_t count);

}  // namespace LobbyRules
