/*
 * Turns a game and a money type into a filled picker, then turns the chosen room into a request.
 * Init stores the game, swaps the panels, pairs configured rooms with buttons and asks for the
 * ranks; the tabs call Init again with the other type. PlayNow reads the game manager's current
 * hub and game to decide between a direct room entry, a buy-in dialog and a seat request with a
 * deadline. Widgets are held as handles resolved at each use, so a piece that has been taken out
 * makes its step do nothing. Build must fill those handles before it activates the root.
 */
#include "tables/framework/ChooseRoomManager.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "core/TextCase.h"
#include "core/Utils.h"
#include "core/VerrinLocalization.h"
#include "core/appcore/GameManager.h"
#include "lobby/LayoutKit.h"
#include "platform/engine/animation/Tweens.h"
#include "platform/engine/core/Transform.h"
#include "platform/look/Layouts.h"
#include "tables/framework/BuyChipManager.h"
#include "tables/framework/CardGameHub.h"
#include "tables/framework/CasinoHub.h"
#include "tables/framework/TableControllers.h"

using Platform::GameObject;
using Platform::Handle;

namespace {

// Takes a handle to a GameObject or to a component; the compile-time branch toggles the object
// itself or the one owning the component. An empty handle is skipped, so callers may pass pieces
// that RemoveForReview has cleared.
template <class T>
void ShowPiece(const Handle<T>& h, bool on) {
    if (T* c = h.Get()) {
        if constexpr (std::is_same_v<T, GameObject>) c->SetActive(on);
        else c->GetGameObject()->SetActive(on);
    }
}

// Takes the handle by reference and empties it, so later code sees the piece as absent whatever
// the moment Destroy takes effect. Calling it again on the same handle does nothing.
template <class T>
void DestroyPiece(Handle<T>& h) {
    if (T* c = h.Get()) {
        if constexpr (std::is_same_v<T, GameObject>) Platform::Destroy(c);
        else Platform::Destroy(c->GetGameObject());
    }
    h = {};
}

// An avatar text as an integer: optional spaces around an optionally signed decimal in the
// 32-bit range; none otherwise.
std::optional<int> ParseAvatar(std::string_view text) {
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    // std::from_chars accepts a leading minus but not a plus, so the plus is dropped by hand: "+7"
    // parses as 7.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses partly numeric text: "12a" stops after two digits and gives none,
    // while " 12 " was trimmed above and gives 12. A number outside the int range, such as
    // 3000000000, is refused through the error code.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// `text` with each "{i}" replaced by args[i] (the minimum can pass 32 bits, so the server-code
// texts, which read 32-bit arguments, do not serve here).
std::string Fill(std::string text, const std::vector<std::string>& args) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string marker = "{" + std::to_string(i) + "}";
        // The search resumes after the inserted text, so the loop ends even when args[i] contains
        // its own marker.
        for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + args[i].size()))
            text.replace(at, marker.size(), args[i]);
    }
    return text;
}

// Sends "EnterRoom" for the room, reading the reply as face I's room record; the reply goes to
// the scene's controller of face I when it arrives.
template <class I>
void Enter(CasinoHub& hub, int64_t value, uint8_t currency,
           void (I::*handler)(const CasinoResponse<typename I::RoomRecord>&, int64_t, uint8_t)) {
    using Record = typename I::RoomRecord;
    // The request carries only the handler, not a controller pointer, so a table that goes away
    // while the reply is under way is never touched; the lookup then finds none and the reply is
    // dropped with a warning.
    hub.EnterRoom<Record>(value, currency, [handler](CasinoResponse<Record> reply, int64_t v, uint8_t c) {
        if (I* table = FindTableController<I>()) (table->*handler)(reply, v, c);
        else Platform::Log::Warning("room picker: no table took the EnterRoom reply");
    });
}

}  // namespace

// ---- lifetime ----

