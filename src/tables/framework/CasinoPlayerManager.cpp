/*
 * Drives one seat's parts through handles that Bind looks up once, so a missing part is simply
 * passed over. Table calls set the player, balance and marks directly, while amounts go through a
 * queue: AddPrizeFly appends, Update releases them one at a time into pooled labels, RisePrizes
 * moves those and StackPrizes keeps them apart. Chat and emoticon each run as a coroutine whose
 * handle is kept so that a newer one can replace it. Disabling the seat clears the amounts and
 * both chat displays. The object paths in Bind and BuildLayout must stay in step.
 */
#include "tables/framework/CasinoPlayerManager.h"

#include <charconv>

#include "core/Utils.h"
#include "core/appcore/GameManager.h"
#include "platform/engine/animation/Tweens.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Transform.h"

using Platform::GameObject;

namespace {

// An empty or expired handle is ignored, which is what lets callers work on a layout that lacks
// parts.
void SetShown(const Platform::Handle<GameObject>& part, bool on) {
    if (auto* o = part.Get()) o->SetActive(on);
}
template <class T>
void SetShown(const Platform::Handle<T>& part, bool on) {
    if (auto* c = part.Get()) c->GetGameObject()->SetActive(on);
}
bool Shown(const Platform::Handle<GameObject>& part) { return part.Get() && part.Get()->ActiveSelf(); }

}  // namespace

// With 10 pictures, " +3 " gives 3, while "12", "-1" and "3a" all give 0. The result is 0 even
// when count is 0, so the caller must check for an empty list before indexing.
size_t CasinoPlayerManager::AvatarIndex(const std::string& avatar, size_t count) {
    std::string_view text = avatar;
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    // std::from_chars does not accept a leading plus sign, so it is removed by hand.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int64_t number = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The number counts only if the whole text was consumed; "3a" would otherwise parse as 3.
    if (error != std::errc() || end != text.data() + text.size()) number = 0;
    return number >= 0 && static_cast<uint64_t>(number) < count ? static_cast<size_t>(number) : 0;
}

void CasinoPlayerManager::Bind() {
    if (_isInit) return;
    // Set before the lookups, so they run once even when parts are missing: a part added to the
    // layout later is not picked up.
    _isInit = true;
    GameObject* self = GetGameObject();
    std::string missing;
    // Each failed lookup adds its path to one list, so a seat logs a single warning. A missing
    // parent also reports the children looked up under it.
    auto object = [&](GameObject* under, const char* path) -> GameObject* {
        GameObject* found = under ? under->Find(path) : nullptr;
        if (!found) missing += std::string(missing.empty() ? "" : ", ") + path;
        return found;
    };
    auto text = [&](GameObject* under, const char* path) -> Platform::Text* {
        GameObject* o = object(under, path);
        return o ? o->GetComponent<Platform::Text>() : nullptr;
    };
    auto image = [&](GameObject* under, const char* path) -> Platform::Image* {
        GameObject* o = object(under, path);
        return o ? o->GetComponent<Platform::Image>() : nullptr;
    };
    _emptyPlayer = object(self, "MyBasicPlayer/EmptyPlayer");
    _activePlayer = object(self, "MyBasicPlayer/ActivePlayer");
    GameObject* active = _activePlayer.Get();
    // These paths are relative to ActivePlayer, unlike the ones looked up from the seat itself.
    _txtPlayerName = text(active, "BGInfo/TxtUsername");
    _txtCurrentBalance = text(active, "BGInfo/TxtCoin");
    _objReady = object(self, "MyBasicPlayer/ActivePlayer/ImgReady");
    _txtPrize = text(self, "TxtWinPrize");
    _imgLeave = object(self, "ImgLeaveRoom");
    _winEffect = object(self, "PlayerWin_Eff");
    _imgAvatar = image(active, "Avatar");
    _playerHighLight = object(active, "PlayerHighLight");
    _imgChatEmotion = image(self, "ChatEmotion");
    _chatBg = image(self, "ChatMessage");
    _txtChatMessage = text(_chatBg.Get() ? _chatBg->GetGameObject() : nullptr, "Text");
    // The resting height of the floating amounts. Only y is used later; x is always set to 0.
    // Without the label it stays at zero.
    if (auto* prize = _txtPrize.Get()) _posPrize = prize->GetTransform()->LocalPosition();
    if (!missing.empty()) Platform::Log::Warning("casino seat '" + self->Name() + "' lacks " + missing);
}

