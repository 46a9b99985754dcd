/*
 * Runs the Mau Binh table on the client: it takes the hub's pushes, keeps the latest session and
 * drives the seats, the deal, the arrangement panel and the showdown. Start binds the hub,
 * JoinGame seats the player, StartGame deals, CheckSortChi brings the server's view of an
 * arrangement, Done lays it down, HaBai closes the panel and ShowAllResult starts the comparison.
 * Two copies of the hand matter: MyCards follows swaps at once, while _cardValues holds the last
 * order the server sent and is what Done submits. The animations are coroutines, so a push may
 * change the state during their waits.
 */
#include "tables/cards_showdown/mau_binh/MauBinhNewManager.h"

#include <algorithm>
#include <any>
#include <memory>

#include <unicode/normalizer2.h>
#include <unicode/unistr.h>

#include "core/TextCase.h"
#include "core/Utils.h"
#include "core/VerrinLocalization.h"
#include "core/appcore/GameManager.h"
#include "core/appcore/IQuickLinkLoader.h"
#include "lobby/HeaderManager.h"
#include "lobby/LayoutKit.h"
#include "platform/engine/animation/Tweens.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Transform.h"
#include "platform/json/Json.h"
#include "tables/cards_showdown/mau_binh/MauBinhDragCardScript.h"
#include "tables/cards_showdown/mau_binh/MauBinhHub.h"
#include "tables/framework/CardGameBackgroundManager.h"
#include "tables/framework/ChooseRoomManager.h"
#include "tables/framework/HandOrder.h"

using namespace MauBinh;
using Platform::GameObject;
using Platform::Handle;
using Platform::Image;
using Platform::Vector3;

namespace {

constexpr int64_t PremiumRoomsAbove = 1000;
constexpr Platform::Color Highlighted{1, 1, 1, 1}, Dimmed{0.4f, 0.4f, 0.4f, 1};

std::string Translated(const std::string& key) { return VerrinLocalization::GetTranslationText(key); }

// Closes the game a while after the account signed in elsewhere; touches nothing of the table,
// which may be gone by then.
Platform::Routine CloseForOtherDevice() {
    if (auto gm = GameManager::Instance())
        gm->ShowMessage(Translated("me10005"), MauBinhNewManager::OtherDeviceToastSeconds);
    co_await Platform::WaitForSeconds(MauBinhNewManager::OtherDeviceDelay);
    if (auto gm = GameManager::Instance()) gm->CloseGame();
}

// Lower case, then the precomposed form, so that decomposed input compares equal.
std::string NormaliseName(const std::string& name) {
    const std::string lower = TextCase::ToLower(TextCase::SanitizeUtf8(name));
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status) || !nfc) return lower;
    icu::UnicodeString composed = nfc->normalize(icu::UnicodeString::fromUTF8(lower), status);
    if (U_FAILURE(status)) return lower;
    std::string out;
    composed.toUTF8String(out);
    return out;
}

// A button that cannot be pressed is dimmed, its own picture too.
void EnableButton(const Handle<Platform::Button>& button, bool on) { Utils::EnableWithSprite(button.Get(), on); }

}  // namespace

// ---- rules ----

std::vector<Platform::SpritePtr> MauBinhNewManager::BuildCardSprites(const std::vector<Platform::SpritePtr>& temp) {
    // Reorders each run of 13 sprites so that its last one comes first: faces[0] takes temp[12],
    // faces[1] takes temp[0] and faces[12] takes temp[11]; the second run starts with faces[13]
    // from temp[25]. An incomplete run at the end is not copied and leaves null sprites.
    std::vector<Platform::SpritePtr> faces(temp.size());
    for (size_t s = 0; s + HandSize <= temp.size(); s += HandSize) {
        faces[s] = temp[s + 12];
        for (size_t j = 0; j < 12; ++j) faces[s + 1 + j] = temp[s + j];
    }
    return faces;
}

// Turns a server place p into a seat counted from the own place m, which itself is seat 0. With m
// = 2, p = 3 gives 1 and p = 0 gives Seats - 2. Places out of range and p equal to m give -1, so
// the own player has to be handled apart from this.
int MauBinhNewManager::ConvertPosFromServer(int p, int m) {
    if (p < 0 || p >= Seats || m < 0 || m >= Seats || p == m) return -1;
    return p > m ? p - m : p - m + Seats;
}

// Picks the slot that the dropped card covers most, leaving out the card's own slot; -1 means that
// nothing was touched, and EndSelected then sends the card home.
int MauBinhNewManager::FindDropTarget(const std::array<Posistion, HandSize>& slots, int own, float x, float y) {
    const Posistion dragged = Posistion::At({x, y, 0});
    int target = -1;
    float best = 0;
    bool any = false;
    for (int k = 0; k < HandSize; ++k) {
        if (k == own) continue;
        const Posistion& s = slots[static_cast<size_t>(k)];
        if (s.Right() < dragged.Lep() || s.Lep() > dragged.Right() || s.Top() < dragged.Bottom() ||
            s.Bottom() > dragged.Top())
            continue;
        // The overlap's width times its height: a card lying 10 to the side of a slot and 20 above
        // it weighs (Width - 10) * (Height - 20). On equal weights the lower slot stays, because
        // the comparison below is strict.
        const float weight = (Posistion::Width - std::abs(dragged.Lep() - s.Lep())) *
                             (Posistion::Height - std::abs(dragged.Top() - s.Top()));
        if (!any) {
            // The search starts at slot 0 with weight 0; only a greater weight replaces it.
            any = true;
            target = 0;
            best = 0;
        }
        if (weight > best) {
            best = weight;
            target = k;
        }
    }
    return any ? target : -1;
}

// A hand is 13 ordinals, each from 0 up to but not including Faces. The count and the range are
// tested, not whether a card occurs twice. Code that indexes the slots or counts pending checks
// relies on this test.
bool MauBinhNewManager::IsHand(const std::vector<int32_t>& ordinals) {
    return ordinals.size() == HandSize &&
           std::all_of(ordinals.begin(), ordinals.end(), [](int32_t o) { return o >= 0 && o < Faces; });
}

bool MauBinhNewManager::IsHand(const std::vector<Card>& cards) { return IsHand(Ordinals(cards)); }

std::vector<int32_t> MauBinhNewManager::Ordinals(const std::vector<Card>& cards) {
    std::vector<int32_t> out;
    out.reserve(cards.size());
    for (const auto& c : cards) out.push_back(c.OrdinalValue);
    return out;
}

std::optional<std::string> MauBinhNewManager::RankPhrase(const std::string& name) {
    // The keys have to be lower case and precomposed, because just the looked-up name goes through
    // NormaliseName. A key typed with separate accent marks would not match.
    static const std::map<std::string, std::string> table = {
        {"mậu thầu", "MauBinh_MauThau"},
        {"đôi", "MauBinh_Doi"},
        {"sám chi", "MauBinh_Sam"},
        {"sám chi cuối", "MauBinh_SamChiCuoi"},
        {"cù lũ chi giữa", "MauBinh_CuLu_ChiGiua"},
        {"cù lũ", "MauBinh_CuLu"},
        {"sảnh", "MauBinh_Sanh"},
        {"thùng", "MauBinh_Thung"},
        {"thú", "MauBinh_Thu"},
        {"tứ quý", "MauBinh_TuQuy"},
        {"tứ quý chi giữa", "MauBinh_TuQuyChiGiua"},
        {"tứ quý chi đầu", "MauBinh_TuQuyChiDau"},
        {"thùng phá sảnh", "MauBinh_ThungPhaSanh"},
        {"thùng phá sảnh đại", "MauBinh_ThungPhaSanhLon"},
        {"thùng phá sảnh chi giữa", "MauBinh_TPSChiGiua"},
        {"thùng phá sảnh chi đầu", "MauBinh_TPSChiDau"},
    };
    const auto it = table.find(NormaliseName(name));
    if (it == table.end()) return std::nullopt;
    return it->second;
}

