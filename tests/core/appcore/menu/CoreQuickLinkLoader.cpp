/*
 * Installs shared overlays under a canvas and publishes them through GameManager's fields.
 * InitQuickLink walks a table of names and factory functions, makes what is missing, restacks
 * everything, then binds the fields and decides which buttons show. A repeated call on the same
 * canvas reuses pieces already there and only restacks and rebinds them. RemoveSomeItems takes
 * part of this back, dropping both the objects and the handles that point at them.
 */
#include "core/appcore/menu/CoreQuickLinkLoader.h"

#include <functional>

#include "core/FlashMessageManager.h"
#include "core/LoadingManager.h"
#include "core/LoadingScene.h"
#include "core/MessageConfirm.h"
#include "core/ReconectScript.h"
#include "core/appcore/GameManager.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

using Platform::GameObject;

namespace {

Platform::Text* AddText(GameObject* parent, const char* name, std::string text) {
    auto* t = GameObject::Create(name, parent)->AddComponent<Platform::Text>();
    t->SetText(std::move(text));
    return t;
}

// A null label makes a button without a text child.
Platform::Button* AddButton(GameObject* parent, const char* name, const char* label) {
    auto* go = GameObject::Create(name, parent);
    go->AddComponent<Platform::Image>();
    auto* b = go->AddComponent<Platform::Button>();
    if (label) AddText(go, "Text", label);
    return b;
}

// Builds a spinner with six dot images, Dot0 to Dot5. The object is inactive while ImgLoadings is
// filled, so the spinner does not become active with a partial list.
LoadingManager* AddSpinner(GameObject* parent, const char* name, bool active) {
    auto* go = GameObject::Create(name, parent, false);
    auto* spinner = go->AddComponent<LoadingManager>();
    for (int i = 0; i < 6; ++i)
        spinner->ImgLoadings.emplace_back(
            GameObject::Create("Dot" + std::to_string(i), go)->AddComponent<Platform::Image>());
    go->SetActive(active);
    return spinner;
}

// The pieces, each made hidden (the buttons' visibility is decided afterwards).
GameObject* MakeQuickLinkPanel(GameObject* canvas) {
    return GameObject::Create(CoreQuickLinkLoader::QuickLinkPanelName, canvas, false);
}

// Starts hidden because only InitQuickLink knows whether the player is signed in.
GameObject* MakeButton(GameObject* canvas, const char* name, const char* label) {
    auto* b = AddButton(canvas, name, label);
    b->GetGameObject()->SetActive(false);
    return b->GetGameObject();
}

GameObject* MakeProfile(GameObject* canvas) { return GameObject::Create(CoreQuickLinkLoader::PanelProfileName, canvas, false); }

GameObject* MakeToast(GameObject* canvas) {
    auto* go = GameObject::Create(CoreQuickLinkLoader::MessageName, canvas, false);
    go->AddComponent<Platform::Image>();
    auto* toast = go->AddComponent<FlashMessageManager>();
    toast->Content = AddText(go, "Content", "");
    return go;
}

// One builder serves both dialogs. With `yesNo` the confirming button reads "Yes" and a "No"
// button is added; without it the button reads "OK" and BtnClose stays unset.
GameObject* MakeDialog(GameObject* canvas, const char* name, bool yesNo) {
    auto* go = GameObject::Create(name, canvas, false);
    go->AddComponent<Platform::Image>();
    auto* dialog = go->AddComponent<MessageConfirm>();
    dialog->TxtMessage = AddText(go, "TxtMessage", "");
    dialog->BtnOK = AddButton(go, "BtnOK", yesNo ? "Yes" : "OK");
    if (yesNo) dialog->BtnClose = AddButton(go, "BtnClose", "No");
    return go;
}

GameObject* MakeLoading(GameObject* canvas) {
    return AddSpinner(canvas, CoreQuickLinkLoader::LoadingName, false)->GetGameObject();
}

GameObject* MakeReconnecting(GameObject* canvas) {
    auto* go = GameObject::Create(CoreQuickLinkLoader::ReconnectingName, canvas, false);
    auto* panel = go->AddComponent<ReconectScript>();
    panel->TxtContent = AddText(go, "TxtContent", "");
    // This inner spinner is active in itself but unseen while its panel is hidden, so showing the
    // panel shows both.
    panel->Loading = AddSpinner(go, "Loading", true);
    panel->BtnOke = AddButton(go, "BtnOke", "OK");
    return go;
}

GameObject* MakeLoadingScene(GameObject* canvas) {
    auto* go = GameObject::Create(CoreQuickLinkLoader::LoadingSceneName, canvas, false);
    auto* bar = go->AddComponent<LoadingScene>();
    auto* fill = GameObject::Create("LoadingBar", go)->AddComponent<Platform::Image>();
    // A horizontal fill of 0 makes the bar start empty; raising the amount makes it grow.
    fill->SetType(Platform::Image::Type::Filled);
    fill->SetFillMethod(Platform::Image::FillMethod::Horizontal);
    fill->SetFillAmount(0);
    bar->LoadingBar = fill;
    bar->TxtPercent = AddText(go, "TxtPercent", "");
    return go;
}

}  // namespace

