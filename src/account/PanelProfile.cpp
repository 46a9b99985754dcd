/*
 * Switches the profile window between pages by showing and hiding its child objects. Page methods
 * run Clear first and then show their own page, while ShowInbox and ShowHistory only change the
 * tab inside the HoSo host. No field records the open page: OpenPage works it out from what is
 * visible, so the visibility of the children is the window's real state.
 */
#include "account/PanelProfile.h"

#include "account/HoSo.h"
#include "account/Visibility.h"
#include "account/UpdateProfileManager.h"
#include "core/appcore/GameManager.h"
#include "lobby/QuickLinkLoader.h"

using Platform::GameObject;
using Platform::Handle;

using Visibility::IsShown;
using Visibility::Remove;
using Visibility::SetShown;

PanelProfile* PanelProfile::SceneWindow() const {
    auto loader = QuickLinkLoader::Instance();
    ProfileWindow* live = loader ? loader->ProfileInstance() : nullptr;
    // Null means "act on this window": there is no loader, no live window, this is the live one,
    // or the live one is of another type.
    return live && live != this ? dynamic_cast<PanelProfile*>(live) : nullptr;
}

void PanelProfile::Init() { GetGameObject()->SetActive(true); }

void PanelProfile::RemoveSomeItems() {
    const ::GameConfig* config = GameManager::GameConfig();
    // Without a config nothing is removed, the same as when the app is not in review.
    if (!(config && config->IsInReview())) return;
    ProfileWindow::RemoveSomeItems();
    Remove(panelVipAndGiftCode);
    Remove(panelDSDL);
    Remove(panelForgetPassword);
}

void PanelProfile::Clear() {
    SetShown(panelProfile, true);
    SetShown(panelForgetPassword, false);
    SetShown(panelHoso, false);
    SetShown(panelNapTieu, false);
    SetShown(panelUpdateProfile, false);
    SetShown(panelDSDL, false);
}

void PanelProfile::Close() {
    // The pages are reset before the root is hidden, so the next opening does not start on the
    // page left behind.
    Clear();
    SetShown(panelProfile, false);
}

void PanelProfile::ShowProflie() {
    Clear();
    SetShown(panelHoso, true);
    auto gm = GameManager::Instance();
    // The picture is set again on each showing from the account's present avatar index; without an
    // account record the old picture stays.
    if (gm && gm->AccountInfo) ShowAvatarPicture(gm->AccountInfo->AvatarIndex());
}

void PanelProfile::ShowInbox() {
    if (HoSo* tabs = panelHoso.Get()) tabs->ShowInbox();
}

void PanelProfile::ShowHistory() {
    if (HoSo* tabs = panelHoso.Get()) {
        // The kind is set before CheckShowKind, which takes no argument. This method itself
        // neither runs Clear nor shows panelHoso.
        tabs->kindShow = static_cast<int32_t>(HoSo::showKindPanel::LichSu);
        tabs->CheckShowKind();
    }
}

// The member pointer picks which shop page to open. Clear has hidden panelNapTieu and nothing here
// shows it again, so bringing the shop up is left to the INapTieu call. Without a shop object only
// the window's root is shown.
void PanelProfile::OpenShop(void (INapTieu::*page)()) {
    Clear();
    if (INapTieu* shop = naptieu.Get()) (shop->*page)();
    SetShown(panelHoso, false);
    SetShown(panelProfile, true);
}

void PanelProfile::BuyGold() { OpenShop(&INapTieu::ShowNapGold); }
void PanelProfile::BuyXu() { OpenShop(&INapTieu::ShowNapCoin); }
void PanelProfile::ShowTieu() { OpenShop(&INapTieu::ShowTieu); }

void PanelProfile::CashOut() {
    const ::GameConfig* config = GameManager::GameConfig();
    const bool cashOut = config && config->ButtonConfig && config->ButtonConfig->IsEnabled(EButtonConfig::ButtonTieu);
    auto gm = GameManager::Instance();
    // All conditions must hold for the cash-out page. With the button enabled but
    // IsSatisfyCondition false, or with no config at all, the player gets the gold page instead.
    if (cashOut && gm && gm->IsSatisfyCondition)
        ShowTieu();
    else
        BuyGold();
}

void PanelProfile::KetGold() {
    Clear();
    SetShown(panelProfile, true);
    SetShown(panelHoso, true);
    SetShown(panelNapTieu, false);
    if (HoSo* tabs = panelHoso.Get()) {
        tabs->kindShow = static_cast<int32_t>(HoSo::showKindPanel::BaoMat);
        tabs->CheckShowKind();
    }
}

void PanelProfile::ShowGiftCode() {
    Clear();
    if (IVipAndGiftCode* window = panelVipAndGiftCode.Get()) window->ShowPanelGiftCode();
}

void PanelProfile::ShowVipCode() {
    Clear();
    if (IVipAndGiftCode* window = panelVipAndGiftCode.Get()) window->ShowPanelVipCode();
}

void PanelProfile::ShowDSDL() {
    Clear();
    SetShown(panelDSDL, true);
    SetShown(panelProfile, true);
}

void PanelProfile::ShowUpdateProfile() {
    // The call is passed on at most once: on the scene's own window SceneWindow returns null,
    // because the live window is then this one.
    if (PanelProfile* window = SceneWindow()) {
        window->ShowUpdateProfile();
        return;
    }
    Clear();
    if (UpdateProfileManager* form = panelUpdateProfile.Get()) {
        // The form's object is made active before Init runs on it.
        form->GetGameObject()->SetActive(true);
        form->Init("");
    }
}

void PanelProfile::ShowForgetPassword() {
    Clear();
    SetShown(panelForgetPassword, true);
}

void PanelProfile::ShowAvatarPicture(int index) {
    auto gm = GameManager::Instance();
    Platform::Image* picture = imgAvatar.Get();
    // With 10 pictures, indexes 0 to 9 pass, while -1 and 10 leave the picture alone. The negative
    // test comes first because the cast to size_t would turn -1 into a huge number.
    if (!gm || !picture || index < 0 || static_cast<size_t>(index) >= gm->AvatarSprites.size()) return;
    picture->SetSprite(gm->AvatarSprites[static_cast<size_t>(index)]);
}

std::string PanelProfile::OpenPage() const {
    // The order decides the answer when several pages are visible. Clear leaves the code window as
    // it is, so that window can be up together with the tabs; it is then reported ahead of
    // "profile" but behind the shop.
    if (!IsShown(panelProfile) || !GetGameObject()->ActiveSelf()) return "closed";
    if (IsShown(panelUpdateProfile)) return "nickname";
    if (IsShown(panelForgetPassword)) return "forgot password";
    if (IsShown(panelNapTieu)) return "shop";
    if (IsShown(panelDSDL)) return "agency list";
    if (IsShown(panelVipAndGiftCode)) return "VIP and gift codes";
    if (IsShown(panelHoso)) return "profile";
    return "empty";
}

std::string PanelProfile::Describe() const { return OpenPage(); }

void PanelProfile::OnCloned(const Platform::CloneMap& map) {
    // These four handles share one type, so one list can hold their addresses; the others are
    // remapped singly. A new handle member needs its own remap here, or the clone would keep
    // pointing at the template's object.
    for (auto* page : {&panelProfile, &panelNapTieu, &panelForgetPassword, &panelDSDL}) map.Remap(*page);
    map.Remap(panelHoso);
    map.Remap(naptieu);
    map.Remap(imgAvatar);
    map.Remap(panelUpdateProfile);
    map.Remap(panelVipAndGiftCode);
}
