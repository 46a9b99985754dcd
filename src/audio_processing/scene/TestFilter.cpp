/*
 * One static table ties each slider to its label, its handler and a reader for the effect
 * parameter behind it. Start walks the table to subscribe, to position the sliders and to write
 * the labels; from then on a slider change runs its handler, which updates the label and passes
 * the value to the effect. The handlers take their label prefix from the table by row number, so
 * rows and handlers must stay in step.
 */
#include "audio_processing/scene/TestFilter.h"

#include <charconv>
#include <optional>

namespace AudioProcessing {

// One slider, its label and the effect parameter it sets, in the order the panel starts them.
struct TestFilter::Binding {
    // Pointers to members rather than to objects, so the one static table serves every TestFilter
    // instance.
    Platform::Handle<Platform::Slider> TestFilter::*slider;
    Platform::Handle<Platform::Text> TestFilter::*label;
    const char* prefix;
    void (TestFilter::*handler)(float);
    std::optional<float> (*current)(const TestFilter&);  // the effect parameter, when there is an effect
};

namespace {

// The getter is a template argument, so each instantiation is a plain function whose address fits
// Binding::current.
template <float (IEchoEffect::*Get)() const>
std::optional<float> Echo(const TestFilter& t) {
    return t.EchoFilter ? std::optional<float>((t.EchoFilter->*Get)()) : std::nullopt;
}
template <float (ILowPassEffect::*Get)() const>
std::optional<float> Low(const TestFilter& t) {
    return t.LowFilter ? std::optional<float>((t.LowFilter->*Get)()) : std::nullopt;
}

}  // namespace

// The row order is fixed by the handlers: OnSliderEchoDelay reads Bindings[0].prefix and
// OnSliderLowResonance Bindings[5].prefix. Moving a row would give labels the wrong prefix.
const TestFilter::Binding TestFilter::Bindings[6] = {
    {&TestFilter::SliderEchoDelay, &TestFilter::TxtEchoDelay, "Echo Delay: ", &TestFilter::OnSliderEchoDelay,
     &Echo<&IEchoEffect::Delay>},
    {&TestFilter::SliderEchoDecay, &TestFilter::TxtEchoDecay, "Echo Decay: ", &TestFilter::OnSliderEchoDecay,
     &Echo<&IEchoEffect::DecayRatio>},
    {&TestFilter::SliderEchoWetMix, &TestFilter::TxtEchoWetMix, "Echo WetMix: ", &TestFilter::OnSliderEchoWetMix,
     &Echo<&IEchoEffect::WetMix>},
    {&TestFilter::SliderEchoDryMix, &TestFilter::TxtEchoDryMix, "Echo DryMix: ", &TestFilter::OnSliderEchoDryMix,
     &Echo<&IEchoEffect::DryMix>},
    {&TestFilter::SliderLowCutoff, &TestFilter::TxtLowCutoff, "Low LowCutOff: ", &TestFilter::OnSliderLowCutoff,
     &Low<&ILowPassEffect::CutoffFrequency>},
    {&TestFilter::SliderLowResonance, &TestFilter::TxtLowResonance, "Low Resonance: ",
     &TestFilter::OnSliderLowResonance, &Low<&ILowPassEffect::LowpassResonanceQ>},
};

namespace {

void Show(const Platform::Handle<Platform::Text>& label, const char* prefix, float value) {
    if (auto* text = label.Get()) text->SetText(prefix + TestFilter::FormatValue(value));
}

}  // namespace

std::string TestFilter::FormatValue(float value) {
    // The longest fixed form of a finite float takes about 50 characters, so 64 are enough. 0.1f
    // becomes "0.1", where std::to_string would give "0.100000".
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    return r.ec == std::errc() ? std::string(buf, r.ptr) : std::to_string(value);
}

// The label shows the slider's value, not one read back from the effect, so it follows the slider
// even when no effect is set.
void TestFilter::OnSliderEchoDelay(float value) {
    Show(TxtEchoDelay, Bindings[0].prefix, value);
    if (EchoFilter) EchoFilter->SetDelay(value);
}

void TestFilter::OnSliderEchoDecay(float value) {
    Show(TxtEchoDecay, Bindings[1].prefix, value);
    if (EchoFilter) EchoFilter->SetDecayRatio(value);
}

void TestFilter::OnSliderEchoWetMix(float value) {
    Show(TxtEchoWetMix, Bindings[2].prefix, value);
    if (EchoFilter) EchoFilter->SetWetMix(value);
}

void TestFilter::OnSliderEchoDryMix(float value) {
    Show(TxtEchoDryMix, Bindings[3].prefix, value);
    if (EchoFilter) EchoFilter->SetDryMix(value);
}

// LowFilter is tested apart from EchoFilter, so either half of the panel works without the other.
void TestFilter::OnSliderLowCutoff(float value) {
    Show(TxtLowCutoff, Bindings[4].prefix, value);
    if (LowFilter) LowFilter->SetCutoffFrequency(value);
}

void TestFilter::OnSliderLowResonance(float value) {
    Show(TxtLowResonance, Bindings[5].prefix, value);
    if (LowFilter) LowFilter->SetLowpassResonanceQ(value);
}

// Listeners come first, so that a slider moved by the second pass already runs its handler.
void TestFilter::Start() {
    for (const Binding& b : Bindings) {
        if (auto* slider = (this->*b.slider).Get()) {
            const auto handler = b.handler;
            slider->OnValueChanged().AddListener(this, [this, handler](float v) { (this->*handler)(v); });
        }
    }
    for (const Binding& b : Bindings) {
        auto* slider = (this->*b.slider).Get();
        if (const auto value = b.current(*this); slider && value) slider->SetValue(*value);
    }
    // A slider that already stood at its value may not have run its handler, so every label is
    // written here from the effect's present value.
    for (const Binding& b : Bindings)
        if (const auto value = b.current(*this)) Show(this->*b.label, b.prefix, *value);
}

}  // namespace AudioProcessing
