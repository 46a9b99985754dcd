#pragma once
// QuickLinkLoader: installs the shared overlay into the scene that asks for it and hands the
// installed pieces to the app core, through which all other code reaches them. It lives for the
// whole run with the menu scene's kept objects and holds the templates of the pieces; each scene
// gets its own copies under its canvas (destroyed with the scene), drawn over the scene's own
// children in the order launcher, quick-link button, jackpot-list button, profile window, toast,
// OK dialog, yes/no dialog, spinner, reconnect panel and scene-change screen, placed and scaled
// for the canvas's reference size. Outside slot scenes it adds the notification bar. A second
// install in the same scene reuses the copies. Review mode removes the launcher and both
// floating buttons for the rest of the run.

#include <string>

#include "core/BDontDestroySingleton.h"
#include "core/appcore/IQuickLinkLoader.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/core/GameObject.h"

class ProfileWindow;

class QuickLinkLoader : public BDontDestroySingleton<QuickLinkLoader, IQuickLinkLoader> {
public:
    // ---- templates (set in the menu scene; kept for the run) ----
    Platform::Handle<Platform::GameObject> ObjQuickLink;     // launcher panel (QuickLinkManager), optional
    Platform::Handle<Platform::GameObject> ObjQuickLinkBtn;  // quick-link button, optional
    Platform::Handle<Platform::GameObject> BtnListJackpot;   // jackpot-list button, optional
    Platform::Handle<Platform::GameObject> ObjProfile;
    Platform::Handle<Platform::GameObject> ObjMessage;
    Platform::Handle<Platform::GameObject> ObjMessageConfirm;
    Platform::Handle<Platform::GameObject> ObjMessageConfirmYesNo;
    Platform::Handle<Platform::GameObject> ObjLoading;
    Platform::Handle<Platform::GameObject> ObjReconnecting;
    Platform::Handle<Platform::GameObject> ObjLoadingScene;
    Platform::Handle<Platform::GameObject> ObjNotify;

    void InitQuickLink(const std::string& canvasName, LIST_JACKPOT_TYPE listJackpotType) override;
    void RemoveSomeItems() override;
    void SetBtnQuickLinkPosition(float x, float y, float z);
    void SetBtnListJackpotPosition(float x, float y, float z);

    // The pieces of the current scene (none before the scene's install or once it is gone).
    Platform::GameObject* QuickLinkInstance() const { return _quickLinkIns.Get(); }
    Platform::GameObject* QuickLinkButtonInstance() const { return _quickLinkBtnIns.Get(); }
    Platform::GameObject* ListJackpotButtonInstance() const { return _btnListJackpot.Get(); }
    ProfileWindow* ProfileInstance() const;
    Platform::GameObject* NotifyInstance() const { return _objNotifyIns.Get(); }
    Platform::Canvas* LastCanvas() const { return _myCanvas.Get(); }

    std::string Describe() const override;
    std::string TypeName() const override { return "QuickLinkLoader"; }

private:
    Platform::Canvas* FindCanvas(const std::string& canvasName) const;

    Platform::Handle<Platform::GameObject> _quickLinkIns, _quickLinkBtnIns, _btnListJackpot, _profileIns, _message,
        _messageConfirm, _messageConfirmYesNo, _objLoading, _objReconnecting, _objLoadingScene, _objNotifyIns;
    Platform::Handle<Platform::Canvas> _myCanvas;
};
