/*
 * Builds the shop's windows and payment forms in code: the builders create nodes, add the form's
 * component and store the widgets in its fields. Install publishes them, as hooks for the profile,
 * codes and history pages and as named templates for the other forms. It also wraps the profile
 * window builder, so that FillProfileWindow completes the windows that builder returns; Uninstall
 * takes all this back. The saved profile builder is the only state that changes here, and Install
 * can wrap it only after the account screens have set theirs. Forms registered as templates come
 * back hidden.
 */
#include "payments/ShopForms.h"

#include "account/AccountLayout.h"
#include "account/HistoryForms.h"
#include "account/HoSo.h"
#include "account/PanelProfile.h"
#include "account/ProfileForms.h"
#include "lobby/LayoutKit.h"
#include "lobby/LobbyNeighbours.h"
#include "payments/BankGetGoldValue.h"
#include "payments/BankTopup.h"
#include "payments/CardBuyInformation.h"
#include "payments/ChooseCard.h"
#include "payments/ComfirmBuy.h"
#include "payments/ConfirmChuyenKhoan.h"
#include "payments/GetPriceList.h"
#include "payments/GetValuePruduct.h"
#include "payments/InputNapSau.h"
#include "payments/LineAgency.h"
#include "payments/MyCardControler.h"
#include "payments/NapTieu.h"
#include "payments/OrveloTopUp.h"
#include "payments/PanelChangeGoldToOther.h"
#include "payments/PanelChuyenKhoan.h"
#include "payments/PanelDoiRu.h"
#include "payments/PanelGiftCode.h"
#include "payments/PanelGoldToCoin.h"
#include "payments/PanelListAgency.h"
#include "payments/PanelMuathe.h"
#include "payments/PanelNap.h"
#include "payments/PanelNapThe.h"
#include "payments/PanelNapTruoc.h"
#include "payments/PanelNapTruocConfirm.h"
#include "payments/PanelSelectMoney.h"
#include "payments/PanelTieu.h"
#include "payments/PanelVip.h"
#include "payments/PanelVipAndGiftCode.h"
#include "payments/PanelVipCode.h"
#include "payments/Price.h"
#include "payments/ShopTemplates.h"
#include "payments/ShowCardInfo.h"
#include "payments/ShowListBuyCardValue.h"
#include "payments/SuccessChuyenKhoan.h"
#include "payments/SuccessTranferGoldToCoin.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Image.h"
#include "platform/look/Layouts.h"

using Platform::GameObject;
using namespace LayoutKit;

