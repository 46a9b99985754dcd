/*
 * Opens one of three shop pages, holding the request back until the shop bundle's fetch has ended.
 * Awake builds the bundle address, Start begins the fetch, and LoadAssetDone ends the wait and
 * runs the stored request. The Show methods all pass through Open, which either runs the page at
 * once or stores it. LoadObject then builds forms from the fetched bundle. The finished flag is
 * static and shared by all windows, while fetching_ and started_ belong to one window.
 */
#include "payments/NapTieu.h"

#include <cctype>

#include "account/PanelProfile.h"
#include "account/Visibility.h"
#include "core/appcore/AssetBundleManager.h"
#include "core/appcore/GameManager.h"
#include "lobby/LayoutKit.h"
#include "payments/PanelNap.h"
#include "payments/PanelTieu.h"
#include "payments/PaymentForm.h"
#include "payments/ShopButtons.h"
#include "payments/ShopTabs.h"
#include "payments/ShopTemplates.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Transform.h"
#include "platform/look/Layouts.h"

using Platform::GameObject;
using Platform::Handle;

void NapTieu::Awake() {
    const ::DomainConfig* domain = GameManager::DomainInfo();
    std::string asset = _asset;
    // Only the local copy is lowercased for the address; _asset keeps its case as the key of the
    // hash lookup. The cast to unsigned char matters because tolower is undefined for negative
    // values other than EOF.
    for (char& c : asset) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    _bundleUrl = (domain ? domain->AssetBundleUrl : std::string()) + AssetBundleManager::UrlShop() + asset;
}

void NapTieu::Start() {
    started_ = true;
    LayoutKit::Bind(this, BtnClose, &NapTieu::OnClose);
    // With the switch off nothing is downloaded, but the wait must still be ended, or page
    // requests would stay in the slot.
    if (!ShopTabs::Switches::InForce().KeyOn(EButtonConfig::ButtonNap)) {
        LoadAssetDone();
        return;
    }
    // The flag also gets set by a failed fetch, so the bundle itself is checked too and a new
    // window tries again when it is absent.
    if (!_isdownLoadDone || !AssetBundleManager::GetAssetBundle(_bundleUrl)) StartCoroutine(FetchBundle());
}

Platform::Routine NapTieu::FetchBundle() {
    fetching_ = true;
    PaymentForm::ShowLoading();
    Platform::Hash128 hash;
    // Without a hash table or an entry for the asset, the default-constructed hash is passed on.
    if (GameManager::AssetBundleHash128)
        if (auto it = GameManager::AssetBundleHash128->find(_asset); it != GameManager::AssetBundleHash128->end())
            hash = it->second;
    Handle<NapTieu> self(this);
    auto done = [self] {
        if (NapTieu* shop = self.Get()) shop->LoadAssetDone();
    };
    // The same callback serves both outcomes, so a failed download also releases the waiting page.
    Platform::Routine download = AssetBundleManager::DownloadAssetBundle(_bundleUrl, hash, {}, done, done);
    co_await download;
}

void NapTieu::LoadAssetDone() {
    fetching_ = false;
    PaymentForm::HideLoading();
    _isdownLoadDone = true;
    if (_actionDownLoadDone) _actionDownLoadDone();
}

void NapTieu::Open(void (NapTieu::*page)()) {
    // Activated before the flag test, because the later fetch needs an active window:
    // IsActiveAndEnabled is checked before the coroutine starts.
    GetGameObject()->SetActive(true);
    if (!_isdownLoadDone) {
        Handle<NapTieu> self(this);
        // The handle keeps a stored request harmless if the window is destroyed before it runs.
        _actionDownLoadDone = [self, page] {
            if (NapTieu* shop = self.Get()) (shop->*page)();
        };
        // A window closed during its fetch fetches again when opened.
        if (!fetching_ && IsActiveAndEnabled() && ShopTabs::Switches::InForce().KeyOn(EButtonConfig::ButtonNap) &&
            started_)
            StartCoroutine(FetchBundle());
        return;
    }
    (this->*page)();
}

void NapTieu::ShowNapGold() { Open(&NapTieu::OpenGold); }
void NapTieu::ShowNapCoin() { Open(&NapTieu::OpenCoin); }
void NapTieu::ShowTieu() { Open(&NapTieu::OpenTieu); }

void NapTieu::OpenGold() {
    Visibility::SetShown(panelNap, true);
    Visibility::SetShown(panelTieu, false);
    if (PanelNap* nap = panelNap.Get()) nap->ShowNapGold();
}

void NapTieu::OpenCoin() {
    Visibility::SetShown(panelNap, true);
    Visibility::SetShown(panelTieu, false);
    if (PanelNap* nap = panelNap.Get()) nap->ShowNapCoin();
}

void NapTieu::OpenTieu() {
    Visibility::SetShown(panelTieu, true);
    if (PanelTieu* tieu = panelTieu.Get()) tieu->ShowTieu();
    Visibility::SetShown(panelNap, false);
}

void NapTieu::OnClose() { Visibility::SetShown(ProfileContainer, false); }

// Callers must be ready for null, which comes back when a loaded bundle cannot supply the
// template, and must activate the object themselves, since it is returned inactive.
GameObject* NapTieu::LoadObject(const std::string& name, GameObject* parent, bool first) {
    GameObject* made = nullptr;
    auto bundle = AssetBundleManager::GetAssetBundle(_bundleUrl);
    if (bundle && bundle->IsLoaded()) {
        const std::string path = ShopTemplates::PathOf(name);
        const Platform::BundleResource* resource = bundle->FindResource(path);
        const ShopTemplates::Builder* builder = ShopTemplates::Find(name);
        // Two sides have to agree: the bundle must list the resource with the expected type, and
        // the client must have a builder registered under the same name. The builder makes the
        // object; the resource only confirms that the bundle offers it.
        if (!resource || resource->type != ShopTemplates::ResourceType || !builder || !*builder) {
            Platform::Log::Error("shop template " + name + " could not be loaded: " +
                                 (resource ? "this client has no layout for it" : "the bundle has no " + path));
            return nullptr;
        }
        made = (*builder)(parent);
        if (!made) {
            Platform::Log::Error("shop template " + name + " could not be loaded: its layout made nothing");
            return nullptr;
        }
    } else {
        made = GameObject::Create(name, parent, false);
    }
    ShopButtons::Place(made, first);
    // Each form the shop loads is a screen of its own, laid out by its own file.
    if (bundle && bundle->IsLoaded()) Platform::Layouts::Apply(made, "Shop/" + made->Name());
    made->SetActive(false);
    return made;
}

NapTieu* NapTieu::Current() {
    auto window = PanelProfile::Instance();
    PanelProfile* profile = window.Get();
    INapTieu* shop = profile ? profile->naptieu.Get() : nullptr;
    // The profile holds the shop by its interface, so the cast gives null for another
    // implementation as well as for a missing shop.
    return dynamic_cast<NapTieu*>(shop);
}

void NapTieu::OnCloned(const Platform::CloneMap& map) {
    map.Remap(panelNap);
    map.Remap(panelTieu);
    map.Remap(ProfileContainer);
    map.Remap(BtnClose);
}

std::string NapTieu::Describe() const { return _isdownLoadDone ? "bundle ready" : "waiting for the shop bundle"; }
