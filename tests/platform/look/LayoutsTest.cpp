// Layouts on built trees: what a file sets (geometry, pictures, colours, text and group settings)
// and what it leaves (the dump, the code's later values), the scene and template hooks, rows made
// after their screen was laid out, bad input, and a file changed on disk between two runs.
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "platform/engine/assets/Resources.h"
#include "platform/engine/assets/SceneDump.h"
#include "platform/engine/assets/SceneManager.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/GridLayoutGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/LayoutGroup.h"
#include "platform/engine/ui/Text.h"
#include "platform/look/Layouts.h"
#include "platform/look/LayoutLook.h"
#include "support/EngineTest.h"

namespace Platform {
namespace {

using Testing::EngineTest;

Color Html(const char* text) {
    Color c;
    EXPECT_TRUE(Color::ParseHtml(text, &c)) << text;
    return c;
}

class LayoutsTest : public EngineTest {
protected:
    LayoutsTest() {
        resources.AddSprite("Sprites/ui/panel", Sprite::Make("ui/panel", {48, 48}));
        Layouts::Install(engine);
    }
    ~LayoutsTest() override {
        for (auto& r : engine.Roots()) Destroy(r.get());
        engine.ProcessDestroys();
    }
    void File(const std::string& screen, const std::string& text) { resources.AddText("layouts/" + screen + ".layout", text); }
    static size_t CountLines(const LogCapture& log, const std::string& part) {
        size_t n = 0;
        for (const auto& l : log.Lines()) n += l.text.find(part) != std::string::npos;
        return n;
    }

    Resources& resources = engine.Service<Resources>();
};

// A popup as a builder makes it: a framed panel with a title, a row of buttons.
struct Popup {
    GameObject* root;
    Image* panel;
    Text* title;
    GameObject* buttons;
    explicit Popup(GameObject* parent = nullptr) {
        root = GameObject::Create("Popup", parent);
        GameObject* p = GameObject::Create("Panel", root);
        panel = p->AddComponent<Image>();
        panel->SetSprite(Sprite::Make("code_panel", {10, 10}));
        panel->SetColor({0, 0, 1, 1});
        p->GetTransform()->SetSizeDelta({300, 200});
        title = GameObject::Create("Title", p)->AddComponent<Text>();
        title->SetText("Hello");
        title->GetTransform()->SetAnchoredPosition({5, -20});
        buttons = GameObject::Create("Buttons", p);
        for (const char* n : {"BtnOk", "BtnCancel"}) GameObject::Create(n, buttons)->AddComponent<Image>();
    }
};

const char* kPopupLayout =
    "style frame\n"
    "  sprite Sprites/ui/panel\n"
    "  slice 16 16 16 16\n"
    "  image sliced\n"
    "object .\n"
    "  anchors 0 0 1 1\n"
    "  size 0 0\n"
    "object Panel\n"
    "  use frame\n"
    "  color #202830\n"
    "  anchors 0.5 1 0.5 1\n"
    "  pivot 0.5 1\n"
    "  size 640 400\n"
    "  pos 0 -40\n"
    "object Panel/Title\n"
    "  font-size 28\n"
    "  font-style bold\n"
    "  align middle-center\n"
    "  wrap off\n"
    "  overflow on\n"
    "  ellipsis on\n"
    "object Panel/Buttons\n"
    "  group horizontal\n"
    "  spacing 12\n"
    "  padding 4 4 2 2\n"
    "  child-align middle-center\n"
    "  child-control on off\n"
    "object Panel/Buttons/*\n"
    "  size 160 48\n"
    "  raycast off\n";

TEST_F(LayoutsTest, ApplySetsGeometryPicturesColoursTextAndGroupsAndTheDumpStaysTheCodes) {
    File("Test/Popup", kPopupLayout);
    Popup p;
    const std::string before = DumpObject(*p.root);
    Layouts::Apply(p.root, "Test/Popup");
    EXPECT_EQ(DumpObject(*p.root), before);
    EXPECT_EQ(LayoutLook::Screen(*p.root), "Test/Popup");

    Transform* t = p.panel->GetTransform();
    EXPECT_EQ(t->AnchorMin(), (Vector2{0.5f, 1}));
    EXPECT_EQ(t->Pivot(), (Vector2{0.5f, 1}));
    EXPECT_EQ(t->SizeDelta(), (Vector2{640, 400}));
    EXPECT_EQ(t->AnchoredPosition(), (Vector2{0, -40}));
    // The title was not placed by the layout: it stays where the builder anchored it.
    EXPECT_EQ(p.title->GetTransform()->AnchoredPosition(), (Vector2{5, -20}));

    // The picture: the layout's sprite with its borders, drawn sliced; the code's stays.
    const SpritePtr& shown = LayoutLook::ShownSpriteOf(*p.panel);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->name, "ui/panel");
    EXPECT_EQ(shown->border.left, 16);
    EXPECT_EQ(p.panel->GetSprite()->name, "code_panel");
    EXPECT_EQ(LayoutLook::ShownTypeOf(*p.panel), Image::Type::Sliced);
    EXPECT_EQ(p.panel->GetType(), Image::Type::Simple);
    EXPECT_EQ(LayoutLook::ShownColor(*p.panel), Html("#202830"));
    EXPECT_EQ(p.panel->GetColor(), (Color{0, 0, 1, 1}));
    const auto& marks = LayoutLook::MarksOf(*p.panel->GetGameObject());
    EXPECT_TRUE(marks.geometry && marks.picture && marks.color);
    EXPECT_FALSE(marks.text);

