#pragma once
// MenuManager: the controller of the lobby scene ("MenuScene"). It owns the lobby's top-level
// panels (game selection, event, login, second factor, registration, get-app), brings the lobby
// up once the configuration is known, reacts to sign-in and sign-out and opens the game chosen on
// a tile by recording it in the app core and loading its scene. One per loaded lobby scene; the
// app core always points at the one of the most recently loaded lobby scene. It keeps no state of
// its own besides its panel references: the sign-in and navigation state lives in GameManager.

#include <string>

#include "core/BSingleton.h"
#include "core/appcore/IMenuManager.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/core/GameObject.h"

class HeaderManager;

class MenuManager : public BSingleton<MenuManager, IMenuManager> {
public:
    Platform::Handle<Platform::Canvas> MainCanvas;
    Platform::Handle<Platform::GameObject> PanelEvent;
    Platform::Handle<Platform::GameObject> PanelGameSelect;
    Platform::Handle<::HeaderManager> HeaderManager;
    Platform::Handle<Platform::GameObject> PanelLogin;
    Platform::Handle<Platform::GameObject> PanelLoginOTP;  // optional; destroyed in review mode
    Platform::Handle<Platform::GameObject> PanelRegister;
    Platform::Handle<Platform::GameObject> PanelGetApp;

    void Init() override;
    void ShowChooseGame();
    void ShowUpdateProfile();
    void ShowDangNhap() override;
    void ShowDangKy();
    void ShowLoginOTP(const std::string& username) override;
    void ShowPanelGetApp();
    void ShowEvent();
    void OnLoginSuccess();
    void ShowLogOut();
    void ChooseGame(int gameId) override;
    Platform::Routine ShowChooseRoom(Platform::Routine loadAsset, const GameAssetBundle& gameChoose) override;
    void CloseAllMinigame();

    std::string TypeName() const override { return "MenuManager"; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool HasLoginOtp() const;
    uint64_t loginSub_ = 0;
};
