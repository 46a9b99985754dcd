#pragma once
// The lobby with the account screens' profile window and the payment screens' shop in it, a
// recording stand-in for the shop's connector, and (when a test asks) a loaded shop bundle that
// lists the given templates. A signed-in player opens the shop as the header's buttons do.

#include <string>
#include <vector>

#include "account/PanelProfile.h"
#include "account/ProfileForms.h"
#include "core/appcore/AssetBundleManager.h"
#include "lobby/LobbyFixture.h"
#include "payments/ChooseCard.h"
#include "payments/NapTieu.h"
#include "payments/PanelNap.h"
#include "payments/PanelTieu.h"
#include "payments/RecordingShop.h"
#include "payments/ShopForms.h"
#include "payments/ShopTemplates.h"
#include "core/FlashMessageManager.h"
#include "platform/bundles/AssetBundle.h"
#include "support/Phrases.h"

class ShopFixture : public LobbyFixture {
protected:
    static constexpr const char* kShop = "Canvas/PanelProfile/Window/PanelNapTieu";
    static constexpr const char* kNap = "Canvas/PanelProfile/Window/PanelNapTieu/PanelNap";
    static constexpr const char* kBundleBase = "http://bundles.test/1.0.0/";

    ShopFixture() {
        ProfileForms::Install();
        ChooseCard::Install();
        ShopForms::Install();
        NapTieu::ResetStatics();
        AssetBundleManager::Reset();
    }
    ~ShopFixture() override {
        ShopForms::Uninstall();
        NapTieu::ResetStatics();
        AssetBundleManager::Reset();
        Platform::AssetBundle::UnloadAll(false);
    }

    // Every shop endpoint the forms read, the shop path set and the built-in switches.
    static std::shared_ptr<GameConfig> ShopConfig() {
        auto config = EveryGame();
        config->DomainConfig = DomainConfig(DomainType::PUBLIC);
        DomainConfig& d = *config->DomainConfig;
        d.AssetBundleUrl = kBundleBase;
        d.AssetPrefabsNapPath = "Prefabs/NapTieu/NapThe";
        d.GetCaptchaPayment = "http://captcha.test/pay";
        d.GetCaptchaPaymentUrl = "http://captcha.test/transfer";
        config->ButtonConfig = ButtonConfig::GetDefault();
        return config;
    }

    // A loaded shop bundle listing `templates`.
    void LoadBundle(const std::vector<std::string>& templates) {
        Platform::BundleContents contents;
        contents.name = "iap";
        for (const auto& name : templates) contents.resources.push_back({ShopTemplates::PathOf(name), "template", ""});
        const std::string url = std::string(kBundleBase) + AssetBundleManager::UrlShop() + "iap";
        std::string error;
        auto bundle = Platform::AssetBundle::Load(url, {}, contents, error);
        ASSERT_TRUE(bundle) << error;
        AssetBundleManager::AssetBundleRef ref(url, {});
        ref.AssetBundle = bundle;
        AssetBundleManager::DictAssetBundleRefs.insert_or_assign(url, ref);
    }
    static std::vector<std::string> AllTemplates() {
        return {"napthe", "bank", "panelselectmoney", "panelgoldtocoin", "panelchuyenkhoan", "paneltratruoc", "paneltrasau",
                "panelmuathe"};
    }

    // The lobby with `config`, a signed-in player (currency 1, 2.500.000 gold).
    void SignedIn(std::shared_ptr<GameConfig> config, bool condition = true) {
        LoadLobby(std::move(config));
        AccountModel account;
        account.AccountID = 1001;
        account.Nickname = "Tester";
        account.CurrencyID = 1;
        account.GoldBalance = 2500000;
        account.CoinBalance = 150000;
        SignIn(account);
        Core()->IsSatisfyCondition = condition;
    }

    PanelProfile& Window() { return *QuickLinkLoader::Instance()->ProfileInstance()->GetComponent<PanelProfile>(); }
    NapTieu& Shop() { return *Find(kShop)->GetComponent<NapTieu>(); }
    PanelNap& Nap() { return *Find(kNap)->GetComponent<PanelNap>(); }
    PanelTieu* Tieu() {
        Platform::GameObject* go = Find(std::string(kShop) + "/PanelTieu");
        return go ? go->GetComponent<PanelTieu>() : nullptr;
    }
    // Opens the shop on the gold page and lets it start.
    void OpenGold() {
        Window().BuyGold();
        RunFor(0.1);
    }
    Platform::GameObject* At(const std::string& relative) { return Find(std::string(kNap) + "/" + relative); }
    bool ShownAt(const std::string& relative) { return Shown(std::string(kNap) + "/" + relative); }
    void Press(const std::string& path) { Find(path)->GetComponent<Platform::Button>()->Press(); }
    static std::string Text(Platform::GameObject* go) { return go ? go->GetComponent<Platform::Text>()->GetText() : "<none>"; }
    bool LoadingShown() { return Core()->Loading && Core()->Loading->ActiveInHierarchy(); }
    // The toast's latest text.
    std::string Toast() {
        Step();
        return Core()->Message && Core()->Message->Content ? Core()->Message->Content->GetText() : "";
    }
    void Type(const std::string& path, const std::string& text) {
        Find(path)->GetComponent<Platform::InputField>()->SetText(text);
    }

    // Ends the lobby and everything of the run, for a next case in the same test.
    void TearDownLobby() {
        for (auto& r : engine.Roots()) Platform::Destroy(r.get());
        engine.ProcessDestroys();
        GameManager::ResetStatics();
        NapTieu::ResetStatics();
        AssetBundleManager::Reset();
        Platform::AssetBundle::UnloadAll(false);
        shop.calls.clear();
    }

    RecordingShop shop;
};
