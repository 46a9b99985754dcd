// The account screens of the lobby (the sign-in and register forms signed out; the profile
// window's summary, security, history, inbox, VIP, password and avatar tabs signed in) fed the
// REST answers of a hostile server: accounts, security states, codes, captchas, histories and
// messages by any number, arrays of any length, texts with markup or not UTF-8, the clock moving
// between them, and the screens' buttons pressed ("&\"BtnUpdateSecurity\""). Nothing may crash,
// hang or leak, and what the screens show keeps the shown-text rules.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "account/HoSo.h"
#include "account/PanelProfile.h"
#include "fuzz/lobby/LobbyRun.h"
#include "lobby/QuickLinkLoader.h"
#include "lobby/ProfileWindow.h"

using namespace HostilePushes;

namespace {

ScreenRun* run = nullptr;

PanelProfile* Window() {
    auto loader = QuickLinkLoader::Instance();
    ProfileWindow* window = loader ? loader->ProfileInstance() : nullptr;
    return dynamic_cast<PanelProfile*>(window);
}

// The profile window, signed in, on the tab `show` opens.
Screen Tab(const char* name, void (HoSo::*show)()) {
    return {name, [show] {
                run->SignIn();
                PanelProfile* window = Window();
                if (!window) return;
                window->ShowProflie();
                if (show && window->panelHoso) (window->panelHoso.Get()->*show)();
            }};
}

const std::vector<Screen> kScreens = {
    {"signin", [] {}},
    Tab("profile", nullptr),
    Tab("security", &HoSo::ShowSecurity),
    Tab("history", &HoSo::ShowHistory),
    Tab("inbox", &HoSo::ShowInbox),
    Tab("vip", &HoSo::ShowVip),
    Tab("password", &HoSo::ShowChangePassword),
    Tab("avatar", &HoSo::ShowAvatar),
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    PlayInLobby(kScreens, run, data, size);
    return 0;
}
