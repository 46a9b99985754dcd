/*
 * Sends the old number, the new one and the typed code in one request, then sorts the answer text
 * in OnChangeAnswer. The base ContactForm supplies the code input and the message line, so the
 * Start, OnDisable and OnCloned overrides call the base before handling what this form adds.
 */
#include "account/PanelChangeMobile.h"

#include "account/FormFields.h"
#include "account/Visibility.h"
#include "core/appcore/GameManager.h"
#include "net/rest/Connector.h"
#include "lobby/LayoutKit.h"
#include "net/rest/ClientMessage.h"
#include "net/rest/RestAnswer.h"

using namespace FormFields;
using Platform::Handle;

void PanelChangeMobile::Start() {
    ContactForm::Start();
    LayoutKit::Bind(this, btnChange, &PanelChangeMobile::ChangeMobile);
}

void PanelChangeMobile::OnDisable() {
    ContactForm::OnDisable();
    Empty(inputNewMobile);
    Empty(inputOTP);
    Visibility::SetShown(notify, false);
}

void PanelChangeMobile::ChangeMobile() {
    ::Connector* connector = Rest();
    auto gm = GameManager::Instance();
    // The old number comes from the loaded account, so without one nothing is sent.
    if (!connector || !gm || !gm->AccountInfo) return;
    Handle<PanelChangeMobile> self(this);
    connector->ChangeMobile(
        gm->AccountInfo->Mobile.value_or(""), Read(inputNewMobile), Read(inputOTP),
        [self](const std::string& answer) {
            if (auto* form = self.Get()) form->OnChangeAnswer(answer);
        },
        [self](const std::string& text) {
            if (auto* form = self.Get()) Say(form->notify, text);
        });
}

void PanelChangeMobile::OnChangeAnswer(const std::string& answer) {
    // The data part is read as raw JSON because only the code and its message matter here.
    const auto m = Platform::Json::Read<ClientMessage<Platform::Json::Raw>>(answer);
    if (!m) {
        Say(notify, Phrase("me11"));
        return;
    }
    if (m->Code != ClientMessageCode::Done) {
        Say(notify, RestAnswer::CodeText(*m));
        return;
    }
    Visibility::SetShown(notify, false);
    auto gm = GameManager::Instance();
    if (!gm) return;
    Handle<PanelChangeMobile> self(this);
    // Back waits for the refresh's callback; called right after the request, it would return to a
    // view still drawn from the old number.
    gm->GetAccountInfo([self] {
        if (auto* form = self.Get()) form->Back();
    });
}

void PanelChangeMobile::OnCloned(const Platform::CloneMap& map) {
    ContactForm::OnCloned(map);
    // Only the handles this class declares are listed; the base call above deals with its own.
    RemapAll(map, btnChange, inputNewMobile);
}