namespace {

// Every call in this code passes false for `active`, so forms come back hidden and it is up to the
// receiver to show them.
GameObject* Panel(const char* name, GameObject* parent, bool active = true) {
    GameObject* go = Node(name, parent, active);
    go->AddComponent<Platform::Image>();
    return go;
}

// A message line that starts switched off: setting its text does not make it visible, the object
// has to be activated too. Views that use AddText for their notify line start with an empty but
// active one instead.
Platform::Text* HiddenText(GameObject* parent, const char* name) {
    Platform::Text* text = AddText(parent, name, "");
    text->GetGameObject()->SetActive(false);
    return text;
}

// The names Install registers, ended by a null pointer because readers walk the array without a
// length. Install repeats the names and does not read this list, so a new template needs an entry
// in both places; one missing here would stay registered after Uninstall.
const char* const kTemplates[] = {"napthe", "bank", "panelselectmoney", "panelgoldtocoin", "panelchuyenkhoan", "paneltratruoc", "paneltrasau", "panelmuathe", "panegoldtoqb", "mycard/topupmycard", nullptr};

// The profile window builder the account screens installed, which Install wraps.
std::function<GameObject*(GameObject*)> accountWindow;

// A captcha answer field, its picture and its refresh button, named alike on every form.
struct CaptchaParts {
    // AddCaptcha fills these members by position, so their order has to match its initialiser
    // list.
    Platform::InputField* input;
    Platform::RawImage* image;
    Platform::Button* refresh;
};
// Callers copy the three pointers into their own fields, whose names differ from form to form.
// With `imageShown` false, as on the two code pages, only the picture starts hidden; the field and
// the button are unaffected.
CaptchaParts AddCaptcha(GameObject* parent, bool imageShown = true) {
    // A braced list is evaluated left to right, so the field, the picture and the button become
    // children of `parent` in that order.
    return {AddInput(parent, "InputCaptcha", "Captcha", false), AddRawImage(parent, "ImgCaptcha", imageShown),
            AddButton(parent, "BtnResetCaptcha", "New captcha")};
}

// A text that shows server text as it is, without markup.
Platform::Text* PlainText(GameObject* parent, const char* name) {
    // Used for values such as nicknames, card codes and telco names: a nickname that contains a
    // tag shows the tag's characters and is not restyled by it.
    Platform::Text* text = AddText(parent, name, "");
    text->SetSupportRichText(false);
    return text;
}

// The value table: one row of each column, copied as the lists grow.
MenhGiaMuaTheManager* AddValueTable(GameObject* parent) {
    GameObject* root = Node("MenhGia", parent);
    auto* table = root->AddComponent<MenhGiaMuaTheManager>();
    GameObject* row = Node("Row", root, false);
    AddText(row, "TxtValueCard", "");
    AddText(row, "TxtValueMox", "");
    // The sample row is itself the first entry, so the list holds one hidden row before any value
    // is loaded.
    table->lsmenhGia.emplace_back(row);
    return table;
}

// A price row template: what is paid, the bonus, what is credited and the currency icon.
GameObject* AddPriceRow(GameObject* parent, float y) {
    // The row comes back active. BuildMyCardForm and BuildOrvelo hide it to keep it purely as a
    // template, while BuildNapThe leaves it shown.
    GameObject* rowObject = Node("Price", parent);
    rowObject->GetTransform()->SetAnchoredPosition({0, y});
    auto* row = rowObject->AddComponent<Price>();
    row->Amount = AddText(rowObject, "Amount", "");
    row->promotion = AddText(rowObject, "Promotion", "");
    row->TotalPrice = AddText(rowObject, "TotalPrice", "");
    row->iconMoney = Node("IconMoney", rowObject)->AddComponent<Platform::Image>();
    return rowObject;
}

// The parts every point-service form has, under `input`.
void BuildMyCardForm(MyCardForm* form, GameObject* root, GameObject* input) {
    // The caller supplies `input` and may have put fields in it already; those come before the
    // price list among its children. That is how the card form gets its serial and code first and
    // the billing form its method list.
    form->showListPrice = AddDropdown(input, "listPrice", ShowListObject::KindShowList::MenhGia);
    form->price = AddPriceRow(Node("MenhGiaQuyDoi", input), 0);
    form->price->SetActive(false);
    const CaptchaParts captcha = AddCaptcha(input);
    form->inputCaptcha = captcha.input;
    form->imgCaptcha = captcha.image;
    form->btnResetCaptcha = captcha.refresh;
    form->btnNap = AddButton(input, "BtnNap", "Top up");
    // Back hangs under `root`, not `input`, so switching the input view off leaves it usable.
    form->btnBack = AddButton(root, "BtnBack", "Back");
}

// A dropdown whose rows also tell `form` (a telco row reloads, a value row prices).
template <class Companion>
ShowListObject* AddFormDropdown(GameObject* parent, const char* name, ShowListObject::KindShowList kind,
                                GameObject* form, Platform::Handle<GameObject> Companion::*holder) {
    // `holder` is a pointer to member: it says which field of the companion receives `form`, so
    // one helper serves both companion types. For the value list of BuildMuaThe, Companion is
    // GetValuePruduct and the assignment below amounts to valueProduced = form on the new
    // component.
    ShowListObject* list = AddDropdown(parent, name, kind);
    // The companion goes on the row template, so it has to be there before rows are copied from
    // it. A list without a row template is still returned, just without a companion.
    if (GameObject* row = list->kindObjects.Get()) row->AddComponent<Companion>()->*holder = form;
    return list;
}

// The parts both phone cash-out forms have; the confirmation view after them.
void BuildPhoneForm(PhoneTopupForm* form, GameObject* root, GameObject* input) {
    // Only the fields of the shared PhoneTopupForm are set here. The amount is left to the caller,
    // which adds a value list for prepaid or a typed field for postpaid after this returns.
    form->panelInput = input;
    form->kindCard = AddFormDropdown(input, "KindCard", ShowListObject::KindShowList::TraTruoc, root,
                                     &ShowListBuyCardValue::panelMuathe);
    form->lsHeadNumber = AddDropdown(input, "HeadNumber", ShowListObject::KindShowList::MenhGia);
    form->txtLastNumberMobile = AddInput(input, "InputLastNumber", "Phone number", false);
    form->txtTotalMoney = AddText(input, "TxtTotalMoney", "");
    const CaptchaParts captcha = AddCaptcha(input);
    form->inputCaptcha = captcha.input;
    form->imgCaptcha = captcha.image;
    form->btnResetCaptcha = captcha.refresh;
    form->btnBuy = AddButton(input, "BtnBuy", "Send");
    form->btnBack = AddButton(input, "BtnBack", "Back");
    // Placed under `input`, so the message disappears along with the input view; the confirmation
    // has a notify text of its own.
    form->notify = HiddenText(input, "Notify");
    form->panelResult = Node("Result", root, false);

    // Confirmation and success are siblings of the input view under `root` and both start switched
    // off, so that one view can be shown in place of another.
    GameObject* confirmObject = Node("Confirm", root, false);
    auto* confirm = confirmObject->AddComponent<PanelNapTruocConfirm>();
    confirm->panelInput = input;
    confirm->txtPhoneNumber = PlainText(confirmObject, "TxtPhoneNumber");
    confirm->txtMoneyValue = AddText(confirmObject, "TxtMoneyValue", "");
    confirm->txtMoxValue = AddText(confirmObject, "TxtMoxValue", "");
    confirm->txtTelcoName = PlainText(confirmObject, "TxtTelcoName");
    confirm->lsOTP = AddDropdown(confirmObject, "OtpKind", ShowListObject::KindShowList::OTP);
    confirm->inputOtp = AddInput(confirmObject, "InputOtp", "Code", false);
    confirm->btnConfirm = AddButton(confirmObject, "BtnConfirm", "Confirm");
    confirm->btnBack = AddButton(confirmObject, "BtnBack", "Back");
    confirm->notify = AddText(confirmObject, "Notify", "");
    // The success view has no component of its own: the confirmation holds both the view and its
    // text.
    GameObject* done = Node("Success", root, false);
    confirm->txtNotifySuccess = PlainText(done, "TxtNotifySuccess");
    confirm->panelSuccess = done;
    form->panelConfirm = confirm;
}

// The card display on `page`: a back button and two card rows (more cards add rows).
ShowCardInfo* AddCardInfo(GameObject* page) {
    // panelMuaThe is left unset because the view that Back returns to differs by caller: the input
    // view when buying, the card list in the history.
    auto* cards = page->AddComponent<ShowCardInfo>();
    cards->btnBack = AddButton(page, "BtnBack", "Back");
    // Makes Card0 and Card1, both hidden, and lists them in that order.
    for (int i = 0; i < 2; ++i) {
        GameObject* row = Node("Card" + std::to_string(i), page, false);
        auto* info = row->AddComponent<CardBuyInformation>();
        info->txtNameCard = PlainText(row, "TxtNameCard");
        info->txtValueCard = AddText(row, "TxtValueCard", "");
        info->txtCardCode = PlainText(row, "TxtCardCode");
        info->txtCardSeri = PlainText(row, "TxtCardSeri");
        info->txtExpriredDate = PlainText(row, "TxtExpriredDate");
        info->txtExportDate = PlainText(row, "TxtExportDate");
        info->txtOrderID = AddText(row, "TxtOrderID", "");
        cards->listCard.emplace_back(row);
    }
    return cards;
}

}  // namespace

// Takes the common parts from BuildPhoneForm and adds only the amount: a list of fixed values,
// whose row companion points at `root`, and the value table.
GameObject* ShopForms::BuildNapTruoc(GameObject* parent) {
    GameObject* root = Panel("PanelNapTruoc", parent, false);
    auto* form = root->AddComponent<PanelNapTruoc>();
    AddText(root, "Title", "Prepaid top-up");
    GameObject* input = Node("Input", root);
    BuildPhoneForm(form, root, input);
    form->lsMoneyvalue = AddFormDropdown(input, "MoneyValue", ShowListObject::KindShowList::MenhGia, root,
                                         &GetValuePruduct::valueProduced);
    form->menhGia = AddValueTable(input);
    return root;
}

// The counterpart of BuildNapTruoc without value list or table: the amount is typed freely into
// moneyInput, so there is no value row to carry a companion.
GameObject* ShopForms::BuildNapSau(GameObject* parent) {
    GameObject* root = Panel("InputNapSau", parent, false);
    auto* form = root->AddComponent<InputNapSau>();
    AddText(root, "Title", "Postpaid top-up");
    GameObject* input = Node("Input", root);
    BuildPhoneForm(form, root, input);
    form->moneyInput = AddInput(input, "InputMoney", "Amount", false);
    return root;
}