void ChooseRoomManager::Start() {
    if (auto gm = GameManager::Instance()) gm->UserState = GameManager::EUserState::NotChooseRoom;
    LayoutKit::Bind(this, BtnShowFullLeaderBoard, &ChooseRoomManager::ShowFullLeaderBoard);
    LayoutKit::Bind(this, BtnLeaderBoard, &ChooseRoomManager::GetLeaderBoard);
    LayoutKit::Bind(this, BtnGuide, &ChooseRoomManager::ShowGuideGame);
}

void ChooseRoomManager::OnEnable() {
    loaded_ = VerrinLocalization::OnLocalizationTextLoaded.Subscribe(this, [this] { Refresh(); });
    changed_ = VerrinLocalization::OnLocalizationChanged.Subscribe(this, [this] { Refresh(); });
    const ::GameConfig* config = GameManager::GameConfig();
    // This runs on each enable. Repeating it is harmless because RemoveForReview empties the
    // handles it has dealt with.
    if (config && config->IsInReview()) RemoveForReview();
}

void ChooseRoomManager::OnDisable() {
    VerrinLocalization::OnLocalizationTextLoaded.Unsubscribe(loaded_);
    VerrinLocalization::OnLocalizationChanged.Unsubscribe(changed_);
    // Zero is the initial value of both ids, so a disabled picker keeps no id of an ended
    // subscription.
    loaded_ = changed_ = 0;
}

void ChooseRoomManager::RemoveForReview() {
    if (Platform::Button* tab = BtnRoomVip.Get()) {
        GameObject* holder = tab->GetGameObject()->Parent();
        // Walks from the piece up through its parents, the piece's own object included. An empty
        // handle, or a tab without a parent, gives false.
        auto inHolder = [holder](const auto& h) {
            for (GameObject* go = h.Get() ? h->GetGameObject() : nullptr; go; go = go->Parent())
                if (go == holder) return true;
            return false;
        };
        // The handles are emptied before the holder is destroyed, because the walk needs live
        // objects. A piece that sits outside the holder keeps its handle, since destroying the
        // holder does not take it along.
        if (inHolder(BtnRoomNormal)) BtnRoomNormal = {};
        if (inHolder(ImgActiveVip)) ImgActiveVip = {};
        if (inHolder(ImgActiveNormal)) ImgActiveNormal = {};
        if (holder) Platform::Destroy(holder);
        BtnRoomVip = {};
    }
    DestroyPiece(PanelRoomNormal);
    // These buttons are built inside the coin panel and go with it, so the list must not keep
    // them.
    ListRoomNormal.clear();
    DestroyPiece(BtnLeaderBoard);
    DestroyPiece(BtnGuide);
}

void ChooseRoomManager::Refresh() {
    if (_gameId != EGame::None)
        if (auto* t = TxtGameName.Get()) t->SetText(TextCase::ToUpper(ConvertGameName(_gameId)));
    // Only an open guide is rewritten: ShowGuideGame also activates the panel, so calling it
    // unconditionally would pop the guide up on a language change.
    if (auto* guide = PanelGuide.Get(); guide && guide->ActiveSelf()) ShowGuideGame();
}

void ChooseRoomManager::Show() {
    // Only the first child is toggled. The picker's own object stays active, so its localization
    // subscriptions live on while the panel is hidden.
    if (GetGameObject()->ChildCount() > 0) GetGameObject()->GetChild(0)->SetActive(true);
}

void ChooseRoomManager::Hide() {
    SeatAnswered();
    if (GetGameObject()->ChildCount() > 0) GetGameObject()->GetChild(0)->SetActive(false);
}

// ---- opening ----

