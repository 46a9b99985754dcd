/*
 * Builds the register panel and the whole profile window in code and offers them to the lobby
 * through function pointers that Install sets. BuildProfileWindow works from the outside in: host,
 * root, tabs, then the shop, password, nickname, code and agency windows, all under one root that
 * is also handed down as the thing to close. Components receive their handles as the widgets are
 * made, and layouts are applied once the objects they arrange exist. Install has to run before the
 * lobby uses its hooks.
 */
#include "account/ProfileForms.h"

#include "account/AccountLayout.h"
#include "account/ChangeAvatar.h"
#include "account/HistoryForms.h"
#include "account/HoSo.h"
#include "account/PanelProfile.h"
#include "account/PasswordForms.h"
#include "account/ProfileCloseButton.h"
#include "account/ProfilePlayer.h"
#include "account/ProfileShow.h"
#include "account/RegisterManager.h"
#include "account/SecurityForms.h"
#include "account/UpdateProfileManager.h"
#include "lobby/InboxManager.h"
#include "lobby/LayoutKit.h"
#include "lobby/LobbyNeighbours.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Image.h"
#include "platform/look/Layouts.h"

using Platform::GameObject;
using namespace LayoutKit;

namespace {

// A page of a screen not built yet: a titled panel, hidden.
GameObject* PlainPage(GameObject* parent, const char* name, const char* title) {
    return AccountLayout::Page(parent, name, title);
}

ProfilePlayer* BuildSummary(GameObject* tabs) {
    // The summary is the one tab page created shown, so it is what the tab host holds when first
    // opened. Its texts start blank.
    GameObject* page = Node("PanelHosoInfo", tabs);
    auto* summary = page->AddComponent<ProfilePlayer>();
    summary->name = AddText(page, "TxtName", "");
    summary->gold = AddText(page, "TxtGold", "");
    summary->xu = AddText(page, "TxtXu", "");
    summary->ip = AddText(page, "TxtIp", "");
    summary->dateJoin = AddText(page, "TxtDateJoin", "");
    summary->verify = AddText(page, "TxtVerify", "");
    summary->txtLevel = AddText(page, "TxtLevel", "");
    summary->nextVipPoint = AddText(page, "TxtNextVipPoint", "");
    return summary;
}

ChangeAvatar* BuildAvatarPicker(GameObject* tabs) {
    GameObject* page = Node("PanelChangeAvatar", tabs, false);
    page->AddComponent<Platform::Image>();
    auto* picker = page->AddComponent<ChangeAvatar>();
    GameObject* grid = Node("Avatars", page);
    // Places the avatars four to a row, 110 units apart, going right and down. For i = 5 the
    // column is 5 % 4 = 1 and the row 5 / 4 = 1, which gives (110, -110). The row division must
    // stay in integers, before the cast, or the rows would slant.
    for (int i = 0; i < ProfileForms::AvatarsPerPage; ++i) {
        Platform::Button* avatar = AddButton(grid, "Avatar" + std::to_string(i), "");
        avatar->GetTransform()->SetLocalPosition({110.f * static_cast<float>(i % 4), -110.f * static_cast<float>(i / 4), 0});
        // Buttons are stored in creation order, so a button's place in lsAvatar equals its place
        // on the grid.
        picker->lsAvatar.emplace_back(avatar);
    }
    // The frame is a child of the grid, like the avatars, so an avatar's local position can serve
    // for the frame too. It starts hidden.
    GameObject* frame = Node("ImgForcusAvatar", grid, false);
    frame->AddComponent<Platform::Image>();
    picker->ImgForcusAvatar = frame;
    picker->btnBack = AddButton(page, "BtnBack", "<");
    picker->btnFollow = AddButton(page, "BtnFollow", ">");
    picker->btnChange = AddButton(page, "BtnChange", "Change");
    picker->notify = AccountLayout::HiddenText(page, "Notify");
    return picker;
}

HoSo* BuildTabs(GameObject* root) {
    GameObject* go = Node("PanelHoso", root, false);
    go->AddComponent<Platform::Image>();  // the window's frame, back included
    auto* tabs = go->AddComponent<HoSo>();
    GameObject* row = Node("Tabs", go);
    tabs->BtnChangeAvatar = AddButton(row, "BtnChangeAvatar", "Avatar");
    tabs->BtnChangePassword = AddButton(row, "BtnChangePassword", "Password");
    tabs->BtnLichSu = AddButton(row, "BtnLichSu", "History");
    tabs->BtnBaoMat = AddButton(row, "BtnBaoMat", "Security", false);
    tabs->BtnInbox = AddButton(row, "BtnInbox", "Inbox");
    tabs->BtnVip = AddButton(row, "BtnVip", "VIP");
    tabs->BtnShop = AddButton(row, "BtnShop", "Shop");
    tabs->BtnBack = AddButton(go, "BtnBack", "Back", false);
    tabs->BtnClose = AddButton(go, "BtnClose", "X");
    // The summary and the inbox both receive the Back button's object, so the button has to be
    // made before them.
    ProfilePlayer* summary = BuildSummary(go);
    summary->btnBack = tabs->BtnBack->GetGameObject();
    tabs->PanelHoso = summary->GetGameObject();
    // The summary page is passed as the place the change-password page returns to, so it must be
    // built first.
    tabs->PanelChangePassWord = PasswordForms::BuildChangePassword(go, summary->GetGameObject());
    ChangeAvatar* picker = BuildAvatarPicker(go);
    picker->panelHoso = summary->GetGameObject();
    tabs->PanelChangeAvatar = picker->GetGameObject();
    tabs->PanelLichSu = HistoryForms::BuildHistory(go);
    tabs->PanelBaoMat = SecurityForms::BuildSecurity(go);
    tabs->PanelInBox = InboxManager::Build(go, tabs->BtnBack->GetGameObject())->GetGameObject();
    tabs->PanelVip = PlainPage(go, "PanelVip", "VIP");
    // The tabs get the window's root, not their own object, as the container.
    tabs->ProfileContainer = root;
    // The bigger tabs are screens of their own, each laid out by its own file.
    Platform::Layouts::Apply(tabs->PanelChangePassWord.Get(), "Account/ChangePassword");
    Platform::Layouts::Apply(tabs->PanelLichSu.Get(), "Account/History");
    Platform::Layouts::Apply(tabs->PanelBaoMat.Get(), "Account/Security");
    Platform::Layouts::Apply(tabs->PanelInBox.Get(), "Account/Inbox");
    return tabs;
}

}  // namespace

