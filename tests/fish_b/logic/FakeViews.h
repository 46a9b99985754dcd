/*
 * One object plays the screen manager, the popup panel and the lobby panel, installed in UIManager
 * while it lives. Calls are counted or stored, and some also leave a line in `log` to show their
 * order. Callbacks are kept and never run here: the test calls them in place of the player or a
 * timeout.
 */
#pragma once
// Recording stand-ins of the game's views for the logic's tests.

#include <functional>
#include <string>
#include <vector>

#include "fish_b/logic/UIManager.h"

namespace Vantora::Testing {

struct FakeViews : IScreenManager, IPopupPanel, ILobbyPanel {
    struct Popup {
        std::string text;
        COMMAND_SERVER command;
        POPUP_LEVEL_PRIORITY priority;
    };
    // A test may set this directly, which changes CurrentScreen() without an entry in `screens`.
    SCREEN_CODE screen = SCREEN_CODE::LOBBY;
    std::vector<SCREEN_CODE> screens;
    std::vector<Popup> popups;
    // Nothing in the fake clears it, so after the first command popup it stays true until the test
    // resets it.
    bool commandShown = false;
    bool loading = false;
    int loadingShows = 0;
    std::function<void()> loadingTimeOut;
    std::vector<std::string> countDowns;
    std::function<void()> countCancel, countOk;
    int setupInfo = 0, balanceHeader = 0, lobbyLimit = 0;
    int backs = 0;  // back keys passed on
    std::vector<std::string> log;  // the lobby's and popups' calls in order

    FakeViews() { UIManager::Install(this, this, this); }
    ~FakeViews() override { UIManager::Uninstall(this, this, this); }

    void ShowScreen(SCREEN_CODE s) override {
        screen = s;
        screens.push_back(s);
    }
    SCREEN_CODE CurrentScreen() const override { return screen; }
    void OnBack() override { ++backs; }
    void ShowCommandPopup(const std::string& text, COMMAND_SERVER command, POPUP_LEVEL_PRIORITY priority) override {
        // A command popup also ends the loading state, but without the "hide loading" line that
        // HideLoading writes.
        loading = false;
        log.push_back("popup " + text + " " + std::to_string(static_cast<int>(command)));
        popups.push_back({text, command, priority});
        commandShown = true;
    }
    bool CheckStatusShowCommandPopup() const override { return commandShown; }
    void ShowLoading(std::function<void()> onTimeOut) override {
        loading = true;
        ++loadingShows;
        // No timer runs; a second call replaces the first callback.
        loadingTimeOut = std::move(onTimeOut);
    }
    void HideLoading() override {
        loading = false;
        log.push_back("hide loading");
    }
    void ShowCountDownPopup(const std::string& text, int, std::function<void()> cancel,
                            std::function<void()> ok) override {
        // The unnamed number is ignored and nothing counts down. Each question overwrites both
        // callbacks, so they belong to the latest one.
        countDowns.push_back(text);
        countCancel = std::move(cancel);
        countOk = std::move(ok);
    }
    void SetupInfo(bool viewerCheck) override {
        ++setupInfo;
        log.push_back(viewerCheck ? "header with viewer check" : "header");
    }
    void UpdateBalanceHeader() override { ++balanceHeader; }
    void SetCountTimeInLobby() override {
        ++lobbyLimit;
        log.push_back("lobby limit");
    }

    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (const auto& p : popups) out.push_back(p.text);
        return out;
    }
};

}  // namespace Vantora::Testing
