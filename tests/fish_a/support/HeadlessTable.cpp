/*
 * Calls that change what is drawn store their result in plain members and then run Redraw, which
 * rebuilds the seat, fish and button labels from them; the title and jackpot labels are written
 * directly. logic_ points at the table itself until Build puts a made model in its place, and
 * Open, Close and Redraw go through it. The player's own seat is shared with MainPlayerInfo as a
 * pointer, so RemoveActor and OnDestroy clear that pointer before the seat goes away. Build has to
 * come before Open, since it sets control_ and the labels.
 */
#include "fish_a/support/HeadlessTable.h"

#include <algorithm>

#include "core/Utils.h"
#include "core/VerrinLocalization.h"
#include "fish_a/core/model/MainPlayerInfo.h"
#include "fish_a/core/protocol/IScreenManager.h"
#include "fish_a/core/protocol/InGameControl.h"
#include "lobby/LayoutKit.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"

namespace Vurev {

using LayoutKit::AddButton;
using LayoutKit::AddText;
using LayoutKit::Node;
using Platform::GameObject;

// One seat: its record, the money its panel shows and the bullets it fired.
class HeadlessTable::Seat : public ITableSeat {
public:
    Seat(HeadlessTable& table, ActorProperty property) : table_(table), property_(std::move(property)) {
        shownMoney = property_.money;
    }
    std::string PeerId() const override { return property_.peerId; }
    int32_t SittingId() const override { return property_.sittingId; }
    Vector2i Direction() const override { return {1, 1}; }
    bool IsBattleTable() const override { return table_.logic_->gameType == static_cast<int32_t>(GAME_TYPE::BATTLE_GAME_TYPE); }
    // The amount replaces the old one, it is not added. The game type decides which purse of the
    // record takes it, and the top bar follows only for the player's own seat outside a battle, so
    // battle money never reaches it.
    void SetMoney(int64_t money) override {
        (IsBattleTable() ? property_.battleMoney : property_.money) = money;
        shownMoney = money;
        if (!IsBattleTable() && MainPlayerInfo::Instance().actor == this && MainPlayerInfo::topBar)
            MainPlayerInfo::topBar->SetGem(money);
        table_.Redraw();
    }
    void SetShotInSpecial(bool isShot) override { shotInSpecial = isShot; }
    const ActorProperty& Property() const override { return property_; }
    void ChangeGunType(int32_t gunId) override {
        property_.currentGunID = gunId;
        table_.Redraw();
    }
    void CreateBulletObject(const BulletInfo&) override { ++table_.bulletsFired; }
    // Changes only the drawn figure; the record in property_ keeps its money until SetMoney or
    // Replace.
    void UpdateMoneyView(int64_t money) override {
        shownMoney = money;
        table_.Redraw();
    }
    // The peer id passed in, not the seat's own, decides whether the treasure button follows. A
    // value of 1 shows the button, 0.99 hides it again.
    void UpdateProgress(float value, const std::string& peerId) override {
        progress = value;
        if (peerId == MainPlayerInfo::Instance().id) table_.TurnOnOffButtonTreasure(value >= 1);
    }
    void ShowChatIcon(int32_t iconType) override { chatIcon = iconType; }
    void UpdateProgressSpin(float value) override { spinProgress = value; }
    void TurnOnOffAuto() override {}
    void TurnOnOffButtonChangeGun(bool) override {}
    // Swaps the record inside the same object, so pointers to the seat held elsewhere stay valid.
    // Progress, chat icon and the special shot flag carry over.
    void Replace(ActorProperty property) {
        property_ = std::move(property);
        shownMoney = property_.money;
    }

