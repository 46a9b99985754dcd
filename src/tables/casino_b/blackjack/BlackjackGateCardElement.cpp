/*
 * Shows one Blackjack hand: its card slots, total, turn arrow, frame and blackjack label. _codes
 * runs parallel to Cards and records what each slot shows, and ShowCardAt keeps the two in step.
 * New cards fly in through the table's IeMoveCard, IeFlipCard then turns them, and SetBestSum
 * writes the total. The routines outlast single frames, so they hold handles and look them up
 * again after a wait before touching the view or a slot.
 */
#include "tables/casino_b/blackjack/BlackjackGateCardElement.h"

#include <algorithm>

#include "core/Utils.h"
#include "core/VerrinLocalization.h"
#include "lobby/LayoutKit.h"
#include "platform/engine/animation/Tweens.h"
#include "platform/engine/core/Transform.h"
#include "tables/casino_b/blackjack/BlackjackManager.h"

using Platform::GameObject;
using Platform::Handle;

namespace {
constexpr Platform::Color White{1, 1, 1, 1};
constexpr Platform::Color Yellow{1, 0.92156863f, 0.015686275f, 1};
// A part the hand was built without, such as the optional label, is skipped.
void ShowCardPart(const Handle<GameObject>& object, bool on) {
    if (auto* o = object.Get()) o->SetActive(on);
}
// A colour text that cannot be parsed gives white.
Platform::Color Tint(const char* hex) { return Utils::HexToColor(hex).value_or(White); }
}  // namespace

void BlackjackGateCardElement::Awake() {
    FindParts();
    IsShow = false;
}

void BlackjackGateCardElement::FindParts() {
    GameObject* self = GetGameObject();
    _imgArrow = self->Find("Arrow");
    _boardObj = self->Find("TotalScore");
    if (GameObject* text = self->Find("TotalScore/Text")) _txtScore = text->GetComponent<Platform::Text>();
    _imgBorder = self->Find("ImgBorder");
    _imgBlackjack = self->Find("Blackjack");
    // Only added entries start at -1; codes already recorded are kept when this runs again.
    _codes.resize(Cards.size(), -1);
}

void BlackjackGateCardElement::ShowCardAt(size_t i, int32_t code) {
    Platform::Image* slot = Slot(i);
    if (!slot) return;
    // Cards can be assigned after the parts were looked up, so the codes are grown here before
    // being indexed.
    if (_codes.size() < Cards.size()) _codes.resize(Cards.size(), -1);
    BlackjackManager* table = Table.Get();
    // Any code outside 0 to 51 shows the back and is stored as -1. Without a table there is no
    // sprite to set, but the slot still becomes visible.
    const bool face = code >= 0 && code <= 51;
    _codes[i] = face ? code : -1;
    slot->SetSprite(table ? (face ? table->CardFace(code) : table->CardHide) : nullptr);
    slot->GetGameObject()->SetActive(true);
}

// -2 means no card is visible in the slot, -1 a card back, and 0 to 51 a face.
int32_t BlackjackGateCardElement::CodeAt(size_t i) const {
    const Platform::Image* slot = Slot(i);
    if (!slot || !slot->GetGameObject()->ActiveSelf()) return -2;
    return i < _codes.size() ? _codes[i] : -1;
}

// Counts active slots, so a card lying face down is included.
int32_t BlackjackGateCardElement::VisibleCards() const {
    int32_t n = 0;
    for (const auto& slot : Cards)
        if (auto* s = slot.Get(); s && s->GetGameObject()->ActiveSelf()) ++n;
    return n;
}

// Returns the hand to empty. It leaves the total board where it is; moving that back after a split
// is up to ResetMainCard.
void BlackjackGateCardElement::Init() {
    BlackjackManager* table = Table.Get();
    for (size_t i = 0; i < Cards.size(); ++i)
        if (Platform::Image* slot = Slot(i)) {
            slot->SetSprite(table ? table->CardHide : nullptr);
            slot->GetGameObject()->SetActive(false);
            if (i < _codes.size()) _codes[i] = -1;
        }
    if (auto* t = _txtScore.Get()) t->SetText("");
    ShowCardPart(_boardObj, false);
    ShowCardPart(_imgBorder, false);
    ShowCardPart(_imgArrow, false);
    ShowCardPart(_imgBlackjack, false);
    IsShow = IsWin = false;
    ShowBlearCard(false);
}