Platform::SpritePtr MauBinhNewManager::ConvertSpriteRank(const std::string& name) {
    const auto phrase = RankPhrase(name);
    if (!phrase) return nullptr;
    const std::any object = VerrinLocalization::GetTranslationObject(*phrase);
    // The pointer form of any_cast yields null for an empty or differently typed translation
    // instead of throwing, so such a phrase ends as no sprite and CheckSortChi hides its label.
    if (const auto* sprite = std::any_cast<Platform::SpritePtr>(&object)) return *sprite;
    return nullptr;
}

std::string MauBinhNewManager::ConvertMaubinhType(ResultType type) {
    switch (type) {
        case ResultType::BaSanh: return Translated("ca39");
        case ResultType::BaThung: return Translated("ca38");
        case ResultType::LucPheBon: return Translated("ca33");
        case ResultType::NamDoiMotSam: return Translated("ca37");
        case ResultType::DongHoa: return Translated("ca36");
        case ResultType::SanhRong: return Translated("ca32");
        case ResultType::RongCuon: return Translated("ca31");
        default: return std::string();
    }
}

// Counts the showdown's steps for IeSoChi: three rows and the closing result make 4, and SapBaChi
// adds one before the result. The later tests override the earlier ones: with four active players
// and BinhLung at 3 the answer is 1 even when SapBaChi is set. One step means that the results are
// shown without comparing rows.
int MauBinhNewManager::StepCount(const GameSession& session) {
    const MauBinhGameLoop loop = session.GameLoop.value_or(MauBinhGameLoop{});
    int n = 4;
    if (loop.SapBaChi) n = 5;
    if (loop.MauBinhToiTrang >= 2) n = 1;
    if (loop.BinhLung >= session.CountActivePlayer - 1) n = 1;
    return n;
}

// The name comes out of a chat message and is appended to a resource path, so it may hold just
// letters, digits, underscores and hyphens, at most 32 bytes. Without a running engine no name
// counts as known.
bool MauBinhNewManager::IsKnownEmotion(const std::string& name) {
    if (name.empty() || name.size() > 32) return false;
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') return false;
    Platform::Engine* engine = Platform::Engine::CurrentOrNull();
    return engine && Platform::Resources::Current().Has(EmotionPath + name);
}

// The panel's slots run from the bottom up: 0 to 4 at y -268, 5 to 9 at y -67, and 10 to 12 at y
// 137 over the first three columns. ChangeChi splits the hand at the same borders, so the two must
// stay in step.
const std::array<Vector3, MauBinhNewManager::HandSize>& MauBinhNewManager::PosZoomCards() {
    static const std::array<Vector3, HandSize> positions = [] {
        std::array<Vector3, HandSize> p{};
        const float xs[5] = {-249, -117, 15, 147, 279};
        for (int i = 0; i < 5; ++i) {
            p[static_cast<size_t>(i)] = {xs[i], -268, 0};
            p[static_cast<size_t>(5 + i)] = {xs[i], -67, 0};
        }
        for (int i = 0; i < 3; ++i) p[static_cast<size_t>(10 + i)] = {xs[i], 137, 0};
        return p;
    }();
    return positions;
}

const std::array<Vector3, MauBinhNewManager::HandSize>& MauBinhNewManager::PosHandCards() {
    // x, y and the z angle of each card of the own fan.
    static const std::array<Vector3, HandSize> positions{{{-184.7f, -192.8f, 20}, {-160.4f, -186.3f, 10},
                                                          {-137.1f, -186.4f, 0}, {-110.1f, -188.3f, -10},
                                                          {-88.7f, -193.9f, -20}, {-184.7f, -134.2f, 20},
                                                          {-160.4f, -130.5f, 10}, {-137.1f, -128.6f, 0},
                                                          {-110.1f, -131.4f, -10}, {-88.7f, -137, -20},
                                                          {-160.4f, -76.9f, 10}, {-137.1f, -74.5f, 0},
                                                          {-110.1f, -77.7f, -10}}};
    return positions;
}

Platform::SpritePtr MauBinhNewManager::Face(int32_t ordinal) const {
    if (ordinal < 0 || static_cast<size_t>(ordinal) >= CardSprites.size()) return nullptr;
    return CardSprites[static_cast<size_t>(ordinal)];
}

// The pointer leads into Session's own map. Do not keep it over a StoreSession or a co_await,
// during which a push may replace the session.
const PlayerModel* MauBinhNewManager::PlayerOf(const std::string& accountId) const {
    if (!Session || !Session->Players) return nullptr;
    return Session->Players->Find(accountId);
}

MauBinhHub* MauBinhNewManager::Hub() const {
    auto gm = GameManager::Instance();
    return gm ? dynamic_cast<MauBinhHub*>(gm->CurGameHub.Get()) : nullptr;
}

IMauBinhPlayerManager* MauBinhNewManager::PlayerManager(size_t index) { return Seat(index); }

// Free seats carry an empty AccountId, so an empty argument could match one of them; it is turned
// away first.
MauBinhPlayerManager* MauBinhNewManager::SeatOf(const std::string& accountId) const {
    if (accountId.empty()) return nullptr;
    for (const auto& seat : PlayerManagers)
        if (auto* s = seat.Get(); s && s->AccountId == accountId) return s;
    return nullptr;
}

// The own player is matched by key because ConvertPosFromServer answers -1 for the own place. The
// other seats are counted from _myPlayer, which must be current before this is called.
MauBinhPlayerManager* MauBinhNewManager::SeatOfPlayer(const std::string& key, const PlayerModel& player) const {
    if (key == _myPlayer.AccountId) return Seat(0);
    const int seat = ConvertPosFromServer(player.Position, _myPlayer.Position);
    return seat < 0 ? nullptr : Seat(static_cast<size_t>(seat));
}

int64_t MauBinhNewManager::Balance(const AccountModelCardGame& account) const {
    return Session && Session->MoneyType == MoneyType::ZUL ? account.GoldBalance : account.CoinBalance;
}

void MauBinhNewManager::Flash(const std::string& key, float seconds) {
    if (auto* f = FlashMessage.Get()) {
        f->Hide();
        f->ShowMessage(Translated(key), seconds);
    }
}

// ---- start ----

