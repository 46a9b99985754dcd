/*
 * Builds the lobby's layout onto the bare panel template and passes the logic's lobby calls on to
 * whichever panel is live. Install registers a builder with the scene; the builder completes the
 * template and creates this component, whose Awake makes it the logic's lobby panel. Each
 * forwarded call looks the panel up again through Panel() and is dropped when there is none.
 */
#include "fish_b/views/panels/LobbyViews.h"

#include "fish_b/views/panels/CountTimeLobby.h"
#include "fish_b/views/panels/FishMoveInLobby.h"
#include "fish_b/views/panels/LobbyPanel.h"
#include "fish_b/views/scene/PrefabManager.h"
#include "fish_b/views/scene/UIManager.h"
#include "fish_b/views/scene/VantoraScene.h"
#include "fish_b/views/tween/VantoraTextNumberUpHelper.h"
#include "lobby/LayoutKit.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/LookImage.h"
#include "platform/engine/ui/RectMask2D.h"

namespace Vantora {

using Platform::GameObject;

void LobbyViews::AddContent() {
    // The bundle's bare panel itself (its loader may not be awake yet).
    const std::string path = std::string(PrefabManager::Root) + "Lobby/LobbyPanel" + PrefabManager::TemplateSuffix;
    auto& resources = Platform::Resources::Current();
    GameObject* panel = resources.Has(path) ? resources.LoadTemplate(path) : nullptr;
    // The LobbyPanel component doubles as the mark of a finished layout, so a second call does not
    // add every node twice. A missing template leaves nothing to fill.
    if (!panel || panel->GetComponent<LobbyPanel>()) return;
    using LayoutKit::AddButton;
    using LayoutKit::AddText;
    using LayoutKit::Node;
    // Names and nesting are a contract with LobbyPanel::Awake, which finds its parts by path, such
    // as "TopLobby/Gem/TextGem". Renaming a node here without changing the path there leaves that
    // label empty or that button dead.
    GameObject* top = Node("TopLobby", panel);
    AddButton(top, "BtnBack", "Back");
    AddButton(top, "BtnSetting", "Settings");
    AddButton(top, "BtnPlayTry", "Play offline");
    GameObject* gem = Node("Gem", top);
    AddText(gem, "TextGem", "0");
    AddButton(gem, "BtnBuyGem", "+");
    GameObject* mox = Node("Mox", top);
    AddText(mox, "TextMox", "0");
    AddButton(mox, "BtnBuyMox", "+");
    GameObject* choose = AddButton(panel, "ChooseBtn", "Play")->GetGameObject();
    AddText(choose, "JackpotValueText", "0")->GetGameObject()->AddComponent<VantoraTextNumberUpHelper>();
    GameObject* bottom = Node("BottomLobby", panel);
    GameObject* box = Node("AvataBox", bottom);
    AddButton(Node("ImgContentAvatar", box), "BtnAvatar", "");
    AddText(box, "PlayerName", "");
    AddText(box, "NameVip", "");
    GameObject* list = Node("ListBtn", bottom);
    // Skipping three characters drops the "Btn" prefix, so "BtnShop" is labelled "Shop".
    for (const char* name : {"BtnShop", "BtnHistory", "BtnRank", "BtnHelp"}) AddButton(list, name, name + 3);
    // The decorative dragon crossing the lobby: its picture is the layout's, a look that says
    // nothing in screen dumps. It swims in from past the screen's edge, where the panel clips it.
    auto* fish = Platform::LookImage::On(Node("FishMove", panel))->AddComponent<FishMoveInLobby>();
    if (!panel->GetComponent<Platform::RectMask2D>()) panel->AddComponent<Platform::RectMask2D>();
    fish->listPosition = {{-700, 120, 0}, {0, 200, 0}, {700, 80, 0}};
    // Two durations for three points, one for each stretch between neighbours.
    fish->listDuration = {9, 9};
    // Added after the nodes, so the parts its Awake looks up are already in place.
    panel->AddComponent<LobbyPanel>();
    panel->AddComponent<CountTimeLobby>();
}

void LobbyViews::Install() {
    // A static local is initialised once, so calling Install again does not register a second
    // builder. The comma expression only gives the push a value to store.
    static const bool once = (VantoraScene::buildViews.push_back([](GameObject* canvas) { Build(canvas); }), true);
    (void)once;
}

LobbyViews* LobbyViews::Build(GameObject* canvas) {
    // The template is completed first, so that a panel made from it later has its content.
    AddContent();
    return GameObject::Create("VantoraLobby", canvas)->AddComponent<LobbyViews>();
}

LobbyPanel* LobbyViews::Panel() {
    auto* root = View::UIManager::Instance();
    GameObject* panel = root->lobbyPanel.Get();
    // Only the lobby screen may cause a panel to be made; on other screens a call reaches a panel
    // that still exists or nothing. One already being destroyed counts as none.
    if (!panel && UIManager::CurrentScreen() == SCREEN_CODE::LOBBY) panel = root->LobbyPanel();
    return panel && !panel->IsDestroying() ? panel->GetComponent<LobbyPanel>() : nullptr;
}

void LobbyViews::Awake() {
    // Hands back the screen manager and popup panel already installed, so only the lobby entry
    // changes.
    UIManager::Install(UIManager::ScreenManager(), UIManager::PopupPanel(), this);
}

void LobbyViews::OnDestroy() { UIManager::Uninstall(nullptr, nullptr, this); }

void LobbyViews::SetupInfo(bool viewerCheck) {
    if (LobbyPanel* panel = Panel()) panel->SetupInfo(viewerCheck);
}

void LobbyViews::UpdateBalanceHeader() {
    if (LobbyPanel* panel = Panel()) panel->UpdateBalanceHeader();
}

void LobbyViews::SetCountTimeInLobby() {
    if (LobbyPanel* panel = Panel()) panel->SetCountTimeInLobby();
}

}  // namespace Vantora
