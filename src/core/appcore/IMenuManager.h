#pragma once
// IMenuManager: what the app core and the lobby tiles ask of the lobby controller of the menu
// scene. The lobby (built above the app core) provides the controller; GameManager keeps the one
// of the most recently loaded menu scene as a weak handle.

#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Routine.h"

class GameAssetBundle;

class IMenuManager : public Platform::Component {
public:
    // Brings the lobby up; called once per menu scene.
    virtual void Init() = 0;
    // Opens a game by its id (signed out: a toast; the coming-soon tile: a toast).
    virtual void ChooseGame(int gameId) = 0;
    // Runs `loadAsset` to its end on the controller, then ChooseGame with the tile's game.
    virtual Platform::Routine ShowChooseRoom(Platform::Routine loadAsset, const GameAssetBundle& gameChoose) = 0;
    // The login form (after a failed sign-in) and the second-factor form for `username`.
    virtual void ShowDangNhap() = 0;
    virtual void ShowLoginOTP(const std::string& username) = 0;
};
