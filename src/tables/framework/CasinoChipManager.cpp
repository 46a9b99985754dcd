/*
 * Fills a bar of chip buttons from the bet row of a room and keeps track of the chosen one. The
 * plain Init looks the buttons up once; the Init with arguments runs for each room, rewires the
 * clicks and picks the first chip. A click goes to ChangeBetValue, which moves the swinging mark,
 * stores the value and tells CallbackWhenChooseChip. The list index ties buttons, labels and
 * configs together.
 */
#include "tables/framework/CasinoChipManager.h"

#include "core/Utils.h"
#include "core/appcore/GameManager.h"
#include "lobby/LayoutKit.h"
#include "platform/engine/animation/Tweens.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Image.h"
#include "tables/framework/ICasinoChipTable.h"

using Platform::GameObject;

void CasinoChipManager::Init() {
    // A second run would append the same buttons again, and the lists would outgrow the chip
    // numbers.
    if (_isInit) return;
    _isInit = true;
    GameObject* self = GetGameObject();
    for (int i = 1; i <= ChipCount; ++i) {
        const std::string n = std::to_string(i);
        GameObject* button = self->Find("BtnChip" + n);
        GameObject* label = button ? button->Find("TextValueChip" + n) : nullptr;
        if (!label) label = self->Find("TextValueChip" + n);
        // A missing button or label still takes its place as an empty handle, so index i means
        // chip i + 1 in both lists.
        _lsButtonBetValue.emplace_back(button ? button->GetComponent<Platform::Button>() : nullptr);
        _lsTextBetValue.emplace_back(label ? label->GetComponent<Platform::Text>() : nullptr);
    }
}

Platform::Button* CasinoChipManager::ChipButton(int index) const {
    return index >= 0 && static_cast<size_t>(index) < _lsButtonBetValue.size() ? _lsButtonBetValue[index].Get()
                                                                               : nullptr;
}

// `i` must be below the size of the lists, which the plain Init fills in step.
void CasinoChipManager::Clear(size_t i) {
    if (Platform::Text* text = _lsTextBetValue[i].Get()) text->SetText("");
    if (Platform::Button* button = _lsButtonBetValue[i].Get()) {
        button->OnClick().RemoveAllListeners();
        button->SetInteractable(false);
        StopMark(button->GetGameObject());
        button->GetGameObject()->SetActive(false);
    }
}

void CasinoChipManager::Init(EGame game, int moneyType, int64_t minBet) {
    Init();
    // The mark is stopped before the choice is cleared, because `_currentBetObj` is the only
    // record of which button swings.
    if (GameObject* old = _currentBetObj.Get()) StopMark(old);
    _currentBetObj = {};
    _currentValue = 0;
    _configs.clear();

    const GameConfig* config = GameManager::GameConfig();
    const auto* table = !config ? nullptr : moneyType == 0 ? &config->CasinoNormalConfig : &config->CasinoVipConfig;
    // A missing config, an unset table and a bet without a row all end as a null row, which leaves
    // `_configs` empty. Money type 0 reads the normal table, any other the VIP one.
    const std::vector<CasinoConfig>* row = table && *table ? (*table)->Find(minBet) : nullptr;
    if (row) {
        // A row of three gives three entries; a longer one is cut to ChipCount.
        _configs.assign(row->begin(), row->begin() + std::min<size_t>(row->size(), ChipCount));
        if (row->size() > ChipCount)
            Utils::LogWarning("chip bar: the row of room " + std::to_string(minBet) + " holds " +
                              std::to_string(row->size()) + " chips; the first five are shown");
    }

    // The old room's pictures go in every case: none of them belongs to the new room.
    ICasinoChipTable* chipTable = ICasinoChipTable::Find(game);
    if (chipTable) chipTable->LsChipValue().clear();

    for (size_t i = 0; i < _lsButtonBetValue.size(); ++i) {
        // Buttons beyond the row are blanked and switched off: with three entries, those from
        // index 3 on.
        if (i >= _configs.size()) {
            Clear(i);
            continue;
        }
        const CasinoConfig& chip = _configs[i];
        if (Platform::Text* text = _lsTextBetValue[i].Get()) text->SetText(chip.Number.value_or(""));
        Platform::Button* button = _lsButtonBetValue[i].Get();
        if (!button) continue;
        GameObject* object = button->GetGameObject();
        object->SetActive(true);
        button->SetInteractable(true);
        // The buttons are reused from room to room; without this a click would also report the
        // former room's value.
        button->OnClick().RemoveAllListeners();
        // The listener holds handles, so a bar or button that is gone comes back as null, and a
        // copy of the value, because `_configs` is refilled by the next Init.
        Platform::Handle<CasinoChipManager> self(this);
        Platform::Handle<GameObject> target(object);
        const int64_t value = chip.Value;
        button->OnClick().AddListener(this, [self, target, value] {
            if (CasinoChipManager* bar = self.Get()) bar->ChangeBetValue(target.Get(), value);
        });
        // When two chips share a value, the first one's picture stays.
        if (chipTable && !chipTable->LsChipValue().Contains(value)) {
            const auto* image = object->GetComponent<Platform::Image>();
            chipTable->LsChipValue().InsertOrAssign(value, image ? image->GetSprite() : nullptr);
        }
    }

    // The loop has already cleared the buttons, so the bar stays blank with value 0 and the
    // callback does not run.
    if (_configs.empty()) {
        Utils::LogWarning("chip bar: no chips for room " + std::to_string(minBet) + " in currency " +
                          std::to_string(moneyType));
        return;
    }
    // A room starts on its first chip, and the callback hears of it just as it would of a click.
    Platform::Button* first = _lsButtonBetValue.empty() ? nullptr : _lsButtonBetValue[0].Get();
    if (!first) return;
    _currentBetObj = Platform::Handle<GameObject>(first->GetGameObject());
    _currentValue = _configs[0].Value;
    StartMark(first->GetGameObject());
    if (CallbackWhenChooseChip) CallbackWhenChooseChip(_currentValue);
}

