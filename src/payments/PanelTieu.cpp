/*
 * Builds the header tabs by copying one sample button, loads the switched-on forms through the
 * NapTieu above it, and then shows one form at a time. Start or InitTieu makes the header,
 * whichever runs first, and ShowTieu triggers the form loading. The isInit and isInitHeader flags
 * keep the two builds from repeating. The actions bound to the tabs go through ShowForm or
 * ShowPartner, which both begin with Clear.
 */
#include "payments/PanelTieu.h"

#include "account/Visibility.h"
#include "core/appcore/GameManager.h"
#include "lobby/LayoutKit.h"
#include "payments/NapTieu.h"
#include "payments/PanelChangeGoldToOther.h"
#include "payments/ShopButtons.h"
#include "payments/ShopTabs.h"
#include "platform/engine/core/Transform.h"

using Platform::Button;
using Platform::GameObject;
using Platform::Handle;
using Visibility::SetShown;
using K = EButtonConfig;

namespace {

bool Condition() {
    auto gm = GameManager::Instance();
    return gm && gm->IsSatisfyCondition;
}

}  // namespace

void PanelTieu::InitButtonHeader() {
    if (isInitHeader) return;
    const auto on = ShopTabs::Switches::InForce();
    struct Tab {
        K key;
        const char* name;
        Handle<Button>* field;
        void (PanelTieu::*action)();
    };
    const Tab tabs[] = {{K::BuyCard, "BtnMuaThe", &_btnMuaThe, &PanelTieu::ShowMuaThe},
                        {K::NapTruoc, "BtnNapTruoc", &_btnNapTruoc, &PanelTieu::ShowNapTruoc},
                        {K::NapSau, "BtnNapSau", &_btnNapSau, &PanelTieu::ShowNapSau},
                        {K::TranferZulToZ, "BtnGoldToQb", &_btnGoldToQb, &PanelTieu::ShowZulToQb},
                        {K::TranferZulToP, "BtnGoldToVl", &_btnGoldToVl, &PanelTieu::ShowZulToVl},
                        {K::TranferZulToZn, "BtnGoldToKj", &_btnGoldToKj, &PanelTieu::ShowZulToKj}};
    Button* sample = BtnSampleHeader.Get();
    for (const Tab& tab : tabs) {
        // A switched-off tab keeps an empty handle. With no sample button no tab is made, yet the
        // header still counts as built.
        if (!sample || !on.TabOn(tab.key)) continue;
        Button* copy = ShopButtons::Copy(sample, tab.name, ShopTabs::CaptionOf(tab.key), false);
        *tab.field = copy;
        // Bind is given the field itself, so the copy has to be stored in it first.
        LayoutKit::Bind(this, *tab.field, tab.action);
        // The Vel tab is made but left hidden.
        copy->GetGameObject()->SetActive(tab.key != K::TranferZulToP);
    }
    isInitHeader = true;
    // The sample goes only after the loop has taken its copies; later calls stop at isInitHeader
    // and do not need it.
    if (sample) Platform::Destroy(sample->GetGameObject());
    BtnSampleHeader.Reset();
}

void PanelTieu::ShowTieu() {
    // While the condition fails, isInit stays false, so a later opening tries again.
    if (Condition() && !isInit) InitTieu();
}

