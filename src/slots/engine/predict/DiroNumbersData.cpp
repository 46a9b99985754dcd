/*
 * Shows the drawn numbers as a growing row of pictures, with a fill bar for how many there are.
 * Pictures are pooled: Reset hides them, Take hands out a hidden one or clones the sample, and
 * AddNumber makes it visible. A picture's active flag is thus the mark of being in use.
 */
#include "slots/engine/predict/DiroNumbersData.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "slots/engine/predict/DiroManager.h"
#include "slots/engine/predict/PredictRecords.h"

void DiroNumbersData::Start() {
    if (auto* b = btnMoveRight.Get()) b->OnClick().AddListener(this, [this] { Move(false); });
    if (auto* b = btnMoveLeft.Get()) b->OnClick().AddListener(this, [this] { Move(true); });
}

Platform::Image* DiroNumbersData::Take() {
    // The search runs in order of creation. After a Reset the oldest clone, which lies last among
    // the siblings, is used first, so newer numbers still come in front of older ones.
    for (auto& picture : _lsNumber)
        if (auto* image = picture.Get(); image && !image->GetGameObject()->ActiveSelf())
            return image;
    auto* sample = sampleNumber.Get();
    auto* container = numberContend.Get();
    if (!sample || !container) return nullptr;
    Platform::GameObject* copy = Platform::Instantiate(sample->GetGameObject(), container);
    copy->GetTransform()->SetLocalScale({1, 1, 1});
    copy->GetTransform()->SetLocalPosition({0, 0, 0});
    // The clone is returned hidden, like a reused picture, and the caller has to activate it; left
    // hidden it would be handed out again.
    copy->SetActive(false);
    copy->SetAsFirstSibling();
    auto* image = copy->GetComponent<Platform::Image>();
    _lsNumber.emplace_back(image);
    return image;
}

void DiroNumbersData::AddNumber(int32_t number) {
    // Numbers outside the valid range are skipped, so the 0 of an answer without a number adds no
    // picture.
    if (!IsPredictNumber(number)) return;
    Platform::Image* picture = Take();
    if (!picture) return;
    DiroManager* table = DiroManager::Instance().Get();
    picture->SetSprite(table ? table->NumberSprite(number) : nullptr);
    picture->GetGameObject()->SetActive(true);
    // Counted only once a picture was found, which keeps the bar and the width in step with what
    // is shown.
    ++_currentNumber;
    if (auto* bar = imgNumbers.Get()) bar->SetFillAmount(static_cast<float>(_currentNumber) / kPredictHighest);
    if (auto* container = numberContend.Get()) {
        Platform::Transform* t = container->GetTransform();
        // The row grows by one cell per number: three numbers give 3 * CellWidth + Margin. The
        // height is kept.
        t->SetSizeDelta({_currentNumber * CellWidth + Margin, t->SizeDelta().y});
    }
}

// Adds to the numbers already shown, in the order of the list.
void DiroNumbersData::InitListNumber(std::string_view lsNumber) {
    for (int32_t n : Predict::ParseNumbers(lsNumber)) AddNumber(n);
}

void DiroNumbersData::Reset() {
    for (auto& picture : _lsNumber)
        if (auto* image = picture.Get()) image->GetGameObject()->SetActive(false);
    _currentNumber = 0;
    if (auto* bar = imgNumbers.Get()) bar->SetFillAmount(0);
}

void DiroNumbersData::Move(bool isMoveLeft) {
    auto* container = numberContend.Get();
    if (!container) return;
    Platform::Transform* t = container->GetTransform();
    const Platform::Vector3 at = t->LocalPosition();
    // The row itself is shifted: the left button adds Shift to x and the right button subtracts
    // it.
    t->SetLocalPosition({at.x + (isMoveLeft ? Shift : -Shift), at.y, 0});
}

std::string DiroNumbersData::Describe() const {
    std::string shown;
    const auto* container = numberContend.Get();
    if (container)
        for (auto* child : container->Children())
            if (child->ActiveSelf())
                if (auto* image = child->GetComponent<Platform::Image>()) shown += (shown.empty() ? "" : ",") + image->SpriteName();
    return "numbers=" + std::to_string(_currentNumber) + " width=" +
           std::to_string(container ? static_cast<int>(container->GetTransform()->SizeDelta().x) : 0) + " [" + shown + "]";
}
