/*
 * Switches the panel between two objects: Register, the offer, and SuccessRegister, which
 * ShowResgisterSuccess puts in its place. Pressing the register button sends the join request and
 * tells the window to await the answer, but changes nothing on the panel itself.
 */
#include "minigames/session/oantuti/OanTuTiNextRegisterManager.h"

#include "lobby/LayoutKit.h"
#include "minigames/frame/Cells.h"
#include "minigames/frame/MiniGameHub.h"
#include "minigames/session/oantuti/OanTuTiManager.h"
#include "minigames/session/oantuti/OttAccount.h"

void OanTuTiNextRegisterManager::Start() {
    LayoutKit::Bind(this, btnExit, &OanTuTiNextRegisterManager::Close);
    LayoutKit::Bind(this, btnRegister, &OanTuTiNextRegisterManager::RegisterEvent);
}

void OanTuTiNextRegisterManager::Close() {
    // Both objects go back to the offer before the panel is hidden, so it opens on the offer again
    // even after a successful registration.
    Cells::SetShown(Register, true);
    Cells::SetShown(SuccessRegister, false);
    GetGameObject()->SetActive(false);
}

void OanTuTiNextRegisterManager::ShowResgisterSuccess() {
    Cells::SetShown(Register, false);
    Cells::SetShown(SuccessRegister, true);
}

void OanTuTiNextRegisterManager::RegisterEvent() {
    OanTuTiManager* window = OanTuTiManager::Instance.Get();
    if (!window) return;
    if (MiniGameHub* hub = OttAccount::Hub()) {
        // The wait begins only when a hub was there to take the request.
        hub->OttJoinNextArena(window->BetType(), window->RoomID);
        window->AwaitJoin();
    }
}

void OanTuTiNextRegisterManager::OnCloned(const Platform::CloneMap& map) {
    map.Remap(SuccessRegister);
    map.Remap(Register);
    map.Remap(btnRegister);
    map.Remap(btnExit);
}

std::string OanTuTiNextRegisterManager::Describe() const { return Cells::ShownSelf(SuccessRegister) ? "registered" : "register now"; }
