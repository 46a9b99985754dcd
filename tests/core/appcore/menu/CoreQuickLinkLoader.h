#pragma once
// CoreQuickLinkLoader: the shared-overlay installer of the app core tests' menu scene. It installs, into the scene that asks, the
// quick-link panel, the mini-game launcher and jackpot-list buttons, the profile window, the toast,
// the OK and yes/no dialogs, the loading spinner, the reconnect overlay and the scene-change bar,
// each made once per scene under the scene's canvas, the last three drawn in front; then it points
// the app core's overlay fields at them. The pieces are plain (text and buttons); the quick-link
// panel and the profile window are empty placeholders.

#include <cstdint>
#include <string>

#include "core/BDontDestroySingleton.h"
#include "core/appcore/IQuickLinkLoader.h"

namespace Platform {
class GameObject;
}

class CoreQuickLinkLoader : public BDontDestroySingleton<CoreQuickLinkLoader, IQuickLinkLoader> {
public:
    // Finds the canvas named `canvasName` (else the first canvas; nothing without any canvas) and
    // installs what it lacks. The launcher and jackpot-list buttons show only while the connector
    // is signed in; FISHING hides the jackpot-list button; review mode ends with RemoveSomeItems.
    void InitQuickLink(const std::string& canvasName, LIST_JACKPOT_TYPE listJackpotType) override;
    // Removes the launcher button, the jackpot-list button and the quick-link panel for good.
    void RemoveSomeItems() override;

    // Object names of the pieces under the canvas.
    static constexpr const char* QuickLinkPanelName = "QuickLinkPanel";
    static constexpr const char* BtnQuickLinkName = "BtnQuickLink";
    static constexpr const char* BtnListJackPotName = "BtnListJackPot";
    static constexpr const char* PanelProfileName = "PanelProfile";
    static constexpr const char* MessageName = "FlashMessage";
    static constexpr const char* MessageCommanderName = "MessageCommander";
    static constexpr const char* MessageYesNoName = "MessageYesNoConfirmer";
    static constexpr const char* LoadingName = "Loading";
    static constexpr const char* ReconnectingName = "Reconnecting";
    static constexpr const char* LoadingSceneName = "LoadingScene";

    std::string TypeName() const override { return "CoreQuickLinkLoader"; }

private:
    Platform::GameObject* FindCanvas(const std::string& canvasName) const;
};