void BlackjackGateCardElement::SetBestSum(const std::vector<int32_t>& sumIn, bool isDealer, bool isStop) {
    // The server always sends a total; a hand without one counts as 0.
    const std::vector<int32_t> sum = sumIn.empty() ? std::vector<int32_t>{0} : sumIn;
    if (!_boardObj.Get() || !_txtScore.Get()) FindParts();
    Platform::Text* text = _txtScore.Get();
    // Undoes the yellow of an earlier 21, which would otherwise stay on the next total.
    if (text) text->SetColor(White);
    const int32_t first = sum[0];
    const bool two = sum.size() >= 2;
    // A total of 0 hides the board.
    ShowCardPart(_boardObj, first > 0);
    std::string score;
    if (first > 21) score = VerrinLocalization::GetTranslationText("ca221");
    else if (isDealer) score = std::to_string(two ? sum[1] : first);
    else score = two ? std::to_string(first) + "/" + std::to_string(sum[1]) : std::to_string(first);
    // Overrides the choice above: a stopped hand shows one number, the second total if there is
    // one, and a stopped hand over 21 its number instead of the text.
    if (isStop) score = std::to_string(two ? sum[1] : first);
    ShowBlearCard(first > 21);
    // Comes last so that 21 wins over every other form: totals 11 and 21 show "21" in yellow, not
    // "11/21".
    if (std::find(sum.begin(), sum.end(), 21) != sum.end()) {
        score = "21";
        if (text) text->SetColor(Yellow);
    }
    if (text) text->SetText(score);
}

void BlackjackGateCardElement::ShowBlearCard(bool isBlear) {
    _greyed = isBlear;
    const Platform::Color tint = Tint(isBlear ? BlackjackManager::HIDECOLOR : BlackjackManager::SHOWCOLOR);
    // Hidden slots are tinted too, so a card shown later already has the hand's colour.
    for (const auto& slot : Cards)
        if (auto* s = slot.Get()) s->SetColor(tint);
}

void BlackjackGateCardElement::ShowLabelBlackjack() {
    ShowCardPart(_imgBlackjack, true);
    // The label takes the total's place. A later SetBestSum with a total above 0 would bring the
    // board back beside it.
    ShowCardPart(_boardObj, false);
    IsWin = true;
}

void BlackjackGateCardElement::ShowTurn(bool isShow, bool isDealer, bool isMainCard) {
    ShowCardPart(_imgArrow, isShow);
    Platform::Tweens::Scale(GetTransform(), isShow ? 1.f : HiddenScale, 0.3f);
    // The cards are counted now, not after the border's delay, so the frame fits the hand as it is
    // when the turn begins.
    if (isShow) StartCoroutine(RenderBorder(VisibleCards(), isDealer, isMainCard));
    else ShowCardPart(_imgBorder, false);
}

Platform::Routine BlackjackGateCardElement::RenderBorder(int32_t numCard, bool isDealer, bool isMainCard) {
    Handle<BlackjackGateCardElement> self(this);
    co_await Platform::WaitForSeconds(BorderDelay);
    if (!self.Get()) co_return;
    GameObject* border = _imgBorder.Get();
    if (!border) co_return;
    // The frame goes round the hand's card places where the layout put them (the dealer's one
    // more, for the card still to come): fixed sizes would frame other cards than these.
    (void)isMainCard;
    // A dealer with two cards gets three places framed; an empty player hand still frames the
    // first place.
    const size_t places = static_cast<size_t>(std::max(1, isDealer ? numCard + 1 : numCard));
    bool any = false;
    float left = 0, right = 0, bottom = 0, top = 0;
    for (size_t i = 0; i < places; ++i) {
        const Platform::Image* slot = Slot(i);
        // The hand may have no slot for the extra place; the frame then ends at the last one.
        if (!slot) break;
        const Platform::Transform* t = slot->GetTransform();
        const Platform::Rect r = t->GetRect();
        const Platform::Vector3 at = t->LocalPosition();
        // The rect is relative to the slot's pivot, so adding the local position gives the corner
        // in the coordinates slots and frame share.
        const float x0 = at.x + r.x, y0 = at.y + r.y;
        left = any ? std::min(left, x0) : x0;
        right = any ? std::max(right, x0 + r.width) : x0 + r.width;
        bottom = any ? std::min(bottom, y0) : y0;
        top = any ? std::max(top, y0 + r.height) : y0 + r.height;
        any = true;
    }
    if (!any) co_return;
    constexpr float margin = 4;
    Platform::Transform* frame = border->GetTransform();
    const Platform::Vector2 size{right - left + 2 * margin, top - bottom + 2 * margin};
    const Platform::Vector2 pivot = frame->Pivot();
    frame->SetSizeDelta(size);
    // SetLocalPosition places the pivot, so its share of the size is added to the lower left
    // corner. With centred pivots, two 60 wide cards at x 0 and 30 span -30 to 60: the frame is 98
    // wide and sits at x 15.
    frame->SetLocalPosition({left - margin + pivot.x * size.x, bottom - margin + pivot.y * size.y, 0});
    border->SetActive(true);
}

