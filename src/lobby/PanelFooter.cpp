/*
 * Fills or removes the footer text once, at start. Review mode is tested first, so the object is
 * destroyed before an address is looked up; a missing domain record counts as an empty address.
 */
#include "lobby/PanelFooter.h"

#include "core/appcore/GameManager.h"
#include "platform/engine/core/GameObject.h"

void PanelFooter::Start() {
    Platform::Text* text = TxtWebsite.Get();
    const ::GameConfig* config = GameManager::GameConfig();
    if (!text || !config) return;
    if (config->InReview > 0) {
        Platform::Destroy(text->GetGameObject());
        return;
    }
    const ::DomainConfig* domain = GameManager::DomainInfo();
    const std::string email = domain ? domain->Email : std::string();
    text->SetText(email);
    text->GetGameObject()->SetActive(!email.empty());
}