// Reuses the card display of the purchase form on a page the history screen made. The page's own
// active state is left as it was.
IShowCardInfo* ShopForms::BuildHistoryCardInfo(GameObject* page) {
    ShowCardInfo* cards = AddCardInfo(page);
    // Tells the shared component that it stands in the history; the purchase form leaves this
    // field at its default.
    cards->kindshow = IShowCardInfo::kindShow::history;
    // Back returns to the history's list beside the page.
    if (GameObject* holder = page->Parent()) cards->panelMuaThe = holder->Find("HistoryContend");
    return cards;
}

// The input view and the three that can take its place, Result, CardInfo and Confirm, are siblings
// under one root, and only the input starts active. The confirmation gets references to both its
// neighbours in the flow: the input to go back to and the card display to go on to.
GameObject* ShopForms::BuildMuaThe(GameObject* parent) {
    GameObject* root = Panel("PanelMuaThe", parent, false);
    auto* form = root->AddComponent<PanelMuathe>();
    AddText(root, "Title", "Buy phone cards");
    GameObject* input = Node("Input", root);
    form->panelMuaThe = input;
    form->cardType = AddFormDropdown(input, "CardType", ShowListObject::KindShowList::MuaThe, root,
                                     &ShowListBuyCardValue::panelMuathe);
    form->productValue = AddFormDropdown(input, "ProductValue", ShowListObject::KindShowList::MenhGia, root,
                                         &GetValuePruduct::valueProduced);
    form->menhGia = AddValueTable(input);
    form->inputQuality = AddInput(input, "InputQuality", "Quantity", false);
    // The quantity starts at one, so a field left untouched asks for a single card and is not
    // empty.
    form->inputQuality->SetText("1");
    form->totalPrice = AddText(input, "TxtTotalPrice", "");
    const CaptchaParts captcha = AddCaptcha(input);
    form->captcha = captcha.input;
    form->imgCaptcha = captcha.image;
    form->resetCaptcha = captcha.refresh;
    form->btnBuy = AddButton(input, "BtnBuy", "Buy");
    form->btnBack = AddButton(input, "BtnBack", "Back");
    // Under `root` and not `input`, so hiding the input view does not hide a message.
    form->notify = HiddenText(root, "Notify");
    form->panelResult = Node("Result", root, false);

    GameObject* cardsObject = Node("CardInfo", root, false);
    // Built before the confirmation, which needs `cardsObject` for its showResult. Back on the
    // cards leads to the input view and skips the confirmation.
    AddCardInfo(cardsObject)->panelMuaThe = input;

    GameObject* confirmObject = Node("Confirm", root, false);
    auto* confirm = confirmObject->AddComponent<ComfirmBuy>();
    confirm->panelMua = input;
    confirm->showResult = cardsObject;
    confirm->accountName = PlainText(confirmObject, "TxtAccountName");
    confirm->productName = PlainText(confirmObject, "TxtProductName");
    confirm->price = AddText(confirmObject, "TxtPrice", "");
    confirm->quality = AddText(confirmObject, "TxtQuality", "");
    confirm->totalPrice = AddText(confirmObject, "TxtTotalPrice", "");
    confirm->optKind = AddDropdown(confirmObject, "OtpKind", ShowListObject::KindShowList::OTP);
    confirm->TxtNote = AddText(confirmObject, "TxtNote", "");
    confirm->BtnGetOtp = AddButton(confirmObject, "BtnGetOtp", "Get the code");
    confirm->otp = AddInput(confirmObject, "InputOtp", "Code", false);
    confirm->btnBuy = AddButton(confirmObject, "BtnConfirm", "Confirm");
    confirm->back = AddButton(confirmObject, "BtnBack", "Back");
    confirm->notify = AddText(confirmObject, "Notify", "");
    form->ConfirmBuyItem = confirm;
    return root;
}

// Callers read up to the null pointer. The array has static storage, so there is nothing to free.
const char* const* ShopForms::TemplateNames() { return kTemplates; }

void ShopForms::Install() {
    // These three hooks receive a page that the account side has already made and fill it, whereas
    // the templates below create their own root under a parent.
    ProfileForms::BuildShop = &ShopForms::BuildShopWindow;
    ProfileForms::BuildCodesWindow = &ShopForms::BuildCodesWindow;
    HistoryForms::BuildCardInfo = &ShopForms::BuildHistoryCardInfo;
    // The names are lookup keys and do not always resemble the builder: paneltratruoc leads to
    // BuildNapTruoc and panegoldtoqb to BuildGoldToOther. Changing a key here means changing it in
    // kTemplates and wherever the form is asked for.
    ShopTemplates::Register("napthe", &ShopForms::BuildNapThe);
    ShopTemplates::Register("bank", &ShopForms::BuildBank);
    ShopTemplates::Register("panelselectmoney", &ShopForms::BuildSelectMoney);
    ShopTemplates::Register("panelgoldtocoin", &ShopForms::BuildGoldToCoin);
    ShopTemplates::Register("panelchuyenkhoan", &ShopForms::BuildChuyenKhoan);
    ShopTemplates::Register("paneltratruoc", &ShopForms::BuildNapTruoc);
    ShopTemplates::Register("paneltrasau", &ShopForms::BuildNapSau);
    ShopTemplates::Register("panelmuathe", &ShopForms::BuildMuaThe);
    ShopTemplates::Register("panegoldtoqb", &ShopForms::BuildGoldToOther);
    ShopTemplates::Register("mycard/topupmycard", &ShopForms::BuildMyCard);
    // Wraps once, and only if there is a builder to wrap. Without the first test a second Install
    // would save the wrapper itself as accountWindow, and the wrapper would then call itself
    // without end. If the account screens have set no builder yet, nothing is wrapped and the
    // profile window goes without its VIP club and agency content.
    if (!accountWindow && LobbyNeighbours::BuildProfileWindow) {
        accountWindow = LobbyNeighbours::BuildProfileWindow;
        // The lambda captures nothing and reads accountWindow when it is called, so the saved
        // builder has to stay in place as long as this wrapper is the hook.
        LobbyNeighbours::BuildProfileWindow = [](GameObject* holder) {
            GameObject* window = accountWindow(holder);
            FillProfileWindow(window);
            return window;
        };
    }
}

