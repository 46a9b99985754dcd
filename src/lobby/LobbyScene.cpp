/*
 * Puts the lobby scene together in code: overlay templates, a canvas with game grid, panels and
 * header, and the app core. Build calls the helpers in a fixed order; they create objects, add
 * components and store handles to the parts in those components' public fields. Most objects with
 * a controller are filled while inactive and switched on afterwards, whereas the overlay templates
 * stay inactive. Parts that belong to other subsystems come from the LobbyNeighbours hooks, so
 * these must be installed before Build runs; an empty hook gives a plain substitute or leaves the
 * part out.
 */
#include "lobby/LobbyScene.h"

#include "core/FlashMessageManager.h"
#include "core/LoadingManager.h"
#include "core/LoadingScene.h"
#include "core/MessageConfirm.h"
#include "core/ReconectScript.h"
#include "core/VerrinLocalization.h"
#include "core/VerrinLocalizationLoader.h"
#include "core/appcore/GameAssetBundle.h"
#include "core/appcore/GameManager.h"
#include "core/social/FacebookManager.h"
#include "lobby/AdGameManager.h"
#include "lobby/ButtonEventShow.h"
#include "lobby/ButtonGameTypeModel.h"
#include "lobby/GetAppManager.h"
#include "lobby/HeaderManager.h"
#include "lobby/LayoutKit.h"
#include "lobby/ListCardGameContent.h"
#include "lobby/MenuCardGameManager.h"
#include "lobby/PanelFooter.h"
#include "lobby/ListGameManager.h"
#include "lobby/JackpotListManager.h"
#include "lobby/ListJackpotButton.h"
#include "lobby/LobbyNeighbours.h"
#include "lobby/LoginOtpForm.h"
#include "lobby/MenuManager.h"
#include "lobby/MiniGameButton.h"
#include "lobby/NotifyHeaderManager.h"
#include "lobby/ProfileWindow.h"
#include "lobby/ShowVipInHeader.h"
#include "lobby/QuickLinkButton.h"
#include "lobby/QuickLinkLoader.h"
#include "lobby/QuickLinkManager.h"
#include "net/config/Deployment.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/GridLayoutGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/assets/SceneManager.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/engine/ui/ToggleGroup.h"
#include "platform/engine/core/Transform.h"
#include "platform/json/Json.h"
#include "platform/look/Layouts.h"

using Platform::GameObject;

