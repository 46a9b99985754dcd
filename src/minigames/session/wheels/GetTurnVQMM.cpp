/*
 * Trades a typed captcha answer for a message's wheel turns. Showing the panel requests a captcha
 * for inboxId; ShowCaptcha keeps its token in _verifyToken, and GetTurnEvent sends that token back
 * with the answer. Success runs OpenVqmm, code -2005 leaves through Back, and other refusals start
 * another captcha round. The service callbacks hold a Handle to the panel, since a reply can come
 * after the panel is gone.
 */
#include "minigames/session/wheels/GetTurnVQMM.h"

#include <memory>

#include "core/appcore/GameManager.h"
#include "lobby/InboxManager.h"
#include "lobby/LayoutKit.h"
#include "lobby/ProfileWindow.h"
#include "lobby/QuickLinkLoader.h"
#include "lobby/QuickLinkManager.h"
#include "minigames/session/wheels/WheelService.h"
#include "minigames/session/wheels/WheelTexts.h"
#include "platform/crypto/Base64.h"
#include "platform/engine/assets/Picture.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/ui/Image.h"

using Platform::GameObject;
using Platform::Handle;
using WheelTexts::AppToast;
using WheelTexts::Phrase;
using WheelTexts::SetShown;

namespace {

void InboxTitle(const char* key) {
    auto inbox = InboxManager::Instance();
    if (Platform::Text* title = inbox.IsAlive() ? inbox->TxtTitle.Get() : nullptr) title->SetText(Phrase(key));
}

}  // namespace

void GetTurnVQMM::Start() {
    LayoutKit::Bind(this, btnReset, &GetTurnVQMM::GetCaptcha);
    LayoutKit::Bind(this, btnGetTurn, &GetTurnVQMM::GetTurnEvent);
    LayoutKit::Bind(this, btnBack, &GetTurnVQMM::Back);
}

void GetTurnVQMM::OnEnable() {
    // The inbox lays out its page buttons after this panel.
    if (!Slide && contend)
        if (GameObject* slides = contend->Find("Slides")) Slide = slides;
    SetShown(contend, false);
    SetShown(Slide, false);
    SetShown(btnBackInContend, false);
    InboxTitle("ib11");
    // Last: a refused captcha goes back to the list at once.
    GetCaptcha();
}

// The picture is switched off so that the next showing does not start with the old captcha;
// ShowCaptcha switches it on again once a new one is decoded.
void GetTurnVQMM::OnDisable() {
    if (auto* img = imgCaptcha.Get()) img->GetGameObject()->SetActive(false);
    InboxTitle("ib1");
}

// Undoes the hiding done by OnEnable. Both must cover the same three objects, or part of the inbox
// stays hidden after leaving.
void GetTurnVQMM::Back() {
    GetGameObject()->SetActive(false);
    SetShown(btnBackInContend, true);
    SetShown(contend, true);
    SetShown(Slide, true);
}

void GetTurnVQMM::GetCaptcha() {
    Handle<GetTurnVQMM> self(this);
    WheelService::Current().GetCaptchaInbox(
        inboxId,
        [self](const std::vector<std::string>& data) {
            if (auto* p = self.Get()) p->ShowCaptcha(data);
        },
        [self](int32_t code) {
            // The toast does not need the panel, so the player is told even when the panel is
            // gone.
            AppToast(Phrase(code == -2005 ? "vqmm12" : "me-99"), ToastSeconds);
            if (auto* p = self.Get()) p->Back();
        });
}

void GetTurnVQMM::ShowCaptcha(const std::vector<std::string>& data) {
    // The picture comes from outside: a token without a readable picture keeps the panel as it is.
    const auto bytes = data.size() >= 2 ? Platform::Crypto::Base64Decode(data[1]) : std::nullopt;
    // This text also covers an answer with fewer than two entries, because no decoding is tried
    // then.
    std::string error = bytes ? "" : "not Base64";
    auto picture = bytes ? Platform::Picture::Decode(*bytes, &error) : std::nullopt;
    if (!picture) {
        Platform::Log::Warning("inbox captcha: the picture cannot be shown: " + error);
        AppToast(Phrase("me-99"), ToastSeconds);
        return;
    }
    if (auto* img = imgCaptcha.Get()) {
        img->GetGameObject()->SetActive(true);
        img->SetTexture(std::make_shared<const Platform::Picture>(std::move(*picture)));
    }
    if (auto* input = inputCaptcha.Get()) input->SetText("");
    // Stored only after the picture decoded, so a failed answer leaves the earlier token and
    // picture paired. The size check above guarantees that data[0] exists.
    _verifyToken = data[0];
}

