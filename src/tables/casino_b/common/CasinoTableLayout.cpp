/*
 * Builds the object tree shared by the casino tables and stores each piece in the widget records
 * that the table controllers later read. AddGamePanels creates the game panel and returns it, so
 * that the other steps can hang their parts under it. Much is created hidden and waits for the
 * controller to show it. FinishCanvas adds the room picker and lobby header, then activates the
 * canvas.
 */
#include "tables/casino_b/common/CasinoTableLayout.h"

#include "lobby/GameRankManager.h"
#include "lobby/LayoutKit.h"
#include "lobby/LobbyScene.h"
#include "platform/engine/ui/LookImage.h"
#include "tables/framework/ChooseRoomManager.h"
#include "tables/framework/TableSceneKit.h"

using Platform::GameObject;

GameObject* CasinoTableLayout::AddGamePanels(CasinoTableWidgets& t, GameObject* root) {
    t.PanelChooseRoom = GameObject::Create("PanelChooseRoom", root);
    // Hidden from the start while PanelChooseRoom is not, so a table opens on its room picker.
    GameObject* game = GameObject::Create("PanelGame", root, false);
    t.PanelGame = game;
    // Both backgrounds start hidden; entering a room shows one of them, BgVip for ZUL and BgXu for
    // any other currency.
    t.BgVip = Platform::LookImage::On(GameObject::Create("BgVip", game, false));
    t.BgXu = Platform::LookImage::On(GameObject::Create("BgXu", game, false));
    return game;
}

GameObject* CasinoTableLayout::AddDealerAndRoomTexts(CasinoTableWidgets& t, GameObject* game) {
    t.DealerController = CardGameBackgroundManager::Build(game);
    // A casino table writes nothing into the dealer's room rows: they stay hidden.
    t.DealerController->TxtInfo1->GetGameObject()->Parent()->SetActive(false);
    t.Dealer = GameObject::Create("Dealer", game);
    t.Dealer->GetTransform()->SetLocalPosition({0, 250, 0});
    auto* info = GameObject::Create("Info", game);
    // The three texts start empty and are filled from the room record when a room is entered.
    t.TxtRoomId = LayoutKit::AddText(info, "TxtRoomId", "");
    t.TxtRoomValue = LayoutKit::AddText(info, "TxtRoomValue", "");
    t.TxtSessionId = LayoutKit::AddText(info, "TxtSessionId", "");
    return info;
}

void CasinoTableLayout::AddChipTemplate(CasinoTableWidgets& t, GameObject* parent) {
    // Kept inactive because it serves as a sample; a CasinoChipPool given this chip puts its
    // copies under the same parent, so `parent` decides where they live.
    auto* chip = GameObject::Create("ChipObj", parent, false);
    chip->AddComponent<Platform::Image>();
    t.ChipObj = chip;
}

void CasinoTableLayout::AddEventBar(CasinoEventWidgets& e, GameObject* game) {
    auto* event = GameObject::Create("PanelEvent", game, false);
    e.PanelEvent = event;
    auto* fill = GameObject::Create("ProgessImage", event);
    e.ProgessImage = fill->AddComponent<Platform::Image>();
    e.ProgessImage->SetFillMethod(Platform::Image::FillMethod::Horizontal);
    // The bar starts empty and fills horizontally as the amount goes from 0 to 1.
    e.ProgessImage->SetFillAmount(0);
    GameObject::Create("Frame", fill);
    GameObject::Create("NearFull", fill, false)->AddComponent<Platform::Image>();
    e.BtnGuideEvent = LayoutKit::AddButton(event, "BtnGuideEvent", "?");
    e.PopupEvent = GameObject::Create("PopupEvent", game, false);
    e.ChipDealer = GameObject::Create("ChipDealer", game, false);
    e.PanelGuideEvent = GameObject::Create("PanelGuideEvent", game, false);
}

void CasinoTableLayout::AddChipBarAndToast(CasinoTableWidgets& t, GameObject* game) {
    t.ChipManager = CasinoChipManager::Build(game);
    t.FlashMessage = TableSceneKit::AddToast(game, "FlashMessage");
}

// The re-bet button goes into a handle the caller passes, under a name the caller picks, whereas
// the other three have fixed fields in the shared widgets. SendFinishBet likewise takes that
// handle as an argument.
void CasinoTableLayout::AddBetButtons(CasinoTableWidgets& t, GameObject* parent, Platform::Handle<Platform::Button>& rebet,
                                      const char* rebetName) {
    rebet = LayoutKit::AddButton(parent, rebetName, "Re-bet");
    t.BtnBetX2 = LayoutKit::AddButton(parent, "BtnBetX2", "x2");
    t.BtnClearBet = LayoutKit::AddButton(parent, "BtnClearBet", "Clear");
    t.BtnFinishBet = LayoutKit::AddButton(parent, "BtnFinishBet", "Done");
}

void CasinoTableLayout::AddMenuAndPanels(CasinoTableWidgets& t, GameObject* game, EGame rankGame, const std::string& guideFirst,
                                         const std::string& guideSecond, const std::function<void(GameObject* game)>& beforeMenu,
                                         const std::function<void(GameObject* extend)>& inMenu) {
    t.BtnBack = LayoutKit::AddButton(game, "BtnBack", "Leave");
    t.BtnChat = LayoutKit::AddButton(game, "BtnChat", "Chat");
    // Both callbacks are optional, and an empty one is skipped. This one adds a table's own
    // objects to the game panel between the chat and menu buttons; `inMenu` adds to the fold-out
    // panel between guide and rank.
    if (beforeMenu) beforeMenu(game);
    t.BtnMenu = LayoutKit::AddButton(game, "BtnMenu", "Menu");
    auto* extend = GameObject::Create("PanelExtendButton", game, false);
    t.PanelExtendButton = extend;
    t.BtnGuide = LayoutKit::AddButton(extend, "BtnGuide", "Guide");
    if (inMenu) inMenu(extend);
    t.BtnLeaderBoard = LayoutKit::AddButton(extend, "BtnLeaderBoard", "Rank");
    t.PanelChat = GameObject::Create("PanelChat", game, false);
    TableSceneKit::AddChatOverTable(t.PanelChat.Get());
    t.PanelRank = GameRankManager::Build(game, rankGame)->GetGameObject();
    auto* guide = GameObject::Create("PanelGuide", game, false);
    LayoutKit::AddText(GameObject::Create("Guide_1", guide), "Text", guideFirst);
    // Only the first page starts visible, so the guide opens on `guideFirst`.
    LayoutKit::AddText(GameObject::Create("Guide_2", guide, false), "Text", guideSecond);
    t.PanelGuide = guide;
}

void CasinoTableLayout::FinishCanvas(GameObject* canvas) {
    ChooseRoomManager::Build(canvas);
    LobbyScene::BuildHeader(canvas);
    // Activated last, so that a canvas passed in inactive goes live with the picker and header
    // already in place.
    canvas->SetActive(true);
}
