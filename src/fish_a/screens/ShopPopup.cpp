/*
 * Builds the gem exchange window and carries an exchange from the chosen tab and amount through
 * the captcha check to the request sent to the game server. A tab change repaints the preset
 * buttons and asks for a captcha; a preset click or typing fills the amount field. OnConfirmValue
 * reads the fields and hands tab and amount along with the check, and OnVerifyAnswer sends from
 * those values alone. ChangeNewCaptcha stores the token that the next confirm sends. Callbacks
 * hold a handle to the popup and do nothing once it is gone.
 */
#include "fish_a/screens/ShopPopup.h"

#include <charconv>
#include <memory>

#include "core/VerrinLocalization.h"
#include "fish_a/core/model/MainPlayerInfo.h"
#include "fish_a/core/model/RivuDazaruApiConfig.h"
#include "fish_a/core/protocol/FishApi.h"
#include "fish_a/core/protocol/IScreenManager.h"
#include "fish_a/core/protocol/ServerMessageAdapter.h"
#include "fish_a/core/util/AppUtils.h"
#include "fish_a/screens/MenuPanel.h"
#include "fish_a/screens/ScreenManager.h"
#include "lobby/LayoutKit.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/ui/Image.h"
#include "platform/json/Json.h"

namespace Vurev {

using Platform::GameObject;
using Platform::Handle;

const std::vector<int64_t> ShopPopup::kDefaultPresets{50000,   100000,  200000,   500000,  1000000,
                                                      2000000, 5000000, 10000000, 20000000};

namespace {

// Only the number of buttons built. The preset lists come from the game data and may have another
// length, so ChangeTab and OnClickConfirm check the index against the list.
constexpr int kPresetButtons = 9;
// These ids also index the name, caption and page title arrays in Build, so they must stay 0 and 1
// as long as those arrays have two entries.
constexpr int32_t kBuyTab = 0, kSellTab = 1;

// The result may refer to the argument itself. A caller that passes a temporary must copy the
// result within the same expression, as OnShow does by assigning it to a vector.
const std::vector<int64_t>& PresetsOr(const std::vector<int64_t>& presets) {
    return presets.empty() ? ShopPopup::kDefaultPresets : presets;
}

IScreenManager* ShopScreens() { return IScreenManager::getInst(); }

// A verification body of the expected record; none (after the error text, once) when it does
// not read. The body is not logged.
template <class T>
std::optional<T> ReadVerification(const std::string& body) {
    std::string error;
    auto answer = Platform::Json::Read<T>(body, &error);
    if (answer) return answer;
    Platform::Log::Info("fish shop: a captcha check answer that does not read: " + error);
    if (IScreenManager* screens = ShopScreens())
        screens->ShowCommandPopup(VerrinLocalization::GetTranslationText("ERROR_CONNECT_SERVER_LOGIC"),
                                  COMMAND_SERVER::GET_GAME_DATA_FAIL);
    return std::nullopt;
}

}  // namespace

// The places of the dots are not checked: "1.250.000" gives 1250000 and "1.5" gives 15. A leading
// minus is read, so callers that need a positive amount must test for it. "12a" stops at the
// letter, before the end, and gives none.
std::optional<int64_t> ShopPopup::ReadAmount(const std::string& text) {
    std::string digits;
    digits.reserve(text.size());
    for (char c : text)
        if (c != '.') digits += c;
    int64_t value = 0;
    const char* end = digits.data() + digits.size();
    const auto [at, error] = std::from_chars(digits.data(), end, value);
    if (digits.empty() || error != std::errc() || at != end) return std::nullopt;
    return value;
}

ShopPopup* ShopPopup::Build(GameObject* node) {
    using LayoutKit::AddButton;
    using LayoutKit::AddText;
    using LayoutKit::Node;
    auto* popup = node->GetComponent<ShopPopup>();
    if (!popup) popup = node->AddComponent<ShopPopup>();
    // The listeners below capture this handle and not the raw pointer, so an event that comes
    // after the popup is destroyed finds null and is ignored.
    Handle<ShopPopup> self(popup);

    GameObject* bar = Node("Tabs", node);
    auto* tabs = bar->AddComponent<TabManager>();
    const char* names[] = {"TabBuy", "TabSell"};
    const char* captions[] = {"Buy gems", "Sell gems"};
    const char* pages[] = {"Buy gems with gold", "Sell gems for gold"};
    for (int32_t id : {kBuyTab, kSellTab}) {
        Platform::Button* button = AddButton(bar, names[id], captions[id]);
        GameObject* tabNode = button->GetGameObject();
        auto* tab = tabNode->AddComponent<TabElement>();
        tab->id = id;
        tab->tab = tabNode->GetComponent<Platform::Image>();
        if (GameObject* caption = tabNode->Find("Text")) tab->tabName = caption->GetComponent<Platform::Text>();
        GameObject* page = Node(std::string("Page") + std::to_string(id), node, false);
        AddText(page, "TxtTitle", pages[id]);
        tab->content = page;
        // A button click reaches OnClickTab, which raises OnClickEvent. That event has two
        // listeners: the popup, subscribed just below, and the tab bar, which subscribes in its
        // own Start and switches the page.
        LayoutKit::Bind(tab, Handle<Platform::Button>(button), &TabElement::OnClickTab);
        // Bound at build time, so that a click on the first frame is not lost.
        tab->OnClickEvent.Subscribe(popup, [self](TabElement* clicked) {
            if (ShopPopup* shown = self.Get()) shown->ChangeTab(clicked);
        });
        tabs->tabs.emplace_back(tab);
    }
    popup->tabManager = tabs;

    GameObject* presets = Node("Presets", node);
    for (int i = 0; i < kPresetButtons; ++i) {
        Platform::Button* button = AddButton(presets, "BtnMoney" + std::to_string(i), "0");
        // The position in money is the button's index i. ChangeTab labels by that position and
        // OnClickConfirm looks up the amount by it, so the order of the two must stay the same.
        popup->money.emplace_back(button->GetGameObject()->Find("Text")->GetComponent<Platform::Text>());
        button->OnClick().AddListener(popup, [self, i] {
            if (ShopPopup* shown = self.Get()) shown->OnClickConfirm(i);
        });
    }
    Platform::InputField* amount = LayoutKit::AddInput(node, "InputAmount", "Amount", false);
    amount->OnValueChanged().AddListener(popup, [self](const std::string&) {
        if (ShopPopup* shown = self.Get()) shown->FormatMoney();
    });
    popup->input = amount;

    GameObject* captcha = Node("Captcha", node, false);
    popup->captchaObject = captcha;
    popup->captchaImage = LayoutKit::AddRawImage(captcha, "Image", false);
    popup->captchaInput = LayoutKit::AddInput(captcha, "InputCaptcha", "Code", false);
    LayoutKit::Bind(popup, Handle<Platform::Button>(AddButton(captcha, "BtnRefresh", "New code")),
                    &ShopPopup::ChangeNewCaptcha);

    popup->infoBalance = AddText(node, "TxtInfo", "");
    LayoutKit::Bind(popup, Handle<Platform::Button>(AddButton(node, "BtnConfirm", "Exchange")),
                    &ShopPopup::OnConfirmValue);
    LayoutKit::Bind(popup, Handle<Platform::Button>(AddButton(node, "BtnClose", "Close")), &ShopPopup::Hide);
    return popup;
}

void ShopPopup::OnShow() {
    BasePopup::OnShow();
    const auto& data = RivuDazaruApiConfig::Instance().gameData;
    // Taken anew at each opening, with the defaults standing in for absent game data or an empty
    // list. The button labels do not change here; the next ChangeTab paints them from these lists.
    valueGem = PresetsOr(data ? data->DefaultMoneyShopCoin : std::vector<int64_t>{});
    valueMox = PresetsOr(data ? data->DefaultMoneyShopCash : std::vector<int64_t>{});
    if (Platform::InputField* field = captchaInput.Get()) {
        field->SetCharacterLimit(3);
        field->SetContentType(Platform::InputField::ContentType::Alphanumeric);
    }
    if (Platform::Text* info = infoBalance.Get()) info->SetText(VerrinLocalization::GetTranslationText("INFO_SHOP_1"));
}

TabElement* ShopPopup::Tab(int32_t id) const {
    if (const TabManager* bar = tabManager.Get())
        for (const auto& handle : bar->tabs)
            if (TabElement* tab = handle.Get(); tab && tab->id == id) return tab;
    return nullptr;
}

// Gives -1 when there is no bar or no selected tab. That value matches neither side, so a confirm
// made in that state ends in OnVerifyAnswer without an exchange request.
int32_t ShopPopup::CurrentTab() const {
    const TabManager* bar = tabManager.Get();
    const TabElement* tab = bar ? bar->currentTab.Get() : nullptr;
    return tab ? tab->id : -1;
}

void ShopPopup::SetMox(bool locked) {
    TabElement* buy = Tab(kBuyTab);
    // The buying tab is selected before the selling tab is locked and hidden, so the bar is not
    // left on a tab the player can no longer see. ClickTab raises no OnClickEvent, which is why
    // ChangeTab is called directly after it.
    if (TabManager* bar = tabManager.Get(); bar && buy) bar->ClickTab(buy);
    ChangeTab(buy);
    if (TabElement* sell = Tab(kSellTab)) {
        sell->isLock = locked;
        sell->GetGameObject()->SetActive(!locked);
    }
}

void ShopPopup::LockMox() { SetMox(true); }
void ShopPopup::UnLockMox() { SetMox(false); }

// Works from the tab it is given and not from the bar's current one, as the bar may not have
// switched yet when the click event arrives here. A locked tab changes nothing and asks for no
// captcha.
void ShopPopup::ChangeTab(TabElement* tab) {
    if (!tab || tab->isLock) return;
    ChangeNewCaptcha();
    if (tab->id != kBuyTab && tab->id != kSellTab) return;
    const bool sell = tab->id == kSellTab;
    const std::vector<int64_t>& presets = sell ? valueMox : valueGem;
    for (size_t i = 0; i < money.size(); ++i) {
        Platform::Text* label = money[i].Get();
        if (!label) continue;
        label->SetColor(sell ? textMoxColor : textGemColor);
        // The label is the "Text" child of its preset button, so the parent is the node whose
        // image has to change with the side.
        if (GameObject* button = label->GetGameObject()->Parent())
            if (auto* image = button->GetComponent<Platform::Image>()) image->SetSprite(sell ? moxBtnImage : gemBtnImage);
        if (i < presets.size()) label->SetText(AppUtils::FormatMoney4(presets[i]));
    }
}

void ShopPopup::ChangeNewCaptcha() {
    // Blackens the old picture while the new one is on its way; the arrival sets the colour back
    // to white.
    if (Platform::RawImage* image = captchaImage.Get()) image->SetColor(Platform::Color::Black());
    Handle<ShopPopup> self(this);
    // Each ask has its own number, and its answer carries that number back. If ask 2 begins while
    // ask 1 is still open, the late answer to 1 is dropped and cannot replace the picture or token
    // of 2.
    const MessageKey ask = ++captchaAsks_;
    captcha_.Begin(ask);
    captcha_.Wait(*this, "captcha", {.wayOn = [self] {
                      if (ShopPopup* popup = self.Get())
                          if (GameObject* group = popup->captchaObject.Get()) group->SetActive(true);
                  }});
    auto arrived = [self, ask](const std::string& token, const Platform::Picture& picture) {
        ShopPopup* popup = self.Get();
        if (!popup || !popup->captcha_.Accepts(ask)) return;
        popup->captcha_.Done("captcha");
        if (Platform::RawImage* image = popup->captchaImage.Get()) {
            image->SetColor(Platform::Color::White());
            image->SetTexture(std::make_shared<const Platform::Picture>(picture));
            image->GetGameObject()->SetActive(true);
        }
        if (GameObject* group = popup->captchaObject.Get()) group->SetActive(true);
        // Stored in the same step as the picture, so the token a confirm sends belongs to the
        // picture last put on display.
        popup->_verifyCaptcha = token;
    };
    if (captchaService.fetch) captchaService.fetch(std::move(arrived));
    else FishApi::GetCaptcha(std::move(arrived));
    // A code typed for the previous picture would not fit the new one, so the field starts empty.
    if (Platform::InputField* field = captchaInput.Get()) field->SetText("");
}

void ShopPopup::OnClickConfirm(int id) {
    const std::vector<int64_t>& presets = CurrentTab() == kBuyTab ? valueGem : valueMox;
    // A button past the presets has no amount.
    if (id < 0 || static_cast<size_t>(id) >= presets.size()) return;
    // Sets plain digits; the field's change listener, FormatMoney, then groups them as it does for
    // typed text.
    if (Platform::InputField* field = input.Get()) field->SetText(std::to_string(presets[static_cast<size_t>(id)]));
}

// Regroups the whole amount after each change: "1.0000" is read as 10000 and written back as
// "10.000". Text that does not read stays as typed, so the player can go on correcting it. Writing
// without notification keeps this listener from calling itself.
void ShopPopup::FormatMoney() {
    Platform::InputField* field = input.Get();
    if (!field) return;
    if (const auto amount = ReadAmount(field->GetText())) field->SetTextWithoutNotify(AppUtils::FormatMoney4(*amount));
}

void ShopPopup::Command(const std::string& text, COMMAND_SERVER command) {
    if (IScreenManager* screens = ShopScreens()) screens->ShowCommandPopup(text, command);
}

void ShopPopup::OnConfirmValue() {
    const std::string answer = captchaInput ? captchaInput->GetText() : std::string();
    if (IScreenManager* screens = ShopScreens()) screens->ShowLoadingScreen(nullptr, "");
    const auto amount = ReadAmount(input ? input->GetText() : std::string());
    if (!amount) {
        // The loading screen went up before the amount was read, so this early return takes it
        // down again.
        if (IScreenManager* screens = ShopScreens()) screens->HiddenLoadingScreen();
        Command(VerrinLocalization::GetTranslationText("INPUT_VALUE"), COMMAND_SERVER::NONE);
        return;
    }
    const int32_t tab = CurrentTab();
    // ReadAmount lets zero and negative numbers through, so they are refused here, before the
    // captcha is spent on them.
    if ((tab == kBuyTab || tab == kSellTab) && *amount <= 0) {
        Command(VerrinLocalization::GetTranslationText("EXCEPTION_INPUT"), COMMAND_SERVER::NONE);
        return;
    }
    Handle<ShopPopup> self(this);
    // The exchange asked for is the one confirmed, whatever the fields hold when the answer comes.
    auto checked = FishApi::UnderLoading([self, tab, value = *amount](const ResponseData& response) {
        if (ShopPopup* popup = self.Get()) popup->OnVerifyAnswer(response, tab, value);
    });
    if (captchaService.verify) captchaService.verify(_verifyCaptcha, answer, std::move(checked));
    else FishApi::VerifyCaptcha(_verifyCaptcha, answer, std::move(checked));
}

void ShopPopup::OnVerifyAnswer(const ResponseData& response, int32_t tab, int64_t amount) {
    // Comes before the checks below, so that each outcome, refusal and unreadable answer included,
    // leaves the player with a fresh captcha for the next try.
    ChangeNewCaptcha();
    if (!FishApi::CheckErrorFromServerAPI(response, COMMAND_SERVER::NONE, true)) return;
    const auto& data = RivuDazaruApiConfig::Instance().gameData;
    // The switch in the game data decides which record the body is read as: with it on, ErrorCode
    // 0 accepts; with it off, a true status accepts. A body that does not read stops the exchange
    // in both cases.
    if (data && data->LockFunction.IsOpenVerifyCaptcha) {
        const auto result = ReadVerification<ResponseSardane>(response.data);
        if (!result) return;
        // The server's rule: any refusal with the switch on blocks, and OK leaves the game.
        if (result->ErrorCode != 0) {
            Command(ServerMessageAdapter::GetMessageServerApi(result->ErrorCode), COMMAND_SERVER::BLOCK_USER);
            return;
        }
    } else {
        const auto result = ReadVerification<ResponseValidateCaptCha>(response.data);
        if (!result) return;
        if (!result->status) {
            Command(result->Description, COMMAND_SERVER::NONE);
            return;
        }
    }
    // Only here does an exchange leave the client, with the amount under parameter 1. The tab is
    // the one captured at the confirm, so a tab changed during the check has no effect.
    switch (tab) {
        case kBuyTab: MenuPanel::Send(REQUEST_CODE::MST_CLIENT_EXCHANGE_MOX_TO_GEM, {{1, amount}}); break;
        case kSellTab: MenuPanel::Send(REQUEST_CODE::MST_CLIENT_EXCHANGE_GEM_TO_MOX, {{1, amount}}); break;
        default: break;
    }
}

// The two calls take the balances in opposite order: mox first here, gem first in ApplyBalances.
void ShopPopup::UpdateNewBalance(int64_t mox, int64_t gem) { MainPlayerInfo::Instance().ApplyBalances(gem, mox); }

void ShopPopup::OnHide() {
    captcha_.End();  // a captcha asked for a closed shop has nobody waiting for it
    BasePopup::OnHide();
}

void ShopPopup::Hide() {
    if (ScreenManager* screens = ScreenManager::getInst()) screens->HideShopPopup();
}

std::string ShopPopup::Describe() const {
    const int32_t tab = CurrentTab();
    std::string text = tab == kBuyTab ? "buying gems" : tab == kSellTab ? "selling gems" : "no tab";
    const TabElement* sell = Tab(kSellTab);
    text += sell && sell->isLock ? ", selling locked" : ", both sides";
    const Platform::RawImage* image = captchaImage.Get();
    const auto& picture = image ? image->Texture() : nullptr;
    const GameObject* group = captchaObject.Get();
    // Reports only the size of the picture, and only while the captcha group is active; the token
    // stays out of the text.
    if (picture && group && group->ActiveSelf())
        text += ", captcha " + std::to_string(picture->Width()) + "x" + std::to_string(picture->Height());
    else
        text += ", no captcha";
    return text;
}

}  // namespace Vurev
