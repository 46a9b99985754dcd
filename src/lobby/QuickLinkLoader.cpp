/*
 * Installs the shared overlay into a scene's canvas. InitQuickLink finds the canvas, copies each
 * template that has no living copy, places and orders the copies, and hands them to GameManager,
 * which other code uses to reach them. It then sets up the notification bar, the visibility of the
 * floating buttons and the jackpot list. Review mode comes last and takes the launcher pieces out
 * again through RemoveSomeItems. The order of the steps matters, as later ones override the
 * positions and active states set by earlier ones.
 */
#include "lobby/QuickLinkLoader.h"

#include <cmath>

#include "core/FlashMessageManager.h"
#include "core/MessageConfirm.h"
#include "core/appcore/GameManager.h"
#include "lobby/LobbyNeighbours.h"
#include "lobby/LobbyRules.h"
#include "lobby/NotifyHeaderManager.h"
#include "lobby/ProfileWindow.h"
#include "lobby/QuickLinkManager.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Transform.h"

using Platform::GameObject;
using Platform::Handle;

namespace {

// An object whose destruction has begun counts as gone, so it is neither reused nor handed on.
bool Alive(const Handle<GameObject>& h) { return h.IsAlive() && !h->IsDestroying(); }

// Fills `instance` with a copy of `templ` when it is empty or gone; false when there is neither.
bool Ensure(Handle<GameObject>& instance, const Handle<GameObject>& templ, GameObject* canvas, const char* what) {
    // A living copy is kept as it is, even when its template has gone. A null `what` marks an
    // optional piece, whose missing template is not logged.
    if (Alive(instance)) return true;
    instance.Reset();
    if (!Alive(templ)) {
        if (what) Platform::Log::Error(std::string("overlay: no template for the ") + what);
        return false;
    }
    instance = Platform::Instantiate(templ.Get(), canvas, false);
    // Gives the copy exactly the template's name, whatever name the copying gave it.
    instance->SetName(templ->Name());
    return true;
}

// Both corner offsets of a rectangle, as the engine's offsetMin and offsetMax.
void SetOffsets(Platform::Transform* t, Platform::Vector2 min, Platform::Vector2 max) {
    // The anchored position is that of the pivot, so it lies between the two offsets in proportion
    // to the pivot. Offsets (10, 20) and (-10, -20) with pivot 0.5 give size delta (-20, -40) and
    // position (0, 0).
    Platform::Vector2 pivot = t->Pivot();
    Platform::Vector2 size{max.x - min.x, max.y - min.y};
    t->SetSizeDelta(size);
    t->SetAnchoredPosition({min.x + size.x * pivot.x, min.y + size.y * pivot.y});
}

}  // namespace

ProfileWindow* QuickLinkLoader::ProfileInstance() const {
    GameObject* go = _profileIns.Get();
    return go && !go->IsDestroying() ? go->GetComponent<ProfileWindow>() : nullptr;
}

Platform::Canvas* QuickLinkLoader::FindCanvas(const std::string& canvasName) const {
    Platform::Engine& engine = GetEngine();
    // A name with slashes is a path from a root object.
    std::string lookup = canvasName;
    // "Root/Canvas" is looked up as "/Root/Canvas"; a name without a slash is passed on unchanged.
    if (lookup.find('/') != std::string::npos && lookup.front() != '/') lookup = "/" + lookup;
    if (GameObject* named = lookup.empty() ? nullptr : engine.Find(lookup)) {
        auto* canvas = named->GetComponent<Platform::Canvas>();
        // A named object without a canvas ends the search with null, and nothing is installed.
        // Only an empty or unknown name falls back to whichever canvas the engine finds.
        if (!canvas) Platform::Log::Error("overlay: the object " + canvasName + " has no canvas");
        return canvas;
    }
    return engine.FindObjectOfType<Platform::Canvas>();
}

