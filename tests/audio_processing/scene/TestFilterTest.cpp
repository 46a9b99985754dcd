/*
 * Checks that TestFilter keeps six sliders, six labels and two audio effects in agreement. The
 * fixture builds the panel with fake effects and activates it last. A test then calls Step to run
 * the component's start code, which carries effect values to the sliders and labels. After that,
 * moving a slider carries its value the other way, to the label and the effect.
 */
#include <gtest/gtest.h>

#include <vector>

#include "audio_processing/scene/TestFilter.h"
#include "platform/engine/core/GameObject.h"
#include "support/EngineTest.h"

namespace AudioProcessing {
namespace {

using Platform::Slider;
using Platform::Text;

// Holds plain public values, so a test can preset the effect before Step and read back what the
// component wrote. The defaults lie within the slider ranges used by the fixture.
struct FakeEcho : IEchoEffect {
    float delay = 500, decay = 0.5f, wet = 1, dry = 1;
    float Delay() const override { return delay; }
    void SetDelay(float v) override { delay = v; }
    float DecayRatio() const override { return decay; }
    void SetDecayRatio(float v) override { decay = v; }
    float WetMix() const override { return wet; }
    void SetWetMix(float v) override { wet = v; }
    float DryMix() const override { return dry; }
    void SetDryMix(float v) override { dry = v; }
};

struct FakeLowPass : ILowPassEffect {
    float cutoff = 5000, q = 1;
    float CutoffFrequency() const override { return cutoff; }
    void SetCutoffFrequency(float v) override { cutoff = v; }
    float LowpassResonanceQ() const override { return q; }
    void SetLowpassResonanceQ(float v) override { q = v; }
};

// The test scene: a panel with six sliders (their ranges as the scene gives them) and six labels.
class TestFilterTest : public Platform::Testing::EngineTest {
protected:
    // Effects, sliders and labels are connected before SetActive at the end, so code that runs on
    // activation finds them in place.
    TestFilterTest() {
        auto* panel = Platform::GameObject::Create("AudioTest", nullptr, false);
        filter = panel->AddComponent<TestFilter>();
        filter->EchoFilter = &echo;
        filter->LowFilter = &low;
        // Pointers to members let one loop fill each pair of handles. The order of the rows also
        // fixes the index in sliders, from 0 for the echo delay to 5 for the resonance, and the
        // tests rely on it.
        const struct {
            Platform::Handle<Slider> TestFilter::*slider;
            Platform::Handle<Text> TestFilter::*label;
            float min, max;
        } parts[] = {
            {&TestFilter::SliderEchoDelay, &TestFilter::TxtEchoDelay, 10, 5000},
            {&TestFilter::SliderEchoDecay, &TestFilter::TxtEchoDecay, 0, 1},
            {&TestFilter::SliderEchoWetMix, &TestFilter::TxtEchoWetMix, 0, 1},
            {&TestFilter::SliderEchoDryMix, &TestFilter::TxtEchoDryMix, 0, 1},
            {&TestFilter::SliderLowCutoff, &TestFilter::TxtLowCutoff, 10, 22000},
            {&TestFilter::SliderLowResonance, &TestFilter::TxtLowResonance, 1, 10},
        };
        for (const auto& p : parts) {
            auto* slider = Platform::GameObject::Create("Slider", panel)->AddComponent<Slider>();
            slider->SetMinValue(p.min);
            slider->SetMaxValue(p.max);
            // Set after the range and without notifying, so building the scene writes nothing to
            // an effect. Most sliders start away from their effect's value, which shows whether
            // the start code moves them.
            slider->SetValueWithoutNotify(p.min);
            filter->*p.slider = Platform::Handle<Slider>(slider);
            filter->*p.label = Platform::Handle<Text>(Platform::GameObject::Create("Txt", panel)->AddComponent<Text>());
            sliders.push_back(slider);
        }
        panel->SetActive(true);
    }
    std::string Label(Platform::Handle<Text> TestFilter::*label) { return (filter->*label).Get()->GetText(); }

    FakeEcho echo;
    FakeLowPass low;
    TestFilter* filter = nullptr;
    std::vector<Slider*> sliders;
};

TEST_F(TestFilterTest, StartMovesSlidersToTheEffectsAndWritesEveryLabel) {
    // Changed before Step, so the start code has to read the current effect values and not the
    // defaults.
    echo.wet = 0.25f;
    low.q = 20;  // beyond its slider: the slider clamps and its handler sets the clamped value
    Step();
    EXPECT_EQ(sliders[0]->Value(), 500.f);
    EXPECT_EQ(sliders[2]->Value(), 0.25f);
    EXPECT_EQ(sliders[4]->Value(), 5000.f);
    EXPECT_EQ(sliders[5]->Value(), 10.f);
    // The limit travels back: 20 is cut to the slider's maximum of 10, and the effect ends up with
    // 10 as well.
    EXPECT_EQ(low.q, 10.f);
    EXPECT_EQ(Label(&TestFilter::TxtEchoDelay), "Echo Delay: 500");
    EXPECT_EQ(Label(&TestFilter::TxtEchoDecay), "Echo Decay: 0.5");
    EXPECT_EQ(Label(&TestFilter::TxtEchoWetMix), "Echo WetMix: 0.25");
    EXPECT_EQ(Label(&TestFilter::TxtEchoDryMix), "Echo DryMix: 1");
    EXPECT_EQ(Label(&TestFilter::TxtLowCutoff), "Low LowCutOff: 5000");
    EXPECT_EQ(Label(&TestFilter::TxtLowResonance), "Low Resonance: 10");
}

TEST_F(TestFilterTest, MovingASliderSetsItsLabelAndEffect) {
    // Lets the start code finish first, so that it cannot overwrite the values set below.
    Step();
    const struct {
        size_t slider;
        Platform::Handle<Text> TestFilter::*label;
        const char* text;
        float value;
        const float* effect;
    } moves[] = {
        {0, &TestFilter::TxtEchoDelay, "Echo Delay: 1234.5", 1234.5f, &echo.delay},
        {1, &TestFilter::TxtEchoDecay, "Echo Decay: 0.25", 0.25f, &echo.decay},
        {2, &TestFilter::TxtEchoWetMix, "Echo WetMix: 0.1", 0.1f, &echo.wet},
        {3, &TestFilter::TxtEchoDryMix, "Echo DryMix: 0.75", 0.75f, &echo.dry},
        {4, &TestFilter::TxtLowCutoff, "Low LowCutOff: 440", 440, &low.cutoff},
        {5, &TestFilter::TxtLowResonance, "Low Resonance: 2.5", 2.5f, &low.q},
    };
    for (const auto& m : moves) {
        sliders[m.slider]->SetValue(m.value);
        EXPECT_EQ(Label(m.label), m.text);
        // Exact comparison works because the float is passed on without arithmetic.
        EXPECT_EQ(*m.effect, m.value);
    }
    EXPECT_EQ(echo.delay, 1234.5f);  // each slider drives only its own parameter
}

// 0.1f is really about 0.10000000149, yet "0.1" is enough to get the same float back. Whole
// numbers have no decimal point.
TEST(TestFilterFormat, WritesTheShortestDigitsOfTheFloat) {
    EXPECT_EQ(TestFilter::FormatValue(0.25f), "0.25");
    EXPECT_EQ(TestFilter::FormatValue(0.1f), "0.1");
    EXPECT_EQ(TestFilter::FormatValue(22000), "22000");
    EXPECT_EQ(TestFilter::FormatValue(-3), "-3");
}

}  // namespace
}  // namespace AudioProcessing