// Fills the seat's parts but does not activate the seat object itself; that is left to the caller.
// Amounts already queued or rising are not touched.
void CasinoPlayerManager::SetInfo(const std::string& accountId, const std::string& username, int64_t balance,
                                  const std::string& avatar, bool isRegLeaveRoom, bool isReady, bool isMyPlayer) {
    Bind();
    SetShown(_emptyPlayer, false);
    SetShown(_activePlayer, true);
    SetShown(_objReady, isReady);
    AccountId = accountId;
    SetShown(_imgAvatar, true);
    SetShown(_txtCurrentBalance, true);
    SetShown(_txtPlayerName, true);
    if (auto* picture = _imgAvatar.Get()) {
        auto gm = GameManager::Instance();
        const auto* sprites = gm ? &gm->AvatarSprites : nullptr;
        // An empty picture list must be caught here, since AvatarIndex would still return 0 for
        // it.
        picture->SetSprite(sprites && !sprites->empty() ? (*sprites)[AvatarIndex(avatar, sprites->size())] : nullptr);
    }
    SetShown(_playerHighLight, isMyPlayer);
    Balance = balance;
    if (auto* name = _txtPlayerName.Get()) name->SetText(Utils::EscapeRichText(username));
    if (auto* coin = _txtCurrentBalance.Get()) coin->SetText(Utils::NumberGroup(balance));
    SetShown(_imgLeave, isRegLeaveRoom);
}

// The cleared id is what marks the seat as empty. Balance keeps its last value, and amounts still
// rising go on.
void CasinoPlayerManager::RemovePlayer() {
    Bind();
    AccountId.clear();
    SetShown(_emptyPlayer, true);
    SetShown(_activePlayer, false);
    SetShown(_imgLeave, false);
}

// Does not bind: before the parts are found only the number is stored, and the label is left
// alone.
void CasinoPlayerManager::SetBalance(int64_t balance) {
    Balance = balance;
    if (auto* coin = _txtCurrentBalance.Get()) coin->SetText(Utils::NumberGroup(balance));
}

void CasinoPlayerManager::SetBalance(int64_t balance, int32_t moneyType) {
    SetBalance(balance);
    WriteAccount(balance, moneyType);
}

void CasinoPlayerManager::WriteAccount(int64_t balance, int32_t moneyType) const {
    // Only the local player's own seat speaks for the signed-in account.
    auto gm = GameManager::Instance();
    // The empty id is refused explicitly, so an unoccupied seat cannot match an account whose key
    // is empty too.
    if (!gm || !gm->AccountInfo || AccountId.empty() || AccountId != gm->AccountInfo->PlayerKey()) return;
    // Money type 1 is gold; every other value is written as coin.
    if (moneyType == 1) gm->AccountInfo->GoldBalance = balance;
    else gm->AccountInfo->CoinBalance = balance;
    gm->UpdateAccountInfo();
}

void CasinoPlayerManager::UpdateBetted(int64_t betValue, int64_t balance) {
    // The stake is negated so that it floats as a loss: a bet of 500 is queued as -500 and shows
    // with a minus sign.
    AddPrizeFly(-betValue);
    SetBalance(balance);
}

void CasinoPlayerManager::UpdateBetted(int64_t betValue, int64_t balance, int32_t moneyType) {
    UpdateBetted(betValue, balance);
    WriteAccount(balance, moneyType);
}

void CasinoPlayerManager::ShowWin(int64_t prize, bool showEffect, int64_t balance) {
    SetShown(_winEffect, showEffect);
    AddPrizeFly(prize);
    // A negative balance means that none is supplied, so the shown one stays; 0 is a real balance
    // and is written.
    if (balance >= 0) SetBalance(balance);
}

void CasinoPlayerManager::AddPrizeFly(int64_t prize) {
    if (prize != 0) _listPrize.push_back(prize);
}

void CasinoPlayerManager::ShowGateReady(bool isShow) {
    Bind();
    SetShown(_objReady, isShow);
}

void CasinoPlayerManager::HideEffect() {
    Bind();
    SetShown(_winEffect, false);
}