namespace {

// The scene is put together from the shared layout pieces.
using LayoutKit::AddButton;
using LayoutKit::AddInput;
using LayoutKit::AddText;
using LayoutKit::AddToggle;
using LayoutKit::Node;

// Serves both the overlay's own spinner and the one inside the reconnect panel. `active` is
// applied only after the six dots are in ImgLoadings, so the spinner is never switched on with a
// half-filled list.
LoadingManager* AddSpinner(GameObject* parent, const char* name, bool active) {
    auto* go = Node(name, parent, false);
    auto* spinner = go->AddComponent<LoadingManager>();
    for (int i = 0; i < 6; ++i)
        spinner->ImgLoadings.emplace_back(Node("Dot" + std::to_string(i), go)->AddComponent<Platform::Image>());
    go->SetActive(active);
    return spinner;
}

// A mini-game button of the launcher or the grid: the mini-game frame's when it is there.
MiniGameButton* AddMiniGameButton(GameObject* button, int32_t id) {
    // An installed hook replaces the plain component completely and has to return a button,
    // because its result is used directly. The id is written here for both kinds, so callers need
    // not set it.
    MiniGameButton* tile = LobbyNeighbours::AddMiniGameButton ? LobbyNeighbours::AddMiniGameButton(button, id)
                                                              : button->AddComponent<MiniGameButton>();
    tile->Id = id;
    return tile;
}

// ---- overlay templates (inactive children of the installer) ----

GameObject* LauncherTemplate(GameObject* holder) {
    // The launcher has three parts under one root: the menu with the mini-game buttons and two
    // jackpot lists. The manager's fields are filled as the parts are made, and the launcher's
    // layout is applied last, when the children exist. The root is returned inactive, as a
    // template.
    auto* go = Node("QuickLinkPanel", holder, false);
    auto* manager = go->AddComponent<QuickLinkManager>();
    auto* menu = Node("PanelMenu", go, false);
    menu->AddComponent<Platform::Image>();
    manager->PanelMenu = menu;
    manager->btnBack = AddButton(menu, "BtnBack", "Back");
    manager->btnClose = AddButton(menu, "BtnClose", "X");
    manager->btnHoSo = AddButton(menu, "BtnHoSo", "Profile");
    // Page 0 is the profile page. Without the hook the button is still created, but nothing here
    // makes it open the window.
    if (LobbyNeighbours::AddProfileOpener) LobbyNeighbours::AddProfileOpener(manager->btnHoSo->GetGameObject(), 0);
    manager->btnHomThu = AddButton(menu, "BtnHomThu", "Inbox");
    // The badge hangs on the inbox button, so it moves and hides with it. It starts inactive with
    // an empty text, and no count shows until it is switched on.
    auto* badge = Node("NotifyInbox", manager->btnHomThu->GetGameObject(), false);
    badge->AddComponent<Platform::Image>();
    manager->NotifyInbox = badge;
    manager->TxtInbox = AddText(badge, "TxtInbox", "");

    // One row describes one launcher button: object name, game id and caption. A new mini game
    // needs a row in the table, and also a case in the switch or a line after it if it has an
    // animation or an event mark.
    struct Mini {
        const char* name;
        EMiniGame id;
        const char* label;
    };
    const Mini minis[] = {
        {"BtnMiniPoker", EMiniGame::MiniPoker, "Mini Poker"}, {"BtnTaiXiu", EMiniGame::TaiXiu, "Tai Xiu"},
        {"BtnHiLo", EMiniGame::HiLo, "Hi-Lo"},                {"BtnBauCua", EMiniGame::BauCua, "Bau Cua"},
        {"BtnPhucSinh", EMiniGame::PhucSinh, "Phuc Sinh"},    {"BtnVQMM", EMiniGame::VQMM, "Lucky wheel"},
        {"BtnLottery", EMiniGame::Lottery, "Lottery"},        {"BtnOTT", EMiniGame::OTT, "Oan Tu Ti"},
        {"BtnLuckyWild", EMiniGame::LuckyWild, "Lucky Wild"},
    };
    for (const Mini& m : minis) {
        Platform::Button* b = AddButton(menu, m.name, m.label);
        GameObject* bo = b->GetGameObject();
        MiniGameButton* tile = AddMiniGameButton(bo, static_cast<int32_t>(m.id));
        manager->ListMiniGame.emplace_back(tile);
        // Three games have an animated button. Their Animator is added disabled, so it does not
        // play until something enables it, and the button's object goes into the field of its
        // game: PhucSinh fails the first test, passes the second and lands in btnPhucSinh.
        switch (m.id) {
        case EMiniGame::MiniPoker:
        case EMiniGame::PhucSinh:
        case EMiniGame::LuckyWild: {
            auto* animator = bo->AddComponent<Platform::Animator>();
            animator->SetEnabled(false);
            (m.id == EMiniGame::MiniPoker ? manager->btnMiniPoker
                                          : m.id == EMiniGame::PhucSinh ? manager->btnPhucSinh : manager->btnLuckyWild) = bo;
            break;
        }
        default: break;
        }
        // Puts an inactive picture under the current button and stores it in the manager's field,
        // which is why the field is taken by reference. The lambda is called only within the same
        // pass of the loop, so its reference to bo stays valid. An id matches at most one of the
        // tests below, so a button gets one mark or none.
        auto event = [&](Platform::Handle<GameObject>& field) {
            auto* e = Node("Event", bo, false);
            e->AddComponent<Platform::Image>();
            field = e;
        };
        if (m.id == EMiniGame::TaiXiu) event(manager->eventTaiXiu);
        if (m.id == EMiniGame::PhucSinh) event(manager->eventPhucSinh);
        if (m.id == EMiniGame::BauCua) event(manager->eventBauCua);
        if (m.id == EMiniGame::HiLo) event(manager->eventHilo);
        if (m.id == EMiniGame::MiniPoker) event(manager->eventMinipoker);
    }
    // The hook runs after the table's buttons are in the menu and before the launcher's layout is
    // applied, so the controls it adds are already present for the layout.
    if (LobbyNeighbours::AddLauncherControls) LobbyNeighbours::AddLauncherControls(go, menu);
    auto* slotList = Node("PanelListSlotJackpot", go, false);
    AddText(slotList, "Title", "Slot jackpots");
    // The pairs are game id and caption, and the last argument asks for tabs. The ids repeat those
    // of slot tiles in GameTiles, but the two tables are not linked: a slot added there gets no
    // entry here by itself, and Predict (401) has none.
    JackpotListManager::Build(slotList, LIST_JACKPOT_TYPE::SLOT,
                              {{201, "Kingdom"}, {203, "Dizuzad"}, {205, "Dancing"}, {207, "Ocean"}}, true);
    auto* fishList = Node("PanelListFishingJackpot", go, false);
    AddText(fishList, "Title", "Fishing jackpots");
    // The fish games have one jackpot room: no tabs.
    JackpotListManager::Build(fishList, LIST_JACKPOT_TYPE::FISHING, {{301, "Fish A"}, {302, "Fish B"}}, false);
    // The lists' frames, behind their rows.
    slotList->AddComponent<Platform::Image>();
    fishList->AddComponent<Platform::Image>();
    // Each list has a layout of its own, applied after its rows and frame exist and before the
    // layout of the launcher around it.
    Platform::Layouts::Apply(slotList, "Lobby/JackpotList");
    Platform::Layouts::Apply(fishList, "Lobby/FishJackpotList");
    manager->PanelListSlotJackpot = slotList;
    manager->PanelListFishingJackpot = fishList;
    Platform::Layouts::Apply(go, "Lobby/QuickLink");
    return go;
}

// `quickLink` picks the component and the layout together: true gives a QuickLinkButton, false a
// ListJackpotButton. The size of 90 by 90 is set before the layout, so whatever the layout says
// about the size has the last word.
GameObject* FloatingButton(GameObject* holder, const char* name, const char* label, bool quickLink) {
    Platform::Button* b = AddButton(holder, name, label, false);
    b->GetTransform()->SetSizeDelta({90, 90});
    if (quickLink)
        b->GetGameObject()->AddComponent<QuickLinkButton>();
    else
        b->GetGameObject()->AddComponent<ListJackpotButton>();
    Platform::Layouts::Apply(b->GetGameObject(), quickLink ? "Lobby/QuickLinkButton" : "Lobby/JackpotButton");
    return b->GetGameObject();
}

// An installed hook builds the whole window and its result is returned as it is. Otherwise a bare
// picture with a ProfileWindow component stands in, so the installer still has a template to hold.
GameObject* ProfileTemplate(GameObject* holder) {
    if (LobbyNeighbours::BuildProfileWindow) return LobbyNeighbours::BuildProfileWindow(holder);
    auto* go = Node("PanelProfile", holder, false);
    go->AddComponent<Platform::Image>();
    go->AddComponent<ProfileWindow>();
    return go;
}

GameObject* ToastTemplate(GameObject* holder) {
    auto* go = Node("FlashMessage", holder, false);
    go->AddComponent<Platform::Image>();
    auto* toast = go->AddComponent<FlashMessageManager>();
    toast->Content = AddText(go, "Content", "");
    Platform::Layouts::Apply(go, "Overlay/Toast");
    return go;
}

// `yesNo` decides the captions, the layout and whether there is a second button. In the one-button
// form BtnClose is never assigned, so code that works with a MessageConfirm has to expect that
// handle to be empty.
GameObject* DialogTemplate(GameObject* holder, const char* name, bool yesNo) {
    auto* go = Node(name, holder, false);
    go->AddComponent<Platform::Image>();
    auto* dialog = go->AddComponent<MessageConfirm>();
    dialog->TxtMessage = AddText(go, "TxtMessage", "");
    dialog->BtnOK = AddButton(go, "BtnOK", yesNo ? "Yes" : "OK");
    if (yesNo) dialog->BtnClose = AddButton(go, "BtnClose", "No");
    Platform::Layouts::Apply(go, yesNo ? "Overlay/YesNoDialog" : "Overlay/Dialog");
    return go;
}

GameObject* ReconnectTemplate(GameObject* holder) {
    auto* go = Node("Reconnecting", holder, false);
    go->AddComponent<Platform::Image>();  // its box, so what lies under it does not show through
    auto* panel = go->AddComponent<ReconectScript>();
    panel->TxtContent = AddText(go, "TxtContent", "");
    // The spinner is active inside an inactive panel: it stays unseen until the panel is shown and
    // then appears with it, without a call of its own.
    panel->Loading = AddSpinner(go, "Loading", true);
    panel->BtnOke = AddButton(go, "BtnOke", "OK");
    Platform::Layouts::Apply(go, "Overlay/Reconnect");
    return go;
}

GameObject* SceneChangeTemplate(GameObject* holder) {
    auto* go = Node("LoadingScene", holder, false);
    // Anchors at (0, 0) and (1, 1) tie the panel to opposite corners of its parent, so it
    // stretches with the parent whatever the canvas size.
    go->GetTransform()->SetAnchors({0, 0}, {1, 1});
    auto* bar = go->AddComponent<LoadingScene>();
    auto* fill = Node("LoadingBar", go)->AddComponent<Platform::Image>();
    // Progress is shown by the fill amount, from 0 for empty to 1 for full, and not by resizing
    // the image. Type and method have to be set for the amount to have this effect.
    fill->SetType(Platform::Image::Type::Filled);
    fill->SetFillMethod(Platform::Image::FillMethod::Horizontal);
    fill->SetFillAmount(0);
    bar->LoadingBar = fill;
    bar->TxtPercent = AddText(go, "TxtPercent", "");
    Platform::Layouts::Apply(go, "Overlay/SceneLoading");
    return go;
}

GameObject* NotifyTemplate(GameObject* holder) { return NotifyHeaderManager::Build(holder)->GetGameObject(); }

// Creates the root object whose QuickLinkLoader holds the handles to the overlay templates. The
// holder stays inactive until the last handle is set, so the loader comes alive with all of them
// in place. Switching the holder on does not show the templates, since each is inactive itself.
void BuildInstaller() {
    auto* holder = Node("QuickLinkLoader", nullptr, false);
    auto* loader = holder->AddComponent<QuickLinkLoader>();
    loader->ObjQuickLink = LauncherTemplate(holder);
    loader->ObjQuickLinkBtn = FloatingButton(holder, "BtnQuickLink", "Mini games", true);
    loader->BtnListJackpot = FloatingButton(holder, "BtnListJackPot", "Jackpots", false);
    loader->ObjProfile = ProfileTemplate(holder);
    loader->ObjMessage = ToastTemplate(holder);
    loader->ObjMessageConfirm = DialogTemplate(holder, "MessageCommander", false);
    loader->ObjMessageConfirmYesNo = DialogTemplate(holder, "MessageYesNoConfirmer", true);
    // This spinner starts hidden, unlike the one in the reconnect panel. Its layout is applied
    // here because AddSpinner applies none, leaving each user to place its own.
    loader->ObjLoading = AddSpinner(holder, "Loading", false)->GetGameObject();
    Platform::Layouts::Apply(loader->ObjLoading.Get(), "Overlay/Spinner");
    loader->ObjReconnecting = ReconnectTemplate(holder);
    loader->ObjLoadingScene = SceneChangeTemplate(holder);
    loader->ObjNotify = NotifyTemplate(holder);
    holder->SetActive(true);
}

// ---- the lobby ----

void BuildGameTile(GameObject* content, const LobbyScene::Tile& entry, ListGameManager* grid) {
    // Turns one row of GameTiles into a tile and appends it to ListGame, so the list follows the
    // table's order. The tile is switched on only after id, type and bundle name are written, so
    // that its component does not become active without them.
    auto* go = Node(entry.objectName, content, false);
    go->AddComponent<Platform::Image>();
    go->AddComponent<Platform::Button>();
    AddText(go, "Name", entry.label);
    // An empty bundle name stands for a game that is not downloaded as a bundle: the tile gets no
    // download marks and IsUseAb is false. The row with id 7 names "tlmn" and gets both; the row
    // with id 33 gets neither.
    if (!entry.bundleName.empty()) LayoutKit::AddDownloadMarks(go);
    auto* tile = go->AddComponent<GameAssetBundle>();
    tile->IsUseAb = !entry.bundleName.empty();
    tile->GameId = entry.gameId;
    tile->GameType = entry.gameType;
    tile->AssetBundleName = entry.bundleName;
    go->SetActive(true);
    grid->ListGame.emplace_back(tile);
}

// Differs from BuildGameTile in that the component comes from AddMiniGameButton, so it may be the
// hook's own kind, and the tile goes into ListMiniGame. The row's bundleName is not read here.
void BuildMiniTile(GameObject* content, const LobbyScene::Tile& entry, ListGameManager* grid) {
    Platform::Button* b = AddButton(content, entry.objectName, entry.label);
    MiniGameButton* tile = AddMiniGameButton(b->GetGameObject(), entry.gameId);
    tile->GameType = entry.gameType;
    grid->ListMiniGame.emplace_back(tile);
}

// The button's own caption is left empty and the visible text is a separate object, so that the
// model can hold the text and the selection mark together. The mark starts inactive, so a new tab
// does not look selected until something shows its mark.
Platform::Button* BuildTab(GameObject* row, const char* name, const char* label, EGameType type) {
    Platform::Button* b = AddButton(row, name, "");
    auto* model = b->GetGameObject()->AddComponent<ButtonGameTypeModel>();
    model->Type = type;
    model->Text = AddText(b->GetGameObject(), "Text", label);
    auto* mark = Node("ImgSelected", b->GetGameObject(), false);
    mark->AddComponent<Platform::Image>();
    model->ImgSelected = mark;
    return b;
}

// The lobby's advert banner: a picture that is its own button.
void BuildAdvertBanner(GameObject* panel) {
    // The banner's picture, button and AdGameManager share one object. It is switched on last, so
    // the manager finds the other two components beside it when it becomes active.
    auto* go = Node("AdGame", panel, false);
    go->AddComponent<Platform::Image>();
    go->AddComponent<Platform::Button>();
    go->GetTransform()->SetLocalPosition({-420, -250, 0});
    go->AddComponent<AdGameManager>();
    go->SetActive(true);
}

// Builds the panel with the tabs, the scrolling grid, the links and the card-game extras, and
// returns its ListGameManager with the handles filled in. The panel itself is still inactive on
// return; Build passes it to the MenuManager and does not switch it on either.
ListGameManager* BuildGameSelect(GameObject* canvas) {
    auto* panel = Node("PanelGameSelect", canvas, false);
    auto* grid = panel->AddComponent<ListGameManager>();

    // The background is created before the tab row, so it comes earlier among the panel's children
    // and lies behind the tabs.
    auto* bg = Node("BgChooseType", panel);
    bg->AddComponent<Platform::Image>();
    grid->BgChooseType = bg->GetTransform();
    auto* row = Node("GridChooseType", panel);
    grid->GridChooseType = row->GetTransform();
    // After the All tab the categories follow the order of LobbyRules::Category. Each type given
    // here is also the gameType that the tiles of that category carry in the tables below, so a
    // new category needs its tab and its tiles to use the same value.
    grid->BtnAll = BuildTab(row, "BtnAll", "All", EGameType::AllGame);
    grid->BtnCardGame = BuildTab(row, "BtnCardGame", "Cards", EGameType::CardGame);
    grid->BtnCasinoGame = BuildTab(row, "BtnCasinoGame", "Casino", EGameType::CasinoGame);
    grid->BtnSlotGame = BuildTab(row, "BtnSlotGame", "Slots", EGameType::SlotGame);
    grid->BtnSkillGame = BuildTab(row, "BtnSkillGame", "Skill", EGameType::SkillGame);
    grid->BtnMiniGame = BuildTab(row, "BtnMiniGame", "Mini games", EGameType::MiniGame);

    auto* view = Node("ScrollView", panel);
    // Clear, but it takes the pointer between the tiles, so a drag there scrolls the grid.
    view->AddComponent<Platform::Image>()->SetColor({0, 0, 0, 0});
    auto* scroll = view->AddComponent<Platform::ScrollRect>();
    auto* content = Node("Content", view);
    auto* layout = content->AddComponent<Platform::GridLayoutGroup>();
    // These sizes belong with LobbyRules::ContentFor: a cell of 192 and a gap of 10 make the 202
    // it adds per column, and two rows of 210 with one gap make 430, which fits its height of 450.
    // A change here has to be carried over there.
    layout->SetCellSize({192, 210});
    layout->SetSpacing({10, 10});
    // Tiles run down a column before the next column begins. The constraint fixes the number of
    // columns, but no number is given here, since it depends on how many tiles are shown.
    layout->SetStartAxis(Platform::GridLayoutGroup::Axis::Vertical);
    layout->SetConstraint(Platform::GridLayoutGroup::Constraint::FixedColumnCount);
    // The same size that ContentFor gives for up to ten tiles, so the content starts with the
    // default size before any tiles are counted.
    content->GetTransform()->SetSizeDelta({1049, 450});
    scroll->SetContent(content->GetTransform());
    // Scrolling is horizontal only, because the content grows in width while its height stays at
    // 450.
    scroll->SetHorizontal(true);
    scroll->SetVertical(false);
    grid->RectContent = content->GetTransform();
    // Creation order is also child order in the grid: games, then mini games, then the multi-slot
    // tile.
    for (const LobbyScene::Tile& t : LobbyScene::GameTiles()) BuildGameTile(content, t, grid);
    for (const LobbyScene::Tile& t : LobbyScene::MiniGameTiles()) BuildMiniTile(content, t, grid);
    Platform::Button* multi = AddButton(content, "Game_MultiSlot", "Multi slot", false);
    // The multi-slot tile is in neither ListGame nor ListMiniGame, so a loop over those lists does
    // not reach it; it has to be handled through this handle.
    grid->MultiSlotGame = multi->GetGameObject();
    if (LobbyNeighbours::AddMultiSlotTile) LobbyNeighbours::AddMultiSlotTile(multi->GetGameObject());

    auto* strip = Node("SlotJackpot", panel, false);
    AddText(strip, "Title", "Slot jackpots");
    grid->SlotJackpot = strip;
    grid->BtnFanpage = AddButton(panel, "BtnFanpage", "Fan page");
    grid->BtnMailTo = AddButton(panel, "BtnMailTo", "Mail");
    // Both links share one height, 75 apart, and the get-app button that Build adds at x = 370
    // stands on the same line. Moving one of them means checking the others.
    grid->BtnFanpage->GetTransform()->SetLocalPosition({595, -300, 0});
    grid->BtnMailTo->GetTransform()->SetLocalPosition({520, -300, 0});
    grid->TxtVersion = AddText(panel, "TxtVersion", "");
    BuildAdvertBanner(panel);
    auto* guide = Node("PopupGuideVesk", panel, false);
    AddText(guide, "Text", "Authenticator guide");
    grid->PopupGuideVesk = guide;

    // The card-game carousel (three slides and their dots) and the card-game wheel.
    auto* carousel = Node("CardGameMenu", panel);
    // The slides object stays inactive until the loop has filled ImgSlides, so the menu's
    // controller does not start with an empty list. The dots hang on a sibling object, so they
    // stay in place when the slides object moves.
    auto* slides = Node("Slides", carousel, false);
    slides->GetTransform()->SetLocalPosition({-508, 0, 0});
    auto* menu = slides->AddComponent<MenuCardGameManager>();
    auto* dots = Node("Dots", carousel);
    for (int i = 0; i < 3; ++i) {
        AddText(slides, "Slide" + std::to_string(i), "Card games " + std::to_string(i + 1));
        menu->ImgSlides.emplace_back(Node("Dot" + std::to_string(i), dots)->AddComponent<Platform::Image>());
    }
    slides->SetActive(true);
    auto* wheel = Node("CardGameWheel", panel);
    auto* wheelContent = wheel->AddComponent<ListCardGameContent>();
    for (int i = 0; i < 6; ++i) {
        auto* element = Node("Element" + std::to_string(i), wheel);
        // Element i is turned by i steps, and the minus sign makes the turn clockwise, with
        // element 0 upright. The step is taken from ListCardGameContent, so the placing follows
        // the same constant as the wheel's own code.
        element->GetTransform()->SetLocalEulerAngles({0, 0, -ListCardGameContent::StepDegrees * static_cast<float>(i)});
        wheelContent->Elements.emplace_back(element->GetTransform());
    }

    auto* footer = Node("PanelFooter", panel, false);
    auto* footerPanel = footer->AddComponent<PanelFooter>();
    footerPanel->TxtWebsite = AddText(footer, "TxtWebsite", "");
    footer->SetActive(true);
    return grid;
}

// The header's VIP badge: the level group (name and progress bar) and the points.
GameObject* BuildVipBadge(GameObject* parent) {
    // The points text is a child of the badge and not of the VipLevel group, so hiding the group
    // leaves the points visible. The level bar is a filled image that starts empty.
    auto* go = Node("ShowVipHeader", parent, false);
    auto* group = Node("VipLevel", go);
    auto* badge = go->AddComponent<ShowVipInHeader>();
    badge->VipLevel = group;
    badge->levelName = AddText(group, "TxtLevelName", "");
    auto* bar = Node("ImgLevel", group)->AddComponent<Platform::Image>();
    bar->SetType(Platform::Image::Type::Filled);
    bar->SetFillMethod(Platform::Image::FillMethod::Horizontal);
    bar->SetFillAmount(0);
    badge->imageLevel = bar;
    badge->levelValue = AddText(go, "TxtVipPoint", "");
    go->SetActive(true);
    return go;
}

// The header's event button: its animation on a raw image, and the countdown box over it.
Platform::Button* BuildEventButton(GameObject* parent) {
    // The countdown box starts inactive, and ButtonEventShow holds both the box and its text. The
    // button's object is inactive too: unlike BuildVipBadge, this function does not switch it on,
    // and neither does BuildHeader.
    auto* go = Node("BtnEvent", parent, false);
    go->AddComponent<Platform::RawImage>();
    auto* button = go->AddComponent<Platform::Button>();
    auto* box = Node("CountDown", go, false);
    box->AddComponent<Platform::Image>();
    auto* animation = go->AddComponent<ButtonEventShow>();
    animation->countDownTimeObject = box;
    animation->txtCountDownTime = AddText(box, "TxtCountDown", "");
    return button;
}

// The get-app panel: for each companion app and platform a get button and a code button with the
// code's picture (a plain placeholder until the link's code is drawn), the zoom panel and close.
GameObject* BuildGetAppPanel(GameObject* canvas) {
    auto* go = Node("PanelGetApp", canvas, false);
    go->AddComponent<Platform::Image>();
    AddText(go, "Title", "Get the app");
    AddButton(go, "Btn_Close", "Close");
    // One grey picture of 64 by 64 is shared by the code buttons; it is const, so no button can
    // change it for the others.
    auto placeholder = std::make_shared<const Platform::Picture>(64, 64, Platform::Color(0.8f, 0.8f, 0.8f, 1));
    // These two objects must exist before the loop, which finds the parent of the buttons by name.
    for (const char* app : {"Sev", "SevPlus"}) Node(app, go);
    for (int i = 0; i < GetAppManager::KindCount; ++i) {
        // A path is the app's object name, a slash and the button's name: "Sev/Name" would put a
        // button called Name under Sev. The code path alone picks the parent for both buttons, so
        // entry i of the two lists has to belong to the same app, and each code path has to begin
        // with one of the names created above.
        const std::string codePath = GetAppManager::CodeButtonPaths()[static_cast<size_t>(i)];
        const std::string getPath = GetAppManager::GetButtonPaths()[static_cast<size_t>(i)];
        GameObject* app = go->Find(codePath.substr(0, codePath.find('/')));
        Platform::Button* code = AddButton(app, codePath.substr(codePath.find('/') + 1), "");
        LayoutKit::AddRawImage(code->GetGameObject(), "RawQrCode")->SetTexture(placeholder);
        AddButton(app, getPath.substr(getPath.find('/') + 1), "Get");
    }
    auto* zoom = Node("PanelQRCode", go, false);
    zoom->AddComponent<Platform::Image>();
    LayoutKit::AddRawImage(zoom, "QRCodeZoom");
    // Added after the children, so the buttons that its paths name are already there.
    go->AddComponent<GetAppManager>();
    Platform::Layouts::Apply(go, "Lobby/GetApp");
    return go;
}

// The header has two bodies under one frame, for before and after sign-in. The first is active and
// the second inactive, so the signed-out form is the starting state. The frame itself is created
// inactive and is not switched on here, so activating the root at the end runs the manager but
// shows nothing yet.
HeaderManager* BuildHeader(GameObject* canvas) {
    auto* go = Node("Header", canvas, false);
    auto* header = go->AddComponent<HeaderManager>();
    auto* frame = Node("Frame", go, false);
    frame->AddComponent<Platform::Image>();

    auto* before = Node("HeaderBeforeLogin", frame);
    header->HeaderBeforeLogin = before;
    header->IfUsername = AddInput(before, "InputUserName", "User name", false);
    header->IfPassword = AddInput(before, "InputPassword", "Password", true);
    header->BtnLogin = AddButton(before, "BtnLogin", "Login");
    header->BtnRegister = AddButton(before, "BtnRegister", "Register");
    header->BtnForgetPass = AddButton(before, "BtnForgetPass", "Forgot password");
    header->BtnLoginFb = AddButton(before, "BtnLoginFb", "Facebook");
    header->BtnLoginGoogle = AddButton(before, "BtnLoginGoogle", "Google");
    header->BtnSettingBefore = AddButton(before, "BtnSettingBefore", "Settings");

    auto* after = Node("HeaderAfferLogin", frame, false);
    header->HeaderAfferLogin = after;
    auto* avatar = Node("ImgUserAvatar", after);
    header->ImgUserAvatar = avatar->AddComponent<Platform::Image>();
    header->TxtUserName = AddText(after, "TxtUserName", "");
    header->ShowVipHeader = BuildVipBadge(after);
    auto* gold = Node("ImgGObject", after);
    gold->AddComponent<Platform::Image>();
    header->ImgGObject = gold;
    header->TxtNumberSao = AddText(gold, "TxtNumberSao", "0");
    header->TxtGoldDescription = AddText(gold, "TxtGoldDescription", "");
    auto* line = Node("ImgLine", after);
    line->AddComponent<Platform::Image>();
    header->ImgLine = line;
    auto* coin = Node("ImgXuObject", after);
    coin->AddComponent<Platform::Image>();
    header->ImgXuObject = coin;
    header->TxtNumberXu = AddText(coin, "TxtNumberXu", "0");
    header->BtnEvent = BuildEventButton(after);
    header->BtnInbox = AddButton(after, "BtnInbox", "Inbox");
    auto* unread = Node("NotifyUnreadMsg", header->BtnInbox->GetGameObject(), false);
    unread->AddComponent<Platform::Image>();
    header->NotifyUnreadMsg = unread;
    header->TxtUnReadMsg = AddText(unread, "TxtUnReadMsg", "");
    header->BtnGiftCode = AddButton(after, "BtnGiftCode", "Gift code", false);
    header->BtnKetMox = AddButton(after, "BtnKetMox", "Safe", false);
    header->BtnDSDL = AddButton(after, "BtnDSDL", "Agencies");
    header->BtnSetting = AddButton(after, "BtnSetting", "Settings");
    header->BtnMore = AddButton(after, "BtnMore", "More");
    auto* more = Node("ContentMenu", after, false);
    AddText(more, "Text", "More");
    header->ContentMenu = more;
    // The avatar, the gold balance box and the shortcut buttons open the profile window on their
    // pages.
    if (LobbyNeighbours::AddProfileOpener) {
        // The numbers are the pages listed at the hook's declaration: 0 profile, 1 gold top-up, 4
        // safe, 5 gift code, 7 agency list. The avatar and the gold box are pictures, which the
        // hook makes clickable. This has to come after these parts are created, since it uses
        // their objects.
        LobbyNeighbours::AddProfileOpener(avatar, 0);
        LobbyNeighbours::AddProfileOpener(gold, 1);
        LobbyNeighbours::AddProfileOpener(header->BtnKetMox->GetGameObject(), 4);
        LobbyNeighbours::AddProfileOpener(header->BtnGiftCode->GetGameObject(), 5);
        LobbyNeighbours::AddProfileOpener(header->BtnDSDL->GetGameObject(), 7);
    }

    // The back button is a child of the frame and of neither body, so switching between the two
    // bodies does not hide it.
    header->BtnBack = AddButton(frame, "BtnBack", "Back");

    auto* settings = Node("PanelSetting", frame, false);
    settings->AddComponent<Platform::Image>();
    header->PanelSetting = settings;
    header->TgGraphic = AddToggle(settings, "TgGraphic", "Low frame rate");
    auto* languages = Node("Languages", settings);
    // The shared group makes the four language toggles exclude one another. TgGraphic is outside
    // the group, so it is switched independently of the language.
    auto* group = languages->AddComponent<Platform::ToggleGroup>();
    header->TgEnglish = AddToggle(languages, "TgEnglish", "English", group);
    header->TgVietnamese = AddToggle(languages, "TgVietnamese", "Tieng Viet", group);
    header->TgCambodia = AddToggle(languages, "TgCambodia", "Khmer", group);
    header->TgChinese = AddToggle(languages, "TgChinese", "Chinese", group);
    header->BtnCloseSetting = AddButton(settings, "BtnCloseSetting", "Close");
    // The header is a screen of its own (the table scenes build it too); its settings window too.
    Platform::Layouts::Apply(settings, "Lobby/Settings");
    Platform::Layouts::Apply(go, "Lobby/Header");
    go->SetActive(true);
    return header;
}

// A titled picture, left inactive. It serves as the events panel and as the substitute for account
// forms whose hook is empty, so that the menu's handles still point to an object.
GameObject* Panel(GameObject* canvas, const char* name, const char* title) {
    auto* go = Node(name, canvas, false);
    go->AddComponent<Platform::Image>();
    AddText(go, "Title", title);
    return go;
}

}  // namespace

