#pragma once
// OanTuTiSoiCau: an account's Oan Tu Ti statistics for the window's money kind, shown beside a
// match for the opponent: wins of matches, how often each hand was played, and the latest choices
// (the first in the current-result pictures). A totals view and a latest-choices view.

#include <string>
#include <vector>

#include "net/records/OttAccountStatitics.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

class OanTuTiSoiCau : public Platform::Component {
public:
    std::string accountID;  // the player key shown
    Platform::Handle<Platform::Text> txtTotalResult, txtTotalRock, txtTotalPaper, txtTotalScissors;
    std::vector<Platform::Handle<Platform::Image>> lsResult;
    std::vector<Platform::SpritePtr> lsSpriteCurrentResult, lsSpriteResult;  // by choice - 1
    Platform::Handle<Platform::GameObject> TotalStatitics, LasttestStatitics;
    Platform::Handle<Platform::Button> btnTotalStatitics, btnLasttestStatitics, btnClose;

    void LoadInformation();
    void Show(const OttAccountStatitics& statistics);
    void ShowTotals(bool totals);
    void Close() { GetGameObject()->SetActive(false); }

    void OnCloned(const Platform::CloneMap& map) override;
    std::string Describe() const override { return "statistics of " + accountID; }
    std::string TypeName() const override { return "OanTuTiSoiCau"; }

protected:
    void Start() override;
    void OnEnable() override { LoadInformation(); }
    void OnDisable() override;
};