void CasinoPlayerManager::ShowPlayerLeave(bool isLeave) { SetShown(_imgLeave, isLeave); }

// Labels already rising move first, so one released in this frame starts at age 0. The delay runs
// down only while amounts wait. With _timedelay at 0 and 100 and 200 queued, 100 starts in this
// frame and 200 about 0.3 s later, after which the delay is back at 0.
void CasinoPlayerManager::Update() {
    RisePrizes(static_cast<float>(GetEngine().DeltaTime()));
    if (_listPrize.empty()) return;
    _timedelay -= static_cast<float>(GetEngine().DeltaTime());
    if (_timedelay > 0) return;
    // Set afresh rather than added to, so one long frame releases a single amount instead of
    // several.
    _timedelay = FloatInterval;
    Platform::Text* text = TakePrizeText();
    const int64_t amount = _listPrize.front();
    // The amount leaves the queue even if no label was available, so a seat without a prize label
    // does not pile up amounts.
    _listPrize.pop_front();
    if (_listPrize.empty()) _timedelay = 0;  // the next amount after a lull starts on the next frame
    if (!text) return;
    // The magnitude of the most negative amount does not fit; it shows as the largest one.
    const int64_t magnitude = amount > 0 ? amount : (amount == INT64_MIN ? INT64_MAX : -amount);
    text->SetText((amount > 0 ? "+" : "-") + Utils::NumberGroup(magnitude));
    text->GetTransform()->SetLocalPosition({0, _posPrize.y, 0});
    _rising.push_back({Platform::Handle<Platform::Text>(text), 0, 0});
    // Must come after the text and position are set, because stacking measures the new label's
    // height and reads its y.
    StackPrizes();
}

// Height is worked out from age, not added up frame by frame: with a resting y of 60, an amount of
// age 1 stands at 60 + 50 * 1 / 2 = 85, plus its lift.
void CasinoPlayerManager::RisePrizes(float seconds) {
    for (auto it = _rising.begin(); it != _rising.end();) {
        Platform::Text* text = it->text.Get();
        it->age += seconds;
        if (text && it->age >= FloatSeconds) {
            // Done: back to its resting place for its next use.
            text->GetTransform()->SetLocalPosition({0, _posPrize.y, 0});
            text->GetGameObject()->SetActive(false);
        }
        // An entry whose label was destroyed is dropped too. erase returns the next entry, so the
        // loop must not advance again.
        if (!text || it->age >= FloatSeconds) {
            it = _rising.erase(it);
            continue;
        }
        // The lift is part of the formula; a label merely moved by StackPrizes would drop back on
        // the next frame.
        text->GetTransform()->SetLocalPosition({0, _posPrize.y + FloatRise * it->age / FloatSeconds + it->lift, 0});
        ++it;
    }
}

void CasinoPlayerManager::StackPrizes() {
    // A burst starts its amounts closer together than a line: each older one still rising is
    // lifted so that it clears the one after it and every amount stays readable.
    for (size_t k = _rising.size(); k-- > 1;) {
        Platform::Text *newer = _rising[k].text.Get(), *older = _rising[k - 1].text.Get();
        if (!newer || !older) continue;
        // Half of each height is the distance at which two lines just touch, measured from centre
        // to centre.
        const float gap = (newer->PreferredHeight() + older->PreferredHeight()) / 2;
        const float floor = newer->GetTransform()->LocalPosition().y + gap;
        const float y = older->GetTransform()->LocalPosition().y;
        // Pairs further up were spaced when they were released and rise at the same speed, so once
        // one pair is clear the rest are.
        if (y >= floor) break;
        // With two labels 30 high, the newer at 60 and the older at 67.5, the floor is 90 and the
        // older gains a lift of 22.5. The loop then compares the next older label with this new
        // position.
        _rising[k - 1].lift += floor - y;
        older->GetTransform()->SetLocalPosition({0, floor, 0});
    }
}