void ChooseRoomManager::Init(EGame gameId, int moneyType) {
    const ::GameConfig* config = GameManager::GameConfig();
    // The coin panel and tab are gone in this mode, so a request for coin rooms is turned into
    // premium before anything below reads the type.
    if (config && config->IsInReview()) moneyType = 1;
    Show();
    _gameId = gameId;
    ShowPiece(BtnGuide, HasGuide(gameId));
    if (auto* t = TxtGameName.Get()) t->SetText(TextCase::ToUpper(ConvertGameName(gameId)));
    // Ranks of the previous game or money type must not stay visible while the new ones load. The
    // request on the next line reads _gameId, so the game has to be stored before it.
    HideRanks();
    RequestLeaderBoard(moneyType);

    const bool vip = moneyType == 1;
    // Opening a tab also resets the leaderboard to that tab's money type, whatever GetLeaderBoard
    // had switched it to.
    _isLeaderBoardVip = vip;
    ShowPiece(PanelRoomVip, vip);
    ShowPiece(ImgActiveVip, vip);
    ShowPiece(PanelRoomNormal, !vip);
    ShowPiece(ImgActiveNormal, !vip);
    ShowCurrencyIcon();

    const std::vector<Handle<ButtonRoom>>& buttons = vip ? ListRoomVip : ListRoomNormal;
    const auto* lists = config ? (vip ? &config->ListRoomVip : &config->ListRoomNormal) : nullptr;
    // The chain gives null for a missing config, an unset list or a game without an entry, and all
    // three end in the warning below.
    const std::vector<RoomConfig>* rooms = lists && *lists ? (*lists)->Find(static_cast<int32_t>(gameId)) : nullptr;
    if (!rooms) {
        Platform::Log::Warning("room picker: no rooms of money type " + std::to_string(moneyType) + " for game " +
                               std::to_string(static_cast<int>(gameId)));
    } else {
        // Buttons and rooms are paired by index up to the shorter list: with 8 buttons and 10
        // configured rooms the first 8 rooms are offered, and with 5 rooms only the first 5
        // buttons are set.
        const size_t shown = std::min(buttons.size(), rooms->size());
        for (size_t i = 0; i < shown; ++i)
            if (ButtonRoom* button = buttons[i].Get())
                button->SetEventChooseRoom((*rooms)[i].Value, static_cast<uint8_t>(moneyType), (*rooms)[i].IsLock);
    }

    Handle<ChooseRoomManager> self(this);
    auto bindTab = [&](const Handle<Platform::Button>& tab, int type) {
        if (Platform::Button* b = tab.Get()) {
            // Init runs again on each tab press, so the old listener goes first; otherwise the
            // second opening would leave two listeners and one tap would run Init twice. The new
            // one captures this call's game.
            b->OnClick().RemoveAllListeners();
            b->OnClick().AddListener(this, [self, gameId, type] {
                if (auto* picker = self.Get()) picker->Init(gameId, type);
            });
        }
    };
    bindTab(BtnRoomNormal, 0);
    bindTab(BtnRoomVip, 1);
}

// ---- quick play ----

void ChooseRoomManager::PlayNow(int32_t betValue, uint8_t roomType) {
    auto gm = GameManager::Instance();
    if (!gm.IsAlive()) return;
    // The casino hub is tested first, so while one is set the room goes to EnterRoom whatever the
    // current game is.
    if (gm->CurCasinoHub.Get()) {
        EnterRoom(betValue, roomType);
        return;
    }
    // These two games need an amount from the player first, so no seat wait starts here.
    if (gm->CurGame == EGame::Poker || gm->CurGame == EGame::XiTo) {
        BuyIn(gm->CurGame, betValue, roomType);
        return;
    }
    // The cast gives null for no hub as well as for a hub of another kind; then nothing is sent
    // and no wait begins. The wait starts before the request, so an answer that came during the
    // call would still find it open.
    if (auto* hub = dynamic_cast<CardGameHub*>(gm->CurGameHub.Get())) {
        AwaitSeat();
        hub->PlayNow(betValue, roomType);
    }
}

