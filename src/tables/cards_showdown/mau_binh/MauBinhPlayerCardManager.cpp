/*
 * Draws one seat's thirteen cards on a child hierarchy that Build creates and Collect looks up by
 * name. A hand comes in as cards or ordinals, passes the IsHand check, and reaches the images
 * through SlotImage, which turns a hand slot into a row and a position. Faces and flips come from
 * the table singleton, so without a live table the rows can still be shown, hidden and tinted but
 * get no new faces. ShowAllChi and HideAllChi both switch the result image off, so code that wants
 * it visible must turn it on afterwards.
 */
#include "tables/cards_showdown/mau_binh/MauBinhPlayerCardManager.h"

#include <memory>

#include "core/Utils.h"
#include "lobby/LayoutKit.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Transform.h"
#include "tables/cards_showdown/mau_binh/MauBinhNewManager.h"

using Platform::GameObject;
using Platform::Handle;
using Platform::Image;

namespace {

// Number 0 carries no suffix: 0 gives "Card" and 7 gives "Card (7)". Build and CollectRow both
// name cards through this, so layout and lookup agree.
std::string CardName(int n) { return n == 0 ? std::string("Card") : "Card (" + std::to_string(n) + ")"; }

// The image names of each row in hand-slot order.
constexpr std::array<int, 5> kChi1{0, 1, 2, 3, 4};
// Build places "Card (5)" to "Card (9)" from left to right, so hand slot 5 lands at x = 60 and
// slot 9 at x = -60.
constexpr std::array<int, 5> kChi2{9, 8, 7, 6, 5};
constexpr std::array<int, 3> kChi3{10, 11, 12};

template <size_t N>
std::vector<Handle<Image>> CollectRow(GameObject* row, const std::array<int, N>& names) {
    std::vector<Handle<Image>> out;
    if (!row) return out;
    for (int n : names) {
        GameObject* card = row->Find(CardName(n));
        // A missing card still takes its place as an empty handle; skipping it would shift the
        // later slots of the row.
        out.emplace_back(card ? card->GetComponent<Image>() : nullptr);
    }
    return out;
}

// Falls back to plain white when the colour string does not parse.
Platform::Color RowColor(bool dim) {
    return Utils::HexToColor(dim ? MauBinhNewManager::HIDECOLOR : MauBinhNewManager::SHOWCOLOR)
        .value_or(Platform::Color{1, 1, 1, 1});
}

}  // namespace

MauBinhPlayerCardManager* MauBinhPlayerCardManager::Build(GameObject* parent) {
    GameObject* root = LayoutKit::Node("MauBinhHandCard", parent);
    // One controller, built on the first call and then shared by the rows of all seats.
    static const auto controller = [] {
        auto c = std::make_shared<Platform::AnimatorController>();
        c->defaultState = "Rows_Idle";
        c->states.push_back({"Rows_Idle", 1, true, 1, {}});
        c->states.push_back({"Rows_Play", 1, true, 1, {}});
        return std::shared_ptr<const Platform::AnimatorController>(c);
    }();
    root->AddComponent<Platform::Animator>()->SetController(controller);
    root->AddComponent<AnimationControl>();
    const std::array<std::pair<const char*, std::vector<int>>, 3> rows{
        {{"Chi1", {0, 1, 2, 3, 4}}, {"Chi2", {5, 6, 7, 8, 9}}, {"Chi3", {10, 11, 12}}}};
    // The rows sit at y = -60, 0 and 60. Cards start at x = -60 in steps of 30, so a row of five
    // ends at 60 and the row of three at 0.
    float y = -60;
    for (const auto& [name, cards] : rows) {
        GameObject* row = LayoutKit::Node(name, root);
        row->GetTransform()->SetLocalPosition({0, y, 0});
        y += 60;
        float x = -60;
        for (int n : cards) {
            GameObject* card = LayoutKit::Node(CardName(n), row);
            card->AddComponent<Image>();
            card->GetTransform()->SetLocalPosition({x, 0, 0});
            x += 30;
        }
    }
    LayoutKit::Node("ImgResultChi", root)->AddComponent<Image>();
    // Added after the children, because Collect can only find what already exists under the root.
    auto* rowsView = root->AddComponent<MauBinhPlayerCardManager>();
    rowsView->HideAllChi();
    return rowsView;
}