Platform::Routine BlackjackGateCardElement::MainCardSplitBoard(float time) {
    Handle<BlackjackGateCardElement> self(this);
    co_await Platform::WaitForSeconds(time);
    if (!self.Get()) co_return;
    // Shifts the board 15 further left per visible card, counted after the wait: two cards put it
    // 30 left of SplitPos.
    if (GameObject* board = _boardObj.Get())
        Platform::Tweens::LocalMove(board->GetTransform(), {SplitPos.x - 15.f * static_cast<float>(VisibleCards()), SplitPos.y, 0}, 0.3f);
}

void BlackjackGateCardElement::ResetMainCard() {
    if (GameObject* board = _boardObj.Get()) board->GetTransform()->SetLocalPosition(OrgPos);
}

// Lays out a hand without flights: all cards flip at once and the total is written immediately, in
// the player's form. Cards beyond the slots are ignored.
void BlackjackGateCardElement::MapValueCards(const std::vector<int32_t>& cards, const std::vector<int32_t>& sum) {
    IsShow = true;
    for (size_t i = 0; i < cards.size() && i < Cards.size(); ++i) StartCoroutine(IeFlipCard(Cards[i], cards[i]));
    SetBestSum(sum, false, false);
}

// The vectors are taken by value because the routine reads them after its waits, when a caller's
// own lists may be gone.
Platform::Routine BlackjackGateCardElement::IeDealingCard(std::vector<int32_t> cards, std::vector<int32_t> sum, bool isDealer) {
    Handle<BlackjackGateCardElement> self(this);
    IsShow = true;
    // ShowTurn may have left the hand at HiddenScale.
    GetTransform()->SetLocalScale({1, 1, 1});
    for (size_t i = 0; i < cards.size(); ++i) {
        BlackjackManager* table = Table.Get();
        Platform::Image* slot = Slot(i);
        // Ends the dealing only; the total below is still written, for all the cards sent.
        if (!table || !slot) break;  // no slot for more cards
        const int32_t code = cards[i];
        Handle<Platform::Image> target(slot);
        // The dealer's second card lands face down whatever its code; IeMapValueCards turns it
        // later.
        const bool hole = isDealer && i == 1;
        table->StartCoroutine(table->IeMoveCard(slot->GetTransform()->Position(), DealFlight, [self, target, code, hole, i] {
            auto* view = self.Get();
            if (!view) return;
            if (hole) view->ShowCardAt(i, -1);
            else view->StartCoroutine(view->IeFlipCard(target, code));
        }));
        // Spaces the starts of the flights; it does not wait for the card to land.
        co_await Platform::WaitForSeconds(DealStep);
        if (!self.Get()) co_return;
    }
    SetBestSum(sum, isDealer, false);
}

// Updates a hand already on the table by one step: either the dealer's hole card turns, or the
// last card in the list flies in. Earlier cards are not redrawn, so they must be showing already.
Platform::Routine BlackjackGateCardElement::IeMapValueCards(std::vector<int32_t> cardsValue, std::vector<int32_t> sum, bool isDealer,
                                                           bool isStop) {
    Handle<BlackjackGateCardElement> self(this);
    IsShow = true;
    const size_t count = cardsValue.size();
    if (isDealer && count <= 2) {
        // The hole card turns in place; a dealer hand of one card has none to turn.
        if (count == 2 && Slot(1)) StartCoroutine(IeFlipCard(Cards[1], cardsValue[1]));
    } else if (count > 0 && Slot(count - 1)) {
        // With three cards only slot 2 receives a flight.
        const size_t i = count - 1;
        const int32_t code = cardsValue[i];
        Handle<Platform::Image> target = Cards[i];
        if (BlackjackManager* table = Table.Get())
            table->StartCoroutine(table->IeMoveCard(Slot(i)->GetTransform()->Position(), LaterFlight, [self, target, code] {
                if (auto* view = self.Get()) view->StartCoroutine(view->IeFlipCard(target, code));
            }));
    }
    // Waited in both cases, so the new total does not appear before a flying card is due to land.
    co_await Platform::WaitForSeconds(LaterFlight);
    if (auto* view = self.Get()) view->SetBestSum(sum, isDealer, isStop);
}

