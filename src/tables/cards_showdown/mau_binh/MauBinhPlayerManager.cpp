/*
 * Runs one seat at the table: player info, timer, chat, hand, and the win, loss and draw effects.
 * Build creates the hierarchy, GetUi resolves its parts by path into handles, and the other
 * methods tolerate a handle that is empty. The seat keeps only its account id, balance and display
 * state; round data is read from the table's player record each time it is needed. PlayerSoChi and
 * ShowResult pick an outcome from the money and pass it to the Show methods for wins, losses and
 * draws. Those clear earlier effects first, so extra labels or panels must be set after them.
 */
#include "tables/cards_showdown/mau_binh/MauBinhPlayerManager.h"

#include <charconv>
#include <memory>

#include "core/Utils.h"
#include "core/VerrinLocalization.h"
#include "core/appcore/GameManager.h"
#include "lobby/LayoutKit.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/core/Transform.h"
#include "tables/cards_showdown/mau_binh/MauBinhNewManager.h"

using Platform::GameObject;
using Platform::Handle;
using Platform::Image;
using Platform::Text;
using MauBinh::ResultType;

namespace {

std::string Phrase(const std::string& key) { return VerrinLocalization::GetTranslationText(key); }

// Gives an empty handle when the path or the component is missing, so a seat with an incomplete
// layout still works with the parts it has.
template <class T>
Handle<T> Part(GameObject* root, const char* path) {
    GameObject* object = root->Find(path);
    return Handle<T>(object ? object->GetComponent<T>() : nullptr);
}
Handle<GameObject> Node(GameObject* root, const char* path) { return Handle<GameObject>(root->Find(path)); }

// Overload resolution prefers this non-template version for object handles; the template below
// takes component handles and switches the object that owns the component.
void SetActive(const Handle<GameObject>& object, bool on) {
    if (auto* o = object.Get()) o->SetActive(on);
}
template <class T>
void SetActive(const Handle<T>& part, bool on) {
    if (auto* p = part.Get()) p->GetGameObject()->SetActive(on);
}
// Reads the object's own flag only, so a part under a hidden parent can still count as shown.
template <class T>
bool Shown(const Handle<T>& part) {
    auto* p = part.Get();
    return p && p->GetGameObject()->ActiveSelf();
}

// "Idle" is the default state, and Describe leaves that name out, so the two must stay the same.
std::shared_ptr<const Platform::AnimatorController> Effects(std::initializer_list<const char*> states) {
    auto c = std::make_shared<Platform::AnimatorController>();
    c->defaultState = "Idle";
    c->states.push_back({"Idle", 1, true, 1, {}});
    for (const char* s : states) c->states.push_back({s, 1.5f, false, 1, {}});
    return c;
}

// The avatar of a decimal number among `count` pictures: 0 for anything else.
size_t AvatarNumber(const std::string& avatar, size_t count) {
    // The whole string must be digits and below count. With 10 pictures "7" gives 7, while "7x",
    // "-1", "12" and an empty string all give 0.
    size_t n = 0;
    const auto [end, error] = std::from_chars(avatar.data(), avatar.data() + avatar.size(), n);
    if (error != std::errc() || end != avatar.data() + avatar.size() || n >= count) return 0;
    return n;
}

}  // namespace