void QuickLinkLoader::InitQuickLink(const std::string& canvasName, LIST_JACKPOT_TYPE listJackpotType) {
    // 1. The canvas.
    Platform::Canvas* canvasComponent = FindCanvas(canvasName);
    _myCanvas = Handle<Platform::Canvas>(canvasComponent);
    if (!canvasComponent) return;
    GameObject* canvas = canvasComponent->GetGameObject();

    // 2. and 3. Where the scene's own children end, and the scale for the reference size.
    const int index = static_cast<int>(canvas->ChildCount());
    Platform::Vector2 reference = canvasComponent->ReferenceResolution();
    // Written as a negated "greater than zero" so that NaN fails too; the isfinite tests catch
    // infinity. Placement then goes on with 1280 x 720.
    if (!(reference.x > 0 && reference.y > 0) || !std::isfinite(reference.x) || !std::isfinite(reference.y)) {
        Platform::Log::Error("overlay: the canvas " + canvas->Name() + " has no usable reference resolution");
        reference = {1280, 720};
    }
    const LobbyRules::OverlayPlacement place = LobbyRules::PlacementFor(reference);
    const float s = place.scale;

    // 4. Copies of the templates, reused while they exist.
    if (Alive(ObjQuickLinkBtn)) Ensure(_quickLinkBtnIns, ObjQuickLinkBtn, canvas, nullptr);
    if (Alive(BtnListJackpot)) Ensure(_btnListJackpot, BtnListJackpot, canvas, nullptr);
    if (Alive(ObjQuickLink)) Ensure(_quickLinkIns, ObjQuickLink, canvas, nullptr);
    Ensure(_profileIns, ObjProfile, canvas, "profile window");
    Ensure(_message, ObjMessage, canvas, "toast");
    Ensure(_messageConfirm, ObjMessageConfirm, canvas, "OK dialog");
    Ensure(_messageConfirmYesNo, ObjMessageConfirmYesNo, canvas, "yes/no dialog");
    Ensure(_objLoading, ObjLoading, canvas, "loading spinner");
    Ensure(_objReconnecting, ObjReconnecting, canvas, "reconnect panel");
    Ensure(_objLoadingScene, ObjLoadingScene, canvas, "scene-change screen");

    // 5. The launcher on, the profile window prepared.
    if (Alive(_quickLinkIns)) _quickLinkIns->SetActive(true);
    if (ProfileWindow* profile = ProfileInstance()) profile->Init();

    // 6. and 7. Under the canvas, placed and scaled.
    Handle<GameObject>* stack[] = {&_quickLinkIns, &_quickLinkBtnIns, &_btnListJackpot, &_profileIns,
                                   &_message, &_messageConfirm, &_messageConfirmYesNo, &_objLoading,
                                   &_objReconnecting, &_objLoadingScene};
    // Every piece starts centred at the common scale. The two floating buttons and the
    // scene-change screen get their own placement just below, so those lines must stay after this
    // loop.
    for (Handle<GameObject>* piece : stack) {
        if (!Alive(*piece)) continue;
        (*piece)->SetParent(canvas, false);
        Platform::Transform* t = (*piece)->GetTransform();
        t->SetLocalScale({s, s, 1});
        t->SetLocalPosition({0, 0, 0});
    }
    if (Alive(_quickLinkBtnIns)) _quickLinkBtnIns->GetTransform()->SetLocalPosition(place.quickLink);
    if (Alive(_btnListJackpot)) _btnListJackpot->GetTransform()->SetLocalPosition(place.jackpotList);
    // Equal offsets give a size delta of zero and an anchored position of (1, 1), replacing the
    // centred position from the loop.
    if (Alive(_objLoadingScene)) SetOffsets(_objLoadingScene->GetTransform(), {1, 1}, {1, 1});

    // 8. Hand-over to the app core.
    auto gm = GameManager::Instance();
    if (gm) {
        // Pieces that are missing are handed over as empty, which clears what GameManager kept
        // from an earlier installation.
        gm->BtnQuickLink = Alive(_quickLinkBtnIns) ? _quickLinkBtnIns : Handle<GameObject>();
        gm->BtnListJackPot = Alive(_btnListJackpot) ? _btnListJackpot : Handle<GameObject>();
        gm->Message = Alive(_message) ? _message->GetComponent<FlashMessageManager>() : nullptr;
        gm->MessageCommander = Alive(_messageConfirm) ? _messageConfirm->GetComponent<MessageConfirm>() : nullptr;
        gm->MessageYesNoConfirmer =
            Alive(_messageConfirmYesNo) ? _messageConfirmYesNo->GetComponent<MessageConfirm>() : nullptr;
        gm->Loading = Alive(_objLoading) ? _objLoading : Handle<GameObject>();
        gm->Reconnecting = Alive(_objReconnecting) ? _objReconnecting : Handle<GameObject>();
        gm->LoadingScene = Alive(_objLoadingScene) ? _objLoadingScene : Handle<GameObject>();
    }

    // 9. Drawing order over the scene's own children (index + 4 is not used).
    const int offsets[] = {0, 1, 2, 3, 5, 6, 7, 8, 9, 10};
    for (size_t i = 0; i < std::size(stack); ++i)
        if (Alive(*stack[i])) (*stack[i])->SetSiblingIndex(index + offsets[i]);

    // 10. The notification bar, outside slot scenes and the multi-slot screen.
    const bool slotScene = gm && gm->IsSlotGame;
    // The hook may be unset, so it is tested before the call; unset counts as no such screen.
    const bool multiSlot = LobbyNeighbours::MultiSlotScreenExists && LobbyNeighbours::MultiSlotScreenExists();
    // Requiring a living bar or a living template means that Ensure succeeds, which is why the
    // handle is used below without another test.
    if (!slotScene && !multiSlot && (Alive(_objNotifyIns) || Alive(ObjNotify))) {
        Ensure(_objNotifyIns, ObjNotify, canvas, nullptr);
        if (auto* bar = _objNotifyIns->GetComponent<NotifyHeaderManager>()) bar->Init();
        _objNotifyIns->SetParent(canvas, false);
        const bool inLobby = !gm || gm->IsInLobby;
        _objNotifyIns->GetTransform()->SetLocalPosition({0, inLobby ? 240.f : 333.f, 0});
        // Unlike the other pieces, the bar keeps scale 1 and not the placement scale.
        _objNotifyIns->GetTransform()->SetLocalScale({1, 1, 1});
        const bool lobbyState = !gm || gm->UserState == GameManager::EUserState::NotLogin ||
                                gm->UserState == GameManager::EUserState::NotChooseGame;
        _objNotifyIns->SetSiblingIndex(LobbyRules::NotifySiblingIndex(index, lobbyState));
    }

    // 11. The floating buttons only while signed in.
    const bool signedIn = gm && gm->Connector && gm->Connector->IsLogin;
    if (Alive(_quickLinkBtnIns)) _quickLinkBtnIns->SetActive(signedIn);
    if (Alive(_btnListJackpot)) _btnListJackpot->SetActive(signedIn);

    // 12. Which jackpot list the launcher opens.
    if (Alive(_quickLinkIns)) {
        if (auto* manager = _quickLinkIns->GetComponent<QuickLinkManager>()) {
            if (listJackpotType == LIST_JACKPOT_TYPE::FISHING) {
                manager->PanelListJackpot = manager->PanelListFishingJackpot;
                // Has to come after the signed-in step, which would otherwise switch the button on
                // again.
                if (Alive(_btnListJackpot)) _btnListJackpot->SetActive(false);
            } else {
                manager->PanelListJackpot = manager->PanelListSlotJackpot;
            }
        }
    }

    // 13. Review mode.
    if (const ::GameConfig* config = GameManager::GameConfig(); config && config->InReview > 0) RemoveSomeItems();
}