// An exact name match wins, otherwise the first canvas the engine lists is used. The result is
// null only when there is no canvas, and InitQuickLink then returns before changing anything.
GameObject* CoreQuickLinkLoader::FindCanvas(const std::string& canvasName) const {
    auto canvases = GetEngine().FindObjectsOfType<Platform::Canvas>(true);
    for (auto* c : canvases)
        if (c->GetGameObject()->Name() == canvasName) return c->GetGameObject();
    return canvases.empty() ? nullptr : canvases.front()->GetGameObject();
}

void CoreQuickLinkLoader::InitQuickLink(const std::string& canvasName, LIST_JACKPOT_TYPE listJackpotType) {
    GameObject* canvas = FindCanvas(canvasName);
    if (!canvas) return;

    // Stacking order, back to front; each piece is made when the canvas lacks it.
    struct Piece {
        const char* name;
        std::function<GameObject*(GameObject*)> make;
    };
    // MakeButton and MakeDialog take extra arguments, so small lambdas adapt them to the
    // one-argument `make`. The others fit as they are.
    const Piece pieces[] = {
        {QuickLinkPanelName, MakeQuickLinkPanel},
        {BtnQuickLinkName, [](GameObject* c) { return MakeButton(c, BtnQuickLinkName, "Mini games"); }},
        {BtnListJackPotName, [](GameObject* c) { return MakeButton(c, BtnListJackPotName, "Jackpots"); }},
        {PanelProfileName, MakeProfile},
        {MessageName, MakeToast},
        {MessageCommanderName, [](GameObject* c) { return MakeDialog(c, MessageCommanderName, false); }},
        {MessageYesNoName, [](GameObject* c) { return MakeDialog(c, MessageYesNoName, true); }},
        {LoadingName, MakeLoading},
        {ReconnectingName, MakeReconnecting},
        {LoadingSceneName, MakeLoadingScene},
    };
    for (const Piece& p : pieces) {
        GameObject* go = canvas->Find(p.name);
        // A match counts only if it sits directly under the canvas and is not being destroyed. The
        // reconnect panel, for example, has its own child named "Loading", which must not pass for
        // the canvas's spinner.
        if (!go || go->Parent() != canvas || go->IsDestroying()) go = p.make(canvas);
        // Moving each piece to the end in table order leaves them all in that order, whether
        // reused or new. LoadingSceneName comes last and so ends up in front.
        go->SetAsLastSibling();
    }

    auto gm = GameManager::Instance();
    if (!gm) return;
    gm->BtnQuickLink = canvas->Find(BtnQuickLinkName);
    gm->BtnListJackPot = canvas->Find(BtnListJackPotName);
    // The components are read without a null check because the loop has just provided a piece for
    // each name. A name changed or dropped in the table must be changed here too.
    gm->Message = canvas->Find(MessageName)->GetComponent<FlashMessageManager>();
    gm->MessageCommander = canvas->Find(MessageCommanderName)->GetComponent<MessageConfirm>();
    gm->MessageYesNoConfirmer = canvas->Find(MessageYesNoName)->GetComponent<MessageConfirm>();
    gm->Loading = canvas->Find(LoadingName);
    gm->Reconnecting = canvas->Find(ReconnectingName);
    gm->LoadingScene = canvas->Find(LoadingSceneName);

    const bool signedIn = gm->Connector && gm->Connector->IsLogin;
    if (auto* b = gm->BtnQuickLink.Get()) b->SetActive(signedIn);
    // Signed in with FISHING, the launcher shows and the jackpot button does not; signed out, both
    // are hidden whatever the type.
    if (auto* b = gm->BtnListJackPot.Get()) b->SetActive(signedIn && listJackpotType != LIST_JACKPOT_TYPE::FISHING);

    // This comes last because the removal has to find the pieces just made and clear the handles
    // just bound.
    if (const ::GameConfig* config = GameManager::GameConfig(); config && config->IsInReview()) RemoveSomeItems();
}

void CoreQuickLinkLoader::RemoveSomeItems() {
    auto gm = GameManager::Instance();
    // Goes through the canvases found, not just the one last installed into, and again takes only
    // direct children.
    for (auto* canvas : GetEngine().FindObjectsOfType<Platform::Canvas>(true)) {
        for (const char* name : {BtnQuickLinkName, BtnListJackPotName, QuickLinkPanelName}) {
            GameObject* go = canvas->GetGameObject()->Find(name);
            if (go && go->Parent() == canvas->GetGameObject()) Platform::Destroy(go);
        }
    }
    // Resetting the handles keeps GameManager from reaching buttons that are on their way out.
    // This runs after the loop, and the objects are removed even when there is no GameManager.
    if (gm) {
        gm->BtnQuickLink.Reset();
        gm->BtnListJackPot.Reset();
    }
}