void MauBinhNewManager::Start() {
    // The scene's card positions are recorded before a drag can move a card. They are the home
    // rectangles that FindDropTarget measures against and that EndSelected and MoveCard move cards
    // to.
    for (int i = 0; i < HandSize; ++i)
        if (auto* card = ZoomCards[static_cast<size_t>(i)].Get())
            _zoomCardPosition[static_cast<size_t>(i)] = Posistion::At(card->GetTransform()->LocalPosition());
    CardSprites = BuildCardSprites(TempCardSprites);
    if (auto loader = IQuickLinkLoader::Find()) loader->InitQuickLink("Canvas", LIST_JACKPOT_TYPE::SLOT);
    auto gm = GameManager::Instance();
    if (auto* hub = Hub()) {
        const ::DomainConfig* domain = GameManager::DomainInfo();
        if (domain && domain->MauBinhHubUrl)
            hub->Init(*domain->MauBinhHubUrl);
        else
            Platform::Log::Warning("MauBinhNewManager: no Mau Binh hub address");
        hub->ClientListener(*this);
    } else {
        Platform::Log::Warning("MauBinhNewManager: no Mau Binh hub");
    }
    MyCards.clear();
    PoolListCardHide.clear();
    // RegisterLeaveRoom is overloaded, so the cast picks the version without an argument, which
    // toggles between asking to leave and taking it back.
    LayoutKit::Bind(this, BtnBack, static_cast<void (MauBinhNewManager::*)()>(&MauBinhNewManager::RegisterLeaveRoom));
    LayoutKit::Bind(this, BtnDone, &MauBinhNewManager::Done);
    LayoutKit::Bind(this, BtnReSort, &MauBinhNewManager::ShowPanelCardZoom);
    LayoutKit::Bind(this, BtnChangeChi, &MauBinhNewManager::ChangeChi);
    const bool premium = gm && gm->AccountInfo && gm->AccountInfo->GoldBalance > PremiumRoomsAbove;
    if (auto picker = ChooseRoomManager::Instance(); picker.IsAlive())
        picker->Init(gm ? gm->CurGame : EGame::MauBinh, premium ? 1 : 0);
    if (auto header = HeaderManager::Instance(); header.IsAlive()) header->Show();
    if (auto* panel = PanelGame.Get()) panel->SetActive(false);
    IsAllowResort = true;
}

// ---- joining and the seats ----

void MauBinhNewManager::JoinGame(const GameSession& session, const CardTimer& timer) {
    // Seats the player from a full session, also when coming back to a running hand. Order
    // matters: Session and _myPlayer are stored before Init, which places the seats by them, and
    // seated_ is set before StartActionTimer and StartGame, which would not act while it is false.
    Platform::Log::Debug("MauBinh joinGame " + Platform::Json::Write(session));
    auto gm = GameManager::Instance();
    const std::string myKey = gm && gm->AccountInfo ? gm->AccountInfo->PlayerKey() : std::string();
    // Without the own record there is no place to count the seats from, so the join stops before
    // it changes the screen.
    if (!session.Players || !session.Players->Contains(myKey)) {
        Platform::Log::Error("MauBinhNewManager: joinGame without the own player " + myKey + "; staying on the room picker");
        seated_ = false;
        return;
    }
    if (auto* panel = PanelGame.Get()) panel->SetActive(true);
    if (auto header = HeaderManager::Instance(); header.IsAlive()) header->Hide();
    if (gm) gm->IsInLobby = false;
    if (auto picker = ChooseRoomManager::Instance(); picker.IsAlive()) picker->Hide();
    if (auto* f = FlashMessage.Get()) f->Hide();
    if (gm)
        if (auto* toast = gm->Message.Get()) toast->Hide();
    StopCountdown();
    StopCompareSequence();
    // Joining (or coming back) starts the table's hand afresh.
    _hand.Begin(session.CurrentGameLoopId);
    _checksPending = 0;
    _doneWaiting = false;
    if (gm && gm->AccountInfo) _accountInfo = gm->AccountInfo;
    Session = session;
    Timer = timer;
    _minBet = session.MinBet;
    _myPlayer = *session.Players->Find(myKey);
    seated_ = true;
    leave_.Sat();
    if (auto background = CardGameBackgroundManager::Instance(); background.IsAlive())
        background->SetBackGround(session.MoneyType == MoneyType::ZUL);
    Init();
    if (session.CountPlayers >= 2) {
        std::vector<MauBinhActionName> actions;
        for (int32_t a : timer.AllowedActions) actions.push_back(static_cast<MauBinhActionName>(a));
        if (!timer.AccountId.empty()) StartActionTimer(timer.AccountId, timer.TotalTime, actions);
    }
    // A startGame that came before this join was kept by StartGame. It is taken out in either case
    // but replayed only if HandOrder ranks its hand and step after those of the joined session.
    if (auto early = earlyStart_.Take();
        early && HandOrder(early->CurrentGameLoopId, early->GameSessionStep, session.CurrentGameLoopId,
                           session.GameSessionStep) > 0)
        StartGame(*early);
}

// Rebuilds the table from Session, which must be set, as it is dereferenced without a test. The
// seats are reset before MappingPlayer fills them. The buttons are dimmed last; for a running hand
// the answer to the check sent by MappingPlayer enables Done and the row swap again.
void MauBinhNewManager::Init() {
    for (auto& seat : PlayerManagers)
        if (auto* s = seat.Get()) s->Init();
    for (auto& back : PoolListCardHide)
        if (auto* b = back.Get()) b->SetActive(false);
    _cardValues.clear();
    MappingRoomInfo();
    if (auto background = CardGameBackgroundManager::Instance(); background.IsAlive()) background->SetGameName(Translated("na7"));
    if (Session->Players) MappingPlayer(*Session->Players);
    DisableAllButton();
    if (_myPlayer.Status != PlayerStatus::PLAYING) {
        if (auto* n = NotifyMessage.Get()) n->Hide();
        if (auto* f = FlashMessage.Get()) f->ShowMessage(Translated(Session->CountPlayers == 1 ? "me7" : "me6"), InfoSeconds);
    }
}

void MauBinhNewManager::MappingRoomInfo() {
    auto background = CardGameBackgroundManager::Instance();
    if (!background.IsAlive() || !Session) return;
    const bool premium = Session->MoneyType == MoneyType::ZUL;
    background->MappingRoomInfo(Translated(premium ? "tb112" : "tb113") + ": " + Session->Name,
                                Translated("ca81") + Utils::NumberGroup(_minBet) + " " + (premium ? "ZUL" : "XU"),
                                Translated("ca95") + " #" + std::to_string(Session->CurrentGameLoopId), std::string());
}

// Fills the seats on a join. The own record replaces _myPlayer and both copies of the hand, and
// while playing its order goes to the server, whose answer brings the ranks and highlights. Other
// playing seats show backs at steps 0 and 1 and go through ShowCard from step 2.
void MauBinhNewManager::MappingPlayer(const PlayerMap& players) {
    const int32_t step = Session ? Session->GameSessionStep : 0;
    for (const auto& [key, record] : players) {
        const auto& a = record.Account;
        if (key == _myPlayer.AccountId) {
            _myPlayer = record;
            UpdateCardValues(record.BaiRac.value_or(std::vector<Card>{}));
            _currentBalance = Balance(a);
            auto* seat = Seat(0);
            if (!seat) continue;
            seat->SetPlayerInfo(a.AccountID, a.Nickname, _currentBalance, a.Avatar);
            if (record.Status == PlayerStatus::PLAYING) {
                _timeCountdown = Session && Session->GameLoop ? Session->GameLoop->Elapsed : 0;
                seat->ShowCard(step);
                CallCheckChi(record.BaiRac.value_or(std::vector<Card>{}));
            }
            if (players.size() > 1) seat->BlearPlayer(record.Status == PlayerStatus::VIEWER);
            continue;
        }
        auto* seat = SeatOfPlayer(key, record);
        if (!seat) {
            Platform::Log::Warning("MauBinhNewManager: no seat for place " + std::to_string(record.Position) + " of " + key);
            continue;
        }
        seat->SetPlayerInfo(a.AccountID, a.Nickname, Balance(a), a.Avatar);
        seat->BlearPlayer(record.Status == PlayerStatus::VIEWER);
        if (record.Status == PlayerStatus::PLAYING) {
            seat->ShowCardHide();
            if (step >= 2) seat->ShowCard(step);
        }
    }
}