Platform::Routine BlackjackGateCardElement::IeFlipCard(Handle<Platform::Image> slot, int32_t cardValue) {
    Handle<BlackjackGateCardElement> self(this);
    // The slot count stands for "not found". ShowCardAt works by index, so a handle that is no
    // longer among Cards ends the routine below.
    size_t index = Cards.size();
    for (size_t i = 0; i < Cards.size(); ++i)
        if (Cards[i] == slot) index = i;
    Platform::Image* image = slot.Get();
    if (!image || index == Cards.size()) co_return;
    // Starts from the back; a code outside 0 to 51 leaves the card that way.
    ShowCardAt(index, -1);
    if (cardValue < 0 || cardValue > 51) co_return;
    // At 90 degrees the card is edge on, so the face can be swapped unseen before it turns back to
    // 0.
    co_await Platform::Tweens::LocalRotate(image->GetTransform(), {0, 90, 0}, FlipHalf);
    if (!self.Get() || !slot.Get()) co_return;
    ShowCardAt(index, cardValue);
    co_await Platform::Tweens::LocalRotate(slot->GetTransform(), {0, 0, 0}, FlipHalf);
}

Platform::Routine BlackjackGateCardElement::EffectDealerWithAce() {
    Platform::Image* hole = Slot(1);
    if (!hole) co_return;
    Handle<Platform::Image> card(hole);
    // Taken before the lift, so the card returns to exactly where it lay after being raised by 15
    // for about two seconds.
    const Platform::Vector3 home = hole->GetTransform()->LocalPosition();
    Platform::Tweens::LocalMove(hole->GetTransform(), {home.x, home.y + 15, home.z}, 0.3f);
    co_await Platform::WaitForSeconds(2);
    if (auto* c = card.Get()) Platform::Tweens::LocalMove(c->GetTransform(), home, 0.3f);
}

void BlackjackGateCardElement::SetUpByCurrency(ECurrencyQuery currency) {
    BlackjackManager* table = Table.Get();
    if (!table) return;
    // Every currency other than XU gets the Mox sprites.
    const bool coin = currency == ECurrencyQuery::XU;
    if (auto* b = _imgBorder.Get())
        if (auto* image = b->GetComponent<Platform::Image>()) image->SetSprite(coin ? table->SprBorderXu : table->SprBorderMox);
    if (auto* a = _imgArrow.Get())
        if (auto* image = a->GetComponent<Platform::Image>()) image->SetSprite(coin ? table->SprArrowXu : table->SprArrowMox);
}

std::string BlackjackGateCardElement::Describe() const {
    std::string cards;
    for (size_t i = 0; i < Cards.size(); ++i) {
        const int32_t code = CodeAt(i);
        if (code == -2) continue;
        cards += (cards.empty() ? "" : ",") + (code < 0 ? std::string("back") : std::to_string(code));
    }
    std::string text = "hand [" + cards + "]";
    if (ShowsBoard() && _txtScore.Get()) text += " total " + _txtScore->GetText();
    if (ShowsBlackjack()) text += " blackjack";
    if (ShowsArrow()) text += " turn";
    if (_greyed) text += " grey";
    return text;
}

BlackjackGateCardElement* BlackjackGateCardElement::Build(GameObject* parent, const std::string& name, size_t slots, bool withLabel) {
    auto* node = GameObject::Create(name, parent, false);
    std::vector<Handle<Platform::Image>> cards;
    for (size_t i = 0; i < slots; ++i) {
        auto* slot = GameObject::Create("Card" + std::to_string(i), node, false);
        // Slots are 60 wide but 30 apart, so each card covers half of its neighbour's place.
        slot->GetTransform()->SetLocalPosition({30.f * static_cast<float>(i), 0, 0});
        slot->GetTransform()->SetSizeDelta({60, 84});
        cards.emplace_back(slot->AddComponent<Platform::Image>());
    }
    GameObject::Create("Arrow", node, false)->AddComponent<Platform::Image>();
    auto* board = GameObject::Create("TotalScore", node, false);
    board->AddComponent<Platform::Image>();
    board->GetTransform()->SetLocalPosition(OrgPos);
    LayoutKit::AddText(board, "Text", "");
    GameObject::Create("ImgBorder", node, false)->AddComponent<Platform::Image>();
    // Without the label, ShowLabelBlackjack still hides the total and sets IsWin.
    if (withLabel) GameObject::Create("Blackjack", node, false)->AddComponent<Platform::Image>();
    auto* view = node->AddComponent<BlackjackGateCardElement>();
    view->Cards = std::move(cards);
    // Looked up again here because Cards is filled only after the component is added; this call
    // sizes _codes to the slots.
    view->FindParts();
    node->SetActive(true);
    return view;
}
