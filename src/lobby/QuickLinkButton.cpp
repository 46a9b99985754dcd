/*
 * Passes its click to the QuickLinkManager singleton, opening or closing the launcher by whether
 * the menu is visible now. It keeps no open flag of its own, so a menu closed elsewhere cannot
 * leave it out of step.
 */
#include "lobby/QuickLinkButton.h"

#include "core/appcore/GameManager.h"
#include "lobby/QuickLinkManager.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"

void QuickLinkButton::Start() {
    if (auto* button = GetComponent<Platform::Button>()) {
        Platform::Handle<QuickLinkButton> self(this);
        button->OnClick().AddListener(this, [self] {
            if (auto* b = self.Get()) b->QuickLinkClick();
        });
    }
}

void QuickLinkButton::OnEnable() {
    // Tested at every enabling, so in review mode another object's SetActive(true) is undone here.
    if (const ::GameConfig* config = GameManager::GameConfig(); config && config->InReview > 0)
        GetGameObject()->SetActive(false);
}

void QuickLinkButton::QuickLinkClick() {
    if (auto* image = GetComponent<Platform::Image>()) image->SetColor({1, 1, 1, 1});
    auto manager = QuickLinkManager::Instance();
    if (!manager) return;
    Platform::GameObject* menu = manager->PanelMenu.Get();
    if (menu && menu->ActiveInHierarchy()) {
        manager->Close();
        return;
    }
    if (menu) menu->SetActive(true);
    manager->Open();
}