void GetTurnVQMM::GetTurnEvent() {
    const std::string answer = inputCaptcha ? inputCaptcha->GetText() : std::string();
    if (answer.empty()) {
        AppToast(Phrase("me-999000"), ToastSeconds);
        return;
    }
    Handle<GetTurnVQMM> self(this);
    WheelService::Current().ReceiveInbox(
        inboxId, answer, _verifyToken,
        [self] {
            if (auto* p = self.Get()) p->OpenVqmm();
        },
        [self](int32_t code) {
            GetTurnVQMM* p = self.Get();
            if (code == -2005) {
                AppToast(Phrase("vqmm12"), ToastSeconds);
                if (p) p->Back();
                return;
            }
            if (!p) return;
            p->SetNotify(ConvertMessenger(code));
            // The error line outlives the new request: ShowCaptcha clears the input but not this
            // text.
            p->GetCaptcha();
        });
}

// Code -2005 never gets here from GetTurnEvent, which handles it first. Codes without a case share
// one general message.
std::string GetTurnVQMM::ConvertMessenger(int32_t code) {
    switch (code) {
    case -666: return Phrase("vqmm11");
    case -1012: return Phrase("vqmm10");
    default: return Phrase("me-999002");
    }
}

void GetTurnVQMM::SetNotify(const std::string& text) {
    if (auto* t = notify.Get()) t->SetText(text);
}

void GetTurnVQMM::OpenVqmm() {
    Platform::Log::Info("Success: Open VQMM");
    StartCoroutine(IeOpenVqmm());
}

// Opens the launcher only when its menu is hidden, gives it OpenDelay seconds, then opens the
// wheel. The launcher is looked up again after the wait because it may have gone meanwhile.
Platform::Routine GetTurnVQMM::IeOpenVqmm() {
    if (auto gm = GameManager::Instance()) gm->ShowLoading();
    if (auto launcher = QuickLinkManager::Instance(); launcher.IsAlive()) {
        GameObject* menu = launcher->PanelMenu.Get();
        if (menu && !menu->ActiveInHierarchy()) {
            menu->SetActive(true);
            launcher->Open();
        }
    }
    co_await Platform::WaitForSeconds(OpenDelay);
    if (auto launcher = QuickLinkManager::Instance(); launcher.IsAlive()) launcher->OpenVqmm();
    if (auto loader = QuickLinkLoader::Instance())
        if (ProfileWindow* profile = loader->ProfileInstance()) profile->Close();
    if (auto gm = GameManager::Instance()) gm->HideLoading();
}

// Without the remapping a copied panel would go on using the widgets of the panel it was copied
// from.
void GetTurnVQMM::OnCloned(const Platform::CloneMap& map) {
    map.Remap(btnGetTurn);
    map.Remap(imgCaptcha);
    map.Remap(inputCaptcha);
    map.Remap(btnReset);
    map.Remap(notify);
    map.Remap(btnBack);
    map.Remap(btnBackInContend);
    map.Remap(contend);
    map.Remap(Slide);
}

std::string GetTurnVQMM::Describe() const {
    // The token stays out of screen dumps and logs.
    return "message " + std::to_string(inboxId) + (_verifyToken.empty() ? ", no captcha" : ", captcha shown");
}

// Slide is left unset here, and OnEnable looks for it under the list. The inboxId is not set here
// either, and it has to be in place before the panel is shown, since OnEnable requests with it.
GetTurnVQMM* GetTurnVQMM::Build(GameObject* page, GameObject* list, GameObject* back) {
    using namespace LayoutKit;
    auto* go = Node("PanelGetTurn", page, false);
    go->AddComponent<Platform::Image>();
    auto* panel = go->AddComponent<GetTurnVQMM>();
    panel->imgCaptcha = AddRawImage(go, "ImgCaptcha", false);
    panel->inputCaptcha = AddInput(go, "InputCaptcha", "Captcha", false);
    panel->btnReset = AddButton(go, "BtnReset", "New captcha");
    panel->btnGetTurn = AddButton(go, "BtnGetTurn", "Get turns");
    panel->notify = AddText(go, "TxtNotify", "");
    panel->btnBack = AddButton(go, "BtnBack", "Back");
    panel->contend = list;
    panel->btnBackInContend = back;
    return panel;
}