// Only the addresses are stored; nothing is built until the lobby calls a hook.
void ProfileForms::Install() {
    LobbyNeighbours::BuildRegisterPanel = &ProfileForms::BuildRegisterPanel;
    LobbyNeighbours::BuildProfileWindow = &ProfileForms::BuildProfileWindow;
    LobbyNeighbours::AddProfileOpener = &ProfileForms::AddProfileOpener;
}

GameObject* ProfileForms::BuildRegisterPanel(GameObject* canvas) {
    // The panel is created hidden and handed back that way, so showing it is up to the caller.
    GameObject* panel = Node("PanelRegister", canvas, false);
    panel->AddComponent<Platform::Image>();
    auto* form = panel->AddComponent<RegisterManager>();
    AddText(panel, "Title", "Register");
    form->InputNguoiDung = AddInput(panel, "InputUserName", "User name", false);
    form->InputMatKhau = AddInput(panel, "InputPassword", "Password", true);
    form->InputMatKhauRepeat = AddInput(panel, "InputPasswordRepeat", "Repeat the password", true);
    form->InputCaptcha = AddInput(panel, "InputCaptcha", "Captcha", false);
    form->ImgCaptcha = AddRawImage(panel, "ImgCaptcha");
    form->BtnReCaptcha = AddButton(panel, "BtnReCaptcha", "New captcha");
    form->policy = AddToggle(panel, "Policy", "I accept the terms of use");
    form->TxtMessage = AccountLayout::HiddenText(panel, "TxtMessage");
    form->BtnRegister = AddButton(panel, "BtnRegister", "Register");
    Platform::Layouts::Apply(panel, "Account/Register");
    return panel;
}