// Each row gives object name, game id, category, bundle name and caption. The ids are unique and
// identify the tiles, but a bundle may be shared: 15 and 35 both name "samloc". The row with id
// 999 carries AllGame instead of one of the five categories. The table is built on the first call
// and lives until the program ends, so the returned reference stays valid.
const std::vector<LobbyScene::Tile>& LobbyScene::GameTiles() {
    static const std::vector<Tile> tiles = {
        {"Game_TLMN", 7, EGameType::CardGame, "tlmn", "Tien Len"},
        {"Game_TLMNSolo", 33, EGameType::CardGame, "", "Tien Len solo"},
        {"Game_SamLoc", 15, EGameType::CardGame, "samloc", "Sam Loc"},
        {"Game_SamLocSolo", 35, EGameType::CardGame, "samloc", "Sam Loc solo"},
        {"Game_MauBinh", 9, EGameType::CardGame, "", "Mau Binh"},
        {"Game_Poker", 13, EGameType::CardGame, "", "Poker"},
        {"Game_BaCay", 1, EGameType::CardGame, "", "Ba Cay"},
        {"Game_Catte", 57, EGameType::CardGame, "", "Catte"},
        {"Game_Baccarat", 43, EGameType::CasinoGame, "baccarat", "Baccarat"},
        {"Game_Sedie", 47, EGameType::CasinoGame, "", "Sedie"},
        {"Game_Sicbo", 51, EGameType::CasinoGame, "", "Sicbo"},
        {"Game_Blackjack", 45, EGameType::CasinoGame, "", "Blackjack"},
        {"Game_DragonTiger", 53, EGameType::CasinoGame, "", "Dragon Tiger"},
        {"Game_Roulette", 49, EGameType::CasinoGame, "", "Roulette"},
        {"Game_Kingdom", 201, EGameType::SlotGame, "kingdom", "Kingdom"},
        {"Game_Dizuzad", 203, EGameType::SlotGame, "", "Dizuzad"},
        {"Game_Dancing", 205, EGameType::SlotGame, "", "Dancing"},
        {"Game_Ocean", 207, EGameType::SlotGame, "", "Ocean"},
        {"Game_Predict", 401, EGameType::SlotGame, "", "Predict"},
        {"Game_FishA", 301, EGameType::SkillGame, "", "Fish A"},
        {"Game_FishB", 302, EGameType::SkillGame, "", "Fish B"},
        {"Game_ComingSoon", 999, EGameType::AllGame, "", "Coming soon"},
    };
    return tiles;
}