void ChooseRoomManager::AwaitSeat() {
    // The counter is raised before use: the first wait runs under 1 and the second under 2, so a
    // repeated request does not share a number with an earlier one.
    seat_.Begin(++seats_);
    seat_.Wait(*this, SeatWait, {.seconds = SeatDeadline});
}

void ChooseRoomManager::EnterRoom(int64_t roomValue, uint8_t currency) {
    auto gm = GameManager::Instance();
    // Relies on PlayNow, the caller, having checked that the game manager is alive.
    auto* hub = dynamic_cast<CasinoHub*>(gm->CurCasinoHub.Get());
    if (!hub) return;
    // The handler named in each case fixes both the controller interface to look up and the record
    // type the reply is read as. A game without a case sends nothing.
    switch (gm->CurGame) {
        case EGame::Baccarat: Enter(*hub, roomValue, currency, &IBaccaratManager::CallBackEnterRoomSuccess); break;
        case EGame::Blackjack: Enter(*hub, roomValue, currency, &IBlackjackManager::EnterRoom); break;
        case EGame::Sedie: Enter(*hub, roomValue, currency, &ISedieManager::CallBackEnterRoomSuccess); break;
        case EGame::NewRoulette: Enter(*hub, roomValue, currency, &IRouletteCasinoManager::EnterRoom); break;
        case EGame::NewSicbo: Enter(*hub, roomValue, currency, &ISicboCasinoManager::CallBackEnterRoomSuccess); break;
        case EGame::DragonTiger: Enter(*hub, roomValue, currency, &IDragonTigerManager::EnterRoom); break;
        case EGame::Catte: Enter(*hub, roomValue, currency, &ICatteManager::EnterRoom); break;
        default: break;
    }
}