// The node names and nesting here are the paths GetUi looks up, so a rename has to be made in both
// places.
MauBinhPlayerManager* MauBinhPlayerManager::Build(GameObject* parent, const std::string& name) {
    GameObject* root = LayoutKit::Node(name, parent);
    GameObject* basic = LayoutKit::Node("BasicPlayer", root);
    LayoutKit::Node("Avatar", basic)->AddComponent<Image>();
    GameObject* info = LayoutKit::Node("BGInfo", basic);
    info->AddComponent<Image>();
    LayoutKit::AddText(info, "TxtUsername", "");
    LayoutKit::AddText(info, "TxtCoin", "");
    LayoutKit::Node("EmptyPlayer", basic)->AddComponent<Image>();
    LayoutKit::Node("ImgLeaveRoom", root)->AddComponent<Image>();
    LayoutKit::Node("RotationEff", root);
    // The order of the children matters as well as their names, because the glow is fetched with
    // GetChild(2).
    GameObject* instant = LayoutKit::Node("WinMaubinhEffect", root);
    LayoutKit::AddText(LayoutKit::Node("ImgUltimateWin", instant), "TxtType", "");
    LayoutKit::Node("Light", instant);
    LayoutKit::Node("ImgOwn", instant);  // the third child: the own seat's extra glow
    LayoutKit::AddText(LayoutKit::Node("TypeToiTrang", root), "Text", "");
    MauBinhPlayerCardManager::Build(root);
    GameObject* timer = LayoutKit::Node("CardGameTimer", root);
    timer->AddComponent<CardGameTimer>()->ImgTimer = timer->AddComponent<Image>();
    // Both controllers are built once and shared by all seats. Their state names are the strings
    // the Show methods pass to Play.
    static const auto main = Effects({"WinEff", "TlmnLoseEffect"});
    static const auto other = Effects({"MbSortingEff", "MbReadyEff", "MbThua3ChiEff", "MbPairEff", "MbBinhLungEff"});
    GameObject* effect = LayoutKit::Node("MauBinhPlayerEffect", root);
    effect->AddComponent<Platform::Animator>()->SetController(main);
    effect->AddComponent<AnimationControl>();
    LayoutKit::AddText(LayoutKit::Node("WinEffect", effect), "Text", "");
    GameObject* otherEffect = LayoutKit::Node("MauBinhOtherEffect", root);
    otherEffect->AddComponent<Platform::Animator>()->SetController(other);
    otherEffect->AddComponent<AnimationControl>();
    LayoutKit::AddText(root, "TxtCoinFly", "");
    GameObject* chat = LayoutKit::Node("ChatMessage", root);
    chat->AddComponent<Image>();
    LayoutKit::AddText(chat, "Text", "");
    LayoutKit::Node("ChatEmotion", root)->AddComponent<Image>();
    // Added last, when the parts it looks up, including the card rows, are already in place.
    auto* seat = root->AddComponent<MauBinhPlayerManager>();
    seat->Init();
    return seat;
}

// Paths are relative to the seat's root. A part that is not found leaves its handle empty, and the
// methods using it then skip that part.
void MauBinhPlayerManager::GetUi() {
    GameObject* root = GetGameObject();
    _imgAvatar = Part<Image>(root, "BasicPlayer/Avatar");
    _imgLeaveRoom = Part<Image>(root, "ImgLeaveRoom");
    _bgInfo = Node(root, "BasicPlayer/BGInfo");
    _rotationEffect = Node(root, "RotationEff");
    _maubinhEffect = Node(root, "WinMaubinhEffect");
    _typeMbObject = Node(root, "TypeToiTrang");
    _emptyPlayer = Node(root, "BasicPlayer/EmptyPlayer");
    _playerCardManager = Part<MauBinhPlayerCardManager>(root, "MauBinhHandCard");
    _playerTimer = Part<CardGameTimer>(root, "CardGameTimer");
    _effectController = Part<AnimationControl>(root, "MauBinhPlayerEffect");
    _otherEffectController = Part<AnimationControl>(root, "MauBinhOtherEffect");
    _txtUsername = Part<Text>(root, "BasicPlayer/BGInfo/TxtUsername");
    _txtCoin = Part<Text>(root, "BasicPlayer/BGInfo/TxtCoin");
    _txtWinType = Part<Text>(root, "MauBinhPlayerEffect/WinEffect/Text");
    _txtTypeMbLose = Part<Text>(root, "TypeToiTrang/Text");
    _txtMbTypeWin = Part<Text>(root, "WinMaubinhEffect/ImgUltimateWin/TxtType");
    _txtCoinFly = Part<Text>(root, "TxtCoinFly");
    _chatBg = Part<Image>(root, "ChatMessage");
    _txtChatMessage = Part<Text>(root, "ChatMessage/Text");
    _chatEmotion = Part<Image>(root, "ChatEmotion");
}