// An inactive label in the pool counts as free, so deactivating one is how it is given back. A new
// copy is made only when all are in use; with 2 s of rising and one release every 0.3 s, a long
// queue settles at about 7.
Platform::Text* CasinoPlayerManager::TakePrizeText() {
    for (const auto& pooled : _poolTxtPrize)
        if (auto* text = pooled.Get(); text && !text->GetGameObject()->ActiveSelf()) {
            text->GetGameObject()->SetActive(true);
            return text;
        }
    // The layout's own label serves only as the template: it is neither shown nor put in the pool.
    Platform::Text* sample = _txtPrize.Get();
    if (!sample) return nullptr;
    GameObject* copy = Platform::Instantiate(sample->GetGameObject(), GetGameObject());
    copy->SetActive(false);
    copy->GetTransform()->SetLocalPosition({0, _posPrize.y, 0});
    copy->GetTransform()->SetLocalScale({1, 1, 1});
    auto* text = copy->GetComponent<Platform::Text>();
    _poolTxtPrize.emplace_back(text);
    copy->SetActive(true);
    return text;
}

void CasinoPlayerManager::ShowMessage(const std::string& message, float timer) {
    Platform::Image* bubble = _chatBg.Get();
    if (!bubble) return;
    bubble->GetGameObject()->SetActive(true);
    // The earlier routine would otherwise go on to hide the bubble in the middle of the new
    // message.
    if (_coShowMessage) StopCoroutine(_coShowMessage);
    _chatTextFade.Kill();
    if (auto* text = _txtChatMessage.Get()) Utils::SetTypedText(*text, message);
    if (GetGameObject()->ActiveInHierarchy()) _coShowMessage = StartCoroutine(ChatRoutine(timer));
}

// The time is split into a quarter fading in, half at rest and a quarter fading out: a timer of 4
// gives 1, 2 and 1 seconds.
Platform::Routine CasinoPlayerManager::ChatRoutine(float timer) {
    Platform::Image* bubble = _chatBg.Get();
    Platform::Text* text = _txtChatMessage.Get();
    if (text) {
        text->SetAlpha(0);
        // The text fade is not awaited, so it runs alongside the bubble's; its handle is kept so
        // that ShowMessage and HideChat can kill it.
        _chatTextFade = Platform::Tweens::Fade(text, 1, timer / 4);
    }
    co_await Utils::FadeIn(bubble, timer / 4);
    co_await Platform::WaitForSeconds(timer / 2);
    if (text) _chatTextFade = Platform::Tweens::Fade(text, 0, timer / 4);
    co_await Utils::FadeOut(bubble, timer / 4);
    bubble->GetGameObject()->SetActive(false);
    // Forgets the finished routine, so the next message does not try to stop it.
    _coShowMessage = {};
}

void CasinoPlayerManager::ShowEmotion(const std::string& message, float timer) {
    Platform::Image* emotion = _imgChatEmotion.Get();
    if (!emotion) return;
    // Stopped before the picture is loaded, so a name without a picture still ends the emoticon
    // now showing.
    if (_coShowEmotion) StopCoroutine(_coShowEmotion);
    _coShowEmotion = {};
    Platform::SpritePtr picture = Platform::Resources::Current().LoadSprite(EmotionPath + message);
    if (!picture) {
        // Resources has logged the miss; nothing shows.
        emotion->GetGameObject()->SetActive(false);
        return;
    }
    emotion->SetSprite(std::move(picture));
    emotion->GetGameObject()->SetActive(true);
    if (GetGameObject()->ActiveInHierarchy()) _coShowEmotion = StartCoroutine(EmotionRoutine(timer));
}

Platform::Routine CasinoPlayerManager::EmotionRoutine(float timer) {
    Platform::Image* emotion = _imgChatEmotion.Get();
    co_await Utils::FadeIn(emotion, timer / 4);
    co_await Platform::WaitForSeconds(timer / 2);
    co_await Utils::FadeOut(emotion, timer / 4);
    emotion->GetGameObject()->SetActive(false);
    _coShowEmotion = {};
}

// Ends both displays at once, without fading out. The routines hide their objects only at their
// end, so once they are stopped that has to be done here.
void CasinoPlayerManager::HideChat() {
    if (_coShowMessage) StopCoroutine(_coShowMessage);
    if (_coShowEmotion) StopCoroutine(_coShowEmotion);
    _coShowMessage = _coShowEmotion = {};
    _chatTextFade.Kill();
    if (auto* bubble = _chatBg.Get()) {
        // No handle to the bubble's own fade is kept, so it is killed by its target.
        Platform::Tweens::Kill(bubble);
        bubble->GetGameObject()->SetActive(false);
    }
    if (auto* emotion = _imgChatEmotion.Get()) {
        Platform::Tweens::Kill(emotion);
        emotion->GetGameObject()->SetActive(false);
    }
}

