/*
 * Builds a slot theme's canvas, root, hub and view from a scene name. Build makes the canvas, has
 * BuildRoot add the theme, then adds the header and activates the canvas last. BuildRoot picks the
 * manager type by name, and BuildTheme assembles the same layout for it, so the themes differ only
 * in title, types and room button.
 */
#include "slots/engine/StandInSlotScene.h"

#include "lobby/LayoutKit.h"
#include "lobby/LobbyScene.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "slots/engine/DancingManager.h"
#include "slots/engine/DizuzadManager.h"
#include "slots/engine/KingdomManager.h"
#include "slots/engine/OceanManager.h"
#include "slots/engine/SlotThemeScene.h"
#include "slots/engine/StandInSlotView.h"

using Platform::GameObject;

namespace {

template <class Root>
GameObject* BuildTheme(GameObject* canvas, const std::string& title) {
    using LayoutKit::AddButton;
    using LayoutKit::AddText;
    // The root, its hub and its views on one object, inactive until the layout is complete.
    GameObject* slot = LayoutKit::Node("StandInSlot", canvas, false);
    auto* root = slot->AddComponent<Root>();
    root->Hub = slot->AddComponent<typename Root::HubType>();
    auto* view = slot->AddComponent<StandInSlotView<Root>>();
    root->View = view;
    AddText(slot, "TxtTitle", title + " (stand-in)");
    view->TxtJoin = AddText(slot, "TxtJoin", "");
    view->TxtBalance = AddText(slot, "TxtBalance", "");
    view->TxtPrize = AddText(slot, "TxtPrize", "");
    view->TxtJackpot = AddText(slot, "TxtJackpot", "");
    view->TxtMessage = AddText(slot, "TxtMessage", "");
    view->BtnSpin = AddButton(slot, "BtnSpin", "Spin");
    // Compiled only where the player record is SlotModel::LineListPlayer; elsewhere BtnRoom stays
    // an empty handle, which the view's StartPlay tests for.
    if constexpr (StandInSlotView<Root>::LineList) {
        // Gold Kingdom shows it from its start panel; Ocean's room screen is there from the start.
        view->BtnRoom = AddButton(slot, "BtnRoom", "Room 1", !std::is_same_v<Root, KingdomManager>);
    }
    // The view's Start binds BtnSpin and BtnRoom through the handles filled above, so they must be
    // set before the object goes active.
    slot->SetActive(true);
    return slot;
}

}  // namespace

const std::vector<std::string>& StandInSlotScene::SceneNames() {
    static const std::vector<std::string> names = {"KingdomScene", "DizuzadScene", "DancingSlotScene", "OceanScene"};
    return names;
}

void StandInSlotScene::Build(const std::string& name) {
    GameObject* canvasObject = SlotThemeScene::BuildCanvas();
    BuildRoot(name, canvasObject);
    LobbyScene::BuildHeader(canvasObject);
    canvasObject->SetActive(true);
}

GameObject* StandInSlotScene::BuildRoot(const std::string& name, GameObject* parent) {
    if (name == "KingdomScene") return BuildTheme<KingdomManager>(parent, "Gold Kingdom");
    if (name == "DizuzadScene") return BuildTheme<DizuzadManager>(parent, "Dizuzad");
    if (name == "DancingSlotScene") return BuildTheme<DancingManager>(parent, "Dancing");
    if (name == "OceanScene") return BuildTheme<OceanManager>(parent, "Ocean");
    // A name not matched above builds no theme; Build ignores this null and still makes the canvas
    // and header.
    return nullptr;
}