void ShopForms::Uninstall() {
    ProfileForms::BuildShop = nullptr;
    ProfileForms::BuildCodesWindow = nullptr;
    HistoryForms::BuildCardInfo = nullptr;
    // The saved builder goes back before it is cleared. If it were cleared first, this test would
    // fail and the hook would keep a wrapper that calls an empty function. When nothing was
    // wrapped, the hook is left alone.
    if (accountWindow) LobbyNeighbours::BuildProfileWindow = accountWindow;
    // Being empty again is what lets a later Install wrap the builder anew.
    accountWindow = nullptr;
    for (const char* const* name = kTemplates; *name; ++name) ShopTemplates::Unregister(*name);
}

// Fills a page the caller made, so no root is created. The top-up panel starts active and
// PanelTieu hidden; inside the top-up panel both the gold and the coin view start hidden, so one
// of them has to be opened before any method can be seen.
INapTieu* ShopForms::BuildShopWindow(GameObject* page, GameObject* container) {
    auto* shop = page->AddComponent<NapTieu>();
    shop->ProfileContainer = container;
    shop->BtnClose = AddButton(page, "BtnClose", "X");

    GameObject* napObject = Node("PanelNap", page);
    auto* nap = napObject->AddComponent<PanelNap>();
    GameObject* header = Node("Header", napObject);
    // No field keeps this button or the two fixed coin buttons further down, so the object names
    // are all that identifies them afterwards and should stay stable.
    AddButton(header, "BtnNapZul", "Gold");
    // A hidden sample for tabs. ShopButtons::Copy puts copies under the sample's own parent, so
    // where a sample hangs decides where its copies appear; the same holds for the two method
    // samples and the tab sample of PanelTieu.
    nap->BtnHeaderSample = AddButton(header, "BtnHeaderSample", "Tab", false);
    GameObject* gold = Node("PanelNapGold", napObject, false);
    nap->PanelNapGold = gold;
    nap->TxtIapGold = AddText(gold, "TxtIapGold", "");
    GameObject* goldMethods = Node("PanelChooseGoldMethod", gold);
    nap->PanelChooseGoldMethod = goldMethods;
    nap->BtnIapGoldSample = AddButton(Node("Content", goldMethods), "BtnIapGoldSample", "Method", false);
    GameObject* coin = Node("PanelNapCoin", napObject, false);
    nap->PanelNapCoin = coin;
    nap->TxtIapCoin = AddText(coin, "TxtIapCoin", "");
    GameObject* coinMethods = Node("PanelChooseCoinMethod", coin);
    nap->PanelChooseCoinMethod = coinMethods;
    GameObject* coinContent = Node("Content", coinMethods);
    AddButton(coinContent, "BtnZulToCoin", "Gold to coin");
    AddButton(coinContent, "BtnDoiRu", "Mox to Ru");
    // Built straight into the coin view and not registered as a template, so the form exists,
    // though hidden, as soon as the shop does.
    nap->_panelDoiRu = BuildDoiRu(coin);
    // The exchange form is a screen of its own, as the forms the shop loads are.
    Platform::Layouts::Apply(nap->_panelDoiRu.Get(), "Shop/PanelDoiRu");
    nap->BtnIapCoinSample = AddButton(coinContent, "BtnIapCoinSample", "Method", false);

    GameObject* tieuObject = Panel("PanelTieu", page, false);
    auto* tieu = tieuObject->AddComponent<PanelTieu>();
    tieu->BtnSampleHeader = AddButton(Node("Header", tieuObject), "BtnSampleHeader", "Tab", false);
    tieu->panelNap = napObject;
    // Completes the link in both directions, so that either panel can bring up the other. It can
    // be set only now that both objects exist.
    nap->PanelTieu = tieuObject;

    shop->panelNap = nap;
    shop->panelTieu = tieu;
    return shop;
}

GameObject* ShopForms::BuildNapThe(GameObject* parent) {
    GameObject* root = Panel("PanelNapThe", parent, false);
    auto* form = root->AddComponent<PanelNapThe>();
    AddText(root, "Title", "Phone card");
    GameObject* input = Node("Input", root);
    // The form component sits on `root` and holds this view separately, so it can hide the fields
    // while it stays active itself.
    form->input = input;
    form->cardType = AddDropdown(input, "CardType", ShowListObject::KindShowList::LoaiThe);
    // A network row also reloads the card values of the network it chooses.
    if (GameObject* row = form->cardType->kindObjects.Get()) row->AddComponent<GetPriceList>()->panelNapMox = root;
    form->CardPrice = AddDropdown(input, "CardPrice", ShowListObject::KindShowList::MenhGia);
    form->seri = AddInput(input, "InputSeri", "Serial", false);
    form->cardCode = AddInput(input, "InputCode", "Card code", false);
    // The captcha parts are made one by one: the refresh button is called BtnCaptcha on this form,
    // where AddCaptcha would name it BtnResetCaptcha.
    form->captcha = AddInput(input, "InputCaptcha", "Captcha", false);
    form->imgCaptcha = AddRawImage(input, "ImgCaptcha");
    form->getCaptcha = AddButton(input, "BtnCaptcha", "New captcha");
    form->Nap = AddButton(input, "BtnNap", "Top up");
    // The offset comes from the form's class, so the row made here and the class agree on where
    // the price list begins.
    form->price = AddPriceRow(Node("ListPrice", input), PanelNapThe::FirstRowY);
    form->notify = HiddenText(root, "Notify");
    // The message is fixed text, so the form has only to show this view and nothing to fill in.
    GameObject* done = Node("Success", root, false);
    AddText(done, "Text", "Your card has been sent. The gold arrives once it is checked.");
    form->showSuccessPanel = done;
    form->btnBack = AddButton(root, "BtnBack", "Back");
    return root;
}

// This form has no separate input or success view: its widgets are children of the root, and
// messages go to TxtNotify, which starts active and empty.
GameObject* ShopForms::BuildBank(GameObject* parent) {
    GameObject* root = Panel("PanelBank", parent, false);
    auto* form = root->AddComponent<BankTopup>();
    AddText(root, "Title", "Bank");
    form->ListBankType = AddDropdown(root, "BankType", ShowListObject::KindShowList::MenhGia);
    form->ListAmount = AddDropdown(root, "Amount", ShowListObject::KindShowList::MenhGia);
    // Kept in a local because only the component on the amount row receives it; the form gets no
    // reference. Without a row template nothing here would be connected to this text.
    Platform::Text* gold = AddText(root, "TxtMoxValue", "");
    // An amount row shows what it buys.
    if (GameObject* row = form->ListAmount->kindObjects.Get()) row->AddComponent<BankGetGoldValue>()->txtMoxValue = gold;
    form->inputCaptcha = AddInput(root, "InputCaptcha", "Captcha", false);
    form->imgRaw = AddRawImage(root, "ImgCaptcha");
    form->btnResetCaptcha = AddButton(root, "BtnResetCaptcha", "New captcha");
    form->btnNap = AddButton(root, "BtnNap", "Order");
    form->txtNotify = AddText(root, "TxtNotify", "");
    form->btnClose = AddButton(root, "BtnClose", "Back");
    return root;
}