    EXPECT_EQ(p.title->FontSize(), 28);
    EXPECT_EQ(p.title->GetFontStyle(), Text::FontStyle::Bold);
    EXPECT_EQ(p.title->Alignment(), TextAnchor::MiddleCenter);
    EXPECT_EQ(p.title->HorizontalOverflow(), Text::Overflow::Overflow);
    EXPECT_TRUE(p.title->VerticalOverflow());
    EXPECT_TRUE(p.title->Ellipsis());
    EXPECT_TRUE(LayoutLook::MarksOf(*p.title->GetGameObject()).text);
    EXPECT_FALSE(LayoutLook::MarksOf(*p.title->GetGameObject()).geometry);

    auto* row = p.buttons->GetComponent<HorizontalLayoutGroup>();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Spacing(), 12);
    EXPECT_EQ(row->Padding().top, 2);
    EXPECT_EQ(row->ChildAlignment(), TextAnchor::MiddleCenter);
    EXPECT_TRUE(row->ChildControlWidth());
    EXPECT_FALSE(row->ChildControlHeight());
    for (GameObject* b : p.buttons->Children()) {
        EXPECT_EQ(b->GetTransform()->SizeDelta(), (Vector2{160, 48})) << b->Name();
        EXPECT_FALSE(b->GetComponent<Image>()->RaycastTarget());
    }
}

TEST_F(LayoutsTest, WhatTheCodeSetsAfterTheLayoutIsShownAndCopiesKeepTheLayoutsLook) {
    File("Test/Popup", kPopupLayout);
    Popup p;
    Layouts::Apply(p.root, "Test/Popup");

    // A copy carries the layout's look and marks.
    GameObject* copy = Instantiate(p.root);
    auto* copied = copy->Find("Panel")->GetComponent<Image>();
    EXPECT_EQ(LayoutLook::ShownColor(*copied), Html("#202830"));
    EXPECT_EQ(LayoutLook::ShownSpriteOf(*copied)->name, "ui/panel");
    EXPECT_EQ(LayoutLook::ShownTypeOf(*copied), Image::Type::Sliced);
    EXPECT_TRUE(LayoutLook::MarksOf(*copy->Find("Panel")).picture);
    EXPECT_EQ(LayoutLook::Screen(*copy), "Test/Popup");

    // A fade keeps the laid-out hue with the code's alpha; a colour the code picks wins.
    p.panel->SetAlpha(0.25f);
    Color faded = Html("#202830");
    faded.a = 0.25f;
    EXPECT_EQ(LayoutLook::ShownColor(*p.panel), faded);
    p.panel->SetColor({1, 0, 0, 1});
    EXPECT_EQ(LayoutLook::ShownColor(*p.panel), (Color{1, 0, 0, 1}));
    EXPECT_FALSE(LayoutLook::HasColor(*p.panel));
    p.panel->SetSprite(Sprite::Make("won", {20, 20}));
    EXPECT_EQ(LayoutLook::ShownSpriteOf(*p.panel)->name, "won");
    EXPECT_FALSE(LayoutLook::HasPicture(*p.panel));
    EXPECT_EQ(LayoutLook::ShownTypeOf(*p.panel), Image::Type::Sliced);  // the sprite alone is the code's
    p.panel->SetType(Image::Type::Simple);
    EXPECT_EQ(LayoutLook::ShownTypeOf(*p.panel), Image::Type::Simple);
    // The code's choice stays over frames: objects there at Apply are not laid out again.
    RunFor(0.1);
    EXPECT_EQ(LayoutLook::ShownColor(*p.panel), (Color{1, 0, 0, 1}));
    EXPECT_EQ(LayoutLook::ShownColor(*copied), Html("#202830"));
    EXPECT_EQ(LayoutLook::ShownSpriteOf(*copied)->name, "ui/panel");
}

