/*
 * Awake remembers the text's font and box size, and these remembered values are what later
 * switches restore or measure from. While the component is enabled it listens for language
 * changes, and both the event and OnEnable itself lead into UpdateLocalization, which picks the
 * font and the box size.
 */
#include "core/VerrinCambodianFontLoader.h"

#include "platform/engine/core/GameObject.h"

#include "core/IGameManagerServices.h"
#include "core/VerrinLocalization.h"
#include "platform/engine/core/Transform.h"

void VerrinCambodianFontLoader::Awake() {
    _text = Platform::Handle<Platform::Text>(GetComponent<Platform::Text>());
    if (auto* text = _text.Get()) {
        if (!text->FontName().empty()) _currentFont = text->FontName();
        _sizeDelta = text->GetTransform()->SizeDelta();
    }
}

void VerrinCambodianFontLoader::OnEnable() {
    changed_ = VerrinLocalization::OnLocalizationChanged.Subscribe(this, [this] { UpdateLocalization(); });
    // Applied at once as well, because a language change raised while the component was disabled
    // did not reach it.
    UpdateLocalization();
}

void VerrinCambodianFontLoader::OnDisable() {
    VerrinLocalization::OnLocalizationChanged.Unsubscribe(changed_);
    changed_ = 0;
}

void VerrinCambodianFontLoader::UpdateLocalization() {
    auto* text = _text.Get();
    auto table = VerrinLocalization::Instance();
    if (!text || !table) return;
    const std::string& font = text->FontName();
    const bool dynamic = font.empty() || !StaticFonts.count(font);
    if (table->CurrentLanguage == "Cambodian" && dynamic) {
        IGameManagerServices& app = IGameManagerServices::Current();
        const bool bold = !font.empty() && font.find("Bold") != std::string::npos;
        text->SetFontName(bold ? app.CambodianFontBold() : app.CambodianFontRegular());
        text->GetTransform()->SetSizeDelta({_sizeDelta.x, _sizeDelta.y + 6.0f});
    } else if (_currentFont) {
        text->SetFontName(*_currentFont);
        text->GetTransform()->SetSizeDelta(_sizeDelta);
    }
}
