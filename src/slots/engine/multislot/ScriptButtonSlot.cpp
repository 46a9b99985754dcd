/*
 * Builds and drives one theme's tile as a small state machine over Status. Build lays out the
 * widgets by name, and Init finds them again by the same paths and keeps handles to them. Show and
 * OnClickBtnStatus change the state, as does UpdateBtnStatusAuto, while Minimize only redraws the
 * tile for the state it finds. The spins themselves are left to the MultiSlotManager singleton,
 * which AutoSpin calls by theme. Prizes and effects are shown by timed routines that clear up
 * after themselves.
 */
#include "slots/engine/multislot/ScriptButtonSlot.h"

#include "core/TextNumberHelper.h"
#include "core/Utils.h"
#include "lobby/LayoutKit.h"
#include "platform/engine/animation/Tweens.h"
#include "platform/engine/core/Transform.h"
#include "slots/engine/multislot/MultiSlotManager.h"

using Platform::GameObject;
using Platform::Handle;

namespace {

void SetShownIf(const Handle<GameObject>& go, bool on) {
    if (auto* g = go.Get()) g->SetActive(on);
}
// An empty handle is skipped, so a tile lacking one of its widgets still works with the rest.
void SetTextIf(const Handle<Platform::Text>& text, const std::string& value) {
    if (auto* t = text.Get()) t->SetText(value);
}
// Gives an empty handle when the path does not exist or its object has no T, which the callers
// then test for.
template <class T>
Handle<T> FindIn(GameObject* root, std::string_view path) {
    GameObject* go = root->Find(path);
    return Handle<T>(go ? go->GetComponent<T>() : nullptr);
}
// The switch has no default; a value outside the enum falls through to "?".
const char* StateName(ESlotState state) {
    switch (state) {
        case ESlotState::NotPlay: return "NotPlay";
        case ESlotState::Showing: return "Showing";
        case ESlotState::Minimize: return "Minimize";
        case ESlotState::MinimizeAuto: return "MinimizeAuto";
    }
    return "?";
}

}  // namespace

namespace {
// The phrase of a theme's name, the tile's caption.
const char* NameKey(SlotGame game) {
    // The empty string for NONE makes Build leave the caption out.
    switch (game) {
        case SlotGame::KINGDOM: return "na8";
        case SlotGame::DIZUZAD: return "na9";
        case SlotGame::DANCING: return "na29";
        case SlotGame::OCEAN: return "na31";
        case SlotGame::NONE: break;
    }
    return "";
}
}  // namespace

// The names and nesting here are the paths Init searches, such as
// "Effect/ImgEffectFree/TxtFreeCount"; a widget renamed in one place only leaves its handle empty
// and that part of the tile silent.
ScriptButtonSlot* ScriptButtonSlot::Build(GameObject* parent, const std::string& name, SlotGame game) {
    using LayoutKit::AddButton;
    using LayoutKit::AddText;
    using LayoutKit::Node;
    GameObject* tile = AddButton(parent, name, "")->GetGameObject();
    if (*NameKey(game)) LayoutKit::AddPhraseText(tile, "Text", NameKey(game));
    AddText(tile, "TxtPrizeValue", "");
    // The helper sits on JackpotBg while the text it writes is a child, so Init looks for the
    // helper on "JackpotBg" and not on "TxtJackpot".
    auto* jackpot = Node("JackpotBg", tile)->AddComponent<TextNumberHelper>();
    jackpot->number = AddText(jackpot->GetGameObject(), "TxtJackpot", "");
    AddText(Node("BetBg", tile), "TxtBet", "");
    AddButton(tile, "BtnStatus", "");  // its picture: the screen's start or stop face
    Node("ImgFocus", tile, false);
    GameObject* effect = Node("Effect", tile);
    // Each celebration is a picture of its own over the tile's figures while it plays; taps go
    // on to the tile.
    auto celebration = [effect](const char* name) {
        GameObject* go = Node(name, effect, false);
        go->AddComponent<Platform::Image>()->SetRaycastTarget(false);
        return go;
    };
    AddText(celebration("ImgEffectJackpot"), "TxtJackpot", "");
    AddText(celebration("ImgEffectBigwin"), "TxtBigwin", "");
    celebration("ImgEffectBonus");
    AddText(celebration("ImgEffectFree"), "TxtFreeCount", "");
    // Added after the children, because its Awake runs Init, which looks them up.
    auto* slot = tile->AddComponent<ScriptButtonSlot>();
    slot->SlotGameType = game;
    return slot;
}