// Null for an empty seat or without a live table, so callers test the result before using it. It
// is looked up anew on each call rather than stored.
const MauBinh::PlayerModel* MauBinhPlayerManager::Record() const {
    auto table = MauBinhNewManager::Instance();
    return table.IsAlive() && !AccountId.empty() ? table->PlayerOf(AccountId) : nullptr;
}

bool MauBinhPlayerManager::IsOwnSeat() const {
    auto table = MauBinhNewManager::Instance();
    return table.IsAlive() && table->IsMyKey(AccountId);
}

// The balance and the flying prize share one colour. Without a table or a session the coin colour
// is used, and a colour string that does not parse leaves both texts as they are.
void MauBinhPlayerManager::ApplyBalanceColor() {
    auto table = MauBinhNewManager::Instance();
    const bool premium = table.IsAlive() && table->Session && table->Session->MoneyType == MauBinh::MoneyType::ZUL;
    const auto colour = Utils::HexToColor(premium ? PremiumBalanceColor : CoinBalanceColor);
    if (!colour) return;
    if (auto* t = _txtCoin.Get()) t->SetColor(*colour);
    if (auto* t = _txtCoinFly.Get()) t->SetColor(*colour);
}

// ---- the seat ----

void MauBinhPlayerManager::Init() {
    // Returns the seat to its empty state. An empty AccountId is what marks it so: Record then
    // gives null and Describe says "empty seat". The old name and balance stay in their texts,
    // hidden along with the info panel.
    AccountId.clear();
    SetActive(_emptyPlayer, true);
    SetActive(_imgAvatar, false);
    SetActive(_bgInfo, false);
    HideTimer();
    // The flight has to end before the label is put back, or it would go on moving it. If no
    // resting position is known yet, the label stays where it is.
    if (_coFly) StopCoroutine(_coFly);
    if (auto* fly = _txtCoinFly.Get()) {
        if (const auto& axis = _prizeAxis.Known()) fly->GetTransform()->SetLocalPosition(*axis);
        fly->GetGameObject()->SetActive(false);
    }
    HideAllEffect();
    HideHandCard();
    HideChat();
    BlearPlayer(false);
    ShowLeaveRoom(false);
    // Comes with each reset so that the colour follows the money type of the current session.
    ApplyBalanceColor();
}

// Fills the seat and swaps the empty picture for the avatar and the info panel. The balance given
// here is the base that UpdateCoin adds to later.
void MauBinhPlayerManager::SetPlayerInfo(const std::string& accountId, const std::string& name, int64_t balance,
                                         const std::string& avatar) {
    AccountId = accountId;
    if (auto* t = _txtCoin.Get()) t->SetText(Utils::NumberGroup(balance));
    SetActive(_bgInfo, true);
    SetActive(_imgAvatar, true);
    SetActive(_emptyPlayer, false);
    // Escaped so that markup typed into a name is shown as text instead of changing the label's
    // style.
    if (auto* t = _txtUsername.Get()) t->SetText(Utils::EscapeRichText(name));
    _balance = balance;
    auto gm = GameManager::Instance();
    // AvatarNumber answers 0 for anything it cannot use, and 0 is a valid index only if the list
    // has a picture, hence the test for an empty list.
    if (auto* image = _imgAvatar.Get(); image && gm && !gm->AvatarSprites.empty())
        image->SetSprite(gm->AvatarSprites[AvatarNumber(avatar, gm->AvatarSprites.size())]);
}

// Fades the avatar, panel and texts but not the cards; those are dimmed separately through
// BlearAllChi.
void MauBinhPlayerManager::BlearPlayer(bool dim) {
    _dimmed = dim;
    const float alpha = dim ? 0.4f : 1.f;
    Utils::SetAlpha(_imgAvatar.Get(), alpha);
    if (auto* bg = _bgInfo.Get()) Utils::SetAlpha(bg->GetComponent<Image>(), alpha);
    Utils::SetAlpha(_txtUsername.Get(), alpha);
    Utils::SetAlpha(_txtCoin.Get(), alpha);
}

