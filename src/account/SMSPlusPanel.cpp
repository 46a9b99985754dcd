/*
 * Shows the contact details of the current account and switches between the main panel and the
 * change or cancel forms. OnEnable subscribes to account refreshes and loads once itself; each
 * refresh runs LoadInformation again until OnDisable unsubscribes. LoadInformation writes the
 * texts, shows the rows for the bound channels, leaves the tab if the account is unprotected, and
 * asks the server for the switch state.
 */
#include "account/SMSPlusPanel.h"

#include "account/BaoMatDangNhap.h"
#include "account/FormFields.h"
#include "account/SecurityStatus.h"
#include "account/Visibility.h"
#include "core/appcore/GameManager.h"
#include "net/rest/Connector.h"
#include "lobby/LayoutKit.h"

using namespace FormFields;
using Platform::Handle;
using Visibility::SetShown;

void SMSPlusPanel::Start() {
    LayoutKit::Bind(this, btnChangePhone, &SMSPlusPanel::ChangePhone);
    LayoutKit::Bind(this, btnCancelPhone, &SMSPlusPanel::CancelPhone);
    LayoutKit::Bind(this, BtnCancelTavlo, &SMSPlusPanel::CancelTavlo);
}

void SMSPlusPanel::OnEnable() {
    SetShown(panelMain, true);
    Handle<SMSPlusPanel> self(this);
    // The returned id is kept because OnDisable needs it to unsubscribe; without that, each new
    // showing would add another subscription.
    accountSub_ = GameManager::OnGetAccountInfo.Subscribe(this, [self] {
        if (auto* tab = self.Get()) tab->LoadInformation();
    });
    // The subscription only reports later refreshes, so the account already held is drawn here.
    LoadInformation();
}

void SMSPlusPanel::OnDisable() {
    GameManager::OnGetAccountInfo.Unsubscribe(accountSub_);
    accountSub_ = 0;
    // Closes the forms along with the main panel. OnEnable shows only the main panel, so the tab
    // reopens there even if it was hidden with a cancel form open.
    for (auto* panel : {&panelChangeMobile, &panelCancelMobile, &panelMain, &panelCancelMobileSuccess, &PanelCancelTavlo,
                        &PanelCancelTavloSusscess})
        SetShown(*panel, false);
    for (auto* text : {&accountName, &phoneNumber, &TxtTavlo}) SetText(*text, "");
}

// Signed out it returns before touching anything, so the texts stay as they were.
void SMSPlusPanel::LoadInformation() {
    auto gm = GameManager::Instance();
    if (!gm || !gm->AccountInfo) return;
    const AccountModel& a = *gm->AccountInfo;
    SetText(accountName, a.Username.value_or(""));
    SetText(phoneNumber, a.Mobile.value_or(""));
    SetText(TxtTavlo, a.Tavlo.value_or(""));
    const auto channels = SecurityStatus::Of(a.SecurityStatus);
    SetShown(VeskObj, channels.tavlo);
    SetShown(PhoneObj, channels.mobile);
    if (!SecurityStatus::IsProtected(a.SecurityStatus)) {
        if (auto* header = headerBaoMat.Get()) {
            // The page is chosen before LoadKindPanel is called to load it. Without a header the
            // tab still hides itself below.
            header->kindShow = HeaderBaoMat::KindShowPanel::ThongTin;
            header->LoadKindPanel();
        }
        GetGameObject()->SetActive(false);
    }
    ::Connector* connector = Rest();
    if (!connector) return;
    // The answer only concerns the switch, so the callback holds the switch's handle rather than
    // the panel's.
    const Handle<Platform::Toggle> toggle = toggleOTP;
    connector->CheckSmsPlus(
        [toggle](const std::vector<CheckSMSPlusModel>& services) {
            // Set without notifying, so showing the server's state does not pass for a press by
            // the player. The switch is on when Registered finds an entry and off when it returns
            // null.
            if (auto* t = toggle.Get()) t->SetIsOnWithoutNotify(BaoMatDangNhap::Registered(services) != nullptr);
        },
        {});
}

// Opens one form in place of the main panel; it does not close other forms, since the buttons for
// them are meant to be pressed from the main panel.
void SMSPlusPanel::OpenForm(const Handle<Platform::GameObject>& form) {
    SetShown(form, true);
    SetShown(panelMain, false);
}

// The subscription id is left out on purpose: it belongs to one instance, and a clone gets its own
// in OnEnable.
void SMSPlusPanel::OnCloned(const Platform::CloneMap& map) {
    RemapAll(map, headerBaoMat, accountName, phoneNumber, TxtTavlo, PhoneObj, VeskObj, btnChangePhone, btnCancelPhone,
             BtnCancelTavlo, panelMain, panelChangeMobile, panelCancelMobile, panelCancelMobileSuccess, PanelCancelTavlo,
             PanelCancelTavloSusscess, toggleOTP);
}
