/*
 * Builds the window's four further tabs and stores each tab's page in the header's matching panel
 * field. Selector, ContactPage and SuccessPage make the pieces that recur; the tab functions
 * combine them and fill the fields of the tab's component. Objects are created before whatever
 * refers to them, so the order of the calls matters in several places.
 */
#include "account/SecurityTabs.h"

#include "account/AccountLayout.h"
#include "account/BaoMatDangNhap.h"
#include "account/BlockGame.h"
#include "account/CancelMobilePanel.h"
#include "account/CancelTavlo.h"
#include "account/PanelChangeMobile.h"
#include "account/PanelKetAnToan.h"
#include "account/SMSPlusPanel.h"
#include "lobby/LayoutKit.h"
#include "platform/engine/ui/ToggleGroup.h"

using Platform::GameObject;
using namespace LayoutKit;

namespace {

// The kind dropdown, its get-code button and note on `view`, asking SMS codes for `serviceId`.
OtpSelector* Selector(GameObject* view, int32_t serviceId, Platform::Text* notify) {
    auto* selector = view->AddComponent<OtpSelector>();
    selector->showListObject = AddDropdown(view, "KindOtp", ShowListObject::KindShowList::OTP);
    selector->BtnGetOtp = AddButton(view, "BtnGetOtp", "Get code");
    selector->TxtNote = AddText(view, "TxtNote", "");
    // The id is the only thing that tells the requests of the selectors apart: SmsPlusTab passes
    // 16, SafeTab 17 and BlockingTab 18. A wrong id here would ask for a code for another service.
    selector->serviceId = serviceId;
    // This text belongs to the calling screen, not to the selector, so callers must create their
    // notify text before they call Selector.
    selector->notify = notify;
    return selector;
}

// Makes the part shared by the change-mobile, cancel-mobile and cancel-Tavlo pages. The caller
// adds the action button, and any further input, to the returned form's object. `valueName` sets
// only the object's name; the text is stored in valueText whatever the form type.
template <class Form>
Form* ContactPage(GameObject* tab, const char* name, const char* valueName, GameObject* main) {
    GameObject* go = AccountLayout::Page(tab, name);
    auto* form = go->AddComponent<Form>();
    form->accountName = AddText(go, "TxtAccountName", "");
    form->valueText = AddText(go, valueName, "");
    form->inputOTP = AddInput(go, "InputOtp", "Code", false);
    form->BtnGetOtp = AddButton(go, "BtnGetOtp", "Get code");
    form->btnBack = AddButton(go, "BtnBack", "Back");
    form->panelMain = main;
    form->notify = AccountLayout::HiddenText(go, "Notify");
    return form;
}

// Makes the page for a finished cancellation, of the mobile or of Tavlo. It only stores the
// pointers it is given, so the header, the information view and the main panel must exist already.
template <class Success>
Success* SuccessPage(GameObject* tab, const char* name, HeaderBaoMat* header, GameObject* information,
                     GameObject* main) {
    GameObject* go = AccountLayout::Page(tab, name, "Done");
    auto* panel = go->AddComponent<Success>();
    panel->headerBaoMat = header;
    panel->btnBack = AddButton(go, "BtnBack", "Back");
    panel->thongTinBaoMat = information;
    panel->panelMain = main;
    // The page refers to two levels of the same tab: panelSMSPlus is the whole tab, panelMain only
    // the inner panel with the contact rows.
    panel->panelSMSPlus = tab;
    return panel;
}

// Builds a main panel with the contact rows and five pages beside it: change mobile, cancel
// mobile, cancel Tavlo and a success page for each cancellation. The pages are children of the tab
// and not of PanelMain, so hiding the main panel does not hide them.
GameObject* ContactsTab(GameObject* window, HeaderBaoMat* header, GameObject* information) {
    GameObject* go = AccountLayout::Page(window, "PanelSMSPlus");
    auto* tab = go->AddComponent<SMSPlusPanel>();
    tab->headerBaoMat = header;
    GameObject* main = Node("PanelMain", go);
    tab->panelMain = main;
    tab->accountName = AddText(main, "TxtAccountName", "");
    // Here the buttons sit inside the row, unlike in the information view, so hiding PhoneObj
    // removes the change and cancel buttons along with the number. The Tavlo row is built the same
    // way but offers only a cancel button.
    GameObject* phone = Node("PhoneObj", main);
    tab->PhoneObj = phone;
    tab->phoneNumber = AddText(phone, "TxtPhoneNum", "");
    tab->btnChangePhone = AddButton(phone, "BtnChangePhone", "Change");
    tab->btnCancelPhone = AddButton(phone, "BtnCancelPhone", "Cancel");
    GameObject* tavlo = Node("VeskObj", main);
    tab->VeskObj = tavlo;
    tab->TxtTavlo = AddText(tavlo, "TxtTavlo", "");
    tab->BtnCancelTavlo = AddButton(tavlo, "BtnCancelTavlo", "Cancel");
    tab->toggleOTP = AddToggle(main, "ToggleOTP", "SMS Plus");
    // The toggle cannot be switched by the user here; the buttons to register and cancel SMS Plus
    // are on the tab built by SmsPlusTab.
    tab->toggleOTP->SetInteractable(false);

    auto* change = ContactPage<PanelChangeMobile>(go, "PanelChangeMobile", "TxtPhoneNum", main);
    // The change page takes two entries, the code that ContactPage provides and the new number, so
    // it needs this second input.
    change->inputNewMobile = AddInput(change->GetGameObject(), "InputNewMobile", "New mobile", false);
    change->btnChange = AddButton(change->GetGameObject(), "BtnChange", "Change");
    tab->panelChangeMobile = change->GetGameObject();

    // The success page is made before the cancel page because the cancel page stores a pointer to
    // it. The Tavlo pair below keeps the same order.
    auto* mobileDone = SuccessPage<CancelMobileSuccess>(go, "PanelCancelMobileSuccess", header, information, main);
    auto* cancelMobile = ContactPage<CancelMobilePanel>(go, "PanelCancelMobile", "TxtMobile", main);
    cancelMobile->btnCancel = AddButton(cancelMobile->GetGameObject(), "BtnCancel", "Cancel the mobile");
    cancelMobile->panelSuccessCancel = mobileDone;
    tab->panelCancelMobile = cancelMobile->GetGameObject();
    tab->panelCancelMobileSuccess = mobileDone->GetGameObject();

    auto* tavloDone = SuccessPage<CancelTavloSuccess>(go, "PanelCancelTavloSuccess", header, information, main);
    auto* cancelTavlo = ContactPage<CancelTavlo>(go, "PanelCancelTavlo", "TxtTavlo", main);
    cancelTavlo->btnCancel = AddButton(cancelTavlo->GetGameObject(), "BtnCancel", "Cancel the Tavlo app");
    cancelTavlo->panelSuccessCancel = tavloDone;
    tab->PanelCancelTavlo = cancelTavlo->GetGameObject();
    tab->PanelCancelTavloSusscess = tavloDone->GetGameObject();
    return go;
}

// Builds two panels, one for registering and one for an existing registration, and a success page
// for each of the two outcomes. The notify text is a child of the tab itself, so it does not
// depend on which panel is active.
GameObject* SmsPlusTab(GameObject* window) {
    GameObject* go = AccountLayout::Page(window, "PanelBaoMatDangNhap");
    auto* tab = go->AddComponent<BaoMatDangNhap>();
    tab->notify = AccountLayout::HiddenText(go, "Notify");
    GameObject* unregistered = Node("PanelRegister", go, false);
    tab->panelRegister = unregistered;
    tab->btnSMSRegister = AddButton(unregistered, "BtnSMSRegister", "Register SMS Plus");
    // Despite its name, this panel is not only for cancelling: it also holds the minimum amount
    // and the update button. One selector and one code input serve both actions.
    GameObject* registered = Node("PanelCancelRegister", go, false);
    tab->panelCancelRegister = registered;
    tab->inputMinAmount = AddInput(registered, "InputMinAmount", "Minimum amount", false);
    // The OtpSelector component is added to the panel itself, so it is active only while the panel
    // is.
    tab->showListObject = Selector(registered, 16, tab->notify.Get());
    tab->inputOtp = AddInput(registered, "InputOtp", "Code", false);
    tab->btnSMSPlusUpdateService = AddButton(registered, "BtnSMSPlusUpdateService", "Update");
    tab->btnUnRegister = AddButton(registered, "BtnUnRegister", "Cancel SMS Plus");
    GameObject* registeredDone = AccountLayout::Page(go, "PanelSuccessRegister", "SMS Plus registered");
    tab->panelSuccessRegister = registeredDone;
    tab->backInSuccessRegister = AddButton(registeredDone, "BtnBack", "Back");
    GameObject* cancelledDone = AccountLayout::Page(go, "PanelSuccessCancelRegister", "SMS Plus cancelled");
    tab->panelSuccessCancelRegister = cancelledDone;
    tab->backInSuccessCancelRegister = AddButton(cancelledDone, "BtnBack", "Back");
    return go;
}

// Builds the choice of three screens and, of those, fills in only the lock screen. That screen has
// its own component, PanelDongBang, with one sub-panel for locking and one for releasing.
GameObject* SafeTab(GameObject* window) {
    GameObject* go = AccountLayout::Page(window, "PanelKetAnToan");
    auto* tab = go->AddComponent<PanelKetAnToan>();
    GameObject* choose = Node("PanelChoose", go);
    tab->panelChoose = choose;
    tab->btnDongBang = AddButton(choose, "BtnDongBang", "Lock Zul");
    tab->btnVipPoint = AddButton(choose, "BtnVipPoint", "VIP points");
    tab->btnGift = AddButton(choose, "BtnGift", "Gifts");
    // The VIP-point and gift screens are placed here by their own owners.
    tab->panelVipPoint = AccountLayout::Page(go, "PanelVipPoint", "VIP points");
    tab->panelGift = AccountLayout::Page(go, "PanelGift", "Gifts");

    GameObject* lockObject = AccountLayout::Page(go, "PanelDongBang");
    auto* lock = lockObject->AddComponent<PanelDongBang>();
    tab->panelDongBang = lock;
    lock->accountName = AddText(lockObject, "TxtAccountName", "");
    lock->valueMox = AddText(lockObject, "TxtValueMox", "");
    lock->valueMoxSeal = AddText(lockObject, "TxtValueMoxSeal", "");
    // The group is created first because both toggles take it as an argument; sharing it makes
    // lock and release alternatives to each other.
    auto* group = Node("Switch", lockObject)->AddComponent<Platform::ToggleGroup>();
    lock->sealMox = AddToggle(group->GetGameObject(), "ToggleSeal", "Lock", group);
    lock->openSealMox = AddToggle(group->GetGameObject(), "ToggleOpenSeal", "Release", group);
    lock->notify = AccountLayout::HiddenText(lockObject, "Notify");
    GameObject* seal = Node("PanelSealMox", lockObject, false);
    lock->panelSealMox = seal;
    lock->moxSealValueInput = AddInput(seal, "InputAmount", "Amount", false);
    lock->btnSealMox = AddButton(seal, "BtnSealMox", "Lock");
    // Releasing takes a code as well as an amount, so this sub-panel gets a selector and a code
    // input, while locking has just the amount. Both amount inputs are named InputAmount and are
    // told apart by their parent.
    GameObject* open = Node("PanelOpenSealMox", lockObject, false);
    lock->panelOpenSealMox = open;
    lock->moxOpenSealValueInput = AddInput(open, "InputAmount", "Amount", false);
    lock->lsOTP = Selector(open, 17, lock->notify.Get());
    lock->otpInput = AddInput(open, "InputOtp", "Code", false);
    lock->btnOpenSealMox = AddButton(open, "BtnOpenSealMox", "Release");
    return go;
}

// The selector, code input and confirm button belong to the page and not to a line, so one code
// and one confirmation serve the whole list.
GameObject* BlockingTab(GameObject* window) {
    GameObject* go = AccountLayout::Page(window, "PanelQuanLiGame");
    auto* tab = go->AddComponent<BlockGame>();
    tab->notify = AccountLayout::HiddenText(go, "Notify");
    GameObject* list = Node("PanelGameBlock", go, false);
    tab->panelGameBlock = list;
    // The sample line is placed beside the list and not in it, so it does not count among the
    // list's children.
    GameObject* sample = Node("SampleGameBlock", go, false);
    auto* line = sample->AddComponent<BlockGameLine>();
    line->txtNamegame = AddText(sample, "TxtNameGame", "");
    // The caption says the opposite of the field name: the toggle stored in isBlock is labelled
    // "Playable". Keep this in mind when reading or setting its state.
    line->isBlock = AddToggle(sample, "IsBlock", "Playable");
    tab->sampleGameBlock = line;
    tab->kindOTP = Selector(go, 18, tab->notify.Get());
    tab->inputOTP = AddInput(go, "InputOtp", "Code", false);
    tab->btnConfirm = AddButton(go, "BtnConfirm", "Confirm");
    return go;
}

}  // namespace

// `header` must not be null, since its fields are written directly. Only the contacts tab takes
// the header and the information view, which its success pages refer to. Each call creates a new
// set of pages under `window`, so it is meant to run once per window.
void SecurityTabs::Build(GameObject* window, HeaderBaoMat* header, GameObject* information) {
    header->panelSMSPlus = ContactsTab(window, header, information);
    header->panelBaoMatDangNhap = SmsPlusTab(window);
    header->panelKetAnToan = SafeTab(window);
    header->panelQuanLiGame = BlockingTab(window);
}
