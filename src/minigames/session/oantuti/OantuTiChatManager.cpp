/*
 * Turns presses on the quick-chat buttons into chat lines for the hub. Start gives each button a
 * listener with a small function that yields its line at the moment of the press. Both kinds of
 * button end in SendChatMessenger, which sends the line for the window's current mode and hides
 * the panel.
 */
#include "minigames/session/oantuti/OantuTiChatManager.h"

#include "minigames/frame/MiniGameHub.h"
#include "minigames/session/oantuti/OanTuTiManager.h"
#include "minigames/session/oantuti/OttAccount.h"
#include "platform/engine/ui/Text.h"

void OantuTiChatManager::Start() {
    Platform::Handle<OantuTiChatManager> self(this);
    // Copies line into the listener because it is called long after Start has returned. A missing
    // button is skipped.
    auto send = [&](const Platform::Handle<Platform::Button>& b, std::function<std::string()> line) {
        if (auto* button = b.Get())
            button->OnClick().AddListener(this, [self, line] {
                if (auto* c = self.Get()) c->SendChatMessenger(line());
            });
    };
    // The position decides the code: btnCool at 0 sends "_ie-1" and btnSmile at 4 sends "_ie-5".
    // Reordering changes what is sent.
    const Platform::Handle<Platform::Button>* emoticons[] = {&btnCool, &btncry, &btnbeauty, &btnangry, &btnSmile};
    for (int i = 0; i < 5; ++i) {
        const std::string code = "_ie-" + std::to_string(i + 1);
        send(*emoticons[i], [code] { return code; });
    }
    for (auto* b : {&btnBuaNe, &btnBaoNe, &btnKeoNe, &btnTuyetVoi, &btnNguNguoi, &btnANgon}) {
        // A copy of the handle, since the listener outlives the loop variable.
        Platform::Handle<Platform::Button> button = *b;
        // The label in the player's language, as it reads when pressed.
        send(button, [button] {
            auto* label = button ? button->GetGameObject()->GetComponentInChildren<Platform::Text>(true) : nullptr;
            return label ? label->GetText() : std::string();
        });
    }
}

void OantuTiChatManager::SendChatMessenger(const std::string& text) {
    OanTuTiManager* window = OanTuTiManager::Instance.Get();
    // Without a hub or a window nothing is sent, but the panel closes all the same.
    if (MiniGameHub* hub = OttAccount::Hub(); hub && window) hub->OttChatMessage(window->ModeGame(), text);
    GetGameObject()->SetActive(false);
}

void OantuTiChatManager::OnCloned(const Platform::CloneMap& map) {
    for (auto* b : {&btnCool, &btncry, &btnbeauty, &btnangry, &btnSmile, &btnBuaNe, &btnKeoNe, &btnBaoNe, &btnTuyetVoi,
                    &btnNguNguoi, &btnANgon})
        map.Remap(*b);
}