// Also runs when the seat is disabled. Both lists are emptied before the labels go back to the
// pool, so no rising entry can move a label that is reused later.
void CasinoPlayerManager::ClearAllPrize() {
    _rising.clear();
    _listPrize.clear();
    for (const auto& pooled : _poolTxtPrize)
        if (auto* text = pooled.Get()) {
            // A float cut short goes back to its resting place for its next use.
            text->GetTransform()->SetLocalPosition({0, _posPrize.y, 0});
            text->GetGameObject()->SetActive(false);
        }
    HideChat();
}

// These read the part's own active flag, not whether it is visible: after RemovePlayer the ready
// mark can still read as shown under its hidden parent.
bool CasinoPlayerManager::ShowsReady() const { return Shown(_objReady); }
bool CasinoPlayerManager::ShowsLeave() const { return Shown(_imgLeave); }
bool CasinoPlayerManager::ShowsWin() const { return Shown(_winEffect); }
bool CasinoPlayerManager::ShowsHighlight() const { return Shown(_playerHighLight); }

std::vector<std::string> CasinoPlayerManager::FloatingTexts() const {
    std::vector<std::string> texts;
    // The order is that of the pool, and a reused label keeps its slot, so a newer amount can come
    // before an older one.
    for (const auto& pooled : _poolTxtPrize)
        if (auto* text = pooled.Get(); text && text->GetGameObject()->ActiveSelf()) texts.push_back(text->GetText());
    return texts;
}

CasinoPlayerManager* CasinoPlayerManager::Build(GameObject* parent, const std::string& name) {
    // The seat object is created inactive and its parts exist before the component is added, so
    // Bind finds them all.
    return BuildLayout(parent, name)->AddComponent<CasinoPlayerManager>();
}

// Names and nesting here must match the paths in Bind. Parts created with false start hidden until
// a call shows them.
GameObject* CasinoPlayerManager::BuildLayout(GameObject* parent, const std::string& name) {
    auto* seat = GameObject::Create(name, parent, false);
    auto* basic = GameObject::Create("MyBasicPlayer", seat);
    GameObject::Create("EmptyPlayer", basic)->AddComponent<Platform::Image>();
    auto* active = GameObject::Create("ActivePlayer", basic, false);
    GameObject::Create("Avatar", active)->AddComponent<Platform::Image>();
    GameObject::Create("PlayerHighLight", active, false)->AddComponent<Platform::Image>();
    auto* info = GameObject::Create("BGInfo", active);
    GameObject::Create("TxtUsername", info)->AddComponent<Platform::Text>();
    GameObject::Create("TxtCoin", info)->AddComponent<Platform::Text>();
    GameObject::Create("ImgReady", active, false)->AddComponent<Platform::Image>();
    auto* prize = GameObject::Create("TxtWinPrize", seat, false);
    prize->AddComponent<Platform::Text>();
    // Bind reads this y as the height from which amounts start to rise.
    prize->GetTransform()->SetLocalPosition({0, 60, 0});
    GameObject::Create("ImgLeaveRoom", seat, false)->AddComponent<Platform::Image>();
    GameObject::Create("PlayerWin_Eff", seat, false)->AddComponent<Platform::Image>();
    GameObject::Create("ChatEmotion", seat, false)->AddComponent<Platform::Image>();
    auto* bubble = GameObject::Create("ChatMessage", seat, false);
    bubble->AddComponent<Platform::Image>();
    GameObject::Create("Text", bubble)->AddComponent<Platform::Text>();
    return seat;
}

std::string CasinoPlayerManager::Describe() const {
    // An empty seat returns early, so marks left on from the previous player are not listed.
    if (AccountId.empty()) return "empty seat";
    std::string text = "seat " + AccountId + " balance " + Utils::NumberGroup(Balance);
    if (ShowsHighlight()) text += " me";
    if (ShowsReady()) text += " ready";
    if (ShowsLeave()) text += " leaving";
    if (ShowsWin()) text += " win";
    return text;
}