// Replaces the lists instead of appending to them, so it can run again after the images have gone.
void MauBinhPlayerCardManager::Collect() {
    GameObject* self = GetGameObject();
    _chi1 = Handle<GameObject>(self->Find("Chi1"));
    _chi2 = Handle<GameObject>(self->Find("Chi2"));
    _chi3 = Handle<GameObject>(self->Find("Chi3"));
    _imgCardsChi1 = CollectRow(_chi1.Get(), kChi1);
    _imgCardsChi2 = CollectRow(_chi2.Get(), kChi2);
    _imgCardsChi3 = CollectRow(_chi3.Get(), kChi3);
    GameObject* result = self->Find("ImgResultChi");
    _imgResultChi = Handle<Image>(result ? result->GetComponent<Image>() : nullptr);
    _animationControl = Handle<AnimationControl>(GetComponent<AnimationControl>());
}

Image* MauBinhPlayerCardManager::SlotImage(int slot) const {
    if (slot < 0 || slot >= HandSize) return nullptr;
    // Slot 7 gives row 2, position 2; slot 12 gives row 3, position 2. A row that was not found is
    // an empty list and yields null.
    const auto& row = slot < 5 ? _imgCardsChi1 : slot < 10 ? _imgCardsChi2 : _imgCardsChi3;
    const size_t at = static_cast<size_t>(slot < 5 ? slot : slot < 10 ? slot - 5 : slot - 10);
    return at < row.size() ? row[at].Get() : nullptr;
}

void MauBinhPlayerCardManager::PlayEffectSort() {
    if (auto* a = _animationControl.Get()) a->Play("Play");
}

void MauBinhPlayerCardManager::StopEffectSort() {
    if (auto* a = _animationControl.Get()) a->Stop();
}

void MauBinhPlayerCardManager::BlearAllChi(bool dim) {
    for (int i = 0; i < HandSize; ++i)
        if (Image* image = SlotImage(i)) image->SetColor(RowColor(dim));
}

// Switches the card objects, not the row objects or the result image.
void MauBinhPlayerCardManager::SetShown(bool shown) {
    if (!Collected()) Collect();
    for (int i = 0; i < HandSize; ++i)
        if (Image* image = SlotImage(i)) image->GetGameObject()->SetActive(shown);
}

void MauBinhPlayerCardManager::HideAllChi() {
    if (!Collected()) Collect();
    if (auto* r = _imgResultChi.Get()) r->GetGameObject()->SetActive(false);
    SetShown(false);
}

void MauBinhPlayerCardManager::ShowAllChi() {
    if (!Collected()) Collect();
    if (auto* r = _imgResultChi.Get()) r->GetGameObject()->SetActive(false);
    SetShown(true);
}

bool MauBinhPlayerCardManager::IsShown() const {
    // Slot 0 speaks for the whole hand, since SetShown switches all cards together.
    const Image* first = SlotImage(0);
    return first && first->GetGameObject()->ActiveSelf();
}

void MauBinhPlayerCardManager::MapHandCard(const std::vector<MauBinh::Card>& cards) {
    MapHandCard(MauBinhNewManager::Ordinals(cards));
}

// A bad hand returns before anything changes. With a good hand the rows are shown in white even if
// no table is alive, but the result is then false.
bool MauBinhPlayerCardManager::ShowWholeHand(const std::vector<int32_t>& ordinals) {
    if (!MauBinhNewManager::IsHand(ordinals)) {
        Platform::Log::Warning("MauBinhPlayerCardManager: not a hand of 13 cards; the rows keep what they show");
        return false;
    }
    ShowAllChi();
    BlearAllChi(false);
    return MauBinhNewManager::Instance().IsAlive();
}