// Refreshes names and balances without touching the cards. StartGame has already run
// UpdateMyPlayerModel, so the own place that SeatOfPlayer counts from is current whichever record
// comes first in the map.
void MauBinhNewManager::RenderPlayer(const PlayerMap& players) {
    for (const auto& [key, record] : players) {
        if (key == _myPlayer.AccountId) _myPlayer = record;
        if (auto* seat = SeatOfPlayer(key, record))
            seat->SetPlayerInfo(record.Account.AccountID, record.Account.Nickname, Balance(record.Account),
                                record.Account.Avatar);
    }
}

void MauBinhNewManager::StoreSession(const GameSession& session) { Session = session; }

void MauBinhNewManager::UpdateMyPlayerModel() {
    // A session without the own record leaves the last one in place, because the seat arithmetic
    // and the own-account tests need its Position and AccountId.
    if (const PlayerModel* me = PlayerOf(_myPlayer.AccountId)) {
        _myPlayer = *me;
        return;
    }
    Platform::Log::Warning("MauBinhNewManager: the session lacks the own player " + _myPlayer.AccountId +
                           "; keeping the last own record");
}

// Sets both copies of the hand to the same server order. MoveCard later changes MyCards alone, so
// the two differ between a swap and the answer to its check.
void MauBinhNewManager::UpdateCardValues(const std::vector<Card>& cards) {
    _cardValues = Ordinals(cards);
    MyCards = cards;
}

void MauBinhNewManager::DisableAllButton() {
    EnableButton(BtnChangeChi, false);
    EnableButton(BtnDone, false);
    EnableButton(BtnReSort, false);
}

void MauBinhNewManager::PlayerJoin(const PlayerModel& player) {
    if (!seated_) return;
    const int index = ConvertPosFromServer(player.Position, _myPlayer.Position);
    auto* seat = index < 0 ? nullptr : Seat(static_cast<size_t>(index));
    if (!seat) return;
    seat->Init();
    const auto& a = player.Account;
    seat->SetPlayerInfo(a.AccountID, a.Nickname, Balance(a), a.Avatar);
    seat->BlearPlayer(player.Status == PlayerStatus::VIEWER);
}

// Runs for the server's push and for the callback that RegisterLeaveRoom gives to leave_. The own
// departure stops the countdown and the showdown before the table is hidden, then returns to the
// room picker with _isLeaveRoom true, so that the first press at the next table asks to leave. For
// another player just that seat is reset.
void MauBinhNewManager::PlayerLeave(const std::string& accountId) {
    if (accountId == _myPlayer.AccountId && !leave_.OwnPush()) return;  // owed to a table left before
    if (!seated_) return;
    if (accountId == _myPlayer.AccountId) {
        StopCountdown();
        StopCompareSequence();
        _hand.End();
        if (auto* f = FlashMessage.Get()) f->Hide();
        if (auto* n = NotifyMessage.Get()) n->Hide();
        if (auto* panel = PanelGame.Get()) panel->SetActive(false);
        _isLeaveRoom = true;
        leave_.End();
        seated_ = false;
        if (auto header = HeaderManager::Instance(); header.IsAlive()) header->Show();
        if (auto gm = GameManager::Instance()) gm->IsInLobby = true;
        if (auto picker = ChooseRoomManager::Instance(); picker.IsAlive()) picker->Show();
        for (auto& seat : PlayerManagers)
            if (auto* s = seat.Get()) s->HideChat();
        return;
    }
    auto* seat = SeatOf(accountId);
    if (!seat) return;
    seat->Init();
    seat->HideChat();
    const auto seated = std::count_if(PlayerManagers.begin(), PlayerManagers.end(),
                                      [](const auto& s) { return s.Get() && !s->AccountId.empty(); });
    // Counted after the seat was reset. With one player left the text that Init shows for a single
    // player comes back.
    if (seated <= 1) {
        if (auto* n = NotifyMessage.Get()) n->Hide();
        if (auto* f = FlashMessage.Get()) f->ShowMessage(Translated("me7"), InfoSeconds);
    }
}

Platform::Routine MauBinhNewManager::PlayerOtherDevice() { return CloseForOtherDevice(); }

void MauBinhNewManager::UpdateConnectionStatus(const std::string& accountId, int32_t status) {
    if (!seated_) return;
    if (auto* seat = SeatOf(accountId)) seat->ShowLeaveRoom(status == static_cast<int32_t>(ConnectionStatus::LEAVING));
}

// Shows the timer on the seat of accountId and hides it on the others; an empty or unknown account
// therefore clears them all.
void MauBinhNewManager::ShowTimer(const std::string& accountId, int32_t seconds) {
    for (auto& seat : PlayerManagers) {
        auto* s = seat.Get();
        if (!s) continue;
        if (!accountId.empty() && s->AccountId == accountId)
            s->ShowTimer(seconds);
        else
            s->HideTimer();
    }
}

void MauBinhNewManager::StartActionTimer(const std::string& accountId, int32_t interval,
                                         const std::vector<MauBinhActionName>& allowedActions) {
    if (!seated_) return;
    DisableAllButton();
    ShowTimer(accountId, interval);
    std::vector<int32_t> wire;
    for (auto a : allowedActions) wire.push_back(static_cast<int32_t>(a));
    Platform::Log::Debug("MauBinh startActionTimer " + Platform::Json::Write(wire));
    // When START_GAME is offered, the last hand's cards and effects are cleared with a wait of
    // zero, unlike the 3 or 5 seconds after a showdown.
    if (std::find(allowedActions.begin(), allowedActions.end(), MauBinhActionName::START_GAME) != allowedActions.end()) {
        StartCoroutine(HideResult(0));
        Flash("me6", InfoSeconds);
    }
}

// ---- the hand ----

bool MauBinhNewManager::OfPastHand(const GameSession& session, const char* what) {
    // The pushes that carry a session during play run this before StoreSession, so a late one from
    // an earlier hand cannot replace the state of the running hand. True means that the caller
    // must drop the push.
    if (_hand.Arrive(session.CurrentGameLoopId) != MessageContext::Arrival::Past) return false;
    Platform::Log::Warning(std::string("MauBinhNewManager: ") + what + " of the earlier hand " +
                           std::to_string(session.CurrentGameLoopId) + "; ignored");
    return true;
}

void MauBinhNewManager::StartGame(const GameSession& session) {
    // A startGame can arrive before the join. It is kept rather than dropped, and JoinGame decides
    // whether to replay it.
    if (!seated_) {
        earlyStart_.Keep(session);
        return;
    }
    if (OfPastHand(session, "startGame")) return;
    IsAllowResort = true;
    if (auto* f = FlashMessage.Get()) f->Hide();
    StopCountdown();
    StopCompareSequence();
    _checksPending = 0;
    _doneWaiting = false;
    MyCards.clear();
    // The session goes in before UpdateMyPlayerModel, which reads the own record out of it, and
    // that record before UpdateCardValues, which takes the hand from it.
    StoreSession(session);
    _timeCountdown = session.GameLoop ? session.GameLoop->Elapsed : 0;
    UpdateMyPlayerModel();
    if (auto background = CardGameBackgroundManager::Instance(); background.IsAlive())
        background->MappingRoomInfo(std::string(), std::string(),
                                    Translated("ca95") + " #" + std::to_string(session.CurrentGameLoopId), std::string());
    UpdateCardValues(_myPlayer.BaiRac.value_or(std::vector<Card>{}));
    const auto players = session.Players.value_or(PlayerMap{});
    // The deal begins with a wait of InviteSeconds, so the seats below are reset and filled before
    // the first card flies. The sorting marks come after RenderPlayer, because they go by the
    // AccountId that a seat holds.
    StartCoroutine(ChiaBai(players));
    for (auto& seat : PlayerManagers)
        if (auto* s = seat.Get()) s->Init();
    RenderPlayer(players);
    for (auto& seat : PlayerManagers) {
        auto* s = seat.Get();
        if (!s || s->AccountId.empty()) continue;
        if (const PlayerModel* record = PlayerOf(s->AccountId); record && record->Status == PlayerStatus::PLAYING)
            s->ShowSorting();
    }
    ShowTimer(session.OwnerId, Timer.TotalTime);
}

