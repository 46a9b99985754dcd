/*
 * Runs the Sam offer on top of the shared shedding controller. An offer comes from the askBaoSam
 * push or from an own turn with BAO_SAM; both go through ShowOffer and its delayed routine.
 * Whatever closes the panel goes through HideOffer, which moves offerGeneration_ on, and the
 * routine compares that number after its wait.
 */
#include "tables/cards_shedding/samloc/SamLocManager.h"

#include "tables/cards_shedding/common/SheddingManager.inc"

// The one place where the controller template is instantiated; the header's extern declaration
// makes other includers rely on it.
template class SheddingManager<SamLocGame>;

using namespace SamLoc;

std::vector<Platform::SpritePtr> SamLocManager::ConvertCardSprites() const {
    std::vector<Platform::SpritePtr> faces;
    faces.reserve(52);
    bool missing = false;
    auto face = [&](size_t at) {
        if (at < TempCardSprites.size() && TempCardSprites[at]) return TempCardSprites[at];
        missing = true;
        // The back fills the gap so that the list keeps 52 entries and its index stays the card
        // number.
        return CardHide;
    };
    // Ranks outside and suits inside give the card number order. Each suit block starts with its
    // two, which ranks highest here, so i = 13 goes back to the block's start: number 1 reads 13 +
    // 1 = 14, number 50 reads 26.
    for (size_t i = 1; i <= 13; ++i)
        for (size_t base : {0u, 13u, 26u, 39u}) faces.push_back(face(i < 13 ? base + i : base));
    if (missing)
        Platform::Log::Warning("SamLocManager: " + std::to_string(TempCardSprites.size()) +
                               " card faces in the scene; the missing ones show the back");
    return faces;
}

void SamLocManager::Start() {
    // Built before the shared start-up runs, so the faces are in place by then.
    CardSprites = ConvertCardSprites();
    SheddingManager::Start();
    Platform::Handle<SamLocManager> self(this);
    for (auto [button, isSam] : {std::pair{&BtnGetadvantage, true}, std::pair{&BtnCanceladvantage, false}})
        if (auto* b = button->Get())
            b->OnClick().AddListener(this, [self, isSam = isSam] {
                if (auto* m = self.Get()) m->AnswerOffer(isSam);
            });
}

void SamLocManager::EnableOffer(bool on) {
    Enable(BtnGetadvantage, on);
    Enable(BtnCanceladvantage, on);
}

void SamLocManager::AnswerOffer(bool isSam) {
    auto* hub = Hub();
    if (!hub) return;
    Platform::Handle<SamLocManager> self(this);
    hub->BaoSam(isSam, [self] {
        if (auto* m = self.Get()) m->EnableOffer(false);
    });
}

void SamLocManager::HideOffer() {
    // An offer started at generation 4 finds 5 after its wait and ends without showing the panel.
    ++offerGeneration_;
    if (auto* panel = PanelBtnStart.Get()) panel->SetActive(false);
}

void SamLocManager::ShowOffer() {
    if (GetGameObject()->ActiveInHierarchy()) StartCoroutine(IeShowBtnAdvantage(offerGeneration_));
}

Platform::Routine SamLocManager::IeShowBtnAdvantage(uint64_t generation) {
    ++pendingOffers_;
    co_await Platform::WaitForSeconds(OfferDelay);
    // Counted down before the generation check, so a dropped offer does not stay pending.
    --pendingOffers_;
    if (generation != offerGeneration_) co_return;  // the panel was closed meanwhile
    Flash("ca62", OfferMessageSeconds);
    if (auto* panel = PanelBtnStart.Get()) panel->SetActive(true);
    // An earlier answer may have disabled the buttons, so each new offer enables them again.
    EnableOffer(true);
}

void SamLocManager::AskBaoSam(int32_t duration) {
    if (!IsSeated()) return;
    AwaitHandStart();
    ShowTimer(MyPlayer().AccountId, duration);
    ShowOffer();
}

void SamLocManager::PlayerBaoSam(const std::string& accountId) {
    if (!IsSeated()) return;
    HideOffer();
    if (accountId.empty()) return;
    for (auto& seat : PlayerManagers)
        if (auto* s = seat.Get(); s && s->AccountId == accountId) s->ShowXinSam();
}

void SamLocManager::TurnActions(const std::vector<int32_t>& allowActions) {
    for (int32_t action : allowActions) {
        // The first DANH_BAI or START_GAME in the list decides and the rest is ignored: with
        // DANH_BAI ahead of START_GAME the offer closes and "me6" is not shown.
        if (action == static_cast<int32_t>(ActionName::DANH_BAI)) {
            HideOffer();
            return;
        }
        if (action == static_cast<int32_t>(ActionName::START_GAME)) {
            if (auto* fx = Effects.Get()) fx->HideResult(0);
            Flash("me6", GameInfoSeconds);
            return;
        }
    }
}

void SamLocManager::OwnTurnAction(int32_t action) {
    switch (static_cast<ActionName>(action)) {
        case ActionName::DANH_BAI:
            if (Session()) MappingPlayer(Session()->Players);
            Enable(BtnFight, true);
            break;
        case ActionName::BO_LUOT: Enable(BtnFold, true); break;
        case ActionName::BAO_SAM: ShowOffer(); break;
        // Disables the answer buttons only; the panel and a waiting offer are left alone.
        case ActionName::START_GAME: EnableOffer(false); break;
        default: break;  // WAIT, 0, THANG_THUA and unknown values
    }
}

std::string SamLocManager::Describe() const {
    std::string out = SheddingManager::Describe();
    if (auto* panel = PanelBtnStart.Get(); panel && panel->ActiveSelf()) {
        auto on = [](const Platform::Handle<Platform::Button>& b) { return b.Get() && b->Interactable() ? "on" : "off"; };
        out += std::string(" sam-offer declare=") + on(BtnGetadvantage) + " decline=" + on(BtnCanceladvantage);
    }
    return out;
}
