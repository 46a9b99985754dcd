// The components that show phrases in texts, images and sounds, and the Khmer font switch.
#include <gtest/gtest.h>

#include "PhraseFixture.h"
#include "core/VerrinCambodianFontLoader.h"
#include "core/VerrinLocalizedAudioSource.h"
#include "core/VerrinLocalizedImage.h"
#include "core/VerrinLocalizedSpriteRenderer.h"
#include "core/VerrinLocalizedText.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/core/Transform.h"

namespace {

using Platform::GameObject;

// Puts a display component and the widget it drives on one game object, points it at a phrase and
// checks the widget after the object is enabled, the phrase name changes or the language switches.
// Objects start inactive, so settings are in place before enabling triggers the first refresh. A
// missing translation and a translation without the wanted asset are separate cases, and the
// components differ in whether they then keep or clear what the widget holds. The font test takes
// its replacement font names from an app core that is installed only while it lives, so it has to
// outlast the language switches.
class KhmerFonts : public FakeGameManager {
public:
    std::string CambodianFontBold() const override { return "KhmerOS-Bold"; }
    std::string CambodianFontRegular() const override { return "KhmerOS"; }
};

class LocalizedDisplay : public PhraseFixture {
protected:
    // The object is returned inactive: the caller sets its flags first, then activates it to get
    // the first refresh. PhraseName is assigned directly, as nothing needs refreshing yet.
    template <class Display, class Widget>
    std::pair<Display*, Widget*> Make(const char* phrase) {
        auto* go = GameObject::Create(phrase, nullptr, false);
        auto* widget = go->AddComponent<Widget>();
        auto* display = go->AddComponent<Display>();
        display->PhraseName = phrase;
        return {display, widget};
    }
};

// The first-character flag wins over the upper flag and also lowers the rest: "gOLD" with both set
// gives "Gold:". It raises only the first letter of the text, not of each word, so "đà lạt"
// becomes "Đà lạt:". The Vietnamese rows need case mapping by character, because their accented
// letters take several bytes in UTF-8.
TEST_F(LocalizedDisplay, TextAppendsItsEndingThenConvertsCase) {
    English({{"gold", "gOLD"}, {"city", "đà lạt"}});
    struct Case {
        bool upper, lower, first;
        const char* phrase;
        const char* shown;
    } cases[] = {
        {false, false, false, "gold", "gOLD:"},
        {true, false, false, "gold", "GOLD:"},
        {true, false, true, "gold", "Gold:"},
        {false, true, false, "gold", "gold:"},
        {true, false, false, "city", "ĐÀ LẠT:"},
        {false, false, true, "city", "Đà lạt:"},
    };
    for (const Case& c : cases) {
        auto [display, text] = Make<VerrinLocalizedText, Platform::Text>(c.phrase);
        display->AddEndText = ":";
        display->IsUpper = c.upper;
        display->IsLower = c.lower;
        display->IsUpperFirstChar = c.first;
        display->GetGameObject()->SetActive(true);
        EXPECT_EQ(text->GetText(), c.shown) << c.phrase;
    }
    auto [missing, text] = Make<VerrinLocalizedText, Platform::Text>("nope");
    // A text set beforehand makes it visible whether the missing phrase overwrote the widget with
    // the key or an empty string.
    text->SetText("as laid out");
    missing->GetGameObject()->SetActive(true);
    EXPECT_EQ(text->GetText(), "as laid out");  // a missing phrase leaves the text alone
}

TEST_F(LocalizedDisplay, ImageTakesThePictureAtItsSizeOrTheFallback) {
    auto rank = Platform::Sprite::Make("rank_vi", {64, 32});
    auto fallback = Platform::Sprite::Make("rank_default", {10, 10});
    table->AddTranslation("English", "rank")->Object = rank;
    table->AddTranslation("English", "label")->Text = "no picture";
    VerrinLocalization::UpdateTranslations();

    auto [display, image] = Make<VerrinLocalizedImage, Platform::Image>("rank");
    display->GetGameObject()->SetActive(true);
    EXPECT_EQ(image->GetSprite(), rank);
    // The image's box takes the sprite's own size, 64 by 32.
    EXPECT_EQ(image->GetTransform()->SizeDelta(), (Platform::Vector2{64, 32}));

    auto [plain, other] = Make<VerrinLocalizedImage, Platform::Image>("label");
    // The widget already holds a picture, so keeping it can be told apart from clearing it.
    other->SetSprite(rank);
    plain->GetGameObject()->SetActive(true);
    EXPECT_EQ(other->GetSprite(), rank);  // no picture and no fallback: unchanged
    plain->AllowFallback = true;
    plain->FallbackSprite = fallback;
    // The two fallback fields are plain assignments that refresh nothing, so the refresh is asked
    // for here.
    plain->UpdateLocalization();
    EXPECT_EQ(other->GetSprite(), fallback);
}

TEST_F(LocalizedDisplay, AudioSourceTakesTheClipOrNone) {
    auto voice = Platform::AudioClip::Make("win_en", 1.5f);
    auto fallback = Platform::AudioClip::Make("beep", 0.2f);
    table->AddTranslation("English", "win")->Object = voice;
    // An empty text is enough to make a translation exist, which gives a record without a clip
    // instead of a missing phrase.
    table->AddTranslation("English", "mute")->Text = "";
    VerrinLocalization::UpdateTranslations();

    auto [display, source] = Make<VerrinLocalizedAudioSource, Platform::AudioSource>("win");
    display->GetGameObject()->SetActive(true);
    EXPECT_EQ(source->Clip(), voice);
    display->SetPhraseName("mute");  // a translation without a clip: none
    EXPECT_EQ(source->Clip(), nullptr);
    display->AllowFallback = true;
    display->FallbackAudioClip = fallback;
    // The name has to differ from the current one, since setting the same name again does not
    // refresh and the fallback would not be applied.
    display->SetPhraseName("missing");
    EXPECT_EQ(source->Clip(), fallback);
}

TEST_F(LocalizedDisplay, SpriteRendererTakesTheSpriteOrNone) {
    auto flag = Platform::Sprite::Make("flag_en", {64, 40});
    auto fallback = Platform::Sprite::Make("flag_none", {64, 40});
    table->AddTranslation("English", "flag")->Object = flag;
    table->AddTranslation("English", "word")->Text = "not a picture";
    VerrinLocalization::UpdateTranslations();

    auto [display, renderer] = Make<VerrinLocalizedSpriteRenderer, Platform::SpriteRenderer>("flag");
    display->GetGameObject()->SetActive(true);
    EXPECT_EQ(renderer->GetSprite(), flag);
    display->SetPhraseName("missing");  // no translation and no fallback: unchanged
    EXPECT_EQ(renderer->GetSprite(), flag);
    // Unlike the missing phrase above, this one has a record, and a record without a picture
    // clears the renderer.
    display->SetPhraseName("word");  // a translation without a picture: none
    EXPECT_EQ(renderer->GetSprite(), nullptr);
    display->AllowFallback = true;
    display->FallbackSprite = fallback;
    display->SetPhraseName("missing");
    EXPECT_EQ(renderer->GetSprite(), fallback);
}

TEST_F(LocalizedDisplay, KhmerFontSwitchKeepsTheRememberedSize) {
    KhmerFonts fonts;
    Platform::Text* texts[3];
    const char* names[3] = {"Roboto-Bold", "Roboto", "DigitsBitmap"};
    // The list is static and so shared by every font loader in the process; it is emptied again at
    // the end of the test so that later tests do not inherit it.
    VerrinCambodianFontLoader::StaticFonts = {"DigitsBitmap"};
    for (int i = 0; i < 3; ++i) {
        auto* go = GameObject::Create(names[i], nullptr, false);
        texts[i] = go->AddComponent<Platform::Text>();
        texts[i]->SetFontName(names[i]);
        // Font and box are set before the loader is added and enabled, because these are the
        // originals it has to bring back when the language leaves Cambodian.
        go->GetTransform()->SetSizeDelta({200, 40});
        go->AddComponent<VerrinCambodianFontLoader>();
        go->SetActive(true);
    }
    // The second round shows that nothing drifts: the box goes from 40 to 46 and back to 40 each
    // time. Had 46 been remembered as the original, the second round would end at 52.
    for (int round = 0; round < 2; ++round) {
        table->SetLanguage("Cambodian");
        // The replacement follows the original font, bold for bold and regular for regular, while
        // a font in StaticFonts keeps both its name and its box.
        EXPECT_EQ(texts[0]->FontName(), "KhmerOS-Bold");
        EXPECT_EQ(texts[1]->FontName(), "KhmerOS");
        EXPECT_EQ(texts[2]->FontName(), "DigitsBitmap");
        EXPECT_EQ(texts[0]->GetTransform()->SizeDelta(), (Platform::Vector2{200, 46}));
        EXPECT_EQ(texts[2]->GetTransform()->SizeDelta(), (Platform::Vector2{200, 40}));
        table->SetLanguage("Cambodian");  // again: the box does not grow
        // The added 6 is counted from the remembered height of 40, not from the current 46, which
        // would give 52.
        EXPECT_EQ(texts[1]->GetTransform()->SizeDelta(), (Platform::Vector2{200, 46}));
        table->SetLanguage("English");
        EXPECT_EQ(texts[0]->FontName(), "Roboto-Bold");
        EXPECT_EQ(texts[1]->FontName(), "Roboto");
        EXPECT_EQ(texts[1]->GetTransform()->SizeDelta(), (Platform::Vector2{200, 40}));
    }
    VerrinCambodianFontLoader::StaticFonts.clear();
}

}  // namespace
