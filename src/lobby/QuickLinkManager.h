#pragma once
// QuickLinkManager: the mini-game launcher panel that the overlay installs into every scene. It
// holds the windows of the mini games opened from it (children of the panel, destroyed with the
// scene), shows which spin games auto-spin and which games the configuration disables, shows the
// event badges while the player plays with gold, opens the inbox and history pages of the profile
// window, and opens and closes the jackpot list with a short scale animation.

#include <optional>
#include <vector>

#include "core/BSingleton.h"
#include "lobby/MiniGameButton.h"
#include "net/config/GameIds.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/ui/Text.h"

class QuickLinkManager : public BSingleton<QuickLinkManager> {
public:
    Platform::Handle<Platform::GameObject> PanelMenu;
    Platform::Handle<Platform::Button> btnBack, btnClose, btnHoSo, btnHomThu;
    // Launcher buttons of the three auto-spinning games; each carries an animator and an image.
    Platform::Handle<Platform::GameObject> btnMiniPoker, btnPhucSinh, btnLuckyWild;
    Platform::Handle<Platform::GameObject> eventTaiXiu, eventPhucSinh, eventBauCua, eventHilo, eventMinipoker;
    Platform::Handle<Platform::GameObject> PanelListSlotJackpot, PanelListFishingJackpot;
    Platform::Handle<Platform::GameObject> PanelListJackpot;  // the one in use, set by the installer
    // Mini-game windows, empty until the game's window is first loaded.
    Platform::Handle<Platform::GameObject> MiniPoker, TaiXiu, Hilo, BauCua, LuckyWild, PhucSinh, Vqmm, Lottery, OTT;
    std::vector<Platform::Handle<MiniGameButton>> ListMiniGame;
    Platform::Handle<Platform::Text> TxtInbox;
    Platform::Handle<Platform::GameObject> NotifyInbox;

    void Open();
    void Close();
    // The window of a mini game (none for an id without a window field).
    Platform::GameObject* GetMiniGame(EMiniGame id) const;
    void SetMiniGame(Platform::GameObject* window, EMiniGame id);
    // Clicks the lucky-wheel button of the launcher, when it has one.
    void OpenVqmm();
    void ActiveHomThu();
    void ActiveLichSu();
    void ActiveHoso();
    void ShowListJackpot();
    Platform::Routine HideListJackpot();
    // Brings the launcher to the front and closes it (a mini-game window opened).
    void SetSiblingMenu();
    void IsPlayingGame(EMiniGame game, bool isPlaying);
    void CheckGameStatus();
    // The unread-inbox badge (needs the connector's inbox count).
    void LoadCountInbox();
    void ShowInboxCount(int count);

    void OnCloned(const Platform::CloneMap& map) override;
    std::string Describe() const override;
    std::string TypeName() const override { return "QuickLinkManager"; }

protected:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Platform::Handle<Platform::GameObject>* WindowField(EMiniGame id);
    void HideSpinWindows();
};
