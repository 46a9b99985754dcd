/*
 * Runs the lucky box: a light hops over four chests, stops on the one the caller named, and the
 * result is shown with a mermaid or an octopus. Build makes the nodes once. Show resets the last
 * round, fills the chests from the prize list of the room and starts the light; Update then moves
 * it stop by stop and ends in ShowResult. The outcome is fixed when Show is called, so the random
 * stops are only for display. CloseEffect and Reset both take the box down, give the coin burst
 * back to the pool and free the seat's buttons.
 */
#include "fish_a/battle/EffectTreasure.h"

#include "core/VerrinLocalization.h"
#include "fish_a/battle/Actor.h"
#include "fish_a/battle/GameLogic.h"
#include "fish_a/battle/InfoActorView.h"
#include "fish_a/battle/ObjectPool.h"
#include "fish_a/core/model/FishRecords.h"
#include "fish_a/core/model/MainPlayerInfo.h"
#include "fish_a/core/model/RivuDazaruApiConfig.h"
#include "fish_a/core/protocol/IScreenManager.h"
#include "fish_a/core/util/AppUtils.h"
#include "fish_a/core/util/AudioManager.h"
#include "lobby/LayoutKit.h"
#include "platform/engine/animation/ParticleSystem.h"
#include "platform/engine/animation/Tweens.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/LookImage.h"
#include "platform/json/Json.h"