void CasinoChipManager::ChangeBetValue(GameObject* buttonBetValue, int64_t betvalue) {
    // A click on the chosen chip neither restarts its mark nor runs the callback again.
    if (!buttonBetValue || buttonBetValue == _currentBetObj.Get()) return;
    if (GameObject* old = _currentBetObj.Get()) StopMark(old);
    StartMark(buttonBetValue);
    _currentBetObj = Platform::Handle<GameObject>(buttonBetValue);
    // Stored before the callback runs, so the callback can already read the new choice.
    _currentValue = betvalue;
    if (CallbackWhenChooseChip) CallbackWhenChooseChip(betvalue);
}

void CasinoChipManager::StartMark(GameObject* button) {
    Platform::Transform* t = button->GetTransform();
    Platform::Tweens::Kill(t);
    // Starting from RestY makes the swing run between RestY and MarkY, not from wherever an
    // earlier tween was cut off.
    t->SetAnchoredPosition({t->AnchoredPosition().x, RestY});
    // -1 repeats without end and Yoyo reverses each pass, so the swing lasts until the tween is
    // killed.
    Platform::Tweens::AnchorPosY(t, MarkY, MarkSeconds).SetLoops(-1, Platform::LoopType::Yoyo);
}

void CasinoChipManager::StopMark(GameObject* button) {
    Platform::Transform* t = button->GetTransform();
    // Killed before the reset, or the tween could move the button off RestY again.
    Platform::Tweens::Kill(t);
    t->SetAnchoredPosition({t->AnchoredPosition().x, RestY});
}

// Only the swing ends here; the chosen button and its value are kept.
void CasinoChipManager::OnDisable() {
    for (const auto& button : _lsButtonBetValue)
        if (Platform::Button* b = button.Get()) StopMark(b->GetGameObject());
}

CasinoChipManager* CasinoChipManager::Build(GameObject* parent) {
    GameObject* bar = LayoutKit::Node("ChipBar", parent, false);
    for (int i = 1; i <= ChipCount; ++i) {
        const std::string n = std::to_string(i);
        Platform::Button* button = LayoutKit::AddButton(bar, "BtnChip" + n, "", false);
        GameObject* object = button->GetGameObject();
        // The steps of 80 put chip 1 at -160, chip 3 at 0 and chip 5 at 160.
        object->GetTransform()->SetAnchoredPosition({-160.f + 80.f * static_cast<float>(i - 1), RestY});
        if (auto* image = object->GetComponent<Platform::Image>())
            image->SetSprite(Platform::Sprite::Make("casino_chip_" + n, {72, 72}));
        LayoutKit::AddText(object, "TextValueChip" + n, "");
    }
    // Added after the children, which the plain Init finds by the names given above.
    auto* manager = bar->AddComponent<CasinoChipManager>();
    bar->SetActive(true);
    return manager;
}

std::string CasinoChipManager::Describe() const {
    if (_configs.empty()) return "chip bar empty";
    std::string text = "chip bar";
    for (size_t i = 0; i < _configs.size(); ++i) {
        // The chosen chip gets a star, as in "chip bar 1K* 5K chosen=1000"; a chip without a label
        // shows as "?".
        text += " " + _configs[i].Number.value_or("?");
        if (i < _lsButtonBetValue.size() && _lsButtonBetValue[i].Get() &&
            _lsButtonBetValue[i].Get()->GetGameObject() == _currentBetObj.Get())
            text += "*";
    }
    return text + " chosen=" + std::to_string(_currentValue);
}