void MauBinhPlayerManager::ShowTimer(int32_t seconds) {
    // Kept for Describe, which prints this starting value and not the seconds left, and only while
    // the timer is running.
    _timer = seconds;
    if (auto* t = _playerTimer.Get()) {
        t->GetGameObject()->SetActive(true);
        t->Show(seconds);
    }
}

void MauBinhPlayerManager::HideTimer() {
    _timer = 0;
    if (auto* t = _playerTimer.Get()) t->GetGameObject()->SetActive(false);
}

void MauBinhPlayerManager::ShowLeaveRoom(bool leaving) { SetActive(_imgLeaveRoom, leaving); }

// Hides both the bubble and the emotion, which otherwise run on separate routines.
void MauBinhPlayerManager::HideChat() {
    SetActive(_chatBg, false);
    SetActive(_chatEmotion, false);
}

void MauBinhPlayerManager::ShowMessage(const std::string& text, float seconds) {
    SetActive(_chatBg, true);
    // The earlier message's routine ends by hiding the bubble, so left running it would cut the
    // new message short.
    if (_coShowMessage) StopCoroutine(_coShowMessage);
    _coShowMessage = StartCoroutine(ChatRoutine(text, seconds));
}

// The text is taken by value because the routine outlives the call that started it, and a
// reference could dangle by then. The time is split into a quarter fading in, a half holding and a
// quarter fading out: 4 seconds give 1, 2 and 1.
Platform::Routine MauBinhPlayerManager::ChatRoutine(std::string text, float seconds) {
    Text* label = _txtChatMessage.Get();
    Image* bubble = _chatBg.Get();
    if (label) Utils::SetTypedText(*label, std::move(text));
    // Started as its own routine so that the label fades together with the bubble; awaiting it
    // would make the two fades run one after the other.
    if (label) StartCoroutine(Utils::FadeIn(label, seconds / 4));
    if (bubble) co_await Utils::FadeIn(bubble, seconds / 4);
    co_await Platform::WaitForSeconds(seconds / 2);
    // Both pointers are fetched again because the objects may have been destroyed during the wait.
    if ((label = _txtChatMessage.Get())) StartCoroutine(Utils::FadeOut(label, seconds / 4));
    if ((bubble = _chatBg.Get())) co_await Utils::FadeOut(bubble, seconds / 4);
    SetActive(_chatBg, false);
}

void MauBinhPlayerManager::ShowEmotion(const std::string& name, float seconds) {
    SetActive(_chatEmotion, true);
    // As with messages, the earlier routine would otherwise hide the new picture when it finished.
    if (_coShowEmotion) StopCoroutine(_coShowEmotion);
    if (auto* image = _chatEmotion.Get())
        image->SetSprite(Platform::Resources::Current().LoadSprite(MauBinhNewManager::EmotionPath + name));
    _coShowEmotion = StartCoroutine(EmotionRoutine(seconds));
}

// Uses the same quarter, half, quarter split as the chat bubble, and asks the handle again after
// each wait.
Platform::Routine MauBinhPlayerManager::EmotionRoutine(float seconds) {
    if (Image* image = _chatEmotion.Get()) co_await Utils::FadeIn(image, seconds / 4);
    co_await Platform::WaitForSeconds(seconds / 2);
    if (Image* image = _chatEmotion.Get()) co_await Utils::FadeOut(image, seconds / 4);
    SetActive(_chatEmotion, false);
}

// ---- cards ----

void MauBinhPlayerManager::ShowCard(int step) {
    // Acts only for a seat whose player is in the round. Step 0 or lower clears effects and cards,
    // step 1 opens the zoom panel, step 2 only closes it, and step 3 or higher closes it and shows
    // the result.
    const MauBinh::PlayerModel* record = Record();
    auto table = MauBinhNewManager::Instance();
    if (!record || record->Status != MauBinh::PlayerStatus::PLAYING || !table.IsAlive()) return;
    if (step < 1) {
        HideAllEffect();
        HideHandCard();
    } else if (step == 1) {
        table->ShowPanelCardZoom();
    } else {
        table->HidePanelZoom();
        if (step >= 3) ShowResult();
    }
}