void QuickLinkLoader::RemoveSomeItems() {
    for (Handle<GameObject>* piece : {&_quickLinkBtnIns, &_btnListJackpot, &_quickLinkIns}) {
        if (Alive(*piece)) Platform::Destroy(piece->Get());
        piece->Reset();
    }
    // With the templates gone as well, a later InitQuickLink skips these three pieces and does not
    // copy them again.
    for (Handle<GameObject>* templ : {&ObjQuickLinkBtn, &BtnListJackpot, &ObjQuickLink}) {
        if (Alive(*templ)) Platform::Destroy(templ->Get());
        templ->Reset();
    }
    if (auto gm = GameManager::Instance()) {
        gm->BtnQuickLink.Reset();
        gm->BtnListJackPot.Reset();
    }
    // The template is stripped too, so profile windows copied from it later start without the
    // removed items.
    if (Alive(ObjProfile))
        if (auto* profile = ObjProfile->GetComponent<ProfileWindow>()) profile->RemoveSomeItems();
    if (ProfileWindow* profile = ProfileInstance()) profile->RemoveSomeItems();
}

// Holds only until the next InitQuickLink, which puts the button back at its computed place;
// without a living button the call does nothing.
void QuickLinkLoader::SetBtnQuickLinkPosition(float x, float y, float z) {
    if (Alive(_quickLinkBtnIns)) _quickLinkBtnIns->GetTransform()->SetLocalPosition({x, y, z});
}

void QuickLinkLoader::SetBtnListJackpotPosition(float x, float y, float z) {
    if (Alive(_btnListJackpot)) _btnListJackpot->GetTransform()->SetLocalPosition({x, y, z});
}

std::string QuickLinkLoader::Describe() const {
    const Platform::Canvas* canvas = _myCanvas.Get();
    return canvas ? "installed in " + canvas->GetGameObject()->Name() : "not installed";
}