// The grid shows four mini games, while the launcher's own table lists nine; the two are kept
// separately, so adding a game to one does not add it to the other.
const std::vector<LobbyScene::Tile>& LobbyScene::MiniGameTiles() {
    static const std::vector<Tile> tiles = {
        {"Mini_TaiXiu", 103, EGameType::MiniGame, "", "Tai Xiu"},
        {"Mini_MiniPoker", 101, EGameType::MiniGame, "", "Mini Poker"},
        {"Mini_BauCua", 107, EGameType::MiniGame, "", "Bau Cua"},
        {"Mini_HiLo", 105, EGameType::MiniGame, "", "Hi-Lo"},
    };
    return tiles;
}

// Builds the scene root by root. The phrase table, installer, canvas and app core are each filled
// while inactive and switched on before the next begins, so code that starts in a later one can
// already find the earlier ones.
void LobbyScene::Build() {
    // The phrase table and its sources come first so that the app core finds them.
    auto* phrases = Node("Localization", nullptr, false);
    auto* table = phrases->AddComponent<VerrinLocalization>();
    // Each language is registered with the table before its loader is created. The loaders are
    // children of the inactive root, so they do not become active until both languages are in
    // place.
    for (const char* language : {"English", "Vietnamese"}) {
        table->AddLanguage(language);
        Node(language, phrases)
            ->AddComponent<VerrinLocalizationLoader>(language, VerrinLocalizationLoader::DefaultSourcePath(language));
    }
    phrases->SetActive(true);

    BuildInstaller();

    auto* canvasObject = Node("Canvas", nullptr, false);
    auto* canvas = canvasObject->AddComponent<Platform::Canvas>();
    // The reference size against which the positions in this scene are written;
    // LobbyRules::PlacementFor yields a scale of 1 for it.
    canvas->SetReferenceResolution({1280, 720});
    auto* background = Node("Background", canvasObject);
    background->AddComponent<Platform::Image>();
    auto* menu = canvasObject->AddComponent<MenuManager>();
    menu->MainCanvas = canvas;
    menu->PanelGameSelect = BuildGameSelect(canvasObject)->GetGameObject();
    menu->PanelEvent = Panel(canvasObject, "PanelEvent", "Events");
    menu->PanelGetApp = BuildGetAppPanel(canvasObject);
    // The button is a child of the game panel, so it shows and hides with the grid. It is made
    // here because it is bound to the MenuManager, which BuildGameSelect does not receive.
    Platform::Button* getApp = AddButton(menu->PanelGameSelect.Get(), "BtnGetApp", "Get the app");
    getApp->GetTransform()->SetLocalPosition({370, -300, 0});
    LayoutKit::Bind(menu, Platform::Handle<Platform::Button>(getApp), &MenuManager::ShowPanelGetApp);
    // The account screens build the sign-in forms; without them, plain panels stand in.
    if (LobbyNeighbours::BuildLoginPanel)
        menu->PanelLogin = LobbyNeighbours::BuildLoginPanel(canvasObject);
    else
        menu->PanelLogin = Panel(canvasObject, "PanelLogin", "Login");
    if (LobbyNeighbours::BuildLoginOtpPanel) {
        menu->PanelLoginOTP = LobbyNeighbours::BuildLoginOtpPanel(canvasObject);
    } else {
        // This substitute also carries a LoginOtpForm, which the plain login and register panels
        // have no counterpart for, so the component is present on PanelLoginOTP even without the
        // hook.
        GameObject* otp = Panel(canvasObject, "PanelLoginOTP", "One-time password");
        otp->AddComponent<LoginOtpForm>();
        menu->PanelLoginOTP = otp;
    }
    if (LobbyNeighbours::BuildRegisterPanel)
        menu->PanelRegister = LobbyNeighbours::BuildRegisterPanel(canvasObject);
    else
        menu->PanelRegister = Panel(canvasObject, "PanelRegister", "Register");
    // Built after the panels, so it follows them among the canvas's children and is drawn over
    // them.
    menu->HeaderManager = BuildHeader(canvasObject);
    canvasObject->SetActive(true);

    // The header's Facebook sign-in; the app core initialises its SDK once the configuration is in.
    Node("FacebookManager", nullptr)->AddComponent<FacebookManager>();

    // The app core last: its creation hook may hand this scene's lobby to a kept instance.
    auto* coreObject = Node("GameManager", nullptr, false);
    auto* core = coreObject->AddComponent<GameManager>();
    core->ConfigAsset.name = "ConfigAsset";
    // The key is wrapped in a vector so that the text becomes a JSON array, here with one string
    // in it, and not a bare string.
    core->ConfigAsset.text = Platform::Json::Write(std::vector<std::string>{Deployment::Current().ConfigKey});
    core->MenuManager = menu;
    // The avatars keep the names an account's avatar number picks; they show the app package's
    // avatar pictures (none where the package has none).
    auto& resources = Platform::Engine::Current().Service<Platform::Resources>();
    // Ten avatars share eight pictures: i % 8 + 1 gives 1 to 8 for i = 0 to 7, then 1 and 2 again
    // for 8 and 9. Each sprite is a copy of its own, so it takes over the picture but keeps its
    // name, and its place in AvatarSprites equals the number in that name.
    for (int i = 0; i < 10; ++i) {
        auto avatar = std::make_shared<Platform::Sprite>(*Platform::Sprite::Make("avatar_" + std::to_string(i), {96, 96}));
        if (auto art = resources.FindSprite("Sprites/avatars/avatar_" + std::to_string(i % 8 + 1))) avatar->picture = art->picture;
        core->AvatarSprites.push_back(avatar);
    }
    // Activated only now, with configuration, menu and avatars set, so the core does not start
    // without them.
    coreObject->SetActive(true);
}

// The leading :: selects the helper of the unnamed namespace. Without it the name would resolve to
// this member, which would call itself without end.
HeaderManager* LobbyScene::BuildHeader(GameObject* canvas) { return ::BuildHeader(canvas); }

// Only stores the builder under the scene's name; nothing is created until the scene manager calls
// it, so hooks may still be installed after registration.
void LobbyScene::Register(Platform::SceneManager& scenes) { scenes.RegisterScene(SceneName, [] { Build(); }); }