void MauBinhPlayerManager::ShowCardHide() {
    if (auto* rows = Cards()) {
        // The rows come first because the next call changes only sprites. White is restored last,
        // since an earlier loss may have left the cards grey.
        rows->ShowAllChi();
        rows->ShowCardHide();
        rows->BlearAllChi(false);
    }
}

void MauBinhPlayerManager::HideHandCard() {
    if (auto* rows = Cards()) rows->HideAllChi();
}

void MauBinhPlayerManager::MapHandCard(const std::vector<MauBinh::Card>& cards) {
    if (auto* rows = Cards()) rows->MapHandCard(cards);
}

void MauBinhPlayerManager::FlipHandCard(const std::vector<MauBinh::Card>& cards) {
    if (auto* rows = Cards()) rows->ShowFlipCard(cards);
}

// Ends the sorting animation and draws the hand from the record. Without a record or a hand in it
// the rows keep their present pictures.
void MauBinhPlayerManager::HaBai() {
    auto* rows = Cards();
    if (!rows) return;
    rows->StopEffectSort();
    if (const MauBinh::PlayerModel* record = Record(); record && record->BaiRac) rows->MapHandCard(*record->BaiRac);
}

// Runs two animations at once, the seat's sorting effect and the one on the rows; ShowReady
// replaces the first and stops the second.
void MauBinhPlayerManager::ShowSorting() {
    if (auto* fx = _otherEffectController.Get()) fx->Play("MbSortingEff");
    if (auto* rows = Cards()) rows->PlayEffectSort();
}

void MauBinhPlayerManager::ShowReady() {
    if (auto* fx = _otherEffectController.Get()) fx->Play("MbReadyEff");
    if (auto* rows = Cards()) rows->StopEffectSort();
}

// Affects the rows only and leaves the seat's own effect alone, unlike ShowSorting and ShowReady.
void MauBinhPlayerManager::ShowEffectSortCard(bool on) {
    if (auto* rows = Cards()) on ? rows->PlayEffectSort() : rows->StopEffectSort();
}

// Clears effects and their labels but leaves the cards, the timer, the dimming and a flying prize
// untouched.
void MauBinhPlayerManager::HideAllEffect() {
    if (auto* fx = _effectController.Get()) fx->Stop();
    if (auto* fx = _otherEffectController.Get()) fx->Stop();
    SetActive(_rotationEffect, false);
    SetActive(_maubinhEffect, false);
    SetActive(_typeMbObject, false);
    // The win label goes with the effects: a later draw or loss never reads as a win.
    if (auto* t = _txtWinType.Get()) t->SetText("");
    // A pending routine would otherwise switch the glow on after the effects had been cleared.
    if (_coInstant) StopCoroutine(_coInstant);
    if (auto* panel = _maubinhEffect.Get())
        if (GameObject* third = panel->GetChild(2)) third->SetActive(false);
}

// Takes the seat from sorting to ready: the effect changes, the zoom panel closes and the chosen
// order is drawn. Values that do not form a hand leave the rows as they are, yet the other steps
// still happen.
void MauBinhPlayerManager::SortFinish(const std::vector<int32_t>& cardValues) {
    ShowReady();
    auto table = MauBinhNewManager::Instance();
    if (table.IsAlive()) table->HidePanelZoom();
    if (auto* rows = Cards()) rows->MapHandCard(cardValues);
    // The button belongs to the table rather than the seat, and is enabled only while the table
    // allows another sort.
    if (table.IsAlive() && table->IsAllowResort) Utils::Enable(table->BtnReSort.Get());
}

// ---- the compare sequence ----