    int64_t shownMoney = 0;
    float progress = 0, spinProgress = 0;
    int32_t chatIcon = 0;
    bool shotInSpecial = false;

private:
    // The table owns its seats, so this reference outlives each of them.
    HeadlessTable& table_;
    ActorProperty property_;
};

// Constructor and destructor are defined here because seats_ holds unique_ptr<Seat>, and Seat is
// complete only in this file.
HeadlessTable::HeadlessTable() = default;
HeadlessTable::~HeadlessTable() = default;

HeadlessTable* HeadlessTable::Build(GameObject* root) {
    auto* node = Node("Table", root, false);
    auto* self = node->AddComponent<HeadlessTable>();
    self->control_ = node->AddComponent<InGameControl>();
    // The handler gets this table as both model and screen; only the model half may be replaced
    // further down.
    self->control_->gameLogic = self;
    self->control_->inGameUI = self;
    self->title_ = AddText(node, "TxtRoom", "");
    self->jackpot_ = AddText(node, "TxtJackpot", "0");
    for (int i = 0; i < 4; ++i) self->seatTexts_[i] = AddText(node, "TxtSeat" + std::to_string(i + 1), "");
    self->fish_ = AddText(node, "TxtFish", "");
    self->buttons_ = AddText(node, "TxtButtons", "");
    // The listeners hold a handle instead of the bare pointer, so a click that comes after the
    // table is gone finds null and does nothing.
    auto handle = Platform::Handle<HeadlessTable>(self);
    AddButton(node, "BtnGunUp", "+")->OnClick().AddListener([handle] {
        if (auto* t = handle.Get()) t->control_->ChangeGunButtonClick(true);
    });
    AddButton(node, "BtnGunDown", "-")->OnClick().AddListener([handle] {
        if (auto* t = handle.Get()) t->control_->ChangeGunButtonClick(false);
    });
    // Runs last, so the maker receives a table whose handler and labels already exist. logic_ and
    // the handler's gameLogic change together, otherwise the two would work on different models; a
    // null result leaves both on the table itself.
    if (modelMaker)
        if (ITableLogic* model = modelMaker(node, *self)) self->logic_ = self->control_->gameLogic = model;
    return self;
}

void HeadlessTable::OnDestroy() {
    // The registration is dropped only if it is this table's or its model's, so one made by
    // another table stays.
    if (IGameLogic::instance() == this || IGameLogic::instance() == logic_) IGameLogic::SetInstance(nullptr);
    if (MainPlayerInfo::Instance().actor) {
        for (const auto& seat : seats_)
            if (MainPlayerInfo::Instance().actor == seat.get()) MainPlayerInfo::Instance().actor = nullptr;
    }
}

bool HeadlessTable::IsOpen() const { return GetGameObject()->ActiveSelf(); }

// The node is active and the model registered before Init runs, so code reached from Init finds
// both in place. The state is set afterwards and overrides whatever Init left there.
void HeadlessTable::Open() {
    GetGameObject()->SetActive(true);
    IGameLogic::SetInstance(logic_);
    control_->Init();
    logic_->gameState = GAME_STATE::NORMAL;
    Redraw();
}

void HeadlessTable::Close() {
    // A second Close ends here, so ClearInfo does not run again for a table already hidden.
    if (!IsOpen()) return;
    control_->ClearInfo();
    GetGameObject()->SetActive(false);
    if (IGameLogic::instance() == logic_) IGameLogic::SetInstance(nullptr);
}

// Clears the room but neither hides the node nor unregisters the model; that is left to Close.
void HeadlessTable::LeaveTable() {
    control_->ClearInfo();
    roomProperty.reset();
}

// The answer is false too when the player has no seat at this table.
bool HeadlessTable::LocalSeatIsBadViewer() const {
    for (const auto& seat : seats_)
        if (MainPlayerInfo::Instance().actor == seat.get()) return seat->Property().viewerType == VIEWER_TYPE::BAD_VIEWER;
    return false;
}

// ---- fish ----

void HeadlessTable::CreateFish(const FishProperty& fish, int64_t) {
    // A repeated id is ignored: the first type stays and the table state is not touched.
    if (IsExistFish(fish.fishId)) return;
    // Only the first path id counts: 1001 makes the state SPECIAL, while 1000 or an empty path
    // makes it NORMAL. Each new fish decides afresh, so a normal one ends the special state.
    gameState = !fish.pathArray.empty() && fish.pathArray.front() > 1000 ? GAME_STATE::SPECIAL : GAME_STATE::NORMAL;
    liveFish_[fish.fishId] = fish.fishTypeID;
    Redraw();
}

void HeadlessTable::RemoveListFishRedundancy() { ClearFish(); }

// An unknown id erases nothing and is no error, which lets KillFish and NotFindFish pass ids on
// unchecked.
void HeadlessTable::RemoveFishRedundancy(int32_t fishId) {
    liveFish_.erase(fishId);
    Redraw();
}

void HeadlessTable::RemoveJackpot() {
    // Tests the type, not the fish id: type 1000 goes, type 999 stays.
    std::erase_if(liveFish_, [](const auto& fish) { return fish.second > 999; });
    Redraw();
}

void HeadlessTable::ClearFish() {
    liveFish_.clear();
    Redraw();
}

// Needs no Redraw, as the bullet count is not drawn.
void HeadlessTable::ClearBullet() { bulletsFired = 0; }

void HeadlessTable::ClearAllPrefabs() {
    liveFish_.clear();
    bulletsFired = 0;
    Redraw();
}

// Only the fish goes; the money argument is ignored and no seat is credited here.
void HeadlessTable::KillFish(int32_t fishId, const std::string&, int64_t, const std::string&, int32_t,
                             FISH_REWARD_TYPE, bool) {
    RemoveFishRedundancy(fishId);
}

void HeadlessTable::NotFindFish(int32_t fishId) { RemoveFishRedundancy(fishId); }

void HeadlessTable::TakeJackpot(int32_t jackPotId, const std::string& accountId, int64_t, int64_t fund,
                                int64_t balance) {
    // The fish is removed at the end, so the same message arriving twice changes nothing the
    // second time.
    if (!IsExistFish(jackPotId)) return;
    UpdateValueJackpot(fund);
    // The balance is the new total. If the winner has no seat here, the fund label and the fish
    // are still updated.
    if (ITableSeat* seat = GetActorById(accountId)) seat->SetMoney(balance);
    RemoveFishRedundancy(jackPotId);
}

// ---- seats ----

void HeadlessTable::SetupPlayer(const ActorProperty* property, float) {
    // A missing record or a viewer takes no seat.
    if (!property || property->sittingId == Config::Viewer_Sitting_Id) return Redraw();
    // The cast holds because GetActorById returns elements of seats_, which are all of type Seat.
    Seat* seat = static_cast<Seat*>(GetActorById(property->peerId));
    if (seat) {
        seat->Replace(*property);
    } else {
        // Seats live behind unique_ptr, so growing the vector does not move them and earlier
        // pointers stay good.
        seats_.push_back(std::make_unique<Seat>(*this, *property));
        seat = seats_.back().get();
    }
    if (property->peerId == MainPlayerInfo::Instance().id) MainPlayerInfo::Instance().actor = seat;
    Redraw();
}

ITableSeat* HeadlessTable::GetActorById(const std::string& peerId) {
    for (const auto& seat : seats_)
        if (seat->PeerId() == peerId) return seat.get();
    return nullptr;
}

ITableSeat* HeadlessTable::GetActorBySittingId(int32_t sittingId) {
    for (const auto& seat : seats_)
        if (seat->SittingId() == sittingId) return seat.get();
    return nullptr;
}

void HeadlessTable::RemoveActor(const std::string& peerId) {
    auto it = std::find_if(seats_.begin(), seats_.end(), [&](const auto& s) { return s->PeerId() == peerId; });
    if (it == seats_.end()) return;
    // Has to precede the erase, which destroys the seat and would leave the shared pointer
    // dangling.
    if (MainPlayerInfo::Instance().actor == it->get()) MainPlayerInfo::Instance().actor = nullptr;
    seats_.erase(it);
    Redraw();
}

// The pointers are borrowed; each is good until RemoveActor takes that seat or the table is
// destroyed.
std::vector<ITableSeat*> HeadlessTable::Seats() {
    std::vector<ITableSeat*> out;
    for (const auto& seat : seats_) out.push_back(seat.get());
    return out;
}

int32_t HeadlessTable::CountPooled(const std::string& tmpl) const {
    auto it = pools_.find(tmpl);
    return it == pools_.end() ? 0 : it->second;
}

// The idle count is overwritten while the log grows: pool "a" created with 5 and then with 2
// counts 2, and poolsCreated holds both entries.
void HeadlessTable::CreatePool(const std::string& tmpl, int32_t idle) {
    pools_[tmpl] = idle;
    poolsCreated.emplace_back(tmpl, idle);
}

// ---- screen ----

void HeadlessTable::ResetUI() {
    noticeText.clear();
    treasureShown = false;
    gunButtonsShown = true;
    buttons = TABLE_BUTTONS::NORMAL;
    Redraw();
}

void HeadlessTable::UpdateValueJackpot(int64_t fund) {
    if (auto* t = jackpot_.Get()) t->SetText(Utils::NumberGroupAll(fund));
}

void HeadlessTable::SetTitle(int64_t money, int64_t roomId, bool normalRoom) {
    if (auto* t = title_.Get())
        t->SetText((normalRoom ? "Room " : "Battle ") + Utils::NumberGroupAll(money) + " #" + std::to_string(roomId));
}

void HeadlessTable::ShowButtons(TABLE_BUTTONS set, bool) {
    buttons = set;
    Redraw();
}

void HeadlessTable::HideGunButtons() {
    gunButtonsShown = false;
    Redraw();
}

void HeadlessTable::ClickShop(STATE_SHOP state) {
    if (IScreenManager* screens = IScreenManager::getInst()) screens->ShowShopPopup(state);
}

void HeadlessTable::AddPlayerToLeaderBoard(const std::string& peerId, const std::string& nickName) {
    // Adding a player who is already listed sets the points back to 0.
    leaderPoints[peerId] = 0;
    if (battle.addPlayer) battle.addPlayer(peerId, nickName);
}

void HeadlessTable::ShowEndGamePopup(const std::vector<std::string>& names, const std::vector<int64_t>& points,
                                     const std::vector<int64_t>& money, const std::vector<std::string>& ids,
                                     bool isEqual) {
    endGameText = isEqual ? "draw:" : "result:";
    // Stops at the shorter list: names a and b with the single score 30 give "result: a 30".
    for (size_t i = 0; i < names.size() && i < points.size(); ++i)
        endGameText += " " + Utils::EscapeRichText(names[i]) + " " + std::to_string(points[i]);
    if (battle.showEnd) battle.showEnd(names, points, money, ids, isEqual);
}

void HeadlessTable::ShowChatMessage(const std::string& nickName, const std::string& message, bool own) {
    // Name and message are escaped before the colour tags are put round the name, so markup typed
    // by a player shows as plain text.
    chatLines.push_back(std::string(own ? "<color=#00ff00>" : "<color=#ffff00>") + Utils::EscapeRichText(nickName) +
                        "</color>: " + Utils::EscapeRichText(message));
    // Keeps the last three lines; a fourth pushes out the oldest.
    if (chatLines.size() > 3) chatLines.erase(chatLines.begin());
    Redraw();
}

void HeadlessTable::ShowNotifyJoinRoom(const std::string& nickName) {
    noticeText = Utils::EscapeRichText(nickName) + " " + VerrinLocalization::GetTranslationText("UserJoinRoom");
    Redraw();
}

void HeadlessTable::ShowNotify(int32_t baseMoney, int32_t reward, const std::string& name, NOTIFICATION_TYPE type) {
    noticeText = "<color=#ffff00>" + Utils::EscapeRichText(name) + "</color> " + std::to_string(static_cast<int32_t>(type)) +
                 " " + Utils::NumberGroupAll(reward) + " (" + Utils::NumberGroupAll(baseMoney) + ")";
    Redraw();
}

void HeadlessTable::ShowNotifyFreeTime(int32_t baseMoney, int64_t roomId) {
    noticeText = "free fish " + Utils::NumberGroupAll(baseMoney) + " #" + std::to_string(roomId);
    Redraw();
}

void HeadlessTable::ShowEffectTreasure(int32_t prizeId, int64_t prizeValue, int64_t balance) {
    treasureText = std::to_string(prizeId) + " " + Utils::NumberGroupAll(prizeValue) + " " + Utils::NumberGroupAll(balance);
    if (luckyBox.show) luckyBox.show(prizeId, prizeValue, balance);
}

void HeadlessTable::Redraw() {
    // A table model with seats of its own draws the seat texts.
    for (int i = 0; i < 4 && logic_ == this; ++i)
        if (auto* t = seatTexts_[i].Get()) t->SetText("");
    // The labels were blanked first so that a player who left or changed seats leaves no old text
    // behind.
    for (const auto& seat : seats_) {
        const int32_t n = seat->SittingId();
        // Seat ids 1 to 4 map to indexes 0 to 3. A seat with another id is kept and counted but
        // not drawn, as it would index outside the array.
        if (n < 1 || n > 4) continue;
        const bool own = MainPlayerInfo::Instance().actor == seat.get();
        if (auto* t = seatTexts_[n - 1].Get())
            t->SetText(Utils::EscapeRichText(seat->Property().nickName) + (own ? " (you)" : "") + " | " +
                       Utils::NumberGroupAll(seat->shownMoney) + " | gun " + std::to_string(seat->Property().currentGunID));
    }
    if (auto* t = fish_.Get(); t && logic_ == this) {
        std::string text = std::to_string(liveFish_.size()) + " fish";
        // The map is ordered by id, so the text does not depend on the order of arrival: fish 7 of
        // type 3 and fish 5 of type 101 give "2 fish 5:101 7:3".
        for (const auto& [id, type] : liveFish_) text += " " + std::to_string(id) + ":" + std::to_string(type);
        t->SetText(text);
    }
    if (auto* t = buttons_.Get()) {
        static const char* const kSets[] = {"normal", "battle", "viewer"};
        // The button set is used as an index, so its value must be 0, 1 or 2, and a further set
        // needs a name in kSets. A viewer with gun buttons in the normal set reads "normal, guns,
        // watching".
        t->SetText(std::string(kSets[static_cast<int>(buttons)]) + (gunButtonsShown ? ", guns" : "") +
                   (logic_->isViewer ? ", watching" : ""));
    }
}

std::string HeadlessTable::Describe() const {
    return "table stand-in: " + std::to_string(liveFish_.size()) + " fish live, " + std::to_string(seats_.size()) +
           " seats, " + std::to_string(pools_.size()) + " pools";
}

}  // namespace Vurev
