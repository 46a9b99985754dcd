/*
 * Drives the SMS Plus tab as a small state machine in which at most one of four panels shows.
 * Enabling the tab asks the server for the registrations, and the answer picks the registered or
 * unregistered panel; registering and cancelling lead to their success panels, whose back buttons
 * go through BackSuccess. Requests answer through callbacks that hold a Handle to the tab and do
 * nothing once it is gone. Failures go to the message line and leave the current panel in place.
 */
#include "account/BaoMatDangNhap.h"

#include "account/FormFields.h"
#include "account/Visibility.h"
#include "core/AmountInput.h"
#include "core/Utils.h"
#include "core/appcore/GameManager.h"
#include "net/rest/Connector.h"
#include "lobby/LayoutKit.h"

using namespace FormFields;
using Platform::Handle;
using Visibility::SetShown;

// The result points into the caller's vector, so it is valid only as long as that vector is. Null
// means the service is not registered.
const CheckSMSPlusModel* BaoMatDangNhap::Registered(const std::vector<CheckSMSPlusModel>& services) {
    for (const auto& s : services)
        if (s.ServiceID == 1) return &s;
    return nullptr;
}

void BaoMatDangNhap::Start() {
    LayoutKit::Bind(this, btnSMSRegister, &BaoMatDangNhap::SMSPlusCreateService);
    LayoutKit::Bind(this, btnUnRegister, &BaoMatDangNhap::SMSPlusCancelService);
    LayoutKit::Bind(this, btnSMSPlusUpdateService, &BaoMatDangNhap::SMSPlusUpdateService);
    Handle<BaoMatDangNhap> self(this);
    // The pairs hold addresses of the handle members, not copies. The listener copies isRegister
    // with an init-capture because C++17 does not let a lambda capture a structured binding by
    // name.
    for (auto [button, isRegister] : {std::pair{&backInSuccessRegister, true}, {&backInSuccessCancelRegister, false}})
        if (auto* b = button->Get())
            b->OnClick().AddListener(this, [self, isRegister = isRegister] {
                if (auto* tab = self.Get()) tab->BackSuccess(isRegister);
            });
}

// The kind selector sits in the registered view and follows the dropdown while that is shown.
void BaoMatDangNhap::OnEnable() { CheckSMSPlus(); }

void BaoMatDangNhap::OnDisable() {
    // An empty handle matches no panel, so this hides all four, and the next showing starts blank
    // until the server answers.
    ShowView({});
    Empty(inputOtp);
    Empty(inputMinAmount);
}

void BaoMatDangNhap::ShowView(const Handle<Platform::GameObject>& view) {
    // The first test keeps an unset panel from counting as a match when the wanted view is empty
    // too, since both would then be null.
    for (auto* v : {&panelRegister, &panelCancelRegister, &panelSuccessRegister, &panelSuccessCancelRegister})
        SetShown(*v, v->Get() && v->Get() == view.Get());
}

void BaoMatDangNhap::CheckSMSPlus() {
    ::Connector* connector = Rest();
    if (!connector) return;
    Handle<BaoMatDangNhap> self(this);
    connector->CheckSmsPlus(
        [self](const std::vector<CheckSMSPlusModel>& services) {
            auto* tab = self.Get();
            if (!tab) return;
            if (const CheckSMSPlusModel* sms = Registered(services)) {
                // The amount is filled in without a change event, as this is the server's value
                // and not the player's typing.
                if (auto* field = tab->inputMinAmount.Get())
                    field->SetTextWithoutNotify(Utils::NumberGroupAll(sms->MinAmount));
                tab->ShowView(tab->panelCancelRegister);
            } else {
                tab->ShowView(tab->panelRegister);
            }
        },
        [self](const std::string& text) {
            if (auto* tab = self.Get()) SayOutcome(tab->notify, text, false);
        });
}

void BaoMatDangNhap::SMSPlusCreateService() {
    ::Connector* connector = Rest();
    if (!connector) return;
    Handle<BaoMatDangNhap> self(this);
    connector->SmsPlusCreateService(
        [self] {
            if (auto* tab = self.Get()) tab->ShowView(tab->panelSuccessRegister);
        },
        [self](const std::string& text) {
            if (auto* tab = self.Get()) SayOutcome(tab->notify, text, false);
        });
}

void BaoMatDangNhap::SMSPlusCancelService() {
    ::Connector* connector = Rest();
    if (!connector) return;
    Handle<BaoMatDangNhap> self(this);
    // The code field is emptied on success and on failure alike, so each new attempt needs a code
    // typed again.
    connector->SmsPlusCancelService(
        Read(inputOtp), Kind(),
        [self] {
            if (auto* tab = self.Get()) {
                Empty(tab->inputOtp);
                tab->ShowView(tab->panelSuccessCancelRegister);
            }
        },
        [self](const std::string& text) {
            if (auto* tab = self.Get()) {
                SayOutcome(tab->notify, text, false);
                Empty(tab->inputOtp);
            }
        });
}

void BaoMatDangNhap::SMSPlusUpdateService() {
    ::Connector* connector = Rest();
    if (!connector) return;
    const std::optional<int64_t> minimum = AmountInput::Parse(Read(inputMinAmount));
    // Zero is accepted. "1.000.000" goes out as 1000000, "1.5" fails to parse, and "-5" parses but
    // is refused here for its sign, all before any request is made.
    if (!minimum || *minimum < 0) {
        SayOutcome(notify, Phrase("me-60"), false);
        return;
    }
    Handle<BaoMatDangNhap> self(this);
    // Shared by both outcomes; each callback keeps its own copy. The panel stays as it is, so only
    // the message line tells the player how the update ended.
    auto done = [self](bool success, const std::string& text) {
        if (auto* tab = self.Get()) {
            SayOutcome(tab->notify, text, success);
            Empty(tab->inputOtp);
        }
    };
    connector->SmsPlusUpdateService(
        Read(inputOtp), Kind(), std::to_string(*minimum), [done] { done(true, Phrase("se51")); },
        [done](const std::string& text) { done(false, text); });
}

void BaoMatDangNhap::BackSuccess(bool isRegister) {
    SetShown(notify, false);
    // Chooses the panel from the operation just finished, without asking the server again: after
    // registering the registered view, after cancelling the unregistered one.
    ShowView(isRegister ? panelCancelRegister : panelRegister);
}

std::string BaoMatDangNhap::Describe() const {
    const std::pair<const Handle<Platform::GameObject>*, const char*> views[] = {
        {&panelRegister, "not registered"},
        {&panelCancelRegister, "registered"},
        {&panelSuccessRegister, "registration done"},
        {&panelSuccessCancelRegister, "cancellation done"}};
    for (auto& [view, name] : views)
        if (Visibility::IsShown(*view)) return std::string("view=") + name;
    return "no view";
}

void BaoMatDangNhap::OnCloned(const Platform::CloneMap& map) {
    // Every handle member has to be listed here, or a cloned tab would keep pointing at the
    // original's widgets.
    RemapAll(map, panelRegister, panelCancelRegister, panelSuccessRegister, panelSuccessCancelRegister, btnSMSRegister,
             btnUnRegister, btnSMSPlusUpdateService, backInSuccessRegister, backInSuccessCancelRegister, inputMinAmount,
             inputOtp, showListObject, notify);
}
