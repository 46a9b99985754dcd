#pragma once
// Recording fakes of the three pages the payment screens hand the profile window and its history
// (the account tests run without the payment screens): the shop, which shows itself on the asked
// page and remembers which; the VIP-code and gift-code window, which shows itself with its
// gift-code page active or hidden and hides on its close button; and the card-detail page, which
// shows itself. None of them sells, redeems or reads anything. Install sets the account screens'
// hooks to them, Uninstall clears the hooks.

#include <string>

#include "account/AccountLayout.h"
#include "account/HistoryForms.h"
#include "account/INapTieu.h"
#include "account/IShowCardInfo.h"
#include "account/IVipAndGiftCode.h"
#include "account/ProfileForms.h"
#include "lobby/LayoutKit.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"

namespace FakeShopPages {

class Shop : public INapTieu {
public:
    enum class Page { None, NapGold, NapCoin, Tieu };

    void ShowNapGold() override { Show(Page::NapGold); }
    void ShowNapCoin() override { Show(Page::NapCoin); }
    void ShowTieu() override { Show(Page::Tieu); }
    Page CurrentPage() const { return page_; }
    std::string TypeName() const override { return "FakeShop"; }

private:
    void Show(Page page) {
        page_ = page;
        GetGameObject()->SetActive(true);
    }
    Page page_ = Page::None;
};

class CodesWindow : public IVipAndGiftCode {
public:
    Platform::Handle<Platform::GameObject> PanelGiftCode;
    Platform::Handle<Platform::Button> BtnClose;

    void ShowPanelGiftCode() override { Show(true); }
    void ShowPanelVipCode() override { Show(false); }
    std::string Describe() const override {
        const Platform::GameObject* panel = PanelGiftCode.Get();
        return panel && panel->ActiveSelf() ? "page=gift code" : "page=VIP code";
    }
    std::string TypeName() const override { return "FakeCodesWindow"; }
    void OnCloned(const Platform::CloneMap& map) override {
        map.Remap(PanelGiftCode);
        map.Remap(BtnClose);
    }

protected:
    void Start() override {
        if (auto* close = BtnClose.Get()) {
            Platform::Handle<CodesWindow> self(this);
            close->OnClick().AddListener(this, [self] {
                if (auto* window = self.Get()) window->GetGameObject()->SetActive(false);
            });
        }
    }

private:
    void Show(bool giftCode) {
        GetGameObject()->SetActive(true);
        if (auto* panel = PanelGiftCode.Get()) panel->SetActive(giftCode);
    }
};

class CardPage : public IShowCardInfo {
public:
    void Show() override { GetGameObject()->SetActive(true); }
    std::string TypeName() const override { return "FakeCardPage"; }
};

inline void Install() {
    ProfileForms::BuildShop = [](Platform::GameObject* page, Platform::GameObject*) -> INapTieu* {
        return page->AddComponent<Shop>();
    };
    ProfileForms::BuildCodesWindow = [](Platform::GameObject* page, Platform::GameObject*) -> IVipAndGiftCode* {
        auto* window = page->AddComponent<CodesWindow>();
        window->PanelGiftCode = AccountLayout::Page(page, "PanelGiftCode", "Gift code");
        window->BtnClose = LayoutKit::AddButton(page, "BtnClose", "X");
        return window;
    };
    HistoryForms::BuildCardInfo = [](Platform::GameObject* page) -> IShowCardInfo* { return page->AddComponent<CardPage>(); };
}

inline void Uninstall() {
    ProfileForms::BuildShop = nullptr;
    ProfileForms::BuildCodesWindow = nullptr;
    HistoryForms::BuildCardInfo = nullptr;
}

}  // namespace FakeShopPages