// Meant to run once per tile: each run adds another click listener, and with two of them one tap
// would switch the state there and back.
void ScriptButtonSlot::Init() {
    GameObject* go = GetGameObject();
    _btn = GetComponent<Platform::Button>();
    _txtPrizevalue = FindIn<Platform::Text>(go, "TxtPrizeValue");
    _txtJackpot = FindIn<TextNumberHelper>(go, "JackpotBg");
    _txtBetValue = FindIn<Platform::Text>(go, "BetBg/TxtBet");
    _btnStatus = FindIn<Platform::Button>(go, "BtnStatus");
    _imgFocus = Handle<GameObject>(go->Find("ImgFocus"));
    _effectJackpot = Handle<GameObject>(go->Find("Effect/ImgEffectJackpot"));
    _effectBigwin = Handle<GameObject>(go->Find("Effect/ImgEffectBigwin"));
    _effectBonus = Handle<GameObject>(go->Find("Effect/ImgEffectBonus"));
    _effectFree = Handle<GameObject>(go->Find("Effect/ImgEffectFree"));
    _txtJackpotPrize = FindIn<Platform::Text>(go, "Effect/ImgEffectJackpot/TxtJackpot");
    _txtBigwinPrize = FindIn<Platform::Text>(go, "Effect/ImgEffectBigwin/TxtBigwin");
    _txtFreeSpinCount = FindIn<Platform::Text>(go, "Effect/ImgEffectFree/TxtFreeCount");
    if (auto* status = _btnStatus.Get()) {
        status->GetGameObject()->SetActive(false);
        // The listener holds a handle instead of `this`, so a click that comes after the tile is
        // gone does nothing.
        Handle<ScriptButtonSlot> self(this);
        status->OnClick().AddListener([self] {
            if (auto* tile = self.Get()) tile->OnClickBtnStatus();
        });
    }
    SetTextIf(_txtBetValue, "");
}

// The amount is kept as well as shown, since Minimize writes the text again from BetValue.
void ScriptButtonSlot::SetBetValue(int64_t bet) {
    BetValue = bet;
    SetTextIf(_txtBetValue, Utils::FormatMoney(bet));
}

// The running routine is stopped first, or its end would wipe the newer prize: with prizes at 0 s
// and 1 s, the first would clear the text at 2 s, halfway through the second's display.
void ScriptButtonSlot::SetPrizeValue(int64_t prize) {
    if (_prizeRoutine) StopCoroutine(_prizeRoutine);
    _prizeRoutine = StartCoroutine(IESetPrize(prize));
}

Platform::Routine ScriptButtonSlot::IESetPrize(int64_t prize) {
    Platform::Text* text = _txtPrizevalue.Get();
    if (!text) co_return;
    text->SetText("+" + Utils::NumberGroup(prize));
    // A routine stopped by SetPrizeValue never reaches its own Kill, so its rise may still be
    // moving the text.
    _prizeRise.Kill();
    _prizeRise = Platform::Tweens::LocalMoveY(text->GetTransform(), 30, 2);
    co_await Platform::WaitForSeconds(2);
    _prizeRise.Kill();
    // Looked up again because the text may have been destroyed during the two seconds' wait.
    if (Platform::Text* again = _txtPrizevalue.Get()) {
        again->SetText("");
        Platform::Transform* t = again->GetTransform();
        // Back to y = -30 with x kept, so the next prize again rises from -30 to 30.
        t->SetLocalPosition({t->LocalPosition().x, -30, 0});
    }
}

// Zero or a negative amount leaves the last jackpot on the label.
void ScriptButtonSlot::UpdateJackpot(int64_t jackpot) {
    if (jackpot <= 0) return;
    if (auto* label = _txtJackpot.Get()) label->StartIncreaseTo(jackpot);
}

void ScriptButtonSlot::ShowEffect(const Handle<GameObject>& effect, const Handle<Platform::Text>& text,
                                  const std::string& value) {
    // Effects belong to background play only; in the other states the call shows nothing and
    // starts no timer.
    if (Status != ESlotState::MinimizeAuto) return;
    SetShownIf(effect, true);
    SetTextIf(text, value);
    StartCoroutine(IEHideEffect());
}

void ScriptButtonSlot::EffectJackpot(int64_t jackpot) { ShowEffect(_effectJackpot, _txtJackpotPrize, Utils::NumberGroup(jackpot)); }
void ScriptButtonSlot::EffectBigwin(int64_t prize) { ShowEffect(_effectBigwin, _txtBigwinPrize, Utils::NumberGroup(prize)); }
// The picture has no text of its own, so an empty handle is passed and the text step is skipped.
void ScriptButtonSlot::EffecBonus() { ShowEffect(_effectBonus, {}, ""); }
void ScriptButtonSlot::EffectFreeSpin(int32_t count) { ShowEffect(_effectFree, _txtFreeSpinCount, std::to_string(count)); }

Platform::Routine ScriptButtonSlot::IEHideEffect() {
    co_await Platform::WaitForSeconds(3);
    HideEffect();
}

// Clears all four effects together, whichever of them is up.
void ScriptButtonSlot::HideEffect() {
    SetTextIf(_txtJackpotPrize, "");
    SetTextIf(_txtBigwinPrize, "");
    SetTextIf(_txtFreeSpinCount, "");
    for (auto* effect : {&_effectJackpot, &_effectBigwin, &_effectBonus, &_effectFree}) SetShownIf(*effect, false);
}