void MauBinhNewManager::KetThuc(const std::string& accountId, const GameSession& session) {
    // Marks the seat as ready and no more; the own cards are finished through SortFinish when the
    // server accepts the hub's KetThuc call.
    if (!seated_ || OfPastHand(session, "ketThuc")) return;
    StoreSession(session);
    UpdateMyPlayerModel();
    for (auto& seat : PlayerManagers)
        if (auto* s = seat.Get(); s && !accountId.empty() && s->AccountId == accountId) s->ShowReady();
}

void MauBinhNewManager::UpdateGameSession(const std::string&, const GameSession& gameSession) {
    if (!seated_ || OfPastHand(gameSession, "updateGameSession")) return;
    StoreSession(gameSession);
    UpdateMyPlayerModel();
}

// Ends the arranging, either by its own push or through ShowAllResult, so it has to bear running
// twice for one hand. With IsAllowResort false ShowPanelCardZoom stays shut and an expired check
// wait does not light Done again. Clearing _doneWaiting keeps a late checkSortChi from submitting
// the hand.
void MauBinhNewManager::HaBai(const GameSession& session) {
    if (!seated_ || OfPastHand(session, "haBai")) return;
    StoreSession(session);
    UpdateMyPlayerModel();
    IsAllowResort = false;
    _checksPending = 0;
    _doneWaiting = false;
    _hand.Done(CheckWait);
    DisableAllButton();
    HidePanelZoom();
    UpdateMyPlayerModel();
    for (auto& seat : PlayerManagers)
        if (auto* s = seat.Get()) {
            s->HideAllEffect();
            if (auto* rows = s->Cards()) rows->StopEffectSort();
        }
}

void MauBinhNewManager::ShowAllResult(const GameSession& session) {
    // The result of a hand the next one followed would close the new arrangement.
    if (!seated_ || OfPastHand(session, "showResult")) return;
    Platform::Log::Debug("MauBinh showResult " + Platform::Json::Write(session));
    // The balances are settled by adding each result: a hand is settled once.
    if (!_settled.First(session.CurrentGameLoopId)) {
        Platform::Log::Warning("MauBinhNewManager: showResult of hand " + std::to_string(session.CurrentGameLoopId) +
                               " again; ignored");
        return;
    }
    // HaBai stores the session that IeSoChi reads and closes the panel even if no haBai push came
    // before.
    HaBai(session);
    _compare.Begin(session.CurrentGameLoopId);
    _compare.Start(*this, IeSoChi());
}

void MauBinhNewManager::Message(const std::string& text, int32_t) {
    if (auto* f = FlashMessage.Get()) f->ShowMessage(text, MessageSeconds);
}

void MauBinhNewManager::ReceiveMessage(const std::string& accountId, const std::string&, const std::string& message) {
    if (!seated_) return;
    auto* seat = SeatOf(accountId);
    if (!seat) return;
    const std::string marker = EmotionMarker;
    if (message.find(marker) != std::string::npos) {
        std::string name = message;
        // The search starts afresh after each removal, so a marker that forms when the text closes
        // up goes too. If the rest is no known emotion, the message is shown as chat with its
        // markers intact.
        for (size_t at; (at = name.find(marker)) != std::string::npos;) name.erase(at, marker.size());
        if (IsKnownEmotion(name)) {
            seat->ShowEmotion(name, ChatSeconds);
            return;
        }
    }
    seat->ShowMessage(message, ChatSeconds);
}

void MauBinhNewManager::RegisterLeaveRoom(bool isLeave) {
    _isLeaveRoom = isLeave;
    RegisterLeaveRoom();
}

// _isLeaveRoom holds what the next press will do: true asks to leave, false takes the request
// back. It flips at once, without waiting for the server's reply. The version with an argument
// sets it first and thereby picks the branch.
void MauBinhNewManager::RegisterLeaveRoom() {
    auto* hub = Hub();
    if (_isLeaveRoom) {
        if (hub) {
            // The reply may come after the scene has gone, so the callbacks hold a handle and test
            // it instead of using this.
            Handle<MauBinhNewManager> self(this);
            hub->LeaveGame([self](bool sent) {
                if (!sent) return;
                auto* m = self.Get();
                if (!m) return;
                if (auto* n = m->NotifyMessage.Get()) n->ShowMessage(Translated("me8"), LeaveSentSeconds);
                m->leave_.Sent(*m, [self] { if (auto* m = self.Get()) m->PlayerLeave(m->_myPlayer.AccountId); });
            });
        }
        _isLeaveRoom = false;
    } else {
        leave_.End();
        if (auto* n = NotifyMessage.Get()) n->ShowMessage(Translated("me9"), LeaveCancelSeconds);
        if (hub) hub->UnregisterLeaveRoom();
        _isLeaveRoom = true;
    }
}

// ---- the arrangement ----

void MauBinhNewManager::CallCheckChi(const std::vector<Card>& cards) { CallCheckChi(Ordinals(cards)); }

void MauBinhNewManager::CallCheckChi(const std::vector<int32_t>& cardValues) {
    auto* hub = Hub();
    if (!hub) return;
    // Counted before sending, and just for a whole hand; CheckSortChi takes one off per answer. A
    // partial list is still sent but not counted, so Done does not wait for it.
    if (IsHand(cardValues)) ++_checksPending;
    hub->CheckChi(cardValues);
}

void MauBinhNewManager::StopCountdown() {
    if (_countdown) StopCoroutine(_countdown);
    // ShowPanelCardZoom starts a countdown only when this handle is empty; left set, it would keep
    // the next hand's clock from running.
    _countdown = {};
}

void MauBinhNewManager::StopCompareSequence() { _compare.End(); }

// Opens the panel after the deal and from BtnReSort, until HaBai clears IsAllowResort. The cards
// are put back on their slots first, as a drag may have left one elsewhere. A countdown already
// started is left alone, so reopening the panel does not give more time.
void MauBinhNewManager::ShowPanelCardZoom() {
    if (!IsAllowResort) return;
    if (auto* seat = Seat(0)) seat->HideHandCard();
    InitZoomCard();
    if (auto* panel = PanelMyPlayerCard.Get()) panel->SetActive(true);
    MapAndHighLightCard(MyCards);
    EnableDragCard(true);
    if (!_countdown) _countdown = StartCoroutine(IeCountDown());
}

void MauBinhNewManager::HidePanelZoom() {
    if (auto* panel = PanelMyPlayerCard.Get()) panel->SetActive(false);
    DisableAllButton();
    if (_myPlayer.Status == PlayerStatus::PLAYING)
        if (auto* seat = Seat(0)) seat->MapHandCard(MyCards);
}

void MauBinhNewManager::InitZoomCard() {
    for (int i = 0; i < HandSize; ++i)
        if (auto* card = ZoomCards[static_cast<size_t>(i)].Get())
            card->GetTransform()->SetLocalPosition(PosZoomCards()[static_cast<size_t>(i)]);
}

