#pragma once
// PanelTieu: the cash-out panel of the shop window: header tabs for buying phone cards, prepaid
// and postpaid phone top-up and the transfers to the three partner platforms, each from the
// switch table. It is built on its first opening, and only while the account meets the cash-out
// condition (GameManager.IsSatisfyCondition); then it only switches tabs. One partner form serves
// the three partner tabs, told which partner each time.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"

class PanelTieu : public Platform::Component {
public:
    // The partner platforms of the shared partner form.
    enum class KindMoney : int32_t { Qb = 0, Vl = 1, Kj = 2 };

    Platform::Handle<Platform::Button> _btnMuaThe, _btnNapTruoc, _btnNapSau, _btnGoldToQb, _btnGoldToVl, _btnGoldToKj;
    Platform::Handle<Platform::Button> BtnSampleHeader;
    Platform::Handle<Platform::GameObject> _panelMuaThe, _panelNapTruoc, _panelNapSau;
    Platform::Handle<Platform::GameObject> PanelGoldToQb;
    Platform::Handle<Platform::GameObject> panelNap;  // not read
    bool isInit = false, isInitHeader = false;

    void ShowTieu();
    void InitButtonHeader();
    void InitTieu();
    void Clear();
    void DestroyHeader();
    void ShowMuaThe();
    void ShowNapTruoc();
    void ShowNapSau();
    void ShowZulToQb() { ShowPartner(KindMoney::Qb, _btnGoldToQb); }
    void ShowZulToVl() { ShowPartner(KindMoney::Vl, _btnGoldToVl); }
    void ShowZulToKj() { ShowPartner(KindMoney::Kj, _btnGoldToKj); }

    // The partner the shared form was last opened for; none before.
    std::optional<KindMoney> PartnerKind() const { return partner_; }

    void OnCloned(const Platform::CloneMap& map) override;
    std::string Describe() const override;
    std::string TypeName() const override { return "PanelTieu"; }

protected:
    void Start() override { InitButtonHeader(); }

private:
    void ShowForm(const Platform::Handle<Platform::Button>& tab, const Platform::Handle<Platform::GameObject>& form);
    void ShowPartner(KindMoney kind, const Platform::Handle<Platform::Button>& tab);
    std::optional<KindMoney> partner_;
};
