/*
 * Builds the whole fishing table screen under the canvas and links its parts. Build creates the
 * UI, the control and the game logic first, then calls one helper per area, each of which makes
 * its nodes and stores them in the fields the components read later. The order matters: the
 * notices need the logic's tween service, the bar needs the chat, and the seats take over the
 * bar's auto toggle. Listeners mostly hold handles, so a press that outlives its target does
 * nothing.
 */
#include "fish_a/screens/InGameLayer.h"

#include <string>

#include "core/VerrinLocalizedImage.h"
#include "fish_a/battle/ActorCollection.h"
#include "fish_a/battle/EffectTreasure.h"
#include "fish_a/battle/GameLogic.h"
#include "fish_a/battle/InfoActorView.h"
#include "fish_a/core/protocol/InGameControl.h"
#include "fish_a/screens/ChatInGameManager.h"
#include "fish_a/screens/FishValuePopup.h"
#include "fish_a/screens/GroupBtnControl.h"
#include "fish_a/screens/InGameNotifyController.h"
#include "fish_a/screens/InGameUI.h"
#include "fish_a/screens/ListBtnInGame.h"
#include "fish_a/screens/RoomNotifyControl.h"
#include "fish_a/core/protocol/IScreenManager.h"
#include "fish_a/screens/SettingControlInGame.h"
#include "fish_a/screens/TextNumberUpHelper.h"
#include "fish_a/screens/TitleNameRoomControl.h"
#include "lobby/LayoutKit.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectMask2D.h"