void ChooseRoomManager::BuyIn(EGame game, int32_t betValue, uint8_t roomType) {
    auto gm = GameManager::Instance();
    // Only types 0 and 1 have a balance to compare, and the account must be loaded; otherwise the
    // tap is ignored without a message.
    if ((roomType != 0 && roomType != 1) || !gm->AccountInfo) return;
    const int64_t balance = roomType == 1 ? gm->AccountInfo->GoldBalance : gm->AccountInfo->CoinBalance;
    const bool poker = game == EGame::Poker;
    // In 64 bits: large room values would overflow the 32-bit products.
    const int64_t minimum = int64_t{betValue} * (poker ? PokerMinimumRooms : XiToMinimumRooms);
    // A balance equal to the minimum is refused too. In a Poker room of value 1000 the minimum is
    // 1000 x 20 = 20000, so 20000 gets the message and 20001 goes on; in XiTo the limit is 10000.
    if (balance <= minimum) {
        gm->ShowMessage(Fill(VerrinLocalization::GetTranslationText("me11007"),
                             {Utils::NumberGroup(minimum), MoneyTypeName(roomType)}),
                        RefusalSeconds);
        return;
    }
    // In a Poker room of value 1000 the cap is 200000: a balance of 150000 allows 150000, and one
    // of 500000 allows 200000. XiTo is limited by the balance alone.
    const int64_t maximum = poker ? std::min(int64_t{betValue} * PokerCapRooms, balance) : balance;
    auto dialog = BuyChipManager::Instance();
    if (!dialog.IsAlive()) {
        Platform::Log::Warning("room picker: the scene has no buy-in dialog");
        return;
    }
    // The dialog receives the minimum as 32 bits, so it is clamped instead of wrapping: Poker at
    // 200000000 needs 4000000000, which becomes 2147483647. The maximum and the balance are passed
    // without this clamp.
    const auto dialogMinimum = static_cast<int32_t>(std::clamp<int64_t>(
        minimum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
    dialog->Init(betValue, roomType, dialogMinimum, maximum, balance,
                 poker ? BuyChipManager::GameType::NONE : BuyChipManager::GameType::XITO_LOBBY);
}

// ---- leaderboard ----

void ChooseRoomManager::RequestLeaderBoard(int32_t moneyType) {
    auto gm = GameManager::Instance();
    // Without a manager or connector no request goes out, and the board stays empty because both
    // callers hide the ranks first.
    auto* connector = gm ? gm->Connector.Get() : nullptr;
    if (!connector) return;
    // The reply can arrive after the picker is gone, so the callback holds a handle and tests it
    // instead of using a raw this.
    Handle<ChooseRoomManager> self(this);
    connector->GetLeaderBoard(static_cast<int32_t>(_gameId), moneyType,
                              [self](const std::optional<std::vector<AccountGameProfile>>& rows) {
                                  if (auto* picker = self.Get()) picker->MappingLeaderBoard(rows);
                              });
}

void ChooseRoomManager::HideRanks() {
    for (const auto& item : LeaderBoardItems) ShowPiece(item, false);
}

void ChooseRoomManager::ShowCurrencyIcon() {
    ShowPiece(ImgGold, _isLeaderBoardVip);
    ShowPiece(ImgCoin, !_isLeaderBoardVip);
}

void ChooseRoomManager::GetLeaderBoard() {
    HideRanks();
    // The flag flips before the request and the icon, since both derive from it: a coin board
    // turns to true, asks for type 1 and shows the gold icon. The room panels and tabs are left as
    // they are.
    _isLeaderBoardVip = !_isLeaderBoardVip;
    RequestLeaderBoard(_isLeaderBoardVip ? 1 : 0);
    ShowCurrencyIcon();
}

void ChooseRoomManager::MappingLeaderBoard(const std::optional<std::vector<AccountGameProfile>>& rows) {
    if (!rows) return;
    // The index starts at 1 because it is also the rank shown; rows and profiles are read at i -
    // 1. Ten rows with four profiles fill ranks 1 to 4, and the others stay hidden.
    for (size_t i = 1; i <= LeaderBoardItems.size() && i <= rows->size(); ++i) {
        const AccountGameProfile& profile = (*rows)[i - 1];
        // A missing avatar counts as 0, whereas one that is present but not numeric ends the
        // filling at that rank.
        const std::optional<int> avatar = ParseAvatar(profile.Avatar.value_or("0"));
        LeaderBoardItem* item = LeaderBoardItems[i - 1].Get();
        if (!avatar || !item) {
            // The rows filled so far stay.
            Platform::Log::Error("leaderboard: rank " + std::to_string(i) +
                                 (avatar ? " has no row" : ": the avatar is not a number"));
            return;
        }
        item->SetValue(std::to_string(i), profile.Nickname, profile.TotalMoneyWins, *avatar, profile.VerifyTypeID > 3);
        // The row is activated after its values are set, so it does not appear with those of an
        // earlier board.
        item->GetGameObject()->SetActive(true);
    }
}

void ChooseRoomManager::ShowFullLeaderBoard() {
    auto* panel = PanelLeaderBoard.Get();
    auto* arrow = ImgLeaderBoardArrow.Get();
    // The flag still holds the state before the tap: false means the panel is out at 633, so it
    // moves to 356 and the arrow is mirrored. The flag flips at the end, and the next tap reverses
    // both.
    const float x = _isShowFull ? LeaderBoardOutX : LeaderBoardInX;
    if (panel) Platform::Tweens::LocalMoveX(panel->GetTransform(), x, LeaderBoardSlideSeconds);
    if (arrow) arrow->GetTransform()->SetLocalScale({_isShowFull ? 1.f : -1.f, 1, 1});
    _isShowFull = !_isShowFull;
}

// ---- texts ----

void ChooseRoomManager::ShowGuideGame() {
    // The text is looked up at each opening, so it follows the current game and language.
    if (auto* t = TxtGuide.Get()) t->SetText(GuideText(_gameId));
    ShowPiece(PanelGuide, true);
}

// Keep these cases in step with GuideText: a game listed only here would show its guide button and
// then the placeholder text.
bool ChooseRoomManager::HasGuide(EGame gameId) {
    switch (gameId) {
        case EGame::BaCay: case EGame::TLMN: case EGame::MauBinh: case EGame::Poker: case EGame::SamLoc:
        case EGame::TLMNSolo: case EGame::SamLocSolo: case EGame::Baccarat: case EGame::Blackjack: case EGame::Sedie:
        case EGame::NewRoulette: case EGame::NewSicbo: case EGame::DragonTiger: case EGame::Catte: return true;
        default: return false;
    }
}

std::string ChooseRoomManager::GuideText(EGame gameId) {
    auto tr = [](const char* key) { return VerrinLocalization::GetTranslationText(key); };
    switch (gameId) {
        case EGame::BaCay: return tr("ca250");
        case EGame::TLMN: return tr("ca252");
        case EGame::MauBinh: return tr("ca256");
        case EGame::Poker: return tr("ca251");
        case EGame::SamLoc: return tr("ca253");
        case EGame::TLMNSolo: return tr("ca254");
        case EGame::SamLocSolo: return tr("ca255");
        // This guide is three separate texts joined with blank lines, as is NewSicbo's below.
        case EGame::Baccarat: return tr("ca222") + "\n\n" + tr("ca223") + "\n\n" + tr("ca224");
        case EGame::Blackjack: return tr("ca257");
        case EGame::Sedie: return tr("ca249");
        case EGame::NewRoulette: return tr("ca258");
        case EGame::NewSicbo: return tr("ca244") + "\n\n" + tr("ca245") + "\n\n" + tr("ca246");
        case EGame::DragonTiger: return tr("ca259");
        case EGame::Catte: return tr("ca269");
        default: return "Comming soon!";
    }
}

std::string ChooseRoomManager::ConvertGameName(EGame gameId) {
    const char* key = nullptr;
    switch (gameId) {
        case EGame::BaCay: key = "na1"; break;
        case EGame::TLMN: key = "na3"; break;
        case EGame::MauBinh: key = "na7"; break;
        case EGame::Poker: key = "na2"; break;
        case EGame::SamLoc: key = "na4"; break;
        // Two game ids share one title, though only Sedie has a guide.
        case EGame::XocXoc: case EGame::Sedie: key = "na13"; break;
        case EGame::TLMNSolo: key = "na5"; break;
        case EGame::SamLocSolo: key = "na6"; break;
        case EGame::Baccarat: key = "na15"; break;
        case EGame::Blackjack: key = "na14"; break;
        case EGame::NewRoulette: key = "na16"; break;
        case EGame::NewSicbo: key = "na17"; break;
        case EGame::DragonTiger: key = "na18"; break;
        case EGame::CrabFish: key = "na24"; break;
        case EGame::Catte: key = "na30"; break;
        // Returning here keeps a null key from reaching the translation lookup.
        default: return {};
    }
    return VerrinLocalization::GetTranslationText(key);
}

// ---- layout ----

ChooseRoomManager* ChooseRoomManager::Build(GameObject* parent, size_t rooms, size_t ranks) {
    using namespace LayoutKit;
    auto* root = Node("ChooseRoom", parent, false);
    auto* picker = root->AddComponent<ChooseRoomManager>();
    auto* panel = Node("Panel", root, false);
    panel->AddComponent<Platform::Image>();  // the backdrop over the table under the picker
    picker->TxtGameName = AddText(panel, "TxtGameName", "");

    // RemoveForReview finds this node as the parent of BtnRoomVip and destroys it, so anything
    // placed under it disappears with the tabs.
    auto* tabs = Node("Tabs", panel);
    picker->BtnRoomNormal = AddButton(tabs, "BtnRoomNormal", "Xu");
    picker->ImgActiveNormal = Node("ImgActiveNormal", picker->BtnRoomNormal->GetGameObject())->AddComponent<Platform::Image>();
    picker->BtnRoomVip = AddButton(tabs, "BtnRoomVip", "Zul");
    picker->ImgActiveVip = Node("ImgActiveVip", picker->BtnRoomVip->GetGameObject())->AddComponent<Platform::Image>();

    // Both panels get the full number of buttons, whatever the configuration holds; Init later
    // uses as many as there are rooms.
    auto roomPanel = [&](const char* name, std::vector<Handle<ButtonRoom>>& list) {
        auto* go = Node(name, panel, false);
        for (size_t i = 1; i <= rooms; ++i) list.emplace_back(ButtonRoom::Build(go, "Room" + std::to_string(i)));
        return go;
    };
    picker->PanelRoomVip = roomPanel("PanelRoomVip", picker->ListRoomVip);
    picker->PanelRoomNormal = roomPanel("PanelRoomNormal", picker->ListRoomNormal);

    auto* board = Node("PanelLeaderBoard", panel);
    // The starting place has to match _isShowFull being false, or the first tap would slide the
    // panel the wrong way.
    board->GetTransform()->SetLocalPosition({LeaderBoardOutX, 0, 0});
    picker->PanelLeaderBoard = board;
    picker->BtnLeaderBoard = AddButton(board, "BtnLeaderBoard", "Zul / Xu");
    picker->ImgGold = Node("ImgGold", board)->AddComponent<Platform::Image>();
    picker->ImgCoin = Node("ImgCoin", board)->AddComponent<Platform::Image>();
    picker->BtnShowFullLeaderBoard = AddButton(board, "BtnShowFullLeaderBoard", "");
    picker->ImgLeaderBoardArrow =
        Node("ImgLeaderBoardArrow", picker->BtnShowFullLeaderBoard->GetGameObject())->AddComponent<Platform::Image>();
    auto* rows = Node("Rows", board);
    // The order of creation is the order of ranks, since MappingLeaderBoard puts the first profile
    // into the first row.
    for (size_t i = 1; i <= ranks; ++i)
        picker->LeaderBoardItems.emplace_back(LeaderBoardItem::Build(rows, "Rank" + std::to_string(i)));

    picker->ChatBox = ::ChatContend::Build(panel);
    picker->BtnGuide = AddButton(panel, "BtnGuide", "Guide");
    // The guide: a dim over the whole picker that takes its taps (a tap closes the guide), the
    // window with the rules and the close button on it.
    auto* guide = Node("PanelGuide", panel, false);
    guide->AddComponent<Platform::Image>();
    picker->PanelGuide = guide;
    auto* window = Node("Window", guide);
    window->AddComponent<Platform::Image>();
    picker->TxtGuide = AddText(window, "TxtGuide", "");
    Platform::Button* close = AddButton(window, "BtnClose", "Close");
    // The closures keep a handle, not the pointer, so a tap after the guide is destroyed does
    // nothing.
    Handle<GameObject> guidePanel(guide);
    const auto hide = [guidePanel] {
        if (auto* g = guidePanel.Get()) g->SetActive(false);
    };
    close->OnClick().AddListener(close, hide);
    auto* dim = guide->AddComponent<Platform::Button>();
    dim->OnClick().AddListener(dim, hide);
    Platform::Layouts::Apply(root, "Tables/RoomPicker");
    // Activation comes last because OnEnable may run RemoveForReview, which needs the handles
    // filled above.
    root->SetActive(true);
    return picker;
}

std::string ChooseRoomManager::Describe() const {
    // Until the first Init there is no game, so the board state is left out.
    if (_gameId == EGame::None) return "room picker";
    return "room picker game=" + std::to_string(static_cast<int>(_gameId)) +
           " leaderboard=" + (_isLeaderBoardVip ? "ZUL" : "XU") + (_isShowFull ? " slid in" : "");
}
