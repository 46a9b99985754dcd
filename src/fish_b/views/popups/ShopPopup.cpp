/*
 * Runs an exchange as a chain of callbacks. ConfirmValue freezes the parsed amount in
 * confirmedAmount and sends the captcha check, CallBackVerifyShop takes that amount out again, and
 * SendExchange sends it in the direction selected by state. Two separate waits guard the chain:
 * captchaChecks drops outdated check answers, and exchange_ limits the wait for the server's
 * reply. Both share the panel's loading popup with the captcha download, so the order in which it
 * is shown and hidden matters. ShowTab stores state and refills the quick buttons and the notice
 * to match.
 */
#include "fish_b/views/popups/ShopPopup.h"

#include <charconv>
#include <limits>

#include "core/VerrinLocalization.h"
#include "fish_b/logic/AppUtils.h"
#include "fish_b/logic/Darorud2Api.h"
#include "fish_b/logic/Darorud2ApiConfig.h"
#include "fish_b/logic/SendRequest.h"
#include "fish_b/logic/UIManager.h"
#include "fish_b/views/popups/PopupPanel.h"
#include "fish_b/views/scene/PrefabManager.h"
#include "lobby/LayoutKit.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/Text.h"

namespace Vantora {

using Platform::GameObject;

namespace {

// Number of buttons AddLayout creates; the rest of the code goes by the buttons found in the
// group.
constexpr int kQuickButtons = 4;

// Null while any level of the configuration is absent. The pointer leads into the current
// configuration, so callers use it at once and do not keep it.
const ClientGameConfig* ShopLimits() {
    const auto* holder = Darorud2ApiConfig::Current();
    return holder && holder->GameData && holder->GameData->ClientGameConfig ? &*holder->GameData->ClientGameConfig
                                                                              : nullptr;
}

// Replaces the first "{0}" only; a translation without the placeholder is returned unchanged.
std::string Phrase(const char* key, int64_t amount) {
    std::string text = VerrinLocalization::GetTranslationText(key);
    const auto at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, AppUtils::FormatMoney4(amount));
    return text;
}

}  // namespace