GameObject* ShopForms::BuildSelectMoney(GameObject* parent) {
    GameObject* root = Panel("PanelSelectMoney", parent, false);
    // No field of the component is set in this builder, so the names of the child objects are the
    // only link between the tree and the code that uses it. Rename them only together with that
    // code.
    root->AddComponent<PanelSelectMoney>();
    AddText(root, "Title", "Currency");
    GameObject* content = Node("Content", root);
    // Both ends are included, so this makes LastId - FirstId + 1 buttons. If the ids ran from 2 to
    // 4, that would be three: BtnMoney2, BtnMoney3 and BtnMoney4. The id survives only in the
    // name.
    for (int id = PanelSelectMoney::FirstId; id <= PanelSelectMoney::LastId; ++id) {
        Platform::Button* button = AddButton(content, "BtnMoney" + std::to_string(id), "");
        AddText(button->GetGameObject(), "TxtValue", "");
        // The currency name lies one level deeper than the value, inside MoneyNameBg, so a lookup
        // by path has to include that node.
        AddText(Node("MoneyNameBg", button->GetGameObject()), "TxtMoneyname", "");
    }
    // Starts hidden, as no currency has been chosen yet.
    AddButton(root, "BtnOk", "OK", false);
    AddText(root, "TxtNoteConfirm", "");
    return root;
}

GameObject* ShopForms::BuildGoldToCoin(GameObject* parent) {
    GameObject* root = Panel("PanelGoldToCoin", parent, false);
    auto* form = root->AddComponent<PanelGoldToCoin>();
    AddText(root, "Title", "Gold to coin");
    GameObject* input = Node("Input", root);
    form->input = input;
    form->TxtGold = AddText(input, "TxtGold", "");
    form->IfGoldTranfer = AddInput(input, "IfGoldTranfer", "Gold", false);
    // Starts at "0" and not blank, which agrees with the empty gold field: nothing entered,
    // nothing received.
    form->TxtCoin = AddText(input, "TxtCoin", "0");
    const CaptchaParts captcha = AddCaptcha(input);
    form->inputCaptcha = captcha.input;
    form->imgCaptcha = captcha.image;
    form->resetCaptcha = captcha.refresh;
    form->BtnOk = AddButton(input, "BtnOk", "Exchange");
    form->notify = HiddenText(root, "Notify");
    GameObject* done = Node("Success", root, false);
    // Ownership is split in this view: the success component holds the two amounts, but the button
    // that closes the view is stored in the form.
    auto* success = done->AddComponent<SuccessTranferGoldToCoin>();
    success->ZulValue = AddText(done, "ZulValue", "");
    success->XuValue = AddText(done, "XuValue", "");
    form->btnSuccessClose = AddButton(done, "BtnOk", "OK");
    form->showSuccessPanel = success;
    form->btnBack = AddButton(root, "BtnBack", "Back");
    return root;
}

// Called directly by BuildShopWindow, not through a template name. Its success view has a back
// button and a reference to the input view of its own, unlike the gold to coin form, where closing
// belongs to the form.
GameObject* ShopForms::BuildDoiRu(GameObject* parent) {
    GameObject* root = Panel("PanelDoiRu", parent, false);
    auto* form = root->AddComponent<PanelDoiRu>();
    AddText(root, "Title", "Mox to Ru");
    GameObject* input = Node("PanelChuyen", root);
    form->panelChuyen = input;
    form->mox = AddText(input, "TxtMox", "");
    form->ruTranfer = AddInput(input, "InputRu", "Ru", false);
    form->moxLost = AddText(input, "TxtMoxLost", "");
    const CaptchaParts captcha = AddCaptcha(input);
    form->inputCaptcha = captcha.input;
    form->imgCaptcha = captcha.image;
    form->resetCaptcha = captcha.refresh;
    form->changeRuBtn = AddButton(input, "BtnChange", "Exchange");
    // Active and empty from the start, where the gold to coin form uses HiddenText, so setting the
    // text is enough to make a message appear.
    form->notify = AddText(root, "Notify", "");
    GameObject* done = Node("PanelSuccess", root, false);
    auto* success = done->AddComponent<SuccessChangeToRu>();
    success->TextRuValue = AddText(done, "TxtRu", "");
    success->TextMoxValue = AddText(done, "TxtMox", "");
    success->BtnBack = AddButton(done, "BtnBack", "Back");
    success->PanelChuyen = input;
    form->panelSuccess = success;
    return root;
}