void MauBinhNewManager::MapAndHighLightCard(const std::vector<Card>& cards) {
    // Anything but a whole hand leaves the pictures and the buttons as they are. The test also
    // makes the indexing below valid.
    if (!IsHand(cards)) {
        Platform::Log::Warning("MauBinhNewManager: not a hand of 13 cards; the panel keeps what it shows");
        return;
    }
    for (int i = 0; i < HandSize; ++i) {
        auto* card = ZoomCards[static_cast<size_t>(i)].Get();
        if (!card) continue;
        const Card& c = cards[static_cast<size_t>(i)];
        card->GetGameObject()->SetActive(true);
        card->SetSprite(Face(c.OrdinalValue));
        card->SetColor(c.HighLight ? Highlighted : Dimmed);
    }
    EnableButton(BtnDone, true);
    EnableButton(BtnChangeChi, true);
}

void MauBinhNewManager::EnableDragCard(bool enabled) {
    for (auto& card : ZoomCards)
        if (auto* c = card.Get())
            if (auto* drag = c->GetComponent<MauBinhDragCardScript>()) drag->SetEnabled(enabled);
}

Platform::Routine MauBinhNewManager::IeCountDown() {
    // The value is lowered before it is shown: from 30 the text reads 29 at once and 0 after 29
    // more seconds. Counting goes on while the text is hidden, and reaching 0 does not lay the
    // hand down.
    while (_timeCountdown > 0) {
        --_timeCountdown;
        if (auto* t = TxtCountDown.Get(); t && t->GetGameObject()->ActiveInHierarchy())
            t->SetText(Translated("ca145") + "\n<color=red><size=50> " + std::to_string(_timeCountdown) + "</size></color> " +
                       Translated("ca146"));
        co_await Platform::WaitForSeconds(1);
    }
}

// Locks the other cards so that one drag runs at a time. They are told apart by sprite: a card
// showing the dragged face stays enabled, because OnEndDrag ignores a disabled card and the drop
// would be lost. BtnChangeChi stays off until the card is home again or the answer to a swap's
// check arrives.
void MauBinhNewManager::SelectedCard(GameObject* card, int) {
    if (!card) return;
    card->SetSiblingIndex(SelectedSibling);
    EnableButton(BtnChangeChi, false);
    const auto* dragged = card->GetComponent<Image>();
    for (auto& other : ZoomCards) {
        auto* c = other.Get();
        if (!c || !dragged || c->GetSprite() == dragged->GetSprite()) continue;
        if (auto* drag = c->GetComponent<MauBinhDragCardScript>()) drag->SetEnabled(false);
    }
}

// Decides what a drop does. On a miss the card glides home and the locks set by SelectedCard are
// lifted after the glide; on a hit MoveCard does the swap and the unlocking.
Platform::Routine MauBinhNewManager::EndSelected(Handle<GameObject> card, int slot) {
    GameObject* object = card.Get();
    if (!object || slot < 0 || slot >= HandSize) co_return;
    const Vector3 at = object->GetTransform()->LocalPosition();
    const int target = FindDropTarget(_zoomCardPosition, slot, at.x, at.y);
    if (target < 0) {
        const Posistion& home = _zoomCardPosition[static_cast<size_t>(slot)];
        co_await Platform::Tweens::LocalMove(object->GetTransform(), {home.Lep(), home.Top(), 0}, ReturnSeconds);
        EnableButton(BtnChangeChi, true);
        EnableDragCard(true);
        co_return;
    }
    co_await MoveCard(slot, target);
}

// Swaps the faces of two slots while each image keeps its own slot. Dragging slot 2 onto slot 7
// flies image 2 to slot 7, shows its face on image 7, gives image 2 the face from slot 7 and
// slides it back. MyCards[2] and MyCards[7] change places, and the new order goes to the server.
Platform::Routine MauBinhNewManager::MoveCard(int pos1, int pos2) {
    EnableDragCard(false);
    const std::vector<Card> hand = MyCards;
    Image* card1 = ZoomCards[static_cast<size_t>(pos1)].Get();
    Image* card2 = ZoomCards[static_cast<size_t>(pos2)].Get();
    if (hand.size() != HandSize || !card1 || !card2) {
        EnableDragCard(true);
        co_return;
    }
    Handle<Image> h1(card1), h2(card2);
    const Card data1 = hand[static_cast<size_t>(pos1)], data2 = hand[static_cast<size_t>(pos2)];
    const Posistion& to = _zoomCardPosition[static_cast<size_t>(pos2)];
    co_await Platform::Tweens::LocalMove(card1->GetTransform(), {to.Lep(), to.Top(), 0}, SwapSeconds);
    if (!h1 || !h2) co_return;
    h2->SetSprite(Face(data1.OrdinalValue));
    h2->GetGameObject()->SetSiblingIndex(SwappedSibling);
    h1->SetSprite(Face(data2.OrdinalValue));
    // Tested again because StartGame may have cleared or replaced MyCards during the flight.
    if (MyCards.size() == HandSize) {
        MyCards[static_cast<size_t>(pos1)] = data2;
        MyCards[static_cast<size_t>(pos2)] = data1;
    }
    const Posistion& back = _zoomCardPosition[static_cast<size_t>(pos1)];
    co_await Platform::Tweens::LocalMove(h1->GetTransform(), {back.Lep(), back.Top(), 0}, SwapSeconds);
    if (!h1 || !h2) co_return;
    EnableDragCard(true);
    h1->GetGameObject()->SetSiblingIndex(pos1);
    h2->GetGameObject()->SetSiblingIndex(pos2);
    CallCheckChi(MyCards);
}

void MauBinhNewManager::ChangeChi() {
    EnableButton(BtnChangeChi, false);
    if (_cardValues.size() != HandSize) return;
    // Swaps slots 0 to 4 with 5 to 9 and keeps 10 to 12, so the values in slots 5, 6, 7, 8, 9 come
    // first. It starts from _cardValues, the order the server last sent. The cards on screen
    // change when the answer arrives, which also enables the button again.
    std::vector<int32_t> swapped;
    swapped.reserve(HandSize);
    swapped.insert(swapped.end(), _cardValues.begin() + 5, _cardValues.begin() + 10);
    swapped.insert(swapped.end(), _cardValues.begin(), _cardValues.begin() + 5);
    swapped.insert(swapped.end(), _cardValues.begin() + 10, _cardValues.end());
    CallCheckChi(swapped);
}

// May run twice for one press. With one check pending it sets _doneWaiting and returns; the answer
// brings _checksPending to 0, and CheckSortChi stores the order and calls Done again, which now
// sends it.
void MauBinhNewManager::Done() {
    // A swap's check still out: the order it answers with is the one to lay down. An answer that
    // never comes ends the wait at its deadline: the player is told and may press Done again,
    // which lays down the last order the server confirmed.
    if (_checksPending > 0) {
        _doneWaiting = true;
        EnableButton(BtnDone, false);
        Platform::Handle<MauBinhNewManager> self(this);
        _hand.Wait(*this, CheckWait, {.seconds = CheckAnswerSeconds, .wayOn = [self] {
                                          auto* m = self.Get();
                                          if (!m) return;
                                          // With the count at zero the next press goes straight
                                          // through. IsAllowResort is asked because HaBai may have
                                          // ended the arranging meanwhile.
                                          m->_checksPending = 0;
                                          m->_doneWaiting = false;
                                          if (m->IsAllowResort) EnableButton(m->BtnDone, true);
                                      }});
        return;
    }
    _doneWaiting = false;
    _hand.Done(CheckWait);
    if (auto* hub = Hub()) hub->KetThuc(_cardValues);
}

