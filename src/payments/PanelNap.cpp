/*
 * Builds the pages of the shop's top-up panel and switches between them. Start creates the header
 * tabs and asks the server for the store products; the other forms and channel buttons are loaded
 * by InitNap when the gold or coin page is first opened. Each press then runs a Show method: those
 * of the header tabs go through Clear to hide the other pages, while those of the channels only
 * swap the page's chooser for one form. Server answers come later, so the callbacks that touch the
 * panel hold a Handle and do nothing once it is gone.
 */
#include "payments/PanelNap.h"

#include "account/Visibility.h"
#include "core/VerrinLocalization.h"
#include "core/appcore/GameManager.h"
#include "lobby/LayoutKit.h"
#include "payments/IAPStoreManager.h"
#include "payments/IShopConnector.h"
#include "payments/IapProductElement.h"
#include "payments/NapTieu.h"
#include "payments/PanelSelectMoney.h"
#include "payments/PanelTieu.h"
#include "payments/ShopButtons.h"
#include "payments/ShopTabs.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/device/Application.h"

using Platform::Button;
using Platform::GameObject;
using Platform::Handle;
using Visibility::SetShown;
using K = EButtonConfig;


void PanelNap::Start() {
    InitButtonHeader();
    InitIap();
}

void PanelNap::OnEnable() {
    // Language changes are not heard while the panel is disabled, so the captions are brought up
    // to date at each enabling.
    OnLocalizationChanged();
    Handle<PanelNap> self(this);
    languageListener_ = VerrinLocalization::OnLocalizationChanged.Subscribe(this, [self] {
        if (PanelNap* panel = self.Get()) panel->OnLocalizationChanged();
    });
}

void PanelNap::OnDisable() { VerrinLocalization::OnLocalizationChanged.Unsubscribe(languageListener_); }

void PanelNap::OnLocalizationChanged() {
    ShopButtons::SetCaption(_btnNapXu.Get(), ShopTabs::CaptionOf(K::ButtonNapCoin));
    ShopButtons::SetCaption(_btnChuyenKhoan.Get(), ShopTabs::CaptionOf(K::ChuyenKhoan));
    ShopButtons::SetCaption(_btnTieuZul.Get(), ShopTabs::CaptionOf(K::ButtonTieu));
}

// Copies the header sample and binds the member function to the copy's press. It needs the sample
// alive, so it can only serve InitButtonHeader, which destroys the sample at its end.
Button* PanelNap::HeaderTab(const std::string& name, const std::string& caption, void (PanelNap::*action)()) {
    Button* button = ShopButtons::Copy(BtnHeaderSample.Get(), name, caption, false);
    LayoutKit::Bind(this, Handle<Button>(button), action);
    return button;
}

void PanelNap::InitButtonHeader() {
    // Start and InitNap both come here, and whichever runs first builds the tabs. A second pass
    // would have no sample left to copy and would bind the gold tab again.
    if (_isInitHeader) return;
    const auto on = ShopTabs::Switches::InForce();
    if (on.TabOn(K::ButtonNapCoin)) _btnNapXu = HeaderTab("BtnNapXu", ShopTabs::CaptionOf(K::ButtonNapCoin), &PanelNap::ShowNapCoin);
    if (on.TabOn(K::ChuyenKhoan))
        _btnChuyenKhoan = HeaderTab("BtnChuyenKhoan", ShopTabs::CaptionOf(K::ChuyenKhoan), &PanelNap::ShowChuyenKhoan);
    if (on.TabOn(K::ButtonTieu))
        _btnTieuZul = HeaderTab("BtnTieuZul", ShopTabs::CaptionOf(K::ButtonTieu), &PanelNap::ShowTieu);
    else
        Visibility::Remove(PanelTieu);
    if (on.TabOn(K::ChangeCurrency))
        _btnSelectMoney = HeaderTab("BtnSelectMoney", ShopTabs::CaptionOf(K::ChangeCurrency), &PanelNap::ShowSelectMoney);
    // The gold tab already stands in the layout, so it is looked up by path and shown or hidden by
    // its switch instead of being copied.
    if (GameObject* gold = GetGameObject()->Find("Header/BtnNapZul")) {
        _btnNapZul = gold->GetComponent<Button>();
        gold->SetActive(on.TabOn(K::ButtonNap));
        LayoutKit::Bind(this, _btnNapZul, &PanelNap::ShowNapGold);
    }
    _isInitHeader = true;
    if (Button* sample = BtnHeaderSample.Get()) Platform::Destroy(sample->GetGameObject());
    BtnHeaderSample.Reset();
}