// "1.250.000" becomes 1250000. A leading minus is accepted, so "-5" parses and has to be refused
// by the caller, as ConfirmValue does.
std::optional<int64_t> ShopPopup::ParseAmount(const std::string& text) {
    std::string digits;
    for (char c : text)
        if (c != '.') digits += c;
    int64_t value = 0;
    const char* end = digits.data() + digits.size();
    auto [ptr, ec] = std::from_chars(digits.data(), end, value);
    // from_chars stops at the first character it cannot use, so "12a" yields 12 with ptr short of
    // the end; comparing ptr with end is what rejects such text.
    if (digits.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

std::optional<int64_t> ShopPopup::AddAmount(int64_t amount, int64_t add) {
    int64_t sum = 0;
    if (__builtin_add_overflow(amount, add, &sum)) return std::nullopt;
    return sum;
}

// Awake finds these objects by the same names and paths, so both must change together.
void ShopPopup::AddLayout(GameObject* go) {
    LayoutKit::AddButton(go, "BtnClose", "Close");
    LayoutKit::AddButton(go, "BtnConfirm", "Confirm");
    auto* bg = LayoutKit::Node("ImgBg", go);
    LayoutKit::AddButton(LayoutKit::Node("ImgContentTabLeft", bg), "BtnTabGem", "Gem");
    LayoutKit::AddButton(LayoutKit::Node("ImgContentTabRight", bg), "BtnTabMox", "Mox");
    LayoutKit::Node("ImgTabGemInGame", bg, false)->AddComponent<Platform::Image>();
    LayoutKit::AddText(bg, "TextNotice", "");
    LayoutKit::AddButton(go, "BtnClearValue", "Clear");
    LayoutKit::AddButton(go, "BtnReloadCaptcha", "Reload");
    LayoutKit::AddInput(go, "InputMoneyBox", "Amount", false);
    LayoutKit::AddInput(go, "InputCaptcha", "Captcha", false);
    LayoutKit::AddRawImage(go, "ImgCaptcha");
    auto* quick = LayoutKit::Node("GroupQuickSelect", go);
    for (int i = 0; i < kQuickButtons; ++i) LayoutKit::AddButton(quick, "BtnValue" + std::to_string(i), "0");
}

void ShopPopup::Awake() {
    GameObject* go = GetGameObject();
    BindButton(this, "BtnClose", &ShopPopup::CloseShopPopup);
    BindButton(this, "BtnConfirm", &ShopPopup::ConfirmValue);
    BindButton(this, "ImgBg/ImgContentTabRight/BtnTabMox", &ShopPopup::ClickTabMox);
    BindButton(this, "ImgBg/ImgContentTabLeft/BtnTabGem", &ShopPopup::ClickTabGem);
    BindButton(this, "BtnClearValue", &ShopPopup::ClearValue);
    BindButton(this, "BtnReloadCaptcha", &ShopPopup::ReloadCaptcha);
    valueInput = PelumoUtils::FindChildByName<Platform::InputField>(go, "InputMoneyBox");
    captchaInput = PelumoUtils::FindChildByName<Platform::InputField>(go, "InputCaptcha");
    // The callbacks hold a handle and test it on each call, so one that runs after the popup is
    // gone does nothing.
    Platform::Handle<ShopPopup> self(this);
    if (valueInput) {
        valueInput->SetContentType(Platform::InputField::ContentType::IntegerNumber);
        const auto format = [self](const std::string& text) {
            if (auto* s = self.Get()) s->FormatMoney(text);
        };
        // Both events lead to the same formatting. It writes the text back without notifying,
        // which keeps it from triggering itself.
        valueInput->OnValueChanged().AddListener(this, format);
        valueInput->OnEndEdit().AddListener(this, format);
    }
    if (GameObject* group = go->Find("GroupQuickSelect")) {
        // Buttons and labels are collected separately and paired by position in ShowTab, so each
        // button should carry exactly one text.
        valueArrayBtn = group->GetComponentsInChildren<Platform::Button>(true);
        valueArrayText = group->GetComponentsInChildren<Platform::Text>(true);
    }
    // The captured i is the position in the current tab's value list; ClickAddValue looks the
    // value up at press time, so the listeners survive a tab change.
    for (size_t i = 0; i < valueArrayBtn.size(); ++i)
        valueArrayBtn[i]->OnClick().AddListener(this, [self, i] {
            if (auto* s = self.Get()) s->ClickAddValue(static_cast<int>(i));
        });
    auto image = [go](const char* path) {
        GameObject* child = go->Find(path);
        return child ? child->GetComponent<Platform::Image>() : nullptr;
    };
    tabMoxImg = image("ImgBg/ImgContentTabRight/BtnTabMox");
    tabGemImg = image("ImgBg/ImgContentTabLeft/BtnTabGem");
    tabGemInGameImg = go->Find("ImgBg/ImgTabGemInGame");
    captchaImg = PelumoUtils::FindChildByName<Platform::RawImage>(go, "ImgCaptcha");
    noticeText = PelumoUtils::FindChildByName<Platform::Text>(go, "ImgBg/TextNotice");
    tabGemNormalSprite = PrefabManager::LoadPopupSprite("Popup_Button_Tab_01");
    tabGemHoverSprite = PrefabManager::LoadPopupSprite("Popup_Button_Tab_01_Hover");
    tabMoxNormalSprite = PrefabManager::LoadPopupSprite("Popup_Button_Tab_03");
    tabMoxHoverSprite = PrefabManager::LoadPopupSprite("Popup_Button_Tab_Hover_03");
    // The quick values are copied once here. Without a configuration both lists stay empty and
    // ShowTab hides all the quick buttons, whereas the minimum amounts are read anew on each tab
    // change.
    if (const ClientGameConfig* limits = ShopLimits()) {
        gemValues = limits->ListShopValueMoxtoGem;
        moxValues = limits->ListShopValueGemtomox;
    }
}

void ShopPopup::Show(SHOP_STATE stateShow) {
    OnShow();
    const bool inGame = UIManager::CurrentScreen() == SCREEN_CODE::INGAME;
    if (tabGemInGameImg) tabGemInGameImg->SetActive(inGame);
    for (const char* group : {"ImgBg/ImgContentTabLeft", "ImgBg/ImgContentTabRight"})
        if (GameObject* g = GetGameObject()->Find(group)) g->SetActive(!inGame);
    // Needed although ShowTab clears too: a state that falls to the default case never reaches
    // ShowTab.
    ClearValue();
    switch (stateShow) {
        case SHOP_STATE::CHANGE_GEM: isViewer = false, ClickTabGem(); break;
        case SHOP_STATE::CHANGE_MOX: isViewer = false, ClickTabMox(); break;
        // Only isViewer records this mode; state ends up as CHANGE_GEM because ShowTab stores the
        // tab it is given.
        case SHOP_STATE::VIEWER: isViewer = true, ClickTabGem(); break;
        default: break;
    }
}

void ShopPopup::ClickTabGem() { ShowTab(SHOP_STATE::CHANGE_GEM); }

// On the game screen the request ends in a message, and the current tab, its amount and its
// captcha stay untouched.
void ShopPopup::ClickTabMox() {
    if (UIManager::CurrentScreen() == SCREEN_CODE::INGAME) {
        if (PopupPanel* panel = Panel())
            panel->ShowCommandPopup(VerrinLocalization::GetTranslationText("VTR_NOT_ACTION_INGAME"),
                                    COMMAND_SERVER::SHOW_MARK, POPUP_LEVEL_PRIORITY::NONE);
        return;
    }
    ShowTab(SHOP_STATE::CHANGE_MOX);
}

// Every tab change starts over with a new captcha and an empty amount. The state must be stored
// here because ClickAddValue and SendExchange choose the value list and the direction by it.
void ShopPopup::ShowTab(SHOP_STATE tab) {
    ReloadCaptcha();
    state = tab;
    ClearValue();
    const bool gem = tab == SHOP_STATE::CHANGE_GEM;
    const std::vector<int32_t>& values = gem ? gemValues : moxValues;
    // A list shorter than the buttons hides the buttons past its end.
    for (size_t i = 0; i < valueArrayBtn.size(); ++i) {
        const bool has = i < values.size();
        valueArrayBtn[i]->GetGameObject()->SetActive(has);
        if (has && i < valueArrayText.size()) valueArrayText[i]->SetText(AppUtils::FormatMoney4(values[i]));
    }
    // The chosen tab wears its normal sprite and the other tab its hover sprite.
    if (tabMoxImg) tabMoxImg->SetSprite(gem ? tabMoxHoverSprite : tabMoxNormalSprite);
    if (tabGemImg) tabGemImg->SetSprite(gem ? tabGemNormalSprite : tabGemHoverSprite);
    const ClientGameConfig* limits = ShopLimits();
    if (noticeText)
        noticeText->SetText(gem ? Phrase("VTR_MIN_GOLD_TO_CHANGE", limits ? limits->MoxMinToExchangeToGem : 0)
                                : Phrase("VTR_MIN_COIN_TO_CHANGE", limits ? limits->GemMinToExchangeToMox : 0));
}

// Empties the typed captcha and tints the picture until the new one arrives. The loading popup
// goes up before the fetch starts, so a picture delivered at once still finds it there to hide.
void ShopPopup::ReloadCaptcha() {
    if (captchaInput) captchaInput->SetText("");
    if (captchaImg) captchaImg->SetColor({0.55f, 0.85f, 0.93f, 1});
    Platform::Handle<ShopPopup> self(this);
    if (PopupPanel* panel = Panel())
        panel->ShowLoading([self] {
            if (auto* s = self.Get()) s->LoadCaptchaFail();
        });
    // The picture that arrives last is shown: it belongs to the token the connector keeps.
    auto shown = [self](const Platform::Picture& picture) {
        ShopPopup* s = self.Get();
        if (!s) return;
        // The loading stays while the exchange sent with the last check is awaited.
        if (PopupPanel* panel = s->Panel(); panel && !s->AwaitsExchange()) panel->HideLoading();
        if (s->captchaImg) {
            // Full white undoes the tint set while loading.
            s->captchaImg->SetColor({1, 1, 1, 1});
            s->captchaImg->SetTexture(std::make_shared<const Platform::Picture>(picture));
        }
    };
    if (captchaService.fetch) captchaService.fetch(std::move(shown));
    else Darorud2Api::GetPelumoCaptcha(std::move(shown));
}

void ShopPopup::LoadCaptchaFail() {
    if (PopupPanel* panel = Panel())
        panel->ShowCommandPopup(VerrinLocalization::GetTranslationText("VTR_LOAD_CAPTCHA_TIMEOUT"),
                                COMMAND_SERVER::CLOSE_POPUP, POPUP_LEVEL_PRIORITY::NONE);
}

// The field is emptied without notifying, so FormatMoney does not run for it.
void ShopPopup::ClearValue() {
    moneyBalance = 0;
    if (valueInput) valueInput->SetTextWithoutNotify("");
}

void ShopPopup::UpdateTextInput(int64_t moneyValue) {
    moneyBalance = moneyValue;
    if (!valueInput) return;
    // Free text for the grouped number, then digits only again for what is typed next.
    valueInput->SetContentType(Platform::InputField::ContentType::Standard);
    // A notifying call would run FormatMoney, which calls this method again, and the two would
    // keep calling each other.
    valueInput->SetTextWithoutNotify(AppUtils::FormatMoney4(moneyValue));
    valueInput->SetContentType(Platform::InputField::ContentType::IntegerNumber);
}

// A missing field and an unreadable amount look the same to the callers: no value.
std::optional<int64_t> ShopPopup::FieldAmount() const {
    return valueInput ? ParseAmount(valueInput->GetText()) : std::nullopt;
}

// Adding a 5 to "1.234" gives "1.2345", which parses as 12345 and is written back as "12.345".
// Text that does not parse, such as an emptied field, is left alone, and moneyBalance then keeps
// its former number.
void ShopPopup::FormatMoney(const std::string&) {
    if (auto amount = FieldAmount()) UpdateTextInput(*amount);
}

void ShopPopup::ClickAddValue(int index) {
    // Starts from the field's text, as moneyBalance may be out of step with it. With "1.500" in
    // the field, a quick value of 500 gives 2000, shown as "2.000"; an empty field counts as 0.
    moneyBalance = FieldAmount().value_or(0);
    const std::vector<int32_t>* values = state == SHOP_STATE::CHANGE_GEM   ? &gemValues
                                         : state == SHOP_STATE::CHANGE_MOX ? &moxValues
                                                                           : nullptr;
    // Leaves the field alone when no tab has been chosen yet or the index has no value in the
    // current list.
    if (!values || index < 0 || static_cast<size_t>(index) >= values->size()) return;
    // A sum past the 64-bit range is refused; the field keeps its amount.
    if (auto sum = AddAmount(moneyBalance, (*values)[static_cast<size_t>(index)])) UpdateTextInput(*sum);
}

void ShopPopup::ConfirmValue() {
    PopupPanel* panel = Panel();
    const std::string captcha = captchaInput ? captchaInput->GetText() : "";
    const auto amount = FieldAmount();
    // Zero and negative amounts parse but are refused here, before a captcha is spent on them.
    if (!amount || *amount <= 0) {
        if (panel) {
            if (!amount) panel->HideLoading();
            panel->ShowCommandPopup(VerrinLocalization::GetTranslationText("VTR_VALUE_NOT_ACCECPT"),
                                    COMMAND_SERVER::NONE, POPUP_LEVEL_PRIORITY::NONE);
        }
        return;
    }
    confirmedAmount = amount;
    // The ticket ties the answer to this press; the callback compares it with the gate before it
    // acts.
    const RequestGate::Ticket check = captchaChecks.Send();
    Platform::Handle<ShopPopup> self(this);
    // The check's wait is the loading's: at its deadline the player is told and the check given up.
    if (panel)
        panel->ShowLoading([self] {
            if (auto* s = self.Get()) s->CheckGivenUp();
        });
    auto answered = [self, check](const ResponseData& answer) {
        ShopPopup* s = self.Get();
        // A popup that is gone passes a null gate. That has to count as not current, because s is
        // dereferenced right after this test.
        if (!RequestGate::IsCurrent(s ? &s->captchaChecks : nullptr, check)) {
            Platform::Log::Info("fish b shop: a captcha check's answer after its deadline is dropped");
            return;
        }
        s->CallBackVerifyShop(answer);
    };
    if (captchaService.verify) captchaService.verify(captcha, std::move(answered));
    else Darorud2Api::PelumoVerifyCaptcha(captcha, std::move(answered));
}

// Closing the gate makes the outstanding ticket outdated, so a late answer is dropped, and the
// amount is forgotten along with it.
void ShopPopup::CheckGivenUp() {
    captchaChecks.Close();
    confirmedAmount.reset();
}

// The check's own loading is hidden first, because ReloadCaptcha puts up a new one for the next
// picture; the other way round, that new loading would be taken down.
void ShopPopup::CallBackVerifyShop(const ResponseData& responseData) {
    if (PopupPanel* panel = Panel()) panel->HideLoading();
    ReloadCaptcha();
    // The amount checked at the press, not the field as it may have been edited since.
    const std::optional<int64_t> amount = confirmedAmount;
    // Emptied before the answer is examined, so a failed check leaves no amount behind for a later
    // one.
    confirmedAmount.reset();
    // On a failed check the amount field keeps its text, and the player only has to type the new
    // captcha.
    if (!AppUtils::CheckErrorFromServerApi(responseData, COMMAND_SERVER::NONE, true)) return;
    if (!amount) return;
    SendExchange(*amount);
    ClearValue();
}

// Called after ReloadCaptcha. A captcha that arrived at once has already hidden its loading, since
// no exchange was awaited yet, so the loading is put up again at the end. It gets no time-out
// action of its own because exchange_ keeps the deadline.
void ShopPopup::SendExchange(int64_t value) {
    SendRequest::Table table{{1, value}};
    if (state == SHOP_STATE::CHANGE_GEM) SendRequest::MST_Client_Exchange_Mox_To_Gem(table);
    else SendRequest::MST_Client_Exchange_Gem_To_Mox(table);
    Platform::Handle<ShopPopup> self(this);
    exchange_.Wait(*this, kExchangeWait, {kExchangeSeconds, [self] {
                       if (ShopPopup* s = self.Get()) s->ExchangeGivenUp();
                   }});
    // Shown already for the new captcha, unless that came at once.
    if (PopupPanel* panel = Panel(); panel && !panel->LoadingWaits()) panel->ShowLoading(nullptr);
}

// Ends the wait, so AwaitsExchange turns false and the next captcha to arrive may hide the loading
// again.
void ShopPopup::ExchangeAnswered() { exchange_.Done(kExchangeWait); }

void ShopPopup::ExchangeGivenUp() {
    // The player has been told; the shop under the loading is theirs again.
    if (PopupPanel* panel = Panel()) panel->HideLoading();
}

void ShopPopup::CloseShopPopup() {
    PopupPanel* panel = Panel();
    if (!panel) return;
    // An open command popup is taken down first, so that it does not outlive the shop.
    if (panel->CheckStatusShowCommandPopup()) panel->HideCommandPopup();
    panel->HideShopPopup();
}

// The amount is the last stored moneyBalance, which can differ from the field while its text does
// not parse.
std::string ShopPopup::Describe() const {
    return "state " + std::to_string(static_cast<int32_t>(state)) + (isViewer ? " viewer" : "") + " amount " +
           std::to_string(moneyBalance);
}

}  // namespace Vantora