void MauBinhPlayerCardManager::MapHandCard(const std::vector<int32_t>& ordinals) {
    if (!ShowWholeHand(ordinals)) return;
    // Needs no check of its own: ShowWholeHand returned true only with a live table.
    auto table = MauBinhNewManager::Instance();
    for (int i = 0; i < HandSize; ++i)
        if (Image* image = SlotImage(i)) image->SetSprite(table->Face(ordinals[static_cast<size_t>(i)]));
}

void MauBinhPlayerCardManager::ShowFlipCard(const std::vector<MauBinh::Card>& cards) {
    if (!ShowWholeHand(MauBinhNewManager::Ordinals(cards))) return;
    auto table = MauBinhNewManager::Instance();
    for (int i = 0; i < HandSize; ++i)
        if (Image* image = SlotImage(i))
            StartCoroutine(table->FlipCard(Handle<Image>(image), cards[static_cast<size_t>(i)]));
}

void MauBinhPlayerCardManager::ShowFlipCardSoChi(int step, const std::vector<MauBinh::Card>& cards,
                                                 const MauBinh::MauBinhResult* entry) {
    auto table = MauBinhNewManager::Instance();
    if (!MauBinhNewManager::IsHand(cards) || step < 0 || step > 2) {
        Platform::Log::Warning("MauBinhPlayerCardManager: no row to compare; the rows keep what they show");
        return;
    }
    // Must come before the result image is set up, because it hides that image.
    ShowAllChi();
    if (Image* result = _imgResultChi.Get()) {
        Platform::SpritePtr sprite = entry ? MauBinhNewManager::ConvertSpriteRank(entry->ResultName) : nullptr;
        result->GetGameObject()->SetActive(sprite != nullptr);
        if (sprite) {
            result->SetSprite(sprite);
            result->SetNativeSize();
            // Half the height keeps the picture's top edge at the same gap whatever its size,
            // given a centred pivot: a height of 40 gives y = -20 - 112 = -132.
            result->GetTransform()->SetLocalPosition({0, -sprite->size.y / 2 - ResultGap, 0});
        }
    }
    BlearAllChi(true);
    // Step 0 covers slots 0 to 4, step 1 slots 5 to 9, and step 2 slots 10 to 12, where the short
    // row ends at 13 instead of 15.
    const int from = step * 5, to = step == 2 ? 13 : from + 5;
    for (int i = from; i < to; ++i) {
        Image* image = SlotImage(i);
        if (!image) continue;
        image->SetColor(RowColor(false));
        // Without a table the compared row is still lit, only not flipped.
        if (table.IsAlive()) StartCoroutine(table->FlipCard(Handle<Image>(image), cards[static_cast<size_t>(i)]));
    }
}

// Changes sprites only and does not activate the cards, so the caller shows the rows first.
void MauBinhPlayerCardManager::ShowCardHide() {
    if (!Collected()) Collect();
    if (auto* r = _imgResultChi.Get()) r->GetGameObject()->SetActive(false);
    auto table = MauBinhNewManager::Instance();
    for (int i = 0; i < HandSize; ++i)
        if (Image* image = SlotImage(i)) image->SetSprite(table.IsAlive() ? table->CardHide : nullptr);
}

std::string MauBinhPlayerCardManager::Describe() const {
    if (!IsShown()) return "rows hidden";
    std::string out = "rows";
    for (int i = 0; i < HandSize; ++i) {
        const Image* image = SlotImage(i);
        // A bar goes before slots 5 and 10 to part the rows, and "-" stands for a missing image.
        out += (i == 5 || i == 10 ? " |" : "") + std::string(" ") + (image ? image->SpriteName() : "-");
    }
    if (const Image* r = _imgResultChi.Get(); r && r->GetGameObject()->ActiveSelf()) out += " result=" + r->SpriteName();
    return out;
}