void PanelTieu::InitTieu() {
    InitButtonHeader();
    const auto on = ShopTabs::Switches::InForce();
    NapTieu* shop = GetGameObject()->GetComponentInParent<NapTieu>();
    auto load = [&](K key, Handle<GameObject>& form) {
        if (!on.FormOn(key) || !shop) return;
        form = shop->LoadObject(ShopTabs::Of(key).templateName, GetGameObject(), false);
        if (!form) DestroyHeader();
    };
    load(K::BuyCard, _panelMuaThe);
    load(K::NapSau, _panelNapSau);
    load(K::NapTruoc, _panelNapTruoc);
    if (on.FormOn(K::TranferZulToZ) || on.FormOn(K::TranferZulToP) || on.FormOn(K::TranferZulToZn)) {
        // One form serves the three partners, so the first switched-on key in the order Z, P, Zn
        // supplies the template: with Z off and both others on, the template of P is loaded.
        const K key = on.FormOn(K::TranferZulToZ) ? K::TranferZulToZ : on.FormOn(K::TranferZulToP) ? K::TranferZulToP : K::TranferZulToZn;
        load(key, PanelGoldToQb);
    }
    isInit = true;
    // The order of these tests decides the opening tab: cards come before the phone tabs, and
    // those before the partner tabs.
    if (on.KeyOn(K::BuyCard)) {
        ShowForm(_btnMuaThe, _panelMuaThe);
    } else if (on.KeyOn(K::NapSau)) {
        ShowForm(_btnNapSau, _panelNapSau);
    } else if (on.KeyOn(K::NapTruoc)) {
        ShowForm(_btnNapTruoc, _panelNapTruoc);
    } else if (on.KeyOn(K::TranferZulToZ)) {
        ShowPartner(KindMoney::Qb, _btnGoldToQb);
    } else if (on.KeyOn(K::TranferZulToP)) {
        ShowPartner(KindMoney::Vl, _btnGoldToVl);
    }
}

void PanelTieu::Clear() {
    for (auto* tab : {&_btnMuaThe, &_btnNapTruoc, &_btnNapSau, &_btnGoldToQb, &_btnGoldToVl, &_btnGoldToKj})
        ShopButtons::SetSelectable(*tab, true);
    for (auto* form : {&_panelNapTruoc, &_panelNapSau, &_panelMuaThe, &PanelGoldToQb}) SetShown(*form, false);
}

void PanelTieu::DestroyHeader() {
    for (auto* tab : {&_btnMuaThe, &_btnNapTruoc, &_btnNapSau, &_btnGoldToQb, &_btnGoldToVl}) Visibility::Remove(*tab);
}

void PanelTieu::ShowForm(const Handle<Button>& tab, const Handle<GameObject>& form) {
    // Clear makes the tabs selectable again and hides the forms, so it has to run before the
    // chosen tab is locked and its form shown.
    Clear();
    ShopButtons::SetSelectable(tab, false);
    SetShown(form, true);
}

void PanelTieu::ShowMuaThe() { ShowForm(_btnMuaThe, _panelMuaThe); }
void PanelTieu::ShowNapTruoc() { ShowForm(_btnNapTruoc, _panelNapTruoc); }
void PanelTieu::ShowNapSau() { ShowForm(_btnNapSau, _panelNapSau); }

void PanelTieu::ShowPartner(KindMoney kind, const Handle<Button>& tab) {
    Clear();
    ShopButtons::SetSelectable(tab, false);
    // Without a loaded form only the tab is marked, and partner_ keeps its former value. The cast
    // below carries the bare number across, so both KindMoney enums must give the partners the
    // same values.
    if (PanelGoldToQb) {
        partner_ = kind;
        // The one partner form is relabelled for the chosen partner before it shows.
        if (auto* form = PanelGoldToQb->GetComponent<PanelChangeGoldToOther>())
            form->LoadUI(static_cast<PanelChangeGoldToOther::KindMoney>(kind));
        SetShown(PanelGoldToQb, true);
    }
}

void PanelTieu::OnCloned(const Platform::CloneMap& map) {
    for (auto* b : {&_btnMuaThe, &_btnNapTruoc, &_btnNapSau, &_btnGoldToQb, &_btnGoldToVl, &_btnGoldToKj, &BtnSampleHeader})
        map.Remap(*b);
    for (auto* g : {&_panelMuaThe, &_panelNapTruoc, &_panelNapSau, &PanelGoldToQb, &panelNap}) map.Remap(*g);
}

std::string PanelTieu::Describe() const {
    // Indexed by the enum's value (Kj = 2 gives the third name), so a partner added to KindMoney
    // needs a name here in the matching position.
    static const char* const names[] = {"Qb", "Vl", "Kj"};
    return partner_ ? std::string("partner=") + names[static_cast<int>(*partner_)] : std::string();
}