// Gives null when no NapTieu is found from this object upwards, when there is no parent, or when
// the template yields nothing, so callers must cope with a null form. A row whose fallback is
// DropFormAndTabs then also loses the transfer and cash-out tabs.
GameObject* PanelNap::LoadForm(K key, GameObject* parent, bool first) {
    NapTieu* shop = GetGameObject()->GetComponentInParent<NapTieu>();
    const ShopTabs::Row& row = ShopTabs::Of(key);
    GameObject* form = shop && parent ? shop->LoadObject(row.templateName, parent, first) : nullptr;
    if (!form && (row.fallback == ShopTabs::Fallback::DropFormAndTabs)) DestroyHeader();
    return form;
}

Button* PanelNap::MethodButton(Button* sample, const std::string& name, const std::string& caption,
                               void (PanelNap::*action)(), bool first) {
    Button* button = ShopButtons::Copy(sample, name, caption, first);
    LayoutKit::Bind(this, Handle<Button>(button), action);
    return button;
}

void PanelNap::InitNap() {
    if (_isInit) return;
    // A failed LoadForm may remove header tabs, so they have to exist before any form is loaded.
    InitButtonHeader();
    const auto on = ShopTabs::Switches::InForce();
    // For the bank, phone-card and MyCard channels the button is made only after the form has
    // loaded, so a failed load leaves no button that opens nothing.
    if (on.FormOn(K::ButtonBank)) {
        _panelBank = LoadForm(K::ButtonBank, PanelNapGold.Get(), true);
        if (_panelBank)
            _btnBank = MethodButton(BtnIapGoldSample.Get(), "BtnBank", ShopTabs::CaptionOf(K::ButtonBank), &PanelNap::ShowBank, true);
    }
    if (on.FormOn(K::TheNap)) {
        _panelNapThe = LoadForm(K::TheNap, PanelNapGold.Get(), true);
        if (_panelNapThe)
            _btnNapThe = MethodButton(BtnIapGoldSample.Get(), "BtnNapThe", ShopTabs::CaptionOf(K::TheNap), &PanelNap::ShowNapThe, true);
    }
    if (on.FormOn(K::ChangeZulToCoin)) {
        _panelChangeGoldToCoin = LoadForm(K::ChangeZulToCoin, PanelNapCoin.Get(), true);
        if (GameObject* own = GetGameObject()->Find("PanelNapCoin/PanelChooseCoinMethod/Content/BtnZulToCoin")) {
            _btnChangeGoldToCoin = own->GetComponent<Button>();
            LayoutKit::Bind(this, _btnChangeGoldToCoin, &PanelNap::ShowChangeGoldToCoin);
        }
    }
    if (GameObject* own = GetGameObject()->Find("PanelNapCoin/PanelChooseCoinMethod/Content/BtnDoiRu")) {
        _btnDoiRu = own->GetComponent<Button>();
        LayoutKit::Bind(this, _btnDoiRu, &PanelNap::ShowDoiRu);
    }
    if (on.FormOn(K::ChuyenKhoan)) PanelChuyenKhoan = LoadForm(K::ChuyenKhoan, GetGameObject(), false);
    if (on.FormOn(K::ChangeCurrency)) {
        PanelSelectMoney = LoadForm(K::ChangeCurrency, GetGameObject(), false);
        if (GameObject* chooser = PanelSelectMoney.Get())
            if (auto* panel = chooser->GetComponent<::PanelSelectMoney>()) panel->GetReference();
    }
    if (on.FormOn(K::MyCard)) {
        _panelMyCard = LoadForm(K::MyCard, PanelNapGold.Get(), false);
        if (_panelMyCard)
            _btnMyCard = MethodButton(BtnIapGoldSample.Get(), "BtnMyCard", ShopTabs::CaptionOf(K::MyCard), &PanelNap::ShowMyCard, false);
    }
    _isInit = true;
}