// A caption is a look-only text above its object: made once however often the rules apply, shown
// through the program's phrases, restyled by a rule on PATH/Caption, copied with its object, and
// never in a dump.
TEST_F(LayoutsTest, ACaptionIsALookOnlyTextAboveItsObjectMadeOnceAndNeverDumped) {
    File("Test/Form",
         "object Panel/Title\n"
         "  caption app004\n"
         "object Panel/Title/Caption\n"
         "  font-size 14\n"
         "object Panel/Buttons/*\n"
         "  caption app003\n");
    std::vector<std::string> shown;
    Layouts::SetPhraseShower(engine, [&](GameObject* caption, const std::string& phrase) {
        shown.push_back(phrase);
        caption->GetComponent<Text>()->SetText("<" + phrase + ">");
    });
    Popup p;
    const std::string before = DumpObject(*p.root);
    Layouts::Apply(p.root, "Test/Form");
    GameObject* caption = p.root->Find("Panel/Title/Caption");
    ASSERT_NE(caption, nullptr);
    EXPECT_TRUE(LayoutLook::IsLookOnly(*caption));
    auto* text = caption->GetComponent<Text>();
    EXPECT_EQ(text->GetText(), "<app004>");
    EXPECT_EQ(text->FontSize(), 14);
    EXPECT_EQ(caption->GetTransform()->AnchorMin(), (Vector2{0, 1}));
    EXPECT_EQ(caption->GetTransform()->Pivot(), (Vector2{0, 0}));
    EXPECT_EQ(shown, (std::vector<std::string>{"app004", "app003", "app003"}));
    EXPECT_EQ(DumpObject(*p.root), before);

    // Applied again (a second screen of the same file, a copy): still one caption each.
    Layouts::Apply(p.root, "Test/Form");
    RunFor(0.1);
    EXPECT_EQ(p.root->Find("Panel/Title")->ChildCount(), 1u);
    GameObject* copy = Instantiate(p.root);
    EXPECT_TRUE(LayoutLook::IsLookOnly(*copy->Find("Panel/Buttons/BtnOk/Caption")));
    EXPECT_EQ(DumpObject(*copy).find("Caption"), std::string::npos);
    EXPECT_EQ(DumpObject(*p.root), before);
}