namespace Vurev {

using LayoutKit::AddButton;
using LayoutKit::AddText;
using LayoutKit::Node;
using Platform::GameObject;
using Platform::Handle;

namespace {

// The folded point of the bar: just off the right edge (design units).
constexpr Platform::Vector2 kBarFolded{700, 0};
// Lines players send with one press.
const char* const kQuickPhrases[] = {"Hello!", "Nice shot!", "Good luck!", "Thanks!"};

// Makes a button whose press calls a member function of the owner. It returns the node and not the
// Button, since the fields filled from it hold nodes.
template <class C>
GameObject* Button(C* owner, GameObject* parent, const std::string& name, const std::string& label, void (C::*action)()) {
    Platform::Button* b = AddButton(parent, name, label);
    LayoutKit::Bind(owner, Handle<Platform::Button>(b), action);
    return b->GetGameObject();
}

void BuildTitle(InGameUI& ui, GameObject* node) {
    GameObject* root = Node("TitleRoom", node);
    auto* title = root->AddComponent<TitleNameRoomControl>();
    GameObject* name = Node("NameRoom", root);
    name->AddComponent<Platform::Image>();
    title->nameLbl = name->AddComponent<VerrinLocalizedImage>();
    title->nameRoomObj = name;
    // The tier text is a child of the room name, so switching nameRoomObj off hides both.
    title->tierName = AddText(name, "TxtTier", "");
    title->moneyRoom = AddText(root, "TxtMoney", "");
    // The money text starts hidden, unlike the room id beside it.
    title->moneyRoom->GetGameObject()->SetActive(false);
    title->roomId = AddText(root, "TxtRoomId", "");
    ui.titleRoom = title;
}

// Returns the chat because the button bar keeps a reference to it.
ChatInGameManager* BuildChat(GameObject* node) {
    GameObject* root = Node("ChatInGame", node);
    auto* chat = root->AddComponent<ChatInGameManager>();
    const Handle<ChatInGameManager> self(chat);
    auto* toggle = LayoutKit::AddToggle(root, "BtnChat", "Chat");
    // The start state is set without notifying, so building the toggle does not count as a press.
    toggle->SetIsOnWithoutNotify(false);
    // The new state is ignored: a change in either direction is passed on as one click.
    toggle->OnValueChanged().AddListener([self](bool) {
        if (ChatInGameManager* c = self.Get()) c->ClickBtnChat();
    });
    chat->btnChat = toggle;
    chat->bgChatHide = Node("BgHide", root);
    chat->bgChatShow = Node("BgShow", root, false);
    GameObject* mask = Node("Mask", root);
    chat->maskTextChat = mask;
    chat->chatBox = AddText(mask, "TxtChat", "");
    chat->inputChat = LayoutKit::AddInput(root, "InputChat", "Chat", false);
    // A line typed longer than the field runs on under its edge.
    chat->inputChat->GetGameObject()->AddComponent<Platform::RectMask2D>();
    Button(chat, root, "BtnSend", "Send", &ChatInGameManager::SendMessenger);
    chat->btnClose = Button(chat, root, "BtnClose", "Close", &ChatInGameManager::ClickBtnHide);
    auto* icons = LayoutKit::AddToggle(root, "BtnIcon", ":)");
    icons->SetIsOnWithoutNotify(true);
    icons->OnValueChanged().AddListener([self](bool) {
        if (ChatInGameManager* c = self.Get()) c->ClickBtnIcon();
    });
    chat->btnChatIcon = icons;
    GameObject* list = Node("ListIcon", root, false);
    chat->listIconChat = list;
    // Each emoticon's button shows the picture the seats show for it.
    const SpriteList& pictures = InfoActorView::ChatIcons();
    // Icon numbers start at 1 and pictures at 0, so icon 3 shows pictures[2]. With fewer than
    // eight pictures the remaining buttons get no sprite but still send their number.
    for (int32_t icon = 1; icon <= 8; ++icon) {
        Platform::Button* b = AddButton(list, "BtnIcon" + std::to_string(icon), "");
        b->OnClick().AddListener([self, icon] {
            if (ChatInGameManager* c = self.Get()) c->SendChatIcon(icon);
        });
        auto* picture = Node("Icon", b->GetGameObject())->AddComponent<Platform::Image>();
        if (static_cast<size_t>(icon) <= pictures.size()) picture->SetSprite(pictures[static_cast<size_t>(icon - 1)]);
        picture->SetPreserveAspect(true);
        // The picture lies over the button and must not catch the press meant for it.
        picture->SetRaycastTarget(false);
    }
    GameObject* phrases = Node("QuickPhrases", root);
    chat->quickPhrases = phrases;
    int n = 0;
    for (const char* phrase : kQuickPhrases) {
        Platform::Button* b = AddButton(phrases, "BtnPhrase" + std::to_string(++n), phrase);
        // This relies on AddButton giving its button a child named "Text" that carries the label.
        Platform::Text* label = b->GetGameObject()->Find("Text")->GetComponent<Platform::Text>();
        const Handle<Platform::Text> text(label);
        b->OnClick().AddListener([self, text] {
            // The label itself is handed over at the press, so the chat works from the button's
            // text and not from the phrase array. The label has its own handle because it could be
            // gone while the chat is still there.
            if (ChatInGameManager* c = self.Get()) c->SendFastMessenger(text.Get());
        });
    }
    return chat;
}

void BuildBar(InGameUI& ui, GameObject* node, ChatInGameManager* chat) {
    GameObject* root = Node("ListBtnInGame", node);
    root->AddComponent<Platform::RectMask2D>();  // folded, the bar waits clipped past the right edge
    auto* bar = root->AddComponent<ListBtnInGame>();
    bar->start = kBarFolded;
    // The chat must exist before the bar is built, which is why Build passes in the result of
    // BuildChat.
    bar->chatInGameManager = chat;
    bar->setting = Button(bar, root, "BtnSetting", "Sound", &ListBtnInGame::ShowSetting);
    auto* autoToggle = LayoutKit::AddToggle(root, "BtnAuto", "Auto");
    autoToggle->SetIsOnWithoutNotify(false);
    const Handle<ListBtnInGame> self(bar);
    autoToggle->OnValueChanged().AddListener([self](bool) {
        if (ListBtnInGame* b = self.Get()) b->ClickAuto();
    });
    // The bar keeps the toggle's node, while the UI below keeps the toggle itself. Build later
    // gives that same toggle to the seats.
    bar->autoBtn = autoToggle->GetGameObject();
    bar->help = Button(bar, root, "BtnHelp", "Help", &ListBtnInGame::ShowHelp);
    bar->back = Button(bar, root, "BtnBack", "Back", &ListBtnInGame::Back);
    bar->shop = Button(bar, root, "BtnShop", "Shop", &ListBtnInGame::ShowShop);
    GameObject* list = Button(bar, root, "ListBtn", "", &ListBtnInGame::ClickListSetting);
    bar->listBtn = list;
    // This node sits inside the list button, so it moves and hides with it.
    bar->btnShow = Node("BtnShow", list);
    bar->btnShow->AddComponent<Platform::Image>();
    bar->iconViewer = Node("IconViewer", root, false);
    ui.listBtnInGame = bar;
    ui.clickAutoButton = autoToggle;
    // The table's own back button, beside the bar.
    ui.backBtn = Button(&ui, node, "BtnBack", "Back", &InGameUI::ClickBack);
    ui.shopBtn = bar->shop;
    ui.iconViewer = bar->iconViewer;
}

void BuildNotices(InGameUI& ui, GameObject* node, ITweenService* tweens) {
    GameObject* root = Node("InGameNotify", node);
    root->AddComponent<Platform::RectMask2D>();  // the winner's line slides through its box
    auto* banner = root->AddComponent<InGameNotifyController>();
    // Text and diamond hang under this inner node, so hiding the banner switches them off together
    // while the controller on the root stays active.
    GameObject* content = Node("Content", root, false);
    banner->content = content;
    banner->labelNotify = AddText(content, "TxtNotify", "");
    GameObject* diamond = Node("Diamond", content);
    diamond->GetTransform()->SetSizeDelta({40, 40});
    banner->diamond = diamond->AddComponent<Platform::Image>();
    banner->tweenManager = tweens;
    ui.globalNofify = banner;

    GameObject* join = Node("RoomNotify", node, false);
    auto* notice = join->AddComponent<RoomNotifyControl>();
    notice->info = AddText(join, "TxtInfo", "");
    // The two places differ only in x, so the notice travels 200 units to the right at a fixed
    // height of 250.
    notice->from = {-200, 250, 0};
    notice->to = {0, 250, 0};
    ui.roomNotify = notice;
}

// The sliding settings box with the sound and help buttons, and the two parts nothing calls.
void BuildExtras(GameObject* node) {
    GameObject* root = Node("SettingControlInGame", node);
    root->AddComponent<Platform::RectMask2D>();  // closed, the box waits clipped past the right edge
    auto* settings = root->AddComponent<SettingControlInGame>();
    // Open, the box stands under the portal's mini-games button (FishScene::kQuickLinkPlace).
    settings->from = {700, 140, 0};
    settings->to = {570, 140, 0};
    Platform::Button* turn = AddButton(root, "BtnTurn", "");
    // Its arrow: the button turns it over as the box opens and closes.
    Node("Icon", turn->GetGameObject())->AddComponent<Platform::Image>();
    settings->rectSettingButton = turn->GetGameObject()->GetTransform();
    GameObject* box = Node("Box", root);
    settings->rect = box->GetTransform();
    // The box starts exactly at the closed place. The press handler compares its x with from.x, so
    // any other start would make the first press close it instead of opening it.
    box->GetTransform()->SetLocalPosition(settings->from);
    const Handle<SettingControlInGame> self(settings);
    turn->OnClick().AddListener([self] {
        SettingControlInGame* s = self.Get();
        if (!s || !s->rect) return;
        // The button opens a closed box and closes an open one.
        const bool open = s->rect->LocalPosition().x != s->from.x;
        // At 570, or anywhere between the two places during a slide, the box counts as open and a
        // press sends it back.
        if (open) s->HideSettingBox();
        else s->ShowSettingBox();
    });
    // The screen manager is looked up at each press, so the button works even if the manager is
    // created later.
    AddButton(box, "BtnSound", "Sound")->OnClick().AddListener([] {
        if (IScreenManager* screens = IScreenManager::getInst()) screens->ShowSoundPopup();
    });
    AddButton(box, "BtnHelp", "Help")->OnClick().AddListener([] {
        if (IScreenManager* screens = IScreenManager::getInst()) screens->ShowHelpPopup();
    });

    GameObject* group = Node("GroupBtn", node, false);
    auto* groupBtn = group->AddComponent<GroupBtnControl>();
    GameObject* background = Node("Background", group, false);
    auto* fill = background->AddComponent<Platform::Image>();
    // The fill amount that GroupBtnControl changes has an effect only on an image of the Filled
    // type; Radial360 makes it sweep round in a full circle.
    fill->SetType(Platform::Image::Type::Filled);
    fill->SetFillMethod(Platform::Image::FillMethod::Radial360);
    groupBtn->background = fill;
    // Image and node are the same object here: the group animates the fill through the first field
    // and hides it through the second.
    groupBtn->objBackground = background;
    LayoutKit::Bind(groupBtn, Handle<Platform::Button>(AddButton(group, "BtnGroup", "")), &GroupBtnControl::ChangeButton);

    GameObject* values = Node("FishValuePopup", node, false);
    auto* popup = values->AddComponent<FishValuePopup>();
    // Texts are named from 1 but stored from 0, so TxtFish1 shows the first value given to
    // UpdateListFishValue.
    for (int fish = 1; fish <= 12; ++fish) popup->fishValue.emplace_back(AddText(values, "TxtFish" + std::to_string(fish), ""));
}

// The jackpot box of normal rooms and its counting label.
void BuildJackpot(InGameUI& ui, GameObject* node) {
    GameObject* box = Node("JackpotNormal", node);
    Platform::Text* label = AddText(box, "TxtJackpot", "0");
    // The counter sits on the label's own node and writes its number into that label.
    auto* counter = label->GetGameObject()->AddComponent<TextNumberUpHelper>();
    counter->_number = label;
    ui.jackpotNormal = box;
    ui.jackpotValue = counter;
}

}  // namespace

InGameUI* InGameLayer::Build(GameObject* canvas) {
    GameObject* node = Node("Table", canvas, false);
    auto* ui = node->AddComponent<InGameUI>();
    // The instance is set before the other parts are built, so code that runs during their
    // construction can already find the UI.
    InGameUI::instance = ui;
    auto* control = node->AddComponent<InGameControl>();
    // The logic takes the UI and the control as arguments, so both must exist first. The links
    // back to the logic can only follow once it is built.
    GameLogic* logic = GameLogic::Build(node, ui, control);
    control->gameLogic = logic;
    control->inGameUI = ui;
    ui->gameLogic = logic;
    ui->inGameControl = control;
    BuildJackpot(*ui, node);
    BuildTitle(*ui, node);
    // The chat is built first, as an argument, so its node also comes before the bar's among the
    // table's children.
    BuildBar(*ui, node, BuildChat(node));
    // The tween service belongs to the logic, so this has to come after GameLogic::Build.
    BuildNotices(*ui, node, logic->tweens);
    BuildExtras(node);
    if (ActorCollection* seats = logic->actors) {
        ui->seats = seats;
        ui->infoActorViewArray = seats->infoActorViewArray;
        // The bar's auto button is the table's auto toggle.
        if (Platform::Toggle* own = seats->autoToggle.Get()) own->GetGameObject()->SetActive(false);
        // The seats' own toggle has to be hidden before this line, because its handle is
        // overwritten here. BuildBar must have run by now, or there would be no bar toggle to hand
        // over.
        seats->autoToggle = ui->clickAutoButton;
    }
    const Handle<GameLogic> game(logic);
    // The logic and the box are looked up again at each call, so the answer follows the current
    // state, and it is false once either is gone.
    ui->luckyBoxPlaying = [game] {
        const GameLogic* g = game.Get();
        const EffectTreasure* box = g ? g->effectTreasure.Get() : nullptr;
        return box && box->SetShow();
    };
    return ui;
}

}  // namespace Vurev
