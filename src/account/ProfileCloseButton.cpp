/*
 * Adds a click listener to the button on the same object; the profile window is looked up at each
 * click, and without one the click does nothing.
 */
#include "account/ProfileCloseButton.h"

#include "account/PanelProfile.h"
#include "platform/engine/ui/Button.h"

void ProfileCloseButton::Start() {
    if (auto* button = GetComponent<Platform::Button>())
        button->OnClick().AddListener(this, [] {
            if (auto profile = PanelProfile::Instance()) profile->Close();
        });
}