TEST_F(LayoutsTest, BadInputIsLoggedOnceWithItsFileAndLineAndTheRestApplies) {
    File("Test/Bad",
         "object Panel\n"
         "  size 50 60\n"
         "  sprite Sprites/ui/none\n"  // line 3: a missing sprite
         "  wobble 3\n"                // line 4: an unknown key
         "  font-size 12\n"            // line 5: the panel has no text
         "object Panel/Nothing\n"      // line 6: a path the tree lacks
         "  size 1 1\n"
         "object Panel/Title\n"
         "  font-size 40\n");
    LogCapture log;
    Popup p;
    Layouts::Apply(p.root, "Test/Bad");
    Popup again;
    Layouts::Apply(again.root, "Test/Bad");
    EXPECT_EQ(p.panel->GetTransform()->SizeDelta(), (Vector2{50, 60}));
    EXPECT_EQ(p.title->FontSize(), 40);
    EXPECT_EQ(again.title->FontSize(), 40);
    EXPECT_EQ(LayoutLook::ShownSpriteOf(*p.panel)->name, "code_panel");
    for (const char* where : {"layouts/Test/Bad.layout:3: no sprite 'Sprites/ui/none'", "layouts/Test/Bad.layout:4: unknown key",
                              "layouts/Test/Bad.layout:5: 'Popup/Panel' has no text",
                              "layouts/Test/Bad.layout:6: no object 'Panel/Nothing'"})
        EXPECT_EQ(CountLines(log, where), 1u) << where << "\n" << log.Joined();

    // A screen with no file is named all the same and logs nothing.
    log.Clear();
    Popup bare;
    Layouts::Apply(bare.root, "Test/NoFile");
    EXPECT_EQ(LayoutLook::Screen(*bare.root), "Test/NoFile");
    EXPECT_FALSE(Layouts::Has("Test/NoFile"));
    EXPECT_TRUE(Layouts::Has("Test/Bad"));
    EXPECT_FALSE(Layouts::Has("../secrets"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u) << log.Joined();
}

TEST_F(LayoutsTest, AHostileFileAppliesWithoutHarmAndLogsBriefly) {
    // Lines made of the format's own words in random order: every path, key and value kind, good
    // and bad, in every combination a few thousand lines reach.
    const char* words[] = {"object", "style", "use", "  ", "*", "Panel", "Panel/*", "Panel/Buttons/*", ".", ":", "/",
                           "size", "pos", "anchors", "sprite", "Sprites/ui/panel", "slice", "native-size", "color",
                           "#FF0000", "alpha", "group", "grid", "vertical", "spacing", "constraint", "columns",
                           "font-size", "align", "on", "off", "0", "1", "-5", "1e5", "nan", "a", "#"};
    uint32_t x = 12345;
    std::string text;
    for (int line = 0; line < 4000; ++line) {
        const int n = 1 + static_cast<int>((x = x * 1103515245u + 12345u) >> 28);
        for (int i = 0; i < n; ++i) {
            x = x * 1103515245u + 12345u;
            text += words[(x >> 16) % (sizeof(words) / sizeof(words[0]))];
            text += i == 0 && (x & 1) ? "" : " ";
        }
        text += "\n";
    }
    File("Test/Hostile", text);
    LogCapture log;
    Popup p;
    Layouts::Apply(p.root, "Test/Hostile");
    GameObject::Create("BtnMore", p.buttons)->AddComponent<Image>();
    RunFor(0.1);
    EXPECT_LE(log.Count(LogLevel::Warning), 102u);
}

TEST_F(LayoutsTest, ASceneIsLaidOutByItsFileRightAfterItsBuilderAndTemplatesByTheirPath) {
    File("MenuScene",
         "object Canvas/Header\n"
         "  anchors 0 1 1 1\n"
         "  pivot 0.5 1\n"
         "  size 0 80\n"
         "object Canvas/Header/BtnLogin\n"
         "  sprite Sprites/ui/panel\n"
         "  native-size\n"
         "object Overlay\n"
         "  color #00000080\n");
    File("Prefabs/Row", "object TxtName\n  font-size 18\n  color #FFFFFF\n");
    Color seenInLoaded;
    auto& scenes = engine.Service<SceneManager>();
    scenes.RegisterScene("MenuScene", [] {
        GameObject* canvas = GameObject::Create("Canvas");
        GameObject* header = GameObject::Create("Header", canvas);
        GameObject::Create("BtnLogin", header)->AddComponent<Image>();
        GameObject::Create("Overlay")->AddComponent<Image>();
    });
    scenes.SceneLoaded().Subscribe([&](const std::string&) {
        seenInLoaded = LayoutLook::ShownColor(*engine.Find("Overlay")->GetComponent<Image>());
    });
    ASSERT_TRUE(scenes.LoadScene("MenuScene"));
    EXPECT_EQ(seenInLoaded, Html("#00000080"));  // laid out before SceneLoaded
    for (const auto& r : engine.RootsOfScene(engine.ActiveSceneId())) EXPECT_EQ(LayoutLook::Screen(*r), "MenuScene");
    GameObject* header = engine.Find("Header");
    EXPECT_EQ(header->GetTransform()->AnchorMax(), (Vector2{1, 1}));
    EXPECT_EQ(header->GetTransform()->SizeDelta(), (Vector2{0, 80}));
    GameObject* login = engine.Find("BtnLogin");
    EXPECT_EQ(login->GetTransform()->Size(), (Vector2{48, 48}));
    EXPECT_TRUE(LayoutLook::MarksOf(*login).geometry && LayoutLook::MarksOf(*login).picture);

    GameObject* row = resources.AddTemplate("Prefabs/Row", [](GameObject* holder) {
        GameObject* r = GameObject::Create("Row", holder);
        GameObject::Create("TxtName", r)->AddComponent<Text>()->SetColor({0, 0, 0, 1});
        return r;
    });
    EXPECT_EQ(LayoutLook::Screen(*row), "Prefabs/Row");
    GameObject* made = Instantiate(resources.LoadTemplate("Prefabs/Row"), engine.Find("Canvas"));
    auto* name = made->Find("TxtName")->GetComponent<Text>();
    EXPECT_EQ(name->FontSize(), 18);
    EXPECT_EQ(LayoutLook::ShownColor(*name), Color::White());
    EXPECT_EQ(name->GetColor(), (Color{0, 0, 0, 1}));
}

TEST_F(LayoutsTest, RowsMadeAfterTheirScreenWasLaidOutGetTheirRulesOnce) {
    File("Lobby/List",
         "object Content/*/TxtName\n"
         "  font-size 30\n"
         "  color #FF0000\n"
         "object Content/*\n"
         "  size 400 60\n"
         "object Content\n"
         "  group vertical\n");
    GameObject* root = GameObject::Create("List");
    GameObject* content = GameObject::Create("Content", root);
    GameObject* early = GameObject::Create("Row0", content);
    Text* earlyName = GameObject::Create("TxtName", early)->AddComponent<Text>();
    Layouts::Apply(root, "Lobby/List");
    EXPECT_EQ(earlyName->FontSize(), 30);
    earlyName->SetColor({0, 1, 0, 1});  // the code's choice after the layout

    // Rows made by code between frames and during one; a row moved in from elsewhere.
    GameObject* late = GameObject::Create("Row1", content);
    Text* lateName = GameObject::Create("TxtName", late)->AddComponent<Text>();
    GameObject* elsewhere = GameObject::Create("Row2");
    Text* movedName = GameObject::Create("TxtName", elsewhere)->AddComponent<Text>();
    Text* duringFrame = nullptr;
    struct Maker : Component {
        std::function<void()> fn;
        void Update() override {
            if (fn) fn();
            fn = nullptr;
        }
    };
    // A copy of a row kept elsewhere, renamed by the code that made it.
    GameObject* pattern = GameObject::Create("Pattern", nullptr, false);
    GameObject::Create("TxtName", pattern)->AddComponent<Text>();
    GameObject* copy = Instantiate(pattern, content);
    copy->SetName("Row4");
    copy->SetActive(true);
    GameObject::Create("Driver")->AddComponent<Maker>()->fn = [&] {
        GameObject* r = GameObject::Create("Row3", content);
        duringFrame = GameObject::Create("TxtName", r)->AddComponent<Text>();
        elsewhere->SetParent(content, false);
    };
    Step();
    EXPECT_EQ(lateName->FontSize(), 30);
    EXPECT_EQ(LayoutLook::ShownColor(*lateName), (Color{1, 0, 0, 1}));
    EXPECT_EQ(late->GetTransform()->SizeDelta(), (Vector2{400, 60}));
    ASSERT_NE(duringFrame, nullptr);
    EXPECT_EQ(duringFrame->FontSize(), 30);
    EXPECT_EQ(movedName->FontSize(), 30);
    EXPECT_EQ(copy->Find("TxtName")->GetComponent<Text>()->FontSize(), 30);
    EXPECT_EQ(pattern->Find("TxtName")->GetComponent<Text>()->FontSize(), 14);
    EXPECT_EQ(LayoutLook::ShownColor(*earlyName), (Color{0, 1, 0, 1}));  // not laid out again
    EXPECT_EQ(content->GetComponents<LayoutGroup>().size(), 1u);
    // Objects outside any laid-out screen are not touched.
    Text* outside = GameObject::Create("TxtName", GameObject::Create("Free"))->AddComponent<Text>();
    Step();
    EXPECT_EQ(outside->FontSize(), 14);
}

// A rule names a template by its own name and reaches the copies made of it (which the engine
// names with its copy mark), but not other names that start alike.
TEST_F(LayoutsTest, ARuleByATemplatesNameReachesItsCopies) {
    File("Test/Table",
         "object Seats/*/ChipFly\n"
         "  size 32 32\n");
    GameObject* root = GameObject::Create("Table");
    GameObject* seat = GameObject::Create("Seat1", GameObject::Create("Seats", root));
    GameObject* chip = GameObject::Create("ChipFly", nullptr, false);
    chip->AddComponent<Image>();
    Layouts::Apply(root, "Test/Table");
    GameObject* copy = Instantiate(chip, seat);
    GameObject* copyOfCopy = Instantiate(copy, seat);
    GameObject* other = GameObject::Create("ChipFlyer", seat);
    GameObject* half = GameObject::Create("ChipFly(Clo", seat);
    Step();
    EXPECT_EQ(copy->Name(), "ChipFly(Clone)");
    EXPECT_EQ(copy->GetTransform()->SizeDelta(), (Vector2{32, 32}));
    EXPECT_EQ(copyOfCopy->GetTransform()->SizeDelta(), (Vector2{32, 32}));
    EXPECT_NE(other->GetTransform()->SizeDelta(), (Vector2{32, 32}));
    EXPECT_NE(half->GetTransform()->SizeDelta(), (Vector2{32, 32}));
}

// The theme is a layout file of its own that screens import; an import that leads back to the
// file being read finds nothing and is reported, and the rest of the file applies.
TEST_F(LayoutsTest, ScreensImportTheThemeThroughTheBookAndAnImportLoopIsReported) {
    File("Theme", "color gold #F5B700\nstyle fill\n  anchors 0 0 1 1\n  size 0 0\n");
    File("Test/A", "import Theme\nobject Panel\n  use fill\n  color gold/80\n");
    File("Test/Loop", "import Test/Loop2\nobject Panel\n  size 5 5\n");
    File("Test/Loop2", "import Test/Loop\n");
    LogCapture log;
    Popup a;
    Layouts::Apply(a.root, "Test/A");
    EXPECT_EQ(a.panel->GetTransform()->AnchorMax(), (Vector2{1, 1}));
    EXPECT_EQ(LayoutLook::ShownColor(*a.panel), Html("#F5B70080"));
    Popup loop;
    Layouts::Apply(loop.root, "Test/Loop");
    EXPECT_EQ(loop.panel->GetTransform()->SizeDelta(), (Vector2{5, 5}));
    EXPECT_EQ(CountLines(log, "layouts/Test/Loop2.layout:1: no layout 'Test/Loop' to import"), 1u);
}

// A control's looks by state: the window draws the current state's picture and tint over the
// target's own, a picture the code gave the state wins, and dumps print what they printed.
TEST_F(LayoutsTest, AControlsLooksByStateAreDrawnForItsCurrentStateAndDumpsStayTheCodes) {
    resources.AddSprite("Sprites/ui/tab_on", Sprite::Make("ui/tab_on", {48, 48}));
    resources.AddSprite("Sprites/ui/pressed", Sprite::Make("ui/pressed", {48, 48}));
    File("Test/Tabs",
         "style tab\n"
         "  sprite Sprites/ui/panel\n"
         "  pressed tint #D9D9D9\n"
         "  pressed sprite Sprites/ui/pressed\n"
         "  disabled sprite Sprites/ui/tab_on\n"
         "object Bar/*\n"
         "  use tab\n"
         "object Label\n"
         "  disabled tint #FFFFFF80\n");
    GameObject* root = GameObject::Create("Tabs");
    GameObject* bar = GameObject::Create("Bar", root);
    Button* tabs[2];
    for (int i = 0; i < 2; ++i) {
        GameObject* tab = GameObject::Create(i == 0 ? "TabA" : "TabB", bar);
        tab->AddComponent<Image>()->SetColor({0.5f, 1, 1, 1});
        tabs[i] = tab->AddComponent<Button>();
    }
    GameObject::Create("Label", root)->AddComponent<Text>();
    LogCapture log;
    const std::string before = DumpObject(*root);
    Layouts::Apply(root, "Test/Tabs");
    Step();
    auto drawn = [](Button* b) {
        const Image* image = b->GetComponent<Image>();
        return LayoutLook::DrawnImage(*image);
    };
    EXPECT_EQ(drawn(tabs[0]).sprite->name, "ui/panel");
    EXPECT_EQ(drawn(tabs[0]).color, (Color{0.5f, 1, 1, 1}));

    // The current tab is made non-interactable: it shows as current; the dump says so and no more.
    tabs[0]->SetInteractable(false);
    EXPECT_EQ(drawn(tabs[0]).sprite->name, "ui/tab_on");
    EXPECT_TRUE(LayoutLook::ShowsDisabled(*tabs[0]));
    EXPECT_EQ(tabs[0]->GetComponent<Image>()->GetSprite(), nullptr);
    tabs[0]->SetInteractable(true);
    EXPECT_EQ(DumpObject(*root), before);

    // Pressed: the layout's picture and tint; a picture the code picks for the state wins.
    PointerEventData e;
    tabs[1]->OnPointerDown(e);
    EXPECT_EQ(drawn(tabs[1]).sprite->name, "ui/pressed");
    EXPECT_NEAR(drawn(tabs[1]).color.r, 0.5f * 0xD9 / 255.f, 1e-6);
    tabs[1]->SetSpriteState({.pressedSprite = Sprite::Make("win_vip", {10, 10})});
    EXPECT_EQ(drawn(tabs[1]).sprite->name, "win_vip");
    tabs[1]->OnPointerUp(e);
    EXPECT_EQ(drawn(tabs[1]).sprite->name, "ui/panel");
    // A copy keeps the looks; state lines on something that is no control do nothing (a style
    // may carry them to controls and other objects alike).
    Button* copy = Instantiate(tabs[1]->GetGameObject(), bar)->GetComponent<Button>();
    copy->SetInteractable(false);
    EXPECT_EQ(drawn(copy).sprite->name, "ui/tab_on");
    const LayoutLook* label = LayoutLook::Of(*root->Find("Label"));
    EXPECT_FALSE(label && label->HasStateLooks());
    EXPECT_EQ(CountLines(log, "Tabs.layout"), 0u);
}

TEST(LayoutsOnDisk, AFileChangedOnDiskChangesTheScreenAtTheNextStart) {
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / ("layouts-test-" + std::to_string(::getpid()));
    fs::create_directories(root / "layouts");
    auto write = [&](const std::string& text) { std::ofstream(root / "layouts" / "MenuScene.layout") << text; };
    // One start of the program: an engine with the asset folder, the scene, the layouts.
    auto start = [&] {
        Engine engine(std::make_unique<ManualClock>());
        engine.Service<Resources>().SetAssetRoot(root);
        Layouts::Install(engine);
        auto& scenes = engine.Service<SceneManager>();
        scenes.RegisterScene("MenuScene", [] { GameObject::Create("Tile", GameObject::Create("Canvas"))->AddComponent<Image>(); });
        scenes.LoadScene("MenuScene");
        engine.Step();
        GameObject* tile = engine.Find("Tile");
        return std::make_pair(tile->GetTransform()->SizeDelta(), LayoutLook::ShownColor(*tile->GetComponent<Image>()));
    };
    write("object Canvas/Tile\n  size 100 50\n  color #102030\n");
    auto first = start();
    EXPECT_EQ(first.first, (Vector2{100, 50}));
    EXPECT_EQ(first.second, Html("#102030"));
    write("object Canvas/Tile\n  size 300 70\n  color #405060\n");
    auto second = start();
    EXPECT_EQ(second.first, (Vector2{300, 70}));
    EXPECT_EQ(second.second, Html("#405060"));
    fs::remove_all(root);
}

}  // namespace
}  // namespace Platform
