#pragma once
// PanelNap: the top-up panel of the shop window: its header tabs (gold, coin, transfer, cash-out,
// currency chooser) and its two pages, the gold page with the gold channels (phone card, bank,
// MyCard, store products) and the coin page with the coin channels (gold-to-coin, store
// products). Tabs and forms come from the switch table (ShopTabs) when the panel is first shown;
// they are built once and then only shown and hidden. Switch changes after that rebuild nothing.

#include <string>
#include <vector>

#include "net/config/ButtonConfig.h"
#include "platform/json/Raw.h"

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Event.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

class PanelNap : public Platform::Component {
public:
    Platform::Handle<Platform::Button> BtnHeaderSample;
    Platform::Handle<Platform::Button> BtnIapGoldSample, BtnIapCoinSample;
    Platform::Handle<Platform::Button> _btnNapZul;
    Platform::Handle<Platform::Button> _btnNapXu, _btnTieuZul, _btnChuyenKhoan, _btnSelectMoney;
    Platform::Handle<Platform::Button> _btnChangeGoldToCoin, _btnNapThe, _btnBank, _btnMyCard;
    Platform::Handle<Platform::Text> TxtIapGold, TxtIapCoin;
    Platform::Handle<Platform::GameObject> PanelNapGold, PanelNapCoin;
    Platform::Handle<Platform::GameObject> PanelSelectMoney, PanelChuyenKhoan;
    Platform::Handle<Platform::GameObject> _panelBank, _panelMyCard, _panelNapThe, _panelChangeGoldToCoin;
    // The Ru exchange, a form of the coin page's own layout with its own button there.
    Platform::Handle<Platform::GameObject> _panelDoiRu;
    Platform::Handle<Platform::Button> _btnDoiRu;
    Platform::Handle<Platform::GameObject> PanelChooseGoldMethod, PanelChooseCoinMethod;
    Platform::Handle<Platform::GameObject> PanelTieu;
    bool _isInit = false, _isInitHeader = false;

    void ShowNapGold();
    void ShowNapCoin();
    void ShowTieu();
    void ShowSelectMoney();
    void ShowChuyenKhoan();
    void ShowNapThe();
    void ShowBank();
    void ShowMyCard();
    void ShowChangeGoldToCoin();
    void ShowDoiRu();
    void InitButtonHeader();
    void InitNap();
    void InitIap();
    void Reset();
    void Clear();
    void DestroyHeader();
    void OnLocalizationChanged();
    // Opens the configuration's top-up link in the browser when there is one.
    void OpenLink();

    void OnCloned(const Platform::CloneMap& map) override;
    std::string Describe() const override;
    std::string TypeName() const override { return "PanelNap"; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::Button* HeaderTab(const std::string& name, const std::string& caption, void (PanelNap::*action)());
    Platform::Button* MethodButton(Platform::Button* sample, const std::string& name, const std::string& caption,
                                   void (PanelNap::*action)(), bool first);
    // Loads the entry's template; on failure runs the table's fallback and gives none.
    Platform::GameObject* LoadForm(EButtonConfig key, Platform::GameObject* parent, bool first);
    void IapButtons(Platform::Button* sample, const std::vector<Platform::Json::Raw>& products, int32_t moneyType);
    Platform::SubscriptionId languageListener_ = 0;
};