namespace Vurev {

using Platform::GameObject;
using Platform::Vector3;

namespace {

// Far above the 720-high design space. The octopus waits here, and its path on a loss starts from
// the same point, so it does not jump.
constexpr Vector3 kOctopusRest{0, 1400, 0};

// The prizes of the game data; none when they do not read.
std::vector<GiftBonusModel> Prizes() {
    // Missing or unreadable data gives an empty list, and SetListValue then leaves each chest
    // without a value. The list is parsed again on each call.
    const auto& data = RivuDazaruApiConfig::Instance().gameData;
    if (!data || data->ListPrizes.IsAbsent()) return {};
    std::string error;
    auto prizes = Platform::Json::Read<std::vector<GiftBonusModel>>(data->ListPrizes, &error);
    if (!prizes) {
        Platform::Log::Warning("fish: the lucky-box prizes do not read: " + error);
        return {};
    }
    return *prizes;
}

void Play(GameObject* figure, std::vector<Vector3> path) {
    if (figure) Platform::Tweens::LocalPath(figure->GetTransform(), std::move(path), 1.5f);
}

}  // namespace

EffectTreasure* EffectTreasure::Build(GameObject* parent, GameObject* burstTemplate, GameObject* burstParent) {
    // Its ground dims the live table under the chests: a look image the layout draws.
    GameObject* node = Platform::LookImage::On(LayoutKit::Node("EffectTreasure", parent, false));
    auto* self = node->AddComponent<EffectTreasure>();
    self->burstTemplate = burstTemplate;
    self->burstParent = burstParent;
    self->mermaid = LayoutKit::Node("Mermaid", node);
    self->octopus = LayoutKit::Node("Octopus", node, false);
    self->lightTreasure = LayoutKit::Node("LightTreasure", node);
    self->imgTreasureOpen = Platform::Sprite::Make("treasure_open", {160, 140});
    self->imgTreasureClose = Platform::Sprite::Make("treasure_close", {160, 120});
    self->imgTreasureLose = Platform::Sprite::Make("treasure_empty", {160, 140});
    for (int i = 0; i < 4; ++i) {
        GameObject* box = LayoutKit::Node("Treasure" + std::to_string(i + 1), node);
        // Places the chests 240 apart and centred: x is -360, -120, 120 and 360.
        box->GetTransform()->SetLocalPosition({-360.0f + 240.0f * static_cast<float>(i), 0, 0});
        self->listTreasureImg.emplace_back(box->AddComponent<Platform::Image>());
        self->listValueTreasureText.emplace_back(LayoutKit::AddText(box, "Value", ""));
    }
    self->textFinish = LayoutKit::AddText(node, "TextFinish", "");
    self->textFinish->GetGameObject()->SetActive(false);
    self->closeBtn = LayoutKit::AddButton(node, "CloseBtn", "Close");
    self->closeBtn->GetGameObject()->SetActive(false);
    // The listener holds a handle instead of a plain pointer, so a click after the component is
    // gone does nothing.
    Platform::Handle<EffectTreasure> handle(self);
    self->closeBtn->OnClick().AddListener([handle] {
        if (EffectTreasure* box = handle.Get()) box->CloseEffect();
    });
    return self;
}

// Gives the coin burst back to the pool, stopped first so that it does not go back still playing.
// Dropping the handle makes a second call harmless; without that, it could recycle a copy already
// taken by someone else.
void EffectTreasure::ReturnBurst() {
    if (GameObject* holder = coinParticle.Get()) {
        if (auto* particles = holder->GetComponent<Platform::ParticleSystem>()) particles->Stop();
        ObjectPool::Recycle(holder);
    }
    coinParticle = nullptr;
}

// Puts both figures, the caption and the close button back to their state before a result. The
// tweens are killed first, because a path still running would move a figure away from the position
// set here.
void EffectTreasure::StopFigures() {
    for (const auto* figure : {&mermaid, &octopus})
        if (GameObject* go = figure->Get()) Platform::Tweens::Kill(go->GetTransform());
    if (GameObject* go = octopus.Get()) {
        go->SetActive(false);
        go->GetTransform()->SetLocalPosition(kOctopusRest);
    }
    if (GameObject* go = mermaid.Get()) {
        go->SetActive(true);
        go->GetTransform()->SetLocalPosition({});
    }
    StopAllCoroutines();
    if (Platform::Text* caption = textFinish.Get()) caption->GetGameObject()->SetActive(false);
    if (Platform::Button* close = closeBtn.Get()) close->GetGameObject()->SetActive(false);
}

namespace {

// The own seat's buttons under the box's dim take no taps while it is up.
void SeatButtons(bool on) {
    // Does nothing when there is no local player, it is not an Actor, or it has no panel.
    if (auto* local = dynamic_cast<Actor*>(MainPlayerInfo::Instance().actor))
        if (InfoActorView* panel = local->Panel()) panel->SetButtonsInteractable(on);
}

}  // namespace

// Starts a round. The order matters: the old burst is returned before a new one is taken,
// StartClearEffect empties the captions before SetListValue fills them, and the running flag is
// set near the end because StartClearEffect switches it off.
void EffectTreasure::Show(int32_t prizeId, int64_t prizeValue, int64_t balance) {
    GetGameObject()->SetActive(true);
    isShowEffectTreasure = true;
    SeatButtons(false);
    ReturnBurst();
    // Taken now but stopped by StartClearEffect just below, so the burst is ready and plays only
    // if ShowResult finds a win.
    if (burstTemplate) coinParticle = ObjectPool::Spawn(burstTemplate, burstParent.Get(), {});
    StartClearEffect();
    SetListValue(prizeId, prizeValue);
    // The light begins on the first chest, matching numRandom, which StartClearEffect has set to
    // 0.
    if (GameObject* light = lightTreasure.Get(); light && !listTreasureImg.empty() && listTreasureImg[0].Get())
        light->GetTransform()->SetPosition(listTreasureImg[0]->GetTransform()->Position());
    stops.clear();
    valueWin = prizeValue;
    // Only stored here. Update hands it to MainPlayerInfo together with the result, so this class
    // does not change the shown balance while the light is still moving.
    newBalance = balance;
    isRundomLight = true;
    if (AudioManager* audio = AudioManager::getInst()) audio->PlayDialTreasureAudio();
    if (IScreenManager* screens = IScreenManager::getInst(); screens && screens->IsShowPopup())
        screens->HideConfirmPopup();
}

// Closes the chests, empties their captions and sets the light's counters to zero. CloseEffect
// leaves the figures as they are, so this call is what readies them for the next round.
void EffectTreasure::StartClearEffect() {
    for (size_t i = 0; i < listTreasureImg.size(); ++i) {
        ChangeImgTreasureClose(listTreasureImg[i].Get());
        if (i < listValueTreasureText.size())
            if (Platform::Text* t = listValueTreasureText[i].Get()) t->SetText("");
    }
    numRandom = 0;
    numTurn = 0;
    progress = 0;
    if (GameObject* holder = coinParticle.Get())
        if (auto* particles = holder->GetComponent<Platform::ParticleSystem>()) particles->Stop();
    StopFigures();
    isRundomLight = false;
}

// Fills the chests with the prizes of the current room in list order and finds which chest wins.
// If no prize has the given id, the winner stays at index 0; if several have it, the last one
// placed counts.
void EffectTreasure::SetListValue(int32_t prizeId, int64_t prizeValue) {
    numEndTreasure = 0;
    listValue.fill(0);
    const GameLogic* logic = GameLogic::instance.Get();
    // Without a table the base money counts as 0. The converted number is raised by one to compare
    // with RoomID.
    const int32_t room = AppUtils::ConvertNumberRoomNormal(logic && logic->roomProperty ? logic->roomProperty->multiBaseMoney : 0) + 1;
    size_t k = 0;
    // The smaller of the two sizes bounds k, so neither the labels nor the values are indexed past
    // their end; further prizes of the room are ignored.
    const size_t boxes = std::min(listValueTreasureText.size(), listValue.size());
    for (const GiftBonusModel& prize : Prizes()) {
        if (prize.RoomID != room) continue;
        if (k >= boxes) break;
        if (prize.PrizeID == prizeId) numEndTreasure = static_cast<int32_t>(k);
        Platform::Text* label = listValueTreasureText[k].Get();
        if (prize.PrizeValue == 0) {
            if (label) {
                label->SetFontSize(40);
                label->SetText("");
            }
            listValue[k] = 0;
        } else {
            // The amount really won replaces the listed one on the winning chest: listed 1000 but
            // won 1200 shows 1200. A prize listed as 0 never reaches this line and stays empty.
            const int64_t value = prize.PrizeID == prizeId && prizeValue != prize.PrizeValue ? prizeValue : prize.PrizeValue;
            if (label) {
                label->GetTransform()->SetLocalScale({1, 1, 1});
                label->SetText(AppUtils::FormatMoney4(value));
            }
            listValue[k] = value;
        }
        // Advances only for prizes of this room, so the chests fill without gaps even when rooms
        // are mixed in the list.
        ++k;
    }
}

// Moves the light to one chest and shows what is inside, closing the others. The chest is
// remembered in numRandom, so the next random stop can avoid it, and in stops for Describe.
void EffectTreasure::Light(int32_t box) {
    numRandom = box;
    stops.push_back(box);
    for (size_t i = 0; i < listTreasureImg.size(); ++i) {
        Platform::Image* image = listTreasureImg[i].Get();
        if (static_cast<int32_t>(i) != box) {
            ChangeImgTreasureClose(image);
            continue;
        }
        if (GameObject* light = lightTreasure.Get(); light && image)
            light->GetTransform()->SetPosition(image->GetTransform()->Position());
        const int64_t value = i < listValue.size() ? listValue[i] : 0;
        if (value <= 0) ChangeImgTreasureLose(image);
        else ChangeImgTreasureOpen(image);
    }
}

void EffectTreasure::Update() {
    if (!isRundomLight) return;
    // Turns 0 to numberTurnChange - 1 are random and turn numberTurnChange is the winner. With a
    // value of 10 that is ten random stops, the winning one as the eleventh, and the result on the
    // following Update.
    if (numTurn >= numberTurnChange + 1) {
        ShowResult(valueWin, listValue);
        MainPlayerInfo::Instance().SetGemBalance(newBalance);
        isRundomLight = false;
        return;
    }
    // Grows by the share of timeFerTurn that has passed, so the light moves once per that many
    // seconds.
    progress += static_cast<float>(Platform::Time::deltaTime()) / timeFerTurn;
    if (progress < 1) return;
    const auto count = static_cast<int32_t>(listTreasureImg.size());
    int32_t box = numEndTreasure;
    if (numTurn != numberTurnChange && count > 1) {
        // Draws again until the chest differs from the last one, so the light visibly moves. The
        // count check above is needed, because with a single chest this loop would never end. The
        // final stop skips the draw and may land on the chest already lit.
        do box = random->Range(0, count);
        while (box == numRandom);
    }
    Light(box);
    progress = 0;
    ++numTurn;
}

// Opens all chests to show their contents, then plays the win or the loss. The win is decided by
// the prize amount passed in, not by the value written on the chest.
void EffectTreasure::ShowResult(int64_t prizeValue, const std::array<int64_t, 4>& value) {
    for (size_t i = 0; i < listTreasureImg.size(); ++i) {
        if (i < value.size() && value[i] > 0) ChangeImgTreasureOpen(listTreasureImg[i].Get());
        else ChangeImgTreasureLose(listTreasureImg[i].Get());
    }
    const auto won = static_cast<size_t>(numEndTreasure);
    if (won < listValueTreasureText.size())
        if (Platform::Text* label = listValueTreasureText[won].Get()) label->SetFontSize(60);
    if (Platform::Button* close = closeBtn.Get()) close->GetGameObject()->SetActive(true);
    AudioManager* audio = AudioManager::getInst();
    Platform::Text* caption = textFinish.Get();
    if (prizeValue <= 0) {
        if (audio) audio->PlayLoseTreasureAudio();
        if (GameObject* go = octopus.Get()) go->SetActive(true);
        // Both paths take the same 1.5 s, so the mermaid sinks out below while the octopus comes
        // down from its rest position to the middle.
        Play(mermaid.Get(), {{0, 0, 0}, {0, -200, 0}, {0, -900, 0}});
        Play(octopus.Get(), {kOctopusRest, {0, 300, 0}, {0, 0, 0}});
        if (caption) {
            caption->SetText(VerrinLocalization::GetTranslationText("LOSE_TREASURE"));
            caption->SetColor({0.9337f, 0.5137f, 1.0f, 1.0f});
        }
    } else {
        if (audio) audio->PlayWinTreasureAudio();
        if (GameObject* go = octopus.Get()) go->SetActive(false);
        // The burst taken in Show is started only here; if the pool gave none, the win is shown
        // without it.
        if (GameObject* holder = coinParticle.Get())
            if (auto* particles = holder->GetComponent<Platform::ParticleSystem>()) particles->Play();
        if (caption) {
            caption->SetText(VerrinLocalization::GetTranslationText("WIN_TREASURE"));
            caption->SetColor({1.0f, 0.92f, 0.016f, 1.0f});
        }
    }
    if (caption) caption->GetGameObject()->SetActive(true);
}

// Turns on the chest's children, among them the value label, so the amount is readable only on an
// open chest with a prize. The native size is taken after each sprite change because the closed
// sprite is 120 high and the others 140.
void EffectTreasure::ChangeImgTreasureOpen(Platform::Image* box) {
    if (!box) return;
    for (GameObject* child : box->GetGameObject()->Children()) child->SetActive(true);
    box->SetSprite(imgTreasureOpen);
    box->SetNativeSize();
}

// Keeps the label hidden, as an empty chest has no amount to show.
void EffectTreasure::ChangeImgTreasureLose(Platform::Image* box) {
    if (!box) return;
    for (GameObject* child : box->GetGameObject()->Children()) child->SetActive(false);
    box->SetSprite(imgTreasureLose);
    box->SetNativeSize();
}

void EffectTreasure::ChangeImgTreasureClose(Platform::Image* box) {
    if (!box) return;
    for (GameObject* child : box->GetGameObject()->Children()) child->SetActive(false);
    box->SetSprite(imgTreasureClose);
    box->SetNativeSize();
}

// The player's way out, called by the close button. It hides the node but does not stop the
// figures; the next Show does that.
void EffectTreasure::CloseEffect() {
    ReturnBurst();
    GetGameObject()->SetActive(false);
    isShowEffectTreasure = false;
    SeatButtons(true);
    isRundomLight = false;
    IScreenManager* screens = IScreenManager::getInst();
    // TurnOnOffAuto is called only while the game screen is current, and only for a local player
    // that is an Actor.
    if (screens && screens->GetCurrentScreenCode() == SCREEN_CODE::IN_GAME_SCREEN)
        if (auto* local = dynamic_cast<Actor*>(MainPlayerInfo::Instance().actor)) local->TurnOnOffAuto();
}

// Unlike CloseEffect, this also stops the figures and leaves the seat's auto setting alone.
void EffectTreasure::Reset() {
    ReturnBurst();
    StopFigures();
    GetGameObject()->SetActive(false);
    isShowEffectTreasure = false;
    SeatButtons(true);
    isRundomLight = false;
}

std::string EffectTreasure::Describe() const {
    // Chests are printed from 1 while the code counts from 0. The amounts are added only once the
    // light has stopped and the box is still up.
    std::string text = std::string(isShowEffectTreasure ? "lucky box up" : "lucky box down") + ", won box " +
                       std::to_string(numEndTreasure + 1) + ", stops [";
    for (size_t i = 0; i < stops.size(); ++i) text += (i ? " " : "") + std::to_string(stops[i] + 1);
    text += "]";
    if (isRundomLight) text += ", light running";
    else if (isShowEffectTreasure)
        text += ", won " + AppUtils::FormatMoney4(valueWin) + ", gem balance set to " + AppUtils::FormatMoney4(newBalance);
    return text;
}

}  // namespace Vurev