// With three entries, one unreadable and one disabled, two models remain: two buttons are made,
// one of them visible, and both products go to the store. Without a sample no button is made, but
// the registration still takes place.
void PanelNap::IapButtons(Button* sample, const std::vector<Platform::Json::Raw>& products, int32_t moneyType) {
    std::vector<ProductIapModel> list;
    for (const Platform::Json::Raw& product : products) {
        // An entry that is not a product is skipped.
        if (auto model = Platform::Json::Read<ProductIapModel>(product.Text())) list.push_back(std::move(*model));
    }
    if (sample)
        for (const ProductIapModel& product : list) {
            Button* copy = ShopButtons::Copy(sample, "BtnIapProduct", "", false);
            auto* element = copy->GetGameObject()->AddComponent<IapProductElement>();
            element->Init();
            element->SetInfo(product);
            copy->GetGameObject()->SetActive(product.IsEnable);
        }
    // Every product is registered with the store, disabled ones too.
    NapTieu* shop = GetGameObject()->GetComponentInParent<NapTieu>();
    if (IAPStoreManager* store = IAPStoreManager::Ensure(shop ? shop->GetGameObject() : GetGameObject()))
        store->Init(list, moneyType);
}

// The second argument of the request tells the kinds apart: 1 for gold, 0 for coin. The samples
// are hidden at once and serve only as sources for the copies IapButtons makes when an answer
// arrives. A failed request is only logged and adds no buttons.
void PanelNap::InitIap() {
    SetShown(BtnIapGoldSample, false);
    SetShown(BtnIapCoinSample, false);
    const auto on = ShopTabs::Switches::InForce();
    auto gm = GameManager::Instance();
    const int32_t currency = gm && gm->AccountInfo ? gm->AccountInfo->CurrencyID : 0;
    Handle<PanelNap> self(this);
    auto logOnly = [](const std::string& text) { Platform::Log::Warning("store products: " + text); };
    if (on.KeyOn(K::IAP))
        IShopConnector::Current().GetIapListProduct(currency, 1, [self](const std::vector<Platform::Json::Raw>& list) {
            if (PanelNap* panel = self.Get()) panel->IapButtons(panel->BtnIapGoldSample.Get(), list, IAPStoreManager::GoldMoney);
        }, logOnly);
    if (on.KeyOn(K::IAPCoin))
        IShopConnector::Current().GetIapListProduct(currency, 0, [self](const std::vector<Platform::Json::Raw>& list) {
            if (PanelNap* panel = self.Get()) panel->IapButtons(panel->BtnIapCoinSample.Get(), list, IAPStoreManager::CoinMoney);
        }, logOnly);
}

// Makes the header tabs selectable again and hides the pages and forms listed here; the caller
// then marks its own tab by making it unselectable. A new page has to join the list, or it stays
// visible beside the next one.
void PanelNap::Clear() {
    for (auto* tab : {&_btnNapZul, &_btnNapXu, &_btnSelectMoney, &_btnTieuZul, &_btnChuyenKhoan}) ShopButtons::SetSelectable(*tab, true);
    for (auto* page : {&PanelNapGold, &PanelSelectMoney, &_panelNapThe, &_panelBank, &_panelMyCard,
                       &PanelChooseGoldMethod, &PanelNapCoin, &_panelChangeGoldToCoin, &PanelChooseCoinMethod,
                       &_panelDoiRu, &PanelChuyenKhoan})
        SetShown(*page, false);
}

// Returns to the gold page with its channel chooser open. It loads nothing itself, so ShowNapGold
// runs InitNap before it.
void PanelNap::Reset() {
    Clear();
    ShopButtons::SetSelectable(_btnNapZul, false);
    SetShown(PanelNapGold, true);
    SetShown(PanelChooseGoldMethod, true);
    SetShown(_panelNapThe, false);
    SetShown(_panelMyCard, false);
}

void PanelNap::ShowNapGold() {
    InitNap();
    Reset();
}