GameObject* ProfileForms::BuildProfileWindow(GameObject* holder) {
    // Two levels start hidden: the host with the PanelProfile component, and the "Window" root
    // below it. Init activates only the host; the root appears when a page method runs Clear.
    // OpenPage reports "closed" unless both are on.
    GameObject* host = Node("PanelProfile", holder, false);
    auto* window = host->AddComponent<PanelProfile>();
    GameObject* root = Node("Window", host, false);
    root->AddComponent<Platform::Image>();
    window->panelProfile = root;
    window->imgAvatar = Node("ImgAvatar", root)->AddComponent<Platform::Image>();
    window->panelHoso = BuildTabs(root);

    // The shop and the VIP-code and gift-code window are the payment screens' (their hooks are
    // set at start; the program reports one left unset).
    GameObject* shop = PlainPage(root, "PanelNapTieu", "Shop");
    // The page handle is set even without a shop hook, so Clear can still hide it. Without the
    // hook naptieu is null, and PanelProfile then skips the call that opens a shop page.
    window->panelNapTieu = shop;
    window->naptieu = BuildShop ? BuildShop(shop, root) : nullptr;

    window->panelForgetPassword = PasswordForms::BuildForgetPassword(root);

    // The nickname form hangs under the root like the other pages, so it can be seen only while
    // the root is shown.
    GameObject* nickname = Node("PanelUpdateProfile", root, false);
    nickname->AddComponent<Platform::Image>();
    auto* form = nickname->AddComponent<UpdateProfileManager>();
    AddText(nickname, "Title", "Choose your nickname");
    form->TxtNotice = AddText(nickname, "TxtNotice", "");
    form->IfNickName = AddInput(nickname, "InputNickName", "Nickname", false);
    form->BtnUpdate = AddButton(nickname, "BtnUpdate", "Confirm");
    window->panelUpdateProfile = form;

    GameObject* codes = PlainPage(root, "PanelVipAndGiftCode", "VIP code");
    // The hook receives both its page and the window's root. With no hook the handle stays empty,
    // and ShowGiftCode and ShowVipCode do no more than run Clear.
    window->panelVipAndGiftCode = BuildCodesWindow ? BuildCodesWindow(codes, root) : nullptr;

    // The agency list's close button closes the whole window.
    GameObject* agencies = PlainPage(root, "PanelDSDL", "Agencies");
    // ProfileCloseButton looks for a button on its own object, so it is added to the button's
    // object and not to the page. Its click runs PanelProfile's Close, which resets the pages as
    // well as hiding the root.
    AddButton(agencies, "BtnClose", "X")->GetGameObject()->AddComponent<ProfileCloseButton>();
    window->panelDSDL = agencies;
    // The profile window is a screen of its own, laid out by its own file; so are the windows it
    // holds. The agency list is laid out by the shop's forms, which make its rows.
    Platform::Layouts::Apply(shop, "Shop/Shop");
    Platform::Layouts::Apply(window->panelForgetPassword.Get(), "Account/ForgetPassword");
    Platform::Layouts::Apply(codes, "Shop/Codes");
    // The host's layout is applied last, when every window below it has been built.
    Platform::Layouts::Apply(host, "Account/Profile");
    return host;
}

void ProfileForms::AddProfileOpener(GameObject* opener, int showType) {
    // A null opener is ignored, so a caller need not check that its object exists.
    if (!opener) return;
    auto* button = opener->GetComponent<Platform::Button>();
    // A button already on the object is reused and keeps its listeners; one is added only when
    // there is none. ProfileShow, in contrast, is added on every call, so call this once per
    // opener.
    if (!button) button = opener->AddComponent<Platform::Button>();
    auto* show = opener->AddComponent<ProfileShow>();
    // The hook passes a plain int and the cast checks nothing, so the caller must pass a value of
    // ProfileShow::ShowType.
    show->showType = static_cast<ProfileShow::ShowType>(showType);
    show->btnShowProfile = button;
}
