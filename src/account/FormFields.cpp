/*
 * Gives the account forms tolerant helpers for widgets, the REST client and the waiting overlay.
 * Each helper checks its handle or the manager first, so callers can pass unassigned widgets; only
 * Rest hands the check on, by returning null.
 */
#include "account/FormFields.h"

#include <memory>

#include "core/VerrinLocalization.h"
#include "core/appcore/GameManager.h"
#include "platform/engine/core/GameObject.h"

using Platform::Handle;

namespace FormFields {

// An absent field reads as an empty string, which callers cannot tell from one left blank.
std::string Read(const Handle<Platform::InputField>& field) { return field ? field->GetText() : std::string(); }

void Empty(const Handle<Platform::InputField>& field) {
    // Emptying by code does not run the field's change listeners.
    if (auto* f = field.Get()) f->SetTextWithoutNotify("");
}

void Say(const Handle<Platform::Text>& line, const std::string& text) {
    if (auto* t = line.Get()) {
        t->SetText(text);
        t->GetGameObject()->SetActive(true);
    }
}

void SayOutcome(const Handle<Platform::Text>& line, const std::string& text, bool success) {
    // The theme's "green" (wins) and "red" (errors).
    static const Platform::Color Success{0x2E / 255.f, 0xCC / 255.f, 0x71 / 255.f, 1};
    static const Platform::Color Failure{0xE7 / 255.f, 0x4C / 255.f, 0x3C / 255.f, 1};
    // The colour stays on the widget, so a later plain Say on the same line keeps it. The channels
    // are scaled to 0..1: 0x2E is 46, and 46 / 255 is about 0.18.
    if (auto* t = line.Get()) t->SetColor(success ? Success : Failure);
    Say(line, text);
}

void SetText(const Handle<Platform::Text>& label, const std::string& text) {
    if (auto* t = label.Get()) t->SetText(text);
}

std::string Phrase(const char* key) { return VerrinLocalization::GetTranslationText(key); }

::Connector* Rest() {
    auto gm = GameManager::Instance();
    return gm ? gm->Connector.Get() : nullptr;
}

void ShowLoading() {
    if (auto gm = GameManager::Instance()) gm->ShowLoading();
}

void HideLoading() {
    if (auto gm = GameManager::Instance()) gm->HideLoading();
}

void FetchCaptcha(const Handle<Platform::RawImage>& picture, const Handle<Platform::InputField>& field, bool overlay) {
    ::Connector* connector = Rest();
    if (!connector) return;
    // Shown only once a client is known to exist; otherwise no callback would come to hide it.
    if (overlay) ShowLoading();
    connector->GetCaptchaPortal([picture, field, overlay](const Platform::Picture& image) {
        // The texture gets its own shared copy, since the image is only a reference passed to the
        // callback.
        if (auto* p = picture.Get()) p->SetTexture(std::make_shared<const Platform::Picture>(image));
        // An answer typed for the previous picture no longer fits the new one.
        Empty(field);
        if (overlay) HideLoading();
    });
}

}  // namespace FormFields