// The face is recorded even when there is no button. The picture needs a live screen, which owns
// both sprites; without one the button appears with the picture it had.
void ScriptButtonSlot::ShowStatus(Face face) {
    face_ = face;
    Platform::Button* status = _btnStatus.Get();
    if (!status) return;
    status->GetGameObject()->SetActive(true);
    auto screen = MultiSlotManager::Instance();
    auto* image = status->GetComponent<Platform::Image>();
    if (image && screen.IsAlive()) image->SetSprite(face == Face::Stop ? screen->SprStop : screen->SprStart);
}

// Whatever state the tile was in is overwritten, so a theme that was in MinimizeAuto does not
// return to it by itself.
void ScriptButtonSlot::Show() {
    Status = ESlotState::Showing;
    HideEffect();
    SetShownIf(_imgFocus, true);
    if (auto* status = _btnStatus.Get()) status->GetGameObject()->SetActive(false);
    SetTextIf(_txtPrizevalue, "");
}

// Status must be set before this call, as it selects the face. A tile never played is left
// untouched, and one still in Showing loses its focus frame but gets no status button.
void ScriptButtonSlot::Minimize() {
    if (Status == ESlotState::NotPlay) return;
    if (Status == ESlotState::Minimize) ShowStatus(Face::Stop);
    else if (Status == ESlotState::MinimizeAuto) ShowStatus(Face::Start);
    SetShownIf(_imgFocus, false);
    SetTextIf(_txtBetValue, Utils::FormatMoney(BetValue));
}

void ScriptButtonSlot::OnClickBtnStatus() {
    if (Status == ESlotState::Minimize) {
        ShowStatus(Face::Stop);
        // Set before AutoSpin, because the screen spins only for a tile already in MinimizeAuto.
        Status = ESlotState::MinimizeAuto;
        AutoSpin();
    } else if (Status == ESlotState::MinimizeAuto) {
        ShowStatus(Face::Start);
        Status = ESlotState::Minimize;
        // Only the text is emptied; a rise under way runs on to its end and puts the position
        // back.
        SetTextIf(_txtPrizevalue, "");
    }
}

void ScriptButtonSlot::AutoSpin() {
    auto screen = MultiSlotManager::Instance();
    if (!screen.IsAlive()) return;
    switch (SlotGameType) {
        case SlotGame::KINGDOM: screen->KMXMinimizeSpin(); break;
        case SlotGame::OCEAN: screen->OceanMinimizeSpin(); break;
        case SlotGame::DANCING: screen->DancingMinimizeSpin(); break;
        case SlotGame::DIZUZAD: screen->DizuzadMinimizeSpin(); break;
        case SlotGame::NONE: break;
    }
}

// Enters the auto state without sending a spin, unlike a tap on the button; starting the series is
// left to the caller.
void ScriptButtonSlot::UpdateBtnStatusAuto() {
    ShowStatus(Face::Start);
    Status = ESlotState::MinimizeAuto;
}

// Tells the button's own active flag, so it can be true while the tile or a parent is hidden.
bool ScriptButtonSlot::StatusShown() const { return _btnStatus && _btnStatus->GetGameObject()->ActiveSelf(); }
std::string ScriptButtonSlot::BetText() const { return _txtBetValue ? _txtBetValue->GetText() : std::string(); }
std::string ScriptButtonSlot::PrizeText() const { return _txtPrizevalue ? _txtPrizevalue->GetText() : std::string(); }

// Optional parts appear only when they apply: a tile just initialised begins with tile NotPlay
// bet="", and prize, status and effect follow once shown.
std::string ScriptButtonSlot::Describe() const {
    std::string d = std::string("tile ") + StateName(Status) + " bet=\"" + BetText() + "\"";
    if (_txtJackpot) d += " jackpot=" + std::to_string(_txtJackpot->GetValue());
    if (!PrizeText().empty()) d += " prize=\"" + PrizeText() + "\"";
    if (StatusShown()) d += face_ == Face::Stop ? " status=stop" : " status=start";
    for (auto [effect, name] : {std::pair{&_effectJackpot, "jackpot"}, {&_effectBigwin, "bigwin"},
                                {&_effectBonus, "bonus"}, {&_effectFree, "freespin"}})
        if (effect->Get() && (*effect)->ActiveSelf()) d += std::string(" effect=") + name;
    return d;
}

// Points a cloned tile's handles at its own widgets instead of the source's. A new widget handle
// needs its line here too, or the clone would go on driving the source tile's widget.
void ScriptButtonSlot::OnCloned(const Platform::CloneMap& map) {
    map.Remap(_txtPrizevalue);
    map.Remap(_txtJackpot);
    map.Remap(_txtBetValue);
    map.Remap(_btnStatus);
    map.Remap(_imgFocus);
    map.Remap(_effectJackpot);
    map.Remap(_effectBigwin);
    map.Remap(_effectBonus);
    map.Remap(_effectFree);
    map.Remap(_txtJackpotPrize);
    map.Remap(_txtBigwinPrize);
    map.Remap(_txtFreeSpinCount);
    map.Remap(_btn);
}
