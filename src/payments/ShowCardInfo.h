#pragma once
// ShowCardInfo: the card display: one row per card, of a purchase just confirmed (whenbuy: the
// account is fetched again once per showing, so the paid price shows in the balances) or of a
// past order (history: no fetch; the history's card detail opens it through Show). More cards
// than rows add copies of the last row.

#include <vector>

#include "account/IShowCardInfo.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"

class ShowCardInfo : public IShowCardInfo {
public:
    std::vector<CardInfo> buyCardInfoResponse;
    // The view the back button shows again (the purchase form, or the history's list).
    Platform::Handle<Platform::GameObject> panelMuaThe;
    Platform::Handle<Platform::Button> btnBack;
    std::vector<Platform::Handle<Platform::GameObject>> listCard;

    void Show() override;
    void GetResult();
    void Back();
    void HideRows();

    void OnCloned(const Platform::CloneMap& map) override;
    std::string Describe() const override;
    std::string TypeName() const override { return "ShowCardInfo"; }

protected:
    void Start() override;
    void OnEnable() override { GetResult(); }
    void OnDisable() override { HideRows(); }
};
