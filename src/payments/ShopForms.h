#pragma once
// ShopForms: the payment screens' layouts. Install hands the profile window its shop window
// (NapTieu with the top-up and cash-out panels) and its VIP-code and gift-code window, fills the
// window's VIP club and agency-list pages once the account screens have built it, and registers
// the layouts of the shop
// templates the bundle carries ("napthe", "bank", "panelselectmoney", "panelgoldtocoin",
// "panelchuyenkhoan", "paneltratruoc", "paneltrasau", "panelmuathe", "panegoldtoqb",
// "mycard/topupmycard"), and gives the history's card detail the card display. The
// program installs them once at start, after the account screens; tests in their fixture
// (Uninstall undoes it).

namespace Platform {
class GameObject;
}
class INapTieu;
class IShowCardInfo;
class IVipAndGiftCode;

class ShopForms {
public:
    static void Install();
    static void Uninstall();

    static INapTieu* BuildShopWindow(Platform::GameObject* page, Platform::GameObject* container);
    static Platform::GameObject* BuildNapThe(Platform::GameObject* parent);
    static Platform::GameObject* BuildBank(Platform::GameObject* parent);
    static Platform::GameObject* BuildSelectMoney(Platform::GameObject* parent);
    static Platform::GameObject* BuildGoldToCoin(Platform::GameObject* parent);
    static Platform::GameObject* BuildChuyenKhoan(Platform::GameObject* parent);
    // The cash-out forms: prepaid and postpaid phone top-up, phone-card purchase.
    static Platform::GameObject* BuildNapTruoc(Platform::GameObject* parent);
    static Platform::GameObject* BuildNapSau(Platform::GameObject* parent);
    static Platform::GameObject* BuildMuaThe(Platform::GameObject* parent);
    // The partner transfer form the three partner tabs share, and the point-service window.
    static Platform::GameObject* BuildGoldToOther(Platform::GameObject* parent);
    static Platform::GameObject* BuildMyCard(Platform::GameObject* parent);
    // The partner-channel top-up form (a template of its own that no tab opens).
    static Platform::GameObject* BuildOrvelo(Platform::GameObject* parent);
    // The history's card detail on `page`: the card display in history mode.
    static IShowCardInfo* BuildHistoryCardInfo(Platform::GameObject* page);
    // The Ru exchange on the shop window's coin page.
    static Platform::GameObject* BuildDoiRu(Platform::GameObject* parent);
    // The VIP-code and gift-code window on its page `codes` of the profile window (whose root is
    // `container`): the gift-code page, the close button and the VIP-code page.
    static IVipAndGiftCode* BuildCodesWindow(Platform::GameObject* codes, Platform::GameObject* container);
    // The VIP club page and the agency list in a profile window the account screens built.
    static void FillProfileWindow(Platform::GameObject* window);

    // The template names Install registers.
    static const char* const* TemplateNames();
};