void MauBinhNewManager::CheckSortChi(const std::string& accountId, const std::vector<std::string>& listResult,
                                     const std::vector<int32_t>&, int32_t binhlung, const std::vector<Card>& cards) {
    // Answers for another account leave before the count is touched; otherwise Done could stop
    // waiting too early.
    if (!IsMyKey(accountId)) return;
    // An unreadable answer still answers its check: Done waiting on it lays down the order known.
    if (_checksPending > 0) --_checksPending;
    if (!IsHand(cards)) {
        Platform::Log::Warning("MauBinhNewManager: checkSortChi with " + std::to_string(cards.size()) +
                               " cards or a card out of range; ignored");
        if (_doneWaiting && _checksPending == 0) Done();
        return;
    }
    if (auto* t = TxtMaubinhType.Get()) t->SetText(std::string());
    // The order is written to _myPlayer and to the record in Session, so that readers going
    // through PlayerOf find the same hand until a push replaces the session.
    _myPlayer.BaiRac = cards;
    if (Session && Session->Players)
        if (auto* own = Session->Players->Find(_myPlayer.AccountId)) own->BaiRac = cards;
    UpdateCardValues(cards);
    MapAndHighLightCard(cards);
    for (size_t i = 0; i < ImgRanks.size(); ++i) {
        auto* rank = ImgRanks[i].Get();
        if (!rank) continue;
        // Fewer names than labels hides them all; a name without a picture hides its own label.
        Platform::SpritePtr sprite = listResult.size() >= ImgRanks.size() ? ConvertSpriteRank(listResult[i]) : nullptr;
        rank->GetGameObject()->SetActive(sprite != nullptr);
        if (!sprite) continue;
        rank->SetSprite(sprite);
        rank->SetNativeSize();
        const Vector3 p = rank->GetTransform()->LocalPosition();
        // Half the picture's width is added to RankLeft, which lines up labels of different widths
        // on the left: one 120 wide goes to RankLeft + 60, one 80 wide to RankLeft + 40.
        rank->GetTransform()->SetLocalPosition({sprite->size.x * 0.5f + RankLeft, p.y, p.z});
    }
    if (auto* mark = ImgBinhLung.Get()) mark->GetGameObject()->SetActive(binhlung == 1);
    if (_doneWaiting && _checksPending == 0) Done();
}

// ---- the seats' card turn ----

Platform::Routine MauBinhNewManager::FlipCard(Handle<Image> image, Card card) {
    Image* img = image.Get();
    if (!img) co_return;
    // Everything the turn needs is taken now: the table may be gone before it ends.
    const Platform::SpritePtr face = Face(card.OrdinalValue);
    img->SetColor({1, 1, 1, 1});
    // The z angle is the card's tilt and is kept through both halves. At 90 degrees about y the
    // card is edge-on, so the change of picture is not seen.
    const float z = img->GetTransform()->LocalEulerAngles().z;
    co_await Platform::Tweens::LocalRotate(img->GetTransform(), {0, 90, z}, TurnHalfSeconds);
    if (!(img = image.Get())) co_return;
    img->SetSprite(face);
    co_await Platform::Tweens::LocalRotate(img->GetTransform(), {0, 0, z}, TurnHalfSeconds);
}

// ---- the compare sequence ----

Platform::Routine MauBinhNewManager::HideResult(float seconds) {
    co_await Platform::WaitForSeconds(seconds);
    for (auto& seat : PlayerManagers)
        if (auto* s = seat.Get()) {
            s->HideAllEffect();
            s->HideHandCard();
        }
}

Platform::Routine MauBinhNewManager::IeSoChi() {
    // The number of steps, the seconds and the owner are taken once, since Session may be replaced
    // during the waits; ShowResultChi reads Session again at each step.
    if (!Session) co_return;
    const int steps = StepCount(*Session);
    if (steps == 1) {
        for (auto& seat : PlayerManagers) {
            auto* s = seat.Get();
            if (!s || s->AccountId.empty()) continue;
            if (const PlayerModel* record = PlayerOf(s->AccountId); record && record->Status == PlayerStatus::PLAYING)
                s->ShowResult();
        }
        // Started through _compare, so that StopCompareSequence covers the clean-up as well as the
        // steps.
        _compare.Start(*this, HideResult(5));
        co_return;
    }
    // A step lasts longer with more players: 2 give 3 seconds, 3 give 5 and 4 give 7.
    const int32_t seconds = 2 * Session->CountActivePlayer - 1;
    const std::string owner = Session->OwnerId;
    for (int step = 0; step < steps; ++step) {
        ShowResultChi(step);
        ShowTimer(owner, seconds);
        co_await Platform::WaitForSeconds(seconds);
    }
    _compare.Start(*this, HideResult(3));
}

// Shows one step on the seats that are playing. Steps 0 to 2 compare the three rows, step 3 is the
// SapBaChi settlement if there is one, and the last step shows the results. That last step is 4
// with SapBaChi and 3 without, in line with StepCount.
void MauBinhNewManager::ShowResultChi(int step) {
    if (!Session) return;
    const MauBinhGameLoop loop = Session->GameLoop.value_or(MauBinhGameLoop{});
    std::string toast;
    if (step < 3)
        toast = Translated("ca28") + " " + std::to_string(step + 1);
    else if (step == 3 && loop.SapBaChi)
        toast = Translated("ca29");
    else
        toast = Translated("me18");
    if (auto* n = NotifyMessage.Get()) n->Hide();
    if (auto* f = FlashMessage.Get()) f->ShowMessage(TextCase::ToUpper(toast), InfoSeconds);
    // The row results are numbered from 1, so step 1 gathers the entries with Index 2. From step 3
    // on the list is not used.
    std::vector<MauBinhResult> row;
    if (loop.SessionResult && loop.SessionResult->MauBinhResultList)
        for (const auto& e : *loop.SessionResult->MauBinhResultList)
            if (e.Index == step + 1) row.push_back(e);
    for (auto& seat : PlayerManagers) {
        auto* s = seat.Get();
        if (!s || s->AccountId.empty()) continue;
        const PlayerModel* record = PlayerOf(s->AccountId);
        if (!record || record->Status != PlayerStatus::PLAYING) continue;
        if (step >= 3) {
            if (step == 3 && loop.SapBaChi)
                s->PlayerSoChi(3, {});
            else
                s->ShowResult();
        } else if (record->BinhLung) {
            // A seat with BinhLung compares no rows: its hand is shown at step 0, steps 1 and 2
            // pass it by, and the closing steps include it again. The instant wins below, values
            // 10 to 16, go the same way.
            if (step != 0) continue;
            s->ShowBinhLung(record->Money);
            if (record->BaiRac) s->MapHandCard(*record->BaiRac);
            s->BlearPlayer(true);
        } else if (static_cast<int32_t>(record->MauBinhToiTrang) > 9) {
            if (step != 0) continue;
            s->ShowMauBinhEffect(record->MauBinhToiTrang);
            if (record->BaiRac) s->MapHandCard(*record->BaiRac);
            s->BlearPlayer(false);
        } else {
            std::vector<MauBinhResult> mine;
            for (const auto& e : row)
                if (e.AccountId == s->AccountId) mine.push_back(e);
            SortResults(mine);
            s->PlayerSoChi(step, mine);
        }
    }
}

