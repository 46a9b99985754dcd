#pragma once
// PanelStatisticalLuckyDice: the Tai Xiu statistics panel as the window finds it: its result
// grids (StatisticalResult) and its close button.

#include <string>

#include "lobby/LayoutKit.h"
#include "minigames/frame/taixiu/StatisticalResultEventTaiXiu.h"
#include "platform/engine/ui/Button.h"

class PanelStatisticalLuckyDice : public Platform::Component {
public:
    Platform::Handle<StatisticalResultEventTaiXiu> StatisticalResult;
    Platform::Handle<Platform::Button> btnClose;

    void Close() { GetGameObject()->SetActive(false); }

    void OnCloned(const Platform::CloneMap& map) override {
        map.Remap(StatisticalResult);
        map.Remap(btnClose);
    }
    std::string TypeName() const override { return "PanelStatisticalLuckyDice"; }

protected:
    void Start() override { LayoutKit::Bind(this, btnClose, &PanelStatisticalLuckyDice::Close); }
};
