/*
 * Builds the Sam Loc table out of the shared shedding scene kit and adds the parts that only this
 * game has. Register hands the scene manager a builder; that builder passes BuildSeat and
 * BuildCardTable to the kit as callbacks, then adds the Sam offer and activates the canvas last.
 * Child order matters here, because SamlocPlayerManager finds the fold mark and the coins by
 * index. The state names come from that class too, so the clips built here and the calls that play
 * them use the same strings.
 */
#include "tables/cards_shedding/samloc/SamLocScene.h"

#include <utility>
#include <vector>

#include "platform/engine/animation/Animator.h"
#include "platform/engine/assets/SceneManager.h"
#include "tables/cards_shedding/common/SheddingSceneKit.h"
#include "tables/cards_shedding/samloc/SamLocCardFight.h"
#include "tables/cards_shedding/samloc/SamLocHub.h"
#include "tables/cards_shedding/samloc/SamLocManager.h"
#include "tables/cards_shedding/samloc/SamLocMyCard.h"
#include "tables/cards_shedding/samloc/SamlocCardManager.h"

using Platform::GameObject;

namespace {

// Where the seats sit in the players' panel, by seat index (the deal flies the backs there).
constexpr float kSeatPositions[4][2] = {{0, 0}, {430, -50}, {214, 170}, {-426, 33}};

const SheddingSceneKit::SeatLayout& Layout() {
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid. Designated initialisers must follow the declaration order of SeatLayout's fields.
    static const SheddingSceneKit::SeatLayout layout{
        .names = {"SamlocCards", "SamPlayerEffect", "SamSpecialLoseEffect"},
        .effectStates = {SamlocPlayerManager::GetAdvantageEff},
        .loseStates = {SamlocPlayerManager::PairEff, SamlocPlayerManager::LoseAdvantageEff},
        .handSize = SamLocScene::HandSize,
        .slotX0 = -231,
        .slotStep = 63,
        .handY = -197,
        .slotBorder = false,
    };
    return layout;
}

// The effect player's marks, as its clips show them: the child of a state is shown while the
// state plays.
class EffectMarks final : public Platform::Component {
public:
    // Pairs of animator state name and the object shown during that state. BuildSeat fills the
    // list.
    std::vector<std::pair<std::string, Platform::Handle<GameObject>>> marks;

    // Polls the current state every frame and calls SetActive only on a mark whose visibility
    // differs, so an unchanged state costs no activation calls. A mark whose object is gone is
    // skipped.
    void Update() override {
        auto* animator = GetGameObject()->GetComponent<Platform::Animator>();
        const std::string state = animator ? animator->CurrentStateName() : std::string();
        for (auto& [name, mark] : marks)
            if (auto* m = mark.Get(); m && m->ActiveSelf() != (state == name)) m->SetActive(state == name);
    }
    // The copied handles are passed through the clone map so that a cloned seat switches its own
    // marks and not those of the seat it was copied from.
    void OnCloned(const Platform::CloneMap& map) override {
        for (auto& mark : marks) map.Remap(mark.second);
    }
    std::string TypeName() const override { return "EffectMarks"; }
};

}  // namespace

SamlocPlayerManager* SamLocScene::BuildSeat(GameObject* parent, const std::string& name, Platform::Button* unselect) {
    auto* seat = SheddingSceneKit::BuildSeat<SamlocPlayerManager, SamlocCardManager, SamLocMyCard>(parent, name, unselect,
                                                                                                   Layout());
    GameObject* node = seat->GetGameObject();
    GameObject* effect = node->Find("SamPlayerEffect");
    // The fold mark goes in before WinEffect because SamlocPlayerManager::CheckFold reads child 0
    // of this object; another child placed ahead of it would change that answer.
    auto* fold = SheddingSceneKit::AddImage(effect, "FoldMark", false)->GetGameObject();
    GameObject* win = LayoutKit::Node("WinEffect", effect, false);
    LayoutKit::AddText(win, "Text", "");
    auto* marks = effect->AddComponent<EffectMarks>();
    // From here on the animation state decides the visibility of both objects: a SetActive from
    // elsewhere is overridden at the next Update.
    marks->marks = {{SamlocPlayerManager::FoldEffect, fold}, {SamlocPlayerManager::WinEff, win}};
    // The order of the three children is fixed: Glow is 0, ImgWinAll is 1 and Coins is 2, the
    // index that IeShowCoins turns on after its delay.
    GameObject* advantage = LayoutKit::Node("WinAdvantageEffect", node, false);
    SheddingSceneKit::AddImage(advantage, "Glow");
    SheddingSceneKit::AddImage(advantage, "ImgWinAll");
    SheddingSceneKit::AddImage(advantage, "Coins", false);
    return seat;
}

void SamLocScene::BuildCardTable(SamLocManager& controller, GameObject* panel) {
    // The faces in suit blocks: the suit's two, then three up to ace.
    const auto& faces = SheddingSceneKit::Faces();
    // Emptied first, so that building again does not append a second set of 52 faces.
    controller.TempCardSprites.clear();
    // The source faces run rank by rank from three to two, four suits each, so the twos start at
    // 48. For suit 1, r = 0 takes face 49 (the two), r = 1 takes face 1 (the three) and r = 12
    // takes 11 * 4 + 1 = 45 (the ace).
    for (int suit = 0; suit < 4; ++suit)
        for (int r = 0; r < 13; ++r) controller.TempCardSprites.push_back(faces[r == 0 ? 48 + suit : (r - 1) * 4 + suit]);
    SheddingSceneKit::BuildCardTable<SamLocCardFight>(controller, panel, SamLocTableEffects::BannerState);
}

void SamLocScene::BuildOffer(SamLocManager& controller, GameObject* panel) {
    GameObject* offer = LayoutKit::Node("PanelBtnStart", panel, false);
    // The controller keeps the panel and both buttons in its own fields, so it needs no lookup by
    // name.
    controller.PanelBtnStart = offer;
    controller.BtnGetadvantage = LayoutKit::AddButton(offer, "BtnGetadvantage", "Declare Sam");
    controller.BtnCanceladvantage = LayoutKit::AddButton(offer, "BtnCanceladvantage", "Decline");
}

void SamLocScene::Build() {
    GameObject* canvas = nullptr;
    // BuildTable fills `canvas` through its last argument and returns the controller. Both are
    // used without a null check below, and PanelGame must already be set when the offer is added
    // to it.
    auto* controller = SheddingSceneKit::BuildTable<SamLocManager, SamLocTableEffects>(
        "SamLocTable", &BuildSeat, &BuildCardTable, kSeatPositions, canvas);
    BuildOffer(*controller, controller->PanelGame.Get());
    canvas->SetActive(true);
}

void SamLocScene::Register(Platform::SceneManager& scenes) {
    SamLocHub::Register();
    scenes.RegisterScene(SceneName, [] { Build(); });
}
