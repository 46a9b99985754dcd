#pragma once
// StatisticalResultTaiXiu: the label of a point of the dice-sum chart and of a cell of the
// detailed statistics grid; the views write its text and colour it with its dot.

#include <string>

#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

class StatisticalResultTaiXiu : public Platform::Component {
public:
    // Sums from 11 up (Tai) draw a black dot with a white label, the others the reverse.
    static constexpr int TaiFrom = 11;

    Platform::Handle<Platform::Text> txtResult;

    // The label text `value` and the colours of `sum`, on the dot image of this object.
    void Show(int value, int sum) {
        const bool tai = sum >= TaiFrom;
        if (auto* t = txtResult.Get()) {
            t->SetText(std::to_string(value));
            t->SetColor(tai ? Platform::Color{1, 1, 1, 1} : Platform::Color{0, 0, 0, 1});
        }
        if (auto* dot = GetComponent<Platform::Image>()) dot->SetColor(tai ? Platform::Color{0, 0, 0, 1} : Platform::Color{1, 1, 1, 1});
    }

    void OnCloned(const Platform::CloneMap& map) override { map.Remap(txtResult); }
    std::string Describe() const override { return txtResult ? txtResult->GetText() : std::string(); }
    std::string TypeName() const override { return "StatisticalResultTaiXiu"; }
};