void MauBinhPlayerManager::HideEffectsAndTimer() {
    HideAllEffect();
    HideTimer();
}

// Plays one step of the comparison. Steps 0 to 2 each turn up one row, and step 3 shows the whole
// hand with the outcome over all three rows. Old effects are cleared even when the seat has no
// record.
void MauBinhPlayerManager::PlayerSoChi(int step, const std::vector<MauBinh::MauBinhResult>& entries) {
    HideAllEffect();
    const MauBinh::PlayerModel* record = Record();
    if (!record) return;
    if (step == 3) {
        HaBai();
        // A win needs both the flag and a positive amount, while a loss is told by the negative
        // amount alone. With zero the hand is shown without any effect.
        if (record->LamSapBaChi && record->SapBaChiMoney > 0) {
            ShowWin3Chi(record->SapBaChiMoney);
            BlearPlayer(false);
        } else if (record->SapBaChiMoney < 0) {
            ShowLose3Chi(record->SapBaChiMoney);
            BlearPlayer(true);
        }
        return;
    }
    if (step < 0 || step > 2 || !record->BaiRac) return;
    // Only the first entry supplies the result picture, although the money of all entries is
    // summed below. The effects that follow do not touch the rows, so the picture stays visible.
    if (auto* rows = Cards()) rows->ShowFlipCardSoChi(step, *record->BaiRac, entries.empty() ? nullptr : &entries.front());
    // A row the server sent no entry for is turned up without a result.
    if (entries.empty()) return;
    // The sign of the total decides the effect: entries of +200, -50 and -100 give 50, so the seat
    // shows a win and +50 flies up. Entries that cancel out show a draw.
    int64_t sum = 0;
    for (const auto& e : entries) sum += e.Money;
    if (sum > 0)
        ShowWin(sum);
    else if (sum < 0)
        ShowLose(sum);
    else
        ShowPair();
}

void MauBinhPlayerManager::ShowResult() {
    HideAllEffect();
    const MauBinh::PlayerModel* record = Record();
    if (!record) return;
    if (record->BaiRac) MapHandCard(*record->BaiRac);
    const int64_t money = record->Money;
    const ResultType type = record->MauBinhToiTrang;
    // Types numbered above 9 also get the instant panel or label, besides the ordinary win, loss
    // or draw effect.
    const bool instant = static_cast<int32_t>(type) > 9;
    // Adds the amount to the balance on each run, so a repeated call for the same round would
    // count it again.
    UpdateCoin(money);
    if (money > 0) {
        ShowWin(money);
        // Has to follow ShowWin, whose clearing step hides this panel.
        if (instant) ShowMauBinhEffect(type);
    } else if (money < 0) {
        ShowLose(money);
        // Clears the plain loss effect and restarts the prize flight with the same amount, so one
        // number is seen, not two. The type label comes after it because the clearing would hide
        // that label too.
        if (record->BinhLung) ShowBinhLung(money);
        if (instant) ShowTypeMbWhenLose(type);
    } else {
        ShowPair();
        if (instant) ShowTypeMbWhenLose(type);
    }
}

// The label is written after the clearing step, which empties it. The rotation must be on as well,
// since WinText reports the label only while it is shown.
void MauBinhPlayerManager::ShowWin(int64_t amount) {
    HideEffectsAndTimer();
    BlearPlayer(false);
    FlyPrize(amount);
    if (auto* fx = _effectController.Get()) fx->Play("WinEff");
    SetActive(_rotationEffect, true);
    if (auto* t = _txtWinType.Get()) t->SetText(Phrase("ca85"));
}

void MauBinhPlayerManager::ShowWin3Chi(int64_t amount) {
    ShowWin(amount);
    // Replaces the text ShowWin has just set, so the order of the two matters.
    if (auto* t = _txtWinType.Get()) t->SetText(Phrase("ca34"));
}

// The amount is negative here, and FlyPrize takes its sign from it. The cards keep their colours;
// only the seat is dimmed.
void MauBinhPlayerManager::ShowLose(int64_t amount) {
    HideEffectsAndTimer();
    FlyPrize(amount);
    BlearPlayer(true);
    if (auto* fx = _effectController.Get()) fx->Play("TlmnLoseEffect");
}