// A transfer passes through three sibling views, input, confirmation and success, of which only
// the input starts active. The two later ones are each given the input view, so they can return to
// it without a reference to the form.
GameObject* ShopForms::BuildChuyenKhoan(GameObject* parent) {
    GameObject* root = Panel("PanelChuyenKhoan", parent, false);
    auto* form = root->AddComponent<PanelChuyenKhoan>();
    AddText(root, "Title", "Transfer");
    form->BtnGuide = AddButton(root, "BtnGuide", "Guide");
    form->BtnDaily = AddButton(root, "BtnDaily", "Agencies");
    // The guide starts shown and the agency text hidden, so one of the two help texts is visible
    // from the beginning.
    form->PanelGuide = Node("PanelGuide", root);
    // The 98 % is fixed wording, not a computed value: by it, sending 100,000 brings the receiver
    // 98,000. If the rate changes, this sentence has to be edited along with the code that works
    // out TxtGoldReceive.
    AddText(form->PanelGuide.Get(), "Text", "The receiver gets 98 % of the amount. Check the nickname twice.");
    form->PanelAgency = Node("PanelAgency", root, false);
    AddText(form->PanelAgency.Get(), "Text", "Agencies buy and sell gold. Find them on the agency list.");

    GameObject* input = Node("Input", root);
    form->panelInputChuyenKhoan = input;
    form->TxtGoldBalance = AddText(input, "TxtGoldBalance", "");
    form->InputAccountGetGold = AddInput(input, "InputAccount", "Receiver", false);
    form->RepeatInputAccountGetGold = AddInput(input, "InputAccountRepeat", "Receiver again", false);
    // Two pictures for the one IsHave image below, which starts hidden because no receiver has
    // been looked up yet.
    form->haveAccount = Platform::Sprite::Make("icon_account_found", {24, 24});
    form->noHaveAccount = Platform::Sprite::Make("icon_account_missing", {24, 24});
    form->ishave = Node("IsHave", input, false)->AddComponent<Platform::Image>();
    form->InputSendValue = AddInput(input, "InputAmount", "Amount", false);
    form->TxtGoldReceive = AddText(input, "TxtGoldReceive", "0");
    form->reason = AddInput(input, "InputReason", "Reason", false);
    const CaptchaParts captcha = AddCaptcha(input);
    form->inputCaptcha = captcha.input;
    form->imgCaptcha = captcha.image;
    form->BtnResetCaptcha = captcha.refresh;
    form->BtnContinue = AddButton(input, "BtnContinue", "Continue");
    form->BtnBack = AddButton(input, "BtnBack", "Back");
    form->notify = AddText(input, "Notify", "");

    GameObject* confirmObject = Node("Confirm", root, false);
    auto* confirm = confirmObject->AddComponent<ConfirmChuyenKhoan>();
    confirm->panelChuyenKhoan = input;
    confirm->TotalGoldBalance = AddText(confirmObject, "TxtGoldBalance", "");
    confirm->TxtGoldGet = AddText(confirmObject, "TxtGoldGet", "");
    confirm->txtNickNameGet = PlainText(confirmObject, "TxtNickName");
    confirm->lsOTP = AddDropdown(confirmObject, "OtpKind", ShowListObject::KindShowList::OTP);
    confirm->TxtNote = AddText(confirmObject, "TxtNote", "");
    confirm->BtnGetOtp = AddButton(confirmObject, "BtnGetOtp", "Get the code");
    confirm->inputOtp = AddInput(confirmObject, "InputOtp", "Code", false);
    confirm->confirm = AddButton(confirmObject, "BtnConfirm", "Confirm");
    confirm->back = AddButton(confirmObject, "BtnBack", "Back");
    confirm->notify = AddText(confirmObject, "Notify", "");
    form->panelConfirmChuyenKhoan = confirm;

    GameObject* doneObject = Node("Success", root, false);
    auto* done = doneObject->AddComponent<SuccessChuyenKhoan>();
    AddText(doneObject, "Text", "The gold has been sent. Your balance:");
    done->TxtGoldValue = AddText(doneObject, "TxtGoldValue", "");
    done->back = AddButton(doneObject, "BtnBack", "Back");
    done->chuyenkhoanInput = input;
    // The confirmation and the form refer to the same success view. The confirmation gets it only
    // here because the view is built after it.
    confirm->panelSuccess = doneObject;
    form->panelSuccessChuyenKhoan = doneObject;
    return root;
}

// Unlike the transfer form, this one has a single component for all its views: confirmation and
// success are bare nodes, and their widgets are stored in PanelChangeGoldToOther. That is why it
// keeps three separate back buttons, one for each view.
GameObject* ShopForms::BuildGoldToOther(GameObject* parent) {
    GameObject* root = Panel("PanelChangeGoldToOther", parent, false);
    auto* form = root->AddComponent<PanelChangeGoldToOther>();
    // The order of these insertions sets the indexes in lsTextChange: 0 is this title, 1 the
    // account label and 2 the label in the success view. A label inserted between them would shift
    // the later ones.
    form->lsTextChange.emplace_back(AddText(root, "Title", "Send gold to QB"));
    GameObject* input = Node("Input", root);
    form->panelInputChuyenKhoan = input;
    form->TxtGold = AddText(input, "TxtGold", "");
    form->lsTextChange.emplace_back(AddText(input, "TxtNicknameLabel", "QB account"));
    form->IfNickname = AddInput(input, "IfNickname", "Nickname QB", false);
    form->IfNicknameRepeat = AddInput(input, "IfNicknameRepeat", "Nickname QB", false);
    form->haveAccount = Platform::Sprite::Make("icon_account_found", {24, 24});
    form->noHaveAccount = Platform::Sprite::Make("icon_account_missing", {24, 24});
    form->ishave = Node("IsHave", input, false)->AddComponent<Platform::Image>();
    form->IfGoldValue = AddInput(input, "IfGoldValue", "Gold", false);
    form->reason = AddInput(input, "InputReason", "Reason", false);
    const CaptchaParts captcha = AddCaptcha(input);
    form->inputCaptcha = captcha.input;
    form->imgCaptcha = captcha.image;
    form->BtnResetCaptcha = captcha.refresh;
    form->Btnsend = AddButton(input, "Btnsend", "Send");
    form->BtnBack = AddButton(input, "BtnBack", "Back");
    form->notify = HiddenText(root, "Notify");

    GameObject* confirm = Node("Confirm", root, false);
    form->panelConfirmChuyenKhoan = confirm;
    // The nickname and the reason are text the player typed, so they are shown without markup; the
    // gold amount uses an ordinary text.
    form->TxtNicknameInConfirm = PlainText(confirm, "TxtNickname");
    form->TxtGoldConfirm = AddText(confirm, "TxtGold", "");
    form->TxtReasonInConfirm = PlainText(confirm, "TxtReason");
    form->lsOTP = AddDropdown(confirm, "OtpKind", ShowListObject::KindShowList::OTP);
    form->InputOtp = AddInput(confirm, "InputOtp", "Code", false);
    form->BtnConfirm = AddButton(confirm, "BtnConfirm", "Confirm");
    form->BtnBackInConfirm = AddButton(confirm, "BtnBack", "Back");

    GameObject* done = Node("Success", root, false);
    form->panelSuccess = done;
    form->TxtGoldSuccess = AddText(done, "TxtGoldSuccess", "");
    form->lsTextChange.emplace_back(AddText(done, "TxtQbLabel", "Received on QB:"));
    form->TxtQbSuccess = AddText(done, "TxtQbSuccess", "");
    form->BtnBackInSuccess = AddButton(done, "BtnBack", "Back");
    return root;
}

