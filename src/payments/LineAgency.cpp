/*
 * Fills one row of the agency list and handles its chat, web page and transfer buttons. Start
 * binds the buttons, MapData writes an agency's data into the row and shows it, and the click
 * handlers later read back what MapData left in the labels and fields. The transfer button fills
 * the nickname into the shop's transfer form.
 */
#include "payments/LineAgency.h"

#include <algorithm>

#include "account/PanelProfile.h"
#include "core/appcore/GameManager.h"
#include "lobby/LayoutKit.h"
#include "net/rest/RestAnswer.h"
#include "payments/NapTieu.h"
#include "payments/PanelChuyenKhoan.h"
#include "payments/PanelNap.h"
#include "platform/engine/core/DumpText.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/device/Application.h"

bool LineAgency::VoiceChatOn() {
    // A missing config or voice section counts as off.
    const ::GameConfig* config = GameManager::GameConfig();
    return config && config->ChatVoiceConfig && config->ChatVoiceConfig->IsEnable;
}

void LineAgency::Start() {
    // The switch is read once here to hide or bind the button, and again on each tap.
    if (Platform::Button* chat = BtnChat.Get()) {
        if (!VoiceChatOn())
            chat->GetGameObject()->SetActive(false);
        else
            LayoutKit::Bind(this, BtnChat, &LineAgency::OnClickChat);
    }
    LayoutKit::Bind(this, BtnFB, &LineAgency::OnClickFB);
    LayoutKit::Bind(this, BtnChuyenKhoan, &LineAgency::OnClickTransfer);
}

void LineAgency::MapData(const AgencyModel& agency, int index) {
    AgencyType = agency.AgencyType;
    if (NickName) NickName->SetText(agency.Nickname);
    if (Name) Name->SetText(agency.Fullname);
    if (Phone) Phone->SetText(agency.Mobiles);
    if (Address) Address->SetText(agency.Location);
    // The index counts from 0, the shown number from 1.
    if (STT) STT->SetText(std::to_string(index + 1));
    if (StatusVerify) StatusVerify->SetInteractable(agency.VerifyType == 1);
    // Server text goes to the browser only as an absolute web address.
    if (!agency.Facebook.empty()) {
        if (RestAnswer::IsWebAddress(agency.Facebook))
            FacebookUrl = agency.Facebook;
        else
            Platform::Log::Warning("agency " + agency.Nickname + ": its page is not a web address; the default page stays");
    }
    Platform::Transform* row = GetTransform();
    // Measured after the address text is set, since wrapping decides the height. For example, a
    // text height of 80 with a margin of 20 gives 100, unless MinHeight is larger.
    const float addressHeight = Address ? Address->PreferredHeight() : 0;
    row->SetSizeDelta({row->SizeDelta().x, std::max(MinHeight, addressHeight + AddressMargin)});
    GetGameObject()->SetActive(true);
}

void LineAgency::OnClickChat() {
    if (!VoiceChatOn() || !QuickOpenVoiceChat) return;
    auto window = PanelProfile::Instance();
    // Without an open profile window the sibling index passed on is 0.
    const int sibling = window ? window->GetGameObject()->SiblingIndex() : 0;
    QuickOpenVoiceChat(AgencyChatType, AgencyType, NickName ? NickName->GetText() : std::string(), sibling);
}

void LineAgency::OnClickFB() {
    // Recorded before the browser is tried, so Describe reports the address even when opening
    // fails.
    opened_.push_back(FacebookUrl);
    if (!Platform::Application::OpenURL(FacebookUrl)) Platform::Log::Warning("agency page: the browser could not be opened");
}

void LineAgency::OnClickTransfer() {
    // Each link from shop to form may be missing; then the tap does nothing.
    NapTieu* shop = NapTieu::Current();
    PanelNap* nap = shop ? shop->panelNap.Get() : nullptr;
    Platform::GameObject* form = nap ? nap->PanelChuyenKhoan.Get() : nullptr;
    if (auto* transfer = form ? form->GetComponent<PanelChuyenKhoan>() : nullptr)
        transfer->FillDL(NickName ? NickName->GetText() : std::string());
}

// Points the copied handles at the clone's own labels and buttons; a new handle field must be
// added here too.
void LineAgency::OnCloned(const Platform::CloneMap& map) {
    for (auto* text : {&STT, &Name, &NickName, &Phone, &Address}) map.Remap(*text);
    for (auto* button : {&StatusVerify, &BtnChat, &BtnFB, &BtnChuyenKhoan}) map.Remap(*button);
}

std::string LineAgency::Describe() const {
    return opened_.empty() ? std::string() : "opened " + Platform::QuoteText(opened_.back());
}