// Unlike ShowLose it greys all thirteen cards and plays its effect on the second animator, leaving
// the main one stopped.
void MauBinhPlayerManager::ShowLose3Chi(int64_t amount) {
    HideEffectsAndTimer();
    FlyPrize(amount);
    BlearPlayer(true);
    if (auto* rows = Cards()) rows->BlearAllChi(true);
    if (auto* fx = _otherEffectController.Get()) fx->Play("MbThua3ChiEff");
}

// No prize flies for a draw. The label is written but the rotation stays hidden, so WinText
// returns an empty string.
void MauBinhPlayerManager::ShowPair() {
    HideEffectsAndTimer();
    if (auto* fx = _otherEffectController.Get()) fx->Play("MbPairEff");
    BlearPlayer(false);
    // The draw's picture: its word where a win shows "Win".
    if (auto* t = _txtWinType.Get()) t->SetText(Phrase("ca42"));
}

void MauBinhPlayerManager::ShowBinhLung(int64_t amount) {
    HideEffectsAndTimer();
    FlyPrize(amount);
    BlearPlayer(true);
    if (auto* rows = Cards()) rows->BlearAllChi(true);
    if (auto* fx = _otherEffectController.Get()) fx->Play("MbBinhLungEff");
}

void MauBinhPlayerManager::ShowMauBinhEffect(ResultType type) {
    SetActive(_maubinhEffect, true);
    if (auto* t = _txtMbTypeWin.Get()) t->SetText(MauBinhNewManager::ConvertMaubinhType(type));
    GameObject* panel = _maubinhEffect.Get();
    GameObject* third = panel ? panel->GetChild(2) : nullptr;
    // Restarts the delay from zero if the effect is shown again, with the glow off until it has
    // passed. Other players' seats never start it.
    if (_coInstant) StopCoroutine(_coInstant);
    if (third) third->SetActive(false);
    if (third && IsOwnSeat()) _coInstant = StartCoroutine(InstantChildRoutine());
}

Platform::Routine MauBinhPlayerManager::InstantChildRoutine() {
    co_await Platform::WaitForSeconds(InstantChildDelay);
    // Panel and child are looked up after the wait, because either may have gone in the meantime.
    if (GameObject* panel = _maubinhEffect.Get())
        if (GameObject* third = panel->GetChild(2)) third->SetActive(true);
}

// The losing or drawing counterpart of ShowMauBinhEffect: a plain label with no delayed glow.
void MauBinhPlayerManager::ShowTypeMbWhenLose(ResultType type) {
    SetActive(_typeMbObject, true);
    if (auto* t = _txtTypeMbLose.Get()) t->SetText(MauBinhNewManager::ConvertMaubinhType(type));
}

void MauBinhPlayerManager::FlyPrize(int64_t amount) {
    Text* fly = _txtCoinFly.Get();
    if (amount == 0 || !fly) return;
    // Two flights would move the same label against each other, so the earlier one is dropped.
    if (_coFly) StopCoroutine(_coFly);
    // The magnitude of the most negative amount does not fit: group it as unsigned.
    const std::string magnitude = amount < 0 ? (amount == INT64_MIN ? std::string("9.223.372.036.854.775.808")
                                                                    : Utils::NumberGroup(-amount))
                                             : Utils::NumberGroup(amount);
    // The sign is added by hand and the number grouped without it, so -1500 becomes "-" followed
    // by the grouped 1500, and gains get an explicit "+".
    fly->SetText((amount < 0 ? "-" : "+") + magnitude);
    // A flight cut short leaves the label partway up; without this the next one would start from
    // there.
    fly->GetTransform()->SetLocalPosition(_prizeAxis.Of(fly->GetTransform()));
    fly->GetGameObject()->SetActive(true);
    const Platform::Vector3 top = _prizeAxis.Top(fly->GetTransform(), PrizeRise);
    _coFly = StartCoroutine(Utils::MoveNHide(fly->GetTransform(), top, PrizeSeconds));
}

