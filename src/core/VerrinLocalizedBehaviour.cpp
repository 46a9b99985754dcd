/*
 * Looks PhraseName up and hands the result to the subclass's UpdateTranslation when the component
 * is enabled, its name changes or the table reports a change.
 */
#include "core/VerrinLocalizedBehaviour.h"

#include "core/VerrinLocalization.h"

void VerrinLocalizedBehaviour::SetPhraseName(const std::string& name) {
    if (name == PhraseName) return;
    PhraseName = name;
    UpdateLocalization();
}

void VerrinLocalizedBehaviour::UpdateLocalization() {
    UpdateTranslation(ShowsText() ? VerrinLocalization::LookUp(PhraseName) : VerrinLocalization::GetTranslation(PhraseName));
}

void VerrinLocalizedBehaviour::OnEnable() {
    changed_ = VerrinLocalization::OnLocalizationChanged.Subscribe(this, [this] { UpdateLocalization(); });
    // Changes made while disabled sent no call here, so look up now.
    UpdateLocalization();
}

void VerrinLocalizedBehaviour::OnDisable() {
    VerrinLocalization::OnLocalizationChanged.Unsubscribe(changed_);
    changed_ = 0;
}
