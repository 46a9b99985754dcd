#pragma once
// NapTieu: the shop window, a page of the profile window. It opens on the gold top-up page, the
// coin top-up page or the cash-out panel. Its forms are templates of the shop bundle "iap" (the
// shop folder of the bundle server), which the window fetches when it first starts, unless the
// top-up switch (ButtonNap) is off. While the fetch runs, an opening request waits in one slot
// (a later request replaces it) and runs when the fetch ends, with or without success; a failed
// fetch opens the window with empty forms. The fetch having ended is remembered for the run, so
// later windows open at once.

#include <functional>
#include <string>

#include "account/INapTieu.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/ui/Button.h"

class PanelNap;
class PanelTieu;

class NapTieu : public INapTieu {
public:
    static constexpr const char* BundleName = "iap";

    std::string _bundleUrl;
    std::string _asset = BundleName;
    Platform::Handle<PanelNap> panelNap;
    Platform::Handle<PanelTieu> panelTieu;
    Platform::Handle<Platform::GameObject> ProfileContainer;
    Platform::Handle<Platform::Button> BtnClose;
    static inline bool _isdownLoadDone = false;
    std::function<void()> _actionDownLoadDone;

    void ShowNapGold() override;
    void ShowNapCoin() override;
    void ShowTieu() override;
    void OnClose();
    void LoadAssetDone();

    // Places a copy of the shop template `name` under `parent` (first or last among its
    // children), hidden, at position zero and scale one; with the bundle not loaded, an empty
    // object. A template the loaded bundle lacks is logged and gives none.
    Platform::GameObject* LoadObject(const std::string& name, Platform::GameObject* parent, bool first);

    // The shop window the profile window of the current scene holds; none without one.
    static NapTieu* Current();
    // Forgets the fetch of this run (tests).
    static void ResetStatics() { _isdownLoadDone = false; }

    void OnCloned(const Platform::CloneMap& map) override;
    std::string Describe() const override;
    std::string TypeName() const override { return "NapTieu"; }

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override { fetching_ = false; }

private:
    // Runs `open` now, or when the fetch ends.
    void Open(void (NapTieu::*page)());
    void OpenGold();
    void OpenCoin();
    void OpenTieu();
    Platform::Routine FetchBundle();
    bool fetching_ = false;
    bool started_ = false;
};