// Adds a signed change to the stored balance, not a new total: 1000 followed by -300 leaves 700.
void MauBinhPlayerManager::UpdateCoin(int64_t amount) {
    _balance += amount;
    if (auto* t = _txtCoin.Get()) t->SetText(Utils::NumberGroup(_balance));
}

// ---- what it shows ----

std::string MauBinhPlayerManager::MainEffect() const {
    auto* fx = _effectController.Get();
    auto* animator = fx ? fx->GetComponent<Platform::Animator>() : nullptr;
    return animator ? animator->CurrentStateName() : std::string();
}

std::string MauBinhPlayerManager::OtherEffect() const {
    auto* fx = _otherEffectController.Get();
    auto* animator = fx ? fx->GetComponent<Platform::Animator>() : nullptr;
    return animator ? animator->CurrentStateName() : std::string();
}

// Empties once the label is hidden, even though the text itself is still stored.
std::string MauBinhPlayerManager::FlyText() const { return Shown(_txtCoinFly) ? _txtCoinFly->GetText() : ""; }
std::string MauBinhPlayerManager::WinText() const { return RotationShown() && _txtWinType ? _txtWinType->GetText() : ""; }
std::string MauBinhPlayerManager::InstantText() const {
    // The panel's flag is tested because HideAllEffect hides the panel without clearing its text.
    auto* panel = _maubinhEffect.Get();
    return panel && panel->ActiveSelf() && _txtMbTypeWin ? _txtMbTypeWin->GetText() : "";
}
std::string MauBinhPlayerManager::InstantLoseText() const {
    auto* label = _typeMbObject.Get();
    return label && label->ActiveSelf() && _txtTypeMbLose ? _txtTypeMbLose->GetText() : "";
}
bool MauBinhPlayerManager::InstantChildShown() const {
    auto* panel = _maubinhEffect.Get();
    GameObject* third = panel ? panel->GetChild(2) : nullptr;
    // Both flags count: the child keeps its own flag when only the panel is switched off.
    return third && panel->ActiveSelf() && third->ActiveSelf();
}
bool MauBinhPlayerManager::RotationShown() const {
    auto* r = _rotationEffect.Get();
    return r && r->ActiveSelf();
}
// Returns the plain text of the message, and only while the bubble is showing.
std::string MauBinhPlayerManager::ChatText() const { return Shown(_chatBg) && _txtChatMessage ? _txtChatMessage->PlainText() : ""; }
std::string MauBinhPlayerManager::EmotionName() const {
    return Shown(_chatEmotion) ? _chatEmotion->SpriteName() : "";
}

// Sums up the visible state in one line, adding a part only when it applies. A dimmed loser might
// read as the id, name and balance, then ", dimmed, TlmnLoseEffect, fly -500".
std::string MauBinhPlayerManager::Describe() const {
    if (AccountId.empty()) return "empty seat";
    std::string out = AccountId + " " + (_txtUsername ? _txtUsername->GetText() : "") + " " +
                      (_txtCoin ? _txtCoin->GetText() : "");
    if (_dimmed) out += ", dimmed";
    if (_timer > 0 && _playerTimer && _playerTimer->IsRunning()) out += ", timer " + std::to_string(_timer) + " s";
    if (Shown(_imgLeaveRoom)) out += ", leaving";
    for (const std::string& fx : {MainEffect(), OtherEffect()})
        if (!fx.empty() && fx != "Idle") out += ", " + fx;
    if (const std::string win = WinText(); !win.empty()) out += ", \"" + win + "\"";
    if (const std::string fly = FlyText(); !fly.empty()) out += ", fly " + fly;
    if (const std::string instant = InstantText(); !instant.empty()) out += ", instant \"" + instant + "\"";
    if (const std::string lose = InstantLoseText(); !lose.empty()) out += ", type \"" + lose + "\"";
    return out;
}