// ---- the deal ----

GameObject* MauBinhNewManager::GetCardHide() {
    // Lends a card back from the pool, or clones CardTemp when none is idle. Dead handles are
    // dropped first, as the loop below dereferences each one. The back comes inactive, and
    // inactive means free: a caller has to activate it before asking for the next, or it gets the
    // same one twice.
    std::erase_if(PoolListCardHide, [](const Handle<GameObject>& h) { return !h.IsAlive(); });
    for (auto& back : PoolListCardHide)
        if (!back->ActiveSelf()) return back.Get();
    const GameObject* temp = CardTemp.Get();
    GameObject* parent = PanelPlayers.Get();
    if (!temp || !parent) return nullptr;
    GameObject* back = Platform::Instantiate(temp, parent);
    back->SetActive(false);
    PoolListCardHide.emplace_back(back);
    return back;
}

// The players come by value, so the map and the record that `me` points to last through the waits
// even when Session is replaced. The other seats' deals run side by side; the own one is awaited,
// because the turn and the panel must follow it.
Platform::Routine MauBinhNewManager::ChiaBai(PlayerMap players) {
    if (auto background = CardGameBackgroundManager::Instance(); background.IsAlive()) background->OnInvite();
    co_await Platform::WaitForSeconds(InviteSeconds);
    const std::string myKey = _myPlayer.AccountId;
    for (const auto& [key, record] : players) {
        if (key == myKey) continue;
        const int seat = ConvertPosFromServer(record.Position, _myPlayer.Position);
        if (seat > 0) StartCoroutine(IeChiaBai(seat));
    }
    if (const PlayerModel* me = players.Find(myKey)) {
        co_await IeChiaBai(0);
        const std::vector<Card> hand = me->BaiRac.value_or(std::vector<Card>{});
        const bool whole = IsHand(hand);
        if (!whole)
            Platform::Log::Warning("MauBinhNewManager: the own hand holds " + std::to_string(hand.size()) +
                                   " cards or a card out of range; no turn and no panel");
        if (auto* seat = Seat(0); seat && whole) seat->FlipHandCard(hand);
        co_await Platform::WaitForSeconds(TurnWait);
        if (whole) ShowPanelCardZoom();
    }
    if (auto background = CardGameBackgroundManager::Instance(); background.IsAlive()) background->OnIdle();
    // The dealt order goes to the server for its ranks and highlights. An incomplete hand is sent
    // too, but is not counted as pending.
    CallCheckChi(_cardValues);
}

Platform::Routine MauBinhNewManager::IeChiaBai(int seat) {
    if (seat == 0) {
        co_await IeMoveMyCard();
        co_await Platform::NextFrame();
        co_return;
    }
    if (seat < 1 || seat >= Seats) co_return;
    for (int i = 0; i < HandSize; ++i) {
        // Each flight is started and not awaited, so the next back leaves after BackInterval
        // whether or not this one has landed.
        StartCoroutine(IeMoveNDestroy(SeatTargets[static_cast<size_t>(seat)]));
        co_await Platform::WaitForSeconds(BackInterval);
    }
    if (auto* s = Seat(static_cast<size_t>(seat))) s->ShowCardHide();
    co_await Platform::NextFrame();
}

// Despite the name nothing is destroyed: the back is hidden at the end and is then free for
// GetCardHide again. Place, scale and turn are set anew because a reused back keeps those of its
// last flight, such as the tilt from the own fan.
Platform::Routine MauBinhNewManager::IeMoveNDestroy(Vector3 target) {
    GameObject* back = GetCardHide();
    GameObject* parent = PanelPlayers.Get();
    if (!back || !parent) co_return;
    Handle<GameObject> card(back);
    back->SetParent(parent, false);
    Platform::Transform* t = back->GetTransform();
    t->SetLocalPosition(DealerPoint);
    t->SetLocalScale({BackScaleFrom, BackScaleFrom, BackScaleFrom});
    t->SetLocalEulerAngles({0, 0, 0});
    back->SetActive(true);
    Platform::Tweens::Scale(t, BackScaleTo, BackScaleSeconds);
    co_await Platform::Tweens::LocalMove(t, target, BackMoveSeconds);
    if (auto* c = card.Get()) c->SetActive(false);
}

// Stacks up to 13 backs at the dealer and then spreads them into the fan. If GetCardHide supplies
// fewer, the second loop follows the fan's size, so PosHandCards is not read past its end.
Platform::Routine MauBinhNewManager::IeMoveMyCard() {
    std::vector<Handle<GameObject>> fan;
    GameObject* parent = PanelPlayers.Get();
    for (int k = 0; k < HandSize && parent; ++k) {
        GameObject* back = GetCardHide();
        if (!back) break;
        back->SetParent(parent, false);
        Platform::Transform* t = back->GetTransform();
        t->SetLocalPosition(DealerPoint);
        t->SetLocalScale({BackScaleFrom, BackScaleFrom, 1});
        t->SetLocalEulerAngles({0, 0, 0});
        back->SetActive(true);
        fan.emplace_back(back);
    }
    co_await Platform::WaitForSeconds(FanWait);
    for (size_t j = 0; j < fan.size(); ++j) {
        if (GameObject* back = fan[j].Get()) {
            // The z here is an angle, not a depth: slot 0 goes to x -184.7, y -192.8 and turns to
            // 20 degrees. The three tweens are not awaited and run together.
            const Vector3 p = PosHandCards()[j];
            Platform::Transform* t = back->GetTransform();
            Platform::Tweens::LocalMove(t, {p.x, p.y, 0}, FanMoveSeconds);
            Platform::Tweens::Scale(t, Vector3{FanScale, FanScale, 1}, FanMoveSeconds);
            Platform::Tweens::LocalRotate(t, {0, 0, p.z}, FanMoveSeconds);
        }
        co_await Platform::WaitForSeconds(FanInterval);
    }
    co_await Platform::WaitForSeconds(FanSettle);
    // The seat shows its own backs before the flying ones are hidden, so the fan does not vanish
    // in between.
    if (auto* seat = Seat(0)) seat->ShowCardHide();
    for (auto& back : fan)
        if (auto* b = back.Get()) b->SetActive(false);
}

// ---- the dump ----

std::string MauBinhNewManager::Describe() const {
    // Describes the table in one line. A dash stands for a free seat or for no cards: a player 7
    // beside a free seat reads "seats=7,-". The cards are those of _cardValues, so a swap the
    // server has not answered yet does not appear.
    if (!seated_ || !Session) return "Mau Binh table room picker";
    std::string out = "Mau Binh table room=" + Session->Name + " hand=#" + std::to_string(Session->CurrentGameLoopId) +
                      " step=" + std::to_string(Session->GameSessionStep) + " seats=";
    for (size_t i = 0; i < PlayerManagers.size(); ++i) {
        auto* s = Seat(i);
        out += (i ? "," : "") + (s && !s->AccountId.empty() ? s->AccountId : std::string("-"));
    }
    std::string cards;
    for (int32_t v : _cardValues) cards += (cards.empty() ? "" : ",") + std::to_string(v);
    out += " cards=" + (cards.empty() ? std::string("-") : cards);
    auto on = [](const Handle<Platform::Button>& b) { return b.Get() && b->Interactable() ? "on" : "off"; };
    out += std::string(" done=") + on(BtnDone) + " swap=" + on(BtnChangeChi) + " resort=" + on(BtnReSort);
    if (PanelMyPlayerCard.Get() && PanelMyPlayerCard->ActiveSelf()) out += " arranging";
    return out;
}