void PanelNap::ShowNapCoin() {
    InitNap();
    Clear();
    ShopButtons::SetSelectable(_btnNapXu, false);
    SetShown(PanelNapCoin, true);
    SetShown(PanelChooseCoinMethod, true);
    SetShown(_panelChangeGoldToCoin, false);
    SetShown(_panelDoiRu, false);
}

void PanelNap::ShowNapThe() {
    SetShown(PanelChooseGoldMethod, false);
    SetShown(_panelNapThe, true);
}

void PanelNap::ShowBank() {
    SetShown(PanelChooseGoldMethod, false);
    SetShown(_panelBank, true);
}

void PanelNap::ShowMyCard() {
    // Without the form the chooser stays, so the player is not left on an empty page.
    if (!_panelMyCard) return;
    SetShown(_panelMyCard, true);
    SetShown(PanelChooseGoldMethod, false);
}

void PanelNap::ShowChangeGoldToCoin() {
    SetShown(PanelChooseCoinMethod, false);
    SetShown(_panelChangeGoldToCoin, true);
}

void PanelNap::ShowDoiRu() {
    SetShown(PanelChooseCoinMethod, false);
    SetShown(_panelDoiRu, true);
}

void PanelNap::ShowChuyenKhoan() {
    Clear();
    SetShown(PanelChuyenKhoan, true);
    ShopButtons::SetSelectable(_btnChuyenKhoan, false);
}

// The chooser is shown, and its tab marked, only when the balances arrive. An empty list still
// opens it; an answer with no list at all does not.
void PanelNap::ShowSelectMoney() {
    Clear();
    Handle<PanelNap> self(this);
    IShopConnector::Current().GetAllBalance([self](const std::optional<std::vector<CurrencyModel>>& rows) {
        PanelNap* panel = self.Get();
        // An answer without a list changes nothing.
        if (!panel || !rows) return;
        GameObject* chooser = panel->PanelSelectMoney.Get();
        if (!chooser || chooser->IsDestroying()) return;
        chooser->SetActive(true);
        ShopButtons::SetSelectable(panel->_btnSelectMoney, false);
        if (auto* form = chooser->GetComponent<::PanelSelectMoney>()) form->Init(*rows);
    });
}

// Does nothing until the manager's condition is met. Once cash-out is open, this panel goes back
// to its gold view and switches itself off, so its next showing starts there.
void PanelNap::ShowTieu() {
    auto gm = GameManager::Instance();
    if (!(gm && gm->IsSatisfyCondition)) return;
    SetShown(PanelTieu, true);
    if (GameObject* tieu = PanelTieu.Get())
        if (auto* panel = tieu->GetComponent<::PanelTieu>()) panel->ShowTieu();
    Reset();
    GetGameObject()->SetActive(false);
}

void PanelNap::DestroyHeader() {
    Visibility::Remove(_btnTieuZul);
    Visibility::Remove(_btnChuyenKhoan);
}

void PanelNap::OpenLink() {
    const ::GameConfig* config = GameManager::GameConfig();
    if (config && config->NapConfig && config->NapConfig->link && !config->NapConfig->link->empty())
        Platform::Application::OpenURL(*config->NapConfig->link);
}

// Passes the handles through the map so that a clone refers to the copied objects and not to the
// original's. A handle field added to the class needs an entry here.
void PanelNap::OnCloned(const Platform::CloneMap& map) {
    for (auto* b : {&BtnHeaderSample, &BtnIapGoldSample, &BtnIapCoinSample, &_btnNapZul, &_btnNapXu, &_btnTieuZul,
                    &_btnChuyenKhoan, &_btnSelectMoney, &_btnChangeGoldToCoin, &_btnNapThe, &_btnBank, &_btnMyCard, &_btnDoiRu})
        map.Remap(*b);
    map.Remap(TxtIapGold);
    map.Remap(TxtIapCoin);
    for (auto* g : {&PanelNapGold, &PanelNapCoin, &PanelSelectMoney, &PanelChuyenKhoan, &_panelBank, &_panelMyCard,
                    &_panelNapThe, &_panelChangeGoldToCoin, &PanelChooseGoldMethod, &PanelChooseCoinMethod, &PanelTieu,
                    &_panelDoiRu})
        map.Remap(*g);
}

std::string PanelNap::Describe() const { return _isInit ? "built" : std::string(); }