// The picker and the three payment forms are siblings under one holder, and only the picker starts
// active. The window component keeps the picker's buttons and one reference to each form, while
// each form has its own component on its own root.
GameObject* ShopForms::BuildMyCard(GameObject* parent) {
    GameObject* root = Panel("PanelMyCard", parent, false);
    auto* window = root->AddComponent<MyCardControler>();
    AddText(root, "Title", "MYCARD");
    GameObject* holder = Node("MyCardComponent", root);
    GameObject* picker = Node("MethodMyCard", holder);
    window->_panelPickMethod = picker;
    GameObject* ways = Node("SellectMethodMyCard", picker);
    window->_topupByCardButton = AddButton(ways, "BtnCard", "Card");
    window->_topupByWalletButton = AddButton(ways, "BtnWallet", "Wallet");
    window->_topupByBillingButton = AddButton(ways, "BtnBilling", "Billing");
    window->_backButton = AddButton(picker, "BtnBack", "Back");

    GameObject* cardRoot = Node("PayMentMyCardByCard", holder, false);
    auto* card = cardRoot->AddComponent<MyCardTopupCard>();
    GameObject* cardInput = Node("Input", cardRoot);
    card->inputPanel = cardInput;
    card->cardSeriInput = AddInput(cardInput, "InputSeri", "Serial", false);
    card->cardCodeInput = AddInput(cardInput, "InputCode", "Card code", false);
    BuildMyCardForm(card, cardRoot, cardInput);
    // Only the card form gets a success view in this builder; the wallet and billing forms have
    // none.
    GameObject* done = Node("GiaoDichThanhCong", cardRoot, false);
    AddText(done, "Text", "Your card has been credited.");
    card->successPanel = done;
    window->_myCardTopupCard = card;

    GameObject* walletRoot = Node("PaymentMyCardWallet", holder, false);
    auto* wallet = walletRoot->AddComponent<MyCardWalletTopUp>();
    // The wallet form adds no fields of its own, so its input node is made in the call and not
    // kept.
    BuildMyCardForm(wallet, walletRoot, Node("Input", walletRoot));
    window->_myCardWalletTopUp = wallet;

    GameObject* billingRoot = Node("PaymentMyCardBilling", holder, false);
    auto* billing = billingRoot->AddComponent<MyCardBillingTopUp>();
    GameObject* billingInput = Node("Input", billingRoot);
    billing->showListMethod = AddDropdown(billingInput, "ListMethod", ShowListObject::KindShowList::MenhGia);
    BuildMyCardForm(billing, billingRoot, billingInput);
    window->_myCardBillingTopUp = billing;
    return root;
}

GameObject* ShopForms::BuildOrvelo(GameObject* parent) {
    GameObject* root = Panel("OrveloTopUp", parent, false);
    auto* form = root->AddComponent<OrveloTopUp>();
    AddText(root, "Title", "Top up in won");
    // This list and the price list are both of kind MenhGia; what tells them apart is the field
    // each is stored in.
    form->showListMethod = AddDropdown(root, "ListMethod", ShowListObject::KindShowList::MenhGia);
    form->showListPrice = AddDropdown(root, "ListPrice", ShowListObject::KindShowList::MenhGia);
    // The template row is not one of the price rows.
    form->price = AddPriceRow(Node("Prices", root), OrveloTopUp::FirstRowY);
    form->price->SetActive(false);
    form->inputEmail = AddInput(root, "InputEmail", "E-mail", false);
    const CaptchaParts captcha = AddCaptcha(root);
    form->inputCaptcha = captcha.input;
    form->imgCaptcha = captcha.image;
    form->btnResetCaptcha = captcha.refresh;
    form->btnNap = AddButton(root, "BtnNap", "Order");
    return root;
}

// The VIP-code page of the VIP and gift-code window; its back button returns to `giftPage`.
GameObject* BuildVipCodePage(GameObject* window, GameObject* giftPage) {
    // Four views share this page: Input starts active, while Update, Active and Success are
    // hidden. One component holds the widgets of all four, so the mobile number has two fields,
    // txtMobile and txtMobileInActive, one for each view that shows it.
    GameObject* page = Panel("PanelVipCode", window, false);
    auto* vip = page->AddComponent<PanelVipCode>();
    AddText(page, "Title", "VIP code");
    vip->panelVip = page;
    vip->panelLogin = giftPage;
    GameObject* input = Node("Input", page);
    vip->panelInput = input;
    vip->inputVipCode = AddInput(input, "InputVipCode", "VIP code", false);
    // The picture starts hidden, so no blank image is seen before a captcha is loaded.
    const CaptchaParts captcha = AddCaptcha(input, false);
    vip->inputCaptcha = captcha.input;
    vip->imgCaptcha = captcha.image;
    vip->resetCaptcha = captcha.refresh;
    vip->btnInput = AddButton(input, "BtnInput", "Check");

    GameObject* update = Node("Update", page, false);
    vip->panelUpdate = update;
    vip->txtAccountName = PlainText(update, "TxtAccountName");
    vip->txtMobile = PlainText(update, "TxtMobile");
    vip->txtMox = AddText(update, "TxtMox", "");
    vip->inputNickName = AddInput(update, "InputNickName", "Nickname", false);
    // The last argument marks a password field. This one and the repeat below are the only inputs
    // in this code that pass true.
    vip->inputPassword = AddInput(update, "InputPassword", "Password", true);
    vip->inputRepeatPassword = AddInput(update, "InputRepeatPassword", "Repeat the password", true);
    vip->btnUpdate = AddButton(update, "BtnUpdate", "Save");

    GameObject* active = Node("Active", page, false);
    vip->panelActive = active;
    vip->txtMobileInActive = PlainText(active, "TxtMobile");
    vip->inputOtp = AddInput(active, "InputOtp", "Code", false);
    vip->btnActive = AddButton(active, "BtnActive", "Activate");
    vip->btnGetOtpCode = AddButton(active, "BtnGetOtpCode", "Send the code again");

    GameObject* done = Node("Success", page, false);
    vip->panelSuccess = done;
    vip->txtSuccess = AddText(done, "TxtSuccess", "");
    vip->btnPlayNow = AddButton(done, "BtnPlayNow", "Play now");

    // Back and the notify text hang under the page itself, so they stay available whichever of the
    // four views is shown.
    vip->btnBack = AddButton(page, "BtnBack", "Back");
    vip->txtnotify = HiddenText(page, "Notify");
    return page;
}

