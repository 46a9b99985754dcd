/*
 * Shows a battle's results as cards at the seat corners, by one of two paths. ShowEndGame places
 * them at once, asking sittingIdOf for each player's seat. ShowEndGameEqual runs a chain of timers
 * first: burst after 3 s, flight 1 s later, cards 2 s after that, so 6 s in all, with the seats
 * read from StorageActorCollection. Both paths end in AddView, which puts the cards under the
 * content node. The draw_ context owns the timers, and Hide and ShowEndGame end it.
 */
#include "fish_a/screens/EndGamePopup.h"

#include "fish_a/battle/CoinScript.h"
#include "fish_a/battle/EffectManager.h"
#include "fish_a/battle/StorageActorCollection.h"
#include "fish_a/core/util/AppUtils.h"
#include "fish_a/screens/BattleUI.h"
#include "fish_a/screens/TweenManager.h"
#include "lobby/LayoutKit.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/LookImage.h"

namespace Vurev {

namespace {
constexpr float kSpinSeconds = 3, kBurstSeconds = 1, kFlySeconds = 2;
constexpr float kCoinSize = 2, kCoinEndScale = 0.5f;
}  // namespace

// A win gets a plus sign and the badge; zero or a loss gets neither, and the formatter alone
// decides how it reads.
void TopEndGameInfoView::FillDataTopEndGame(int64_t money) {
    if (Platform::Text* t = playerCoin.Get()) t->SetText((money > 0 ? "+" : "") + AppUtils::FormatMoney4(money));
    if (Platform::GameObject* badge = winImg.Get()) badge->SetActive(money > 0);
}

void TopEndGameInfoView::FillName(const std::string& name) {
    if (Platform::Text* t = playerName.Get()) t->SetText(AppUtils::ShownName(name, 11));
}

namespace {

// The names list may be shorter than the ids, or empty. The fallback is static because the
// function returns a reference, which must outlive the call.
const std::string& NameAt(const std::vector<std::string>& names, size_t i) {
    static const std::string none;
    return i < names.size() ? names[i] : none;
}

}  // namespace

EndGamePopup* EndGamePopup::Build(Platform::GameObject* parent) {
    // The veil over the table under the results is a look image: the layout draws it.
    Platform::GameObject* node = Platform::LookImage::On(LayoutKit::Node("EndGamePopup", parent, false));
    auto* popup = node->AddComponent<EndGamePopup>();
    popup->content = LayoutKit::Node("Content", node);
    popup->tweens = node->AddComponent<TweenManager>();
    auto* back = LayoutKit::AddButton(node, "BtnBack", "Close");
    popup->btnBack = back->GetGameObject();
    LayoutKit::Bind(popup, Platform::Handle<Platform::Button>(back), &EndGamePopup::Hide);
    return popup;
}

// Seats 2 and 3 share y -290, seats 5 and 7 share y 250, with x at 440 to either side. Any other
// number gives none, and AddView then makes no card.
std::optional<Platform::Vector3> EndGamePopup::PositionOf(int32_t sittingId) {
    switch (sittingId) {
        case 2: return Platform::Vector3{-440, -290, 0};
        case 3: return Platform::Vector3{440, -290, 0};
        case 5: return Platform::Vector3{440, 250, 0};
        case 7: return Platform::Vector3{-440, 250, 0};
        default: return std::nullopt;
    }
}

// Filled on the first call and kept afterwards. PositionOf is dereferenced unchecked, so every
// seat in this list must have a case there.
void EndGamePopup::CreatePosArray() {
    if (topPlayerInfoPosArray.empty())
        for (int32_t seat : {2, 3, 5, 7}) topPlayerInfoPosArray.push_back(*PositionOf(seat));
}

void EndGamePopup::ClearTopEndGameInfo() {
    if (Platform::GameObject* c = content.Get())
        for (Platform::GameObject* child : c->Children()) Platform::Destroy(child);
}

void EndGamePopup::AddView(int32_t sittingId, int64_t money, const std::string& name) {
    const auto at = PositionOf(sittingId);
    Platform::GameObject* parent = content.Get();
    if (!at || !parent) return;
    // Each result stands on its own card (a look image) over the dimmed table.
    Platform::GameObject* node = Platform::LookImage::On(LayoutKit::Node("Result" + std::to_string(sittingId), parent));
    node->GetTransform()->SetLocalPosition(*at);
    auto* view = node->AddComponent<TopEndGameInfoView>();
    view->winImg = LayoutKit::Node("WinImg", node, false);
    // The handles must be set before the two fill calls below, which write through them and skip a
    // label that is not there.
    view->playerName = LayoutKit::AddText(node, "TxtName", "");
    view->playerCoin = LayoutKit::AddText(node, "TxtCoin", "");
    view->FillName(name);
    view->FillDataTopEndGame(money);
}

// The running draw is ended first, so that its late steps cannot add a coin flight or a second set
// of cards to this result. Money and ids are paired by index up to the shorter list.
void EndGamePopup::ShowEndGame(const std::vector<int64_t>& money, const std::vector<std::string>& ids,
                               const std::vector<std::string>& names) {
    draw_.End();
    CreatePosArray();
    GetGameObject()->SetActive(true);
    ClearTopEndGameInfo();
    for (size_t i = 0; i < money.size() && i < ids.size(); ++i) {
        const std::optional<int32_t> seat = sittingIdOf ? sittingIdOf(ids[i]) : std::nullopt;
        if (seat) AddView(*seat, money[i], NameAt(names, i));  // a player without a seat has left: no result
    }
}

void EndGamePopup::ShowEndGameEqual(const std::vector<int64_t>& money, const std::vector<std::string>& ids,
                                    const std::vector<std::string>& names) {
    // Each draw begins under the next id, which sets it apart from the draw before.
    draw_.Begin(draw_.Id() + 1);
    GetGameObject()->SetActive(true);
    Platform::GameObject* parent = content.Get();
    if (!parent) return;
    Platform::GameObject* coinNode = LayoutKit::Node("Coin", parent);
    auto* coin = coinNode->AddComponent<CoinScript>();
    coin->image = LayoutKit::Node("Img", coinNode)->AddComponent<Platform::Image>();
    coin->SetSize(kCoinSize);
    coin->PlayRotation();
    coin->Show();
    // The steps run long after this call returns, so they hold handles and their own copies of the
    // lists. Each step looks its handles up again, and since each one schedules the next, a popup
    // or coin that is gone stops the chain.
    const Platform::Handle<EndGamePopup> self(this);
    const Platform::Handle<CoinScript> coinHandle(coin);
    // The draw's steps are timers of its sequence: a hide or a new result cancels those not yet run.
    draw_.Invoke(*this, "EqualBurst", kSpinSeconds, [self, coinHandle, money, ids, names] {
        EndGamePopup* p = self.Get();
        CoinScript* c = coinHandle.Get();
        if (!p || !c) return;
        if (EffectManager* effects = EffectManager::instance.Get())
            effects->CreateBoomEffect02(c->GetTransform()->Position(), p->content.Get());
        c->PauseRotation();
        p->draw_.Invoke(*p, "EqualFly", kBurstSeconds, [self, coinHandle, money, ids, names] {
            EndGamePopup* p = self.Get();
            CoinScript* c = coinHandle.Get();
            if (!p || !c) return;
            // Winners are marked in list order and the last one becomes the coin's target. With
            // money {0, 300, 200} the second and third players are marked and the coin flies to
            // the third. With no winner, or no remembered seat for the last one, the target stays
            // at the origin.
            std::string last;
            for (size_t i = 0; i < money.size() && i < ids.size(); ++i)
                if (money[i] > 0) {
                    if (BattleUI* board = p->battleUI.Get()) board->FillInfoWinEqual(ids[i]);
                    last = ids[i];
                }
            c->ShowImg();
            Platform::Vector3 target{0, 0, 0};
            if (!last.empty())
                if (Platform::Transform* seat = StorageActorCollection::Instance().FindPosActorById(last))
                    target = seat->Position();
            // Flight and shrinking to half scale run together for kFlySeconds, the same delay the
            // results timer uses, so the cards come as the coin arrives.
            if (TweenManager* tweens = p->tweens.Get()) {
                tweens->PlayTween(c->GetTransform(), TweenType::position, target, kFlySeconds, true);
                tweens->PlayTween(c->GetTransform(), TweenType::localScale,
                                  Platform::Vector3{kCoinEndScale, kCoinEndScale, kCoinEndScale}, kFlySeconds, true);
            }
            p->draw_.Invoke(*p, "EqualResults", kFlySeconds, [self, money, ids, names] {
                if (EndGamePopup* p = self.Get()) p->ShowEffectEndGameEqual(money, ids, names);
            });
        });
    });
}

// Seats come from the remembered list and not from sittingIdOf, which knows only players still
// seated. The list is cleared last because the coin's flight and this loop both read it.
void EndGamePopup::ShowEffectEndGameEqual(const std::vector<int64_t>& money, const std::vector<std::string>& ids,
                                          const std::vector<std::string>& names) {
    CreatePosArray();
    StorageActorCollection& seats = StorageActorCollection::Instance();
    for (size_t i = 0; i < money.size() && i < ids.size(); ++i)
        AddView(seats.GetSittingIdById(ids[i]), money[i], NameAt(names, i));
    seats.ClearList();
}

void EndGamePopup::Hide() {
    draw_.End();
    GetGameObject()->SetActive(false);
}

bool EndGamePopup::IsShown() const { return GetGameObject()->ActiveSelf(); }

// Children already being destroyed can still be listed under the content node, and the coin is a
// child as well, so only live nodes with a result view count.
std::string EndGamePopup::Describe() const {
    size_t results = 0;
    if (const Platform::GameObject* c = content.Get())
        for (const Platform::GameObject* child : c->Children())
            if (!child->IsDestroying() && child->GetComponent<TopEndGameInfoView>()) ++results;
    return "end of battle: " + std::to_string(results) + " result(s)";
}

}  // namespace Vurev