// The VIP club page: the points tab with the level table, the history tab with eight rows.
void BuildVipPage(GameObject* page) {
    // The page belongs to the profile tabs, so only content is added to it. The points tab starts
    // active and the history tab hidden.
    auto* vip = page->AddComponent<PanelVip>();
    GameObject* tabs = Node("Tabs", page);
    vip->BtnTabChangeVipPoint = AddButton(tabs, "BtnTabChangeVipPoint", "VIP points");
    vip->BtnTabVipVqmmHistory = AddButton(tabs, "BtnTabVipVqmmHistory", "Wheel history");
    vip->notify = HiddenText(page, "Notify");

    GameObject* points = Node("PanelTabVipPoint", page);
    vip->PanelTabVipPoint = points;
    vip->txtCurrentVipname = AddText(points, "TxtCurrentVipname", "");
    vip->txtNextPoint = AddText(points, "TxtNextPoint", "");
    vip->txtCurrentPoint = AddText(points, "TxtCurrentPoint", "");
    vip->txtTotalPoint = AddText(points, "TxtTotalPoint", "");
    auto* bar = Node("ExpTab", points)->AddComponent<Platform::Image>();
    // A filled image can be drawn in part, which is what lets one picture serve as a progress bar.
    bar->SetType(Platform::Image::Type::Filled);
    vip->expTab = bar;
    vip->txtExpTab = AddText(bar->GetGameObject(), "TxtExpTab", "");
    GameObject* table = Node("Table", points);
    // One hidden line stands for a VIP level. Its texts and trade button are connected on this
    // sample before it is handed over as tempLine.
    GameObject* line = Node("Line", table, false);
    auto* row = line->AddComponent<ChangeVipToGoldLine>();
    row->txtLevelName = AddText(line, "TxtLevelName", "");
    row->txtCurrentVipPoint = AddText(line, "TxtCurrentVipPoint", "");
    row->txtMoxValue = AddText(line, "TxtMoxValue", "");
    row->btnTrade = AddButton(line, "BtnTrade", "Trade");
    vip->tempLine = row;
    GameObject* effect = Node("EffectChangeMox", points, false);
    vip->panelEffectChangeMox = effect;
    vip->moxChange = AddText(effect, "TxtMoxChange", "");
    vip->BtnCloseEffect = AddButton(effect, "BtnOk", "OK");

    GameObject* history = Node("PanelTabVipHistory", page, false);
    vip->PanelTabVipHistory = history;
    GameObject* rows = Node("Rows", history);
    // The rows are made once for a full page and start hidden, so a shorter page can leave the
    // rest unseen. With eight rows the names run from Entry0 to Entry7, in the same order as
    // HistoryEntries.
    for (size_t i = 0; i < PanelVip::RowsPerPage; ++i) {
        GameObject* entryObject = Node("Entry" + std::to_string(i), rows, false);
        auto* entry = entryObject->AddComponent<VipHistoryEntry>();
        entry->TxtId = AddText(entryObject, "TxtId", "");
        entry->TxtTime = AddText(entryObject, "TxtTime", "");
        entry->TxtService = AddText(entryObject, "TxtService", "");
        entry->TxtPrize = AddText(entryObject, "TxtPrize", "");
        vip->HistoryEntries.emplace_back(entry);
    }
    // Both arrows start hidden, as it is not yet known whether there is a page to turn to.
    vip->BtnPrev = AddButton(history, "BtnPrev", "<", false);
    vip->BtnNext = AddButton(history, "BtnNext", ">", false);
    vip->BtnVipVqmm = AddButton(history, "BtnVipVqmm", "VIP wheel");
    // The VIP club is a screen of its own within the profile window.
    Platform::Layouts::Apply(page, "Account/Vip");
}

IVipAndGiftCode* ShopForms::BuildCodesWindow(GameObject* codes, GameObject* container) {
    // The gift-code page and the close button, then the window over them.
    GameObject* page = AccountLayout::Page(codes, "PanelGiftCode", "Gift code");
    Platform::Button* close = AddButton(codes, "BtnClose", "X");
    // The window component goes on `codes` and the gift-code component on `page` inside it, so
    // closing and turning pages stay apart from redeeming a code.
    auto* host = codes->AddComponent<PanelVipAndGiftCode>();
    host->PanelGiftCode = page;
    host->ProfileContainer = container;
    host->BtnClose = close;
    auto* gift = page->AddComponent<PanelGiftCode>();
    GameObject* input = Node("Input", page);
    gift->panelInput = input;
    gift->inputGiftCode = AddInput(input, "InputGiftCode", "Gift code", false);
    const CaptchaParts captcha = AddCaptcha(input, false);
    gift->inputCaptcha = captcha.input;
    gift->imgCaptcha = captcha.image;
    gift->btnResetCaptcha = captcha.refresh;
    gift->btnGiftCode = AddButton(input, "BtnGiftCode", "Redeem");
    gift->notify = HiddenText(input, "Notify");
    GameObject* done = Node("Success", page, false);
    gift->panelSuccess = done;
    gift->txtSuccessMessenger = AddText(done, "TxtSuccess", "");
    // The VIP-code page beside it, and the button that turns to it.
    host->PanelVipCodePage = BuildVipCodePage(codes, page);
    // The button lies on the gift-code page, so it is hidden together with that page.
    host->BtnVipCode = AddButton(page, "BtnVipCode", "VIP code");
    return host;
}

// Completes a profile window that is already built; the wrapper from Install calls it for each
// window it returns. It does not check for earlier content, so a second call on the same window
// would add the components and widgets again.
void ShopForms::FillProfileWindow(GameObject* window) {
    // Null is passed along step by step: no window, no PanelProfile on it or an empty panelProfile
    // handle all leave `root` null, and the window stays as its builder made it. `root` serves
    // only for this test.
    auto* profile = window ? window->GetComponent<PanelProfile>() : nullptr;
    GameObject* root = profile ? profile->panelProfile.Get() : nullptr;
    if (!root) return;

    // The VIP club page of the profile tabs.
    if (HoSo* tabs = profile->panelHoso.Get())
        if (GameObject* page = tabs->PanelVip.Get()) BuildVipPage(page);

    // The agency list: one row template, copied per agency.
    if (GameObject* page = profile->panelDSDL.Get()) {
        // This block does not depend on the VIP page above: a window that lacks one of the two
        // pages still gets the other.
        auto* list = page->AddComponent<PanelListAgency>();
        GameObject* content = Node("Content", page);
        list->DsdLcontent = content;
        // The sample hangs inside Content but is switched off, so an empty agency list shows no
        // blank row.
        GameObject* sample = Node("LineDaiLySample", content, false);
        auto* line = sample->AddComponent<LineAgency>();
        line->STT = AddText(sample, "STT", "");
        // Name, nickname, phone and address are details of the agency, shown without markup; the
        // STT column uses an ordinary text.
        line->Name = PlainText(sample, "Name");
        line->NickName = PlainText(sample, "NickName");
        line->Phone = PlainText(sample, "Phone");
        line->Address = PlainText(sample, "Address");
        line->StatusVerify = AddButton(sample, "StatusVerify", "");
        line->BtnChat = AddButton(sample, "BtnChat", "Chat");
        line->BtnFB = AddButton(sample, "BtnFB", "Page");
        line->BtnChuyenKhoan = AddButton(sample, "BtnChuyenKhoan", "Transfer");
        list->LineDaiLySample = sample;
        // The page is a screen of its own, laid out once its list exists.
        Platform::Layouts::Apply(page, "Shop/Agencies");
    }
}
