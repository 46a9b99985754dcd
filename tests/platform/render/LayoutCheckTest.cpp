// The layout check on small built trees: one row a fault (and rows for what it must let pass).
#include <gtest/gtest.h>

#include <functional>

#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/LayoutGroup.h"
#include "platform/engine/ui/RectMask2D.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/render/FontSet.h"
#include "platform/render/LayoutCheck.h"
#include "platform/render/RenderFixture.h"
#include "platform/look/LayoutLook.h"

namespace Platform::Render {
namespace {

using Testing::RenderTest;

// A laid-out screen: a panel with a button and its label.
struct Tree {
    // The pointers belong to one built scene. Rebuild() destroys its roots, so a Tree kept from
    // before that call must not be used afterwards.
    GameObject* canvas;
    GameObject* panel;
    GameObject* button;
    // This is the text component, not its object. Marks are kept per object, so cases go through
    // GetGameObject() to reach them.
    Text* label;
};

constexpr Color Grey{0.5f, 0.5f, 0.5f, 1}, Red{1, 0, 0, 1};

// Records that a layout gave this object its place and its colour. Cases mark the objects they add
// so that a missing mark is not reported beside the fault under test. Labels have no image, so
// they get the geometry mark alone.
void MarkAll(GameObject* go) {
    LayoutLook::MarksOn(*go).geometry = true;
    LayoutLook::MarksOn(*go).color = true;
}

// A sprite with its pixels: `inside` within a border `edge` pixels wide of `outside`.
SpritePtr Framed(Color outside, Color inside, int size = 20, int edge = 4) {
    // The picture starts wholly in `outside` and the loops overwrite the middle. With the
    // defaults, x and y run from 4 to 15, a 12x12 middle in a 20x20 picture. If twice `edge`
    // reaches `size`, the loops do nothing and the picture stays one colour.
    Picture picture(size, size, outside);
    for (int y = edge; y < size - edge; ++y)
        for (int x = edge; x < size - edge; ++x) picture.SetPixel(x, y, inside);
    auto sprite = std::make_shared<Sprite>();
    sprite->name = "ui/framed";
    sprite->size = {static_cast<float>(size), static_cast<float>(size)};
    // The picture is moved into the sprite, so its pixels must all be set before this line.
    sprite->picture = std::make_shared<const Picture>(std::move(picture));
    return sprite;
}

// The button's look as a layout gives it, which the code has not changed since.
void LaidOutLook(Tree& t) {
    auto* image = t.button->GetComponent<Image>();
    // White is the colour Build() already gave the button, so its appearance stays the same. What
    // matters is going through LayoutLook: a later SetColor on the image itself then counts as a
    // change made by code.
    LayoutLook::On(*image->GetGameObject()).SetColor(*image, Color::White());
}

class LayoutCheckTest : public RenderTest {
protected:
    // The returned service is dropped. The call is made for its effect, so the engine has its
    // event system before a check asks what a tap reaches.
    LayoutCheckTest() { engine.Service<EventSystem>(); }

    // Builds the screen that gives no findings, so whatever a case reports comes from its own
    // change. Panel and button share the canvas centre: on 1280x720 the 200x60 button covers x 540
    // to 740 and y 330 to 390. Offsets in the cases are from the parent's centre, with y pointing
    // up.
    Tree Build() {
        Tree t;
        t.canvas = MakeCanvas("Canvas");
        // The screen's name is the second part of each finding, as in "layout: Lobby:
        // Canvas/Panel". It is also what a pending list matches.
        LayoutLook::SetScreen(*t.canvas, "Lobby");
        t.panel = Box("Panel", t.canvas, {600, 400}, {}, Grey)->GetGameObject();
        MarkAll(t.panel);
        t.button = Box("BtnOK", t.panel, {200, 60}, {}, Color::White())->GetGameObject();
        t.button->AddComponent<Button>();
        MarkAll(t.button);
        // The size is empty because the anchors set below stretch the label over the button,
        // giving it 200x60. It gets no mark of its own, so it depends on the button's mark.
        t.label = Label("Label", t.button, {}, {}, "OK", Color::Black(), 20);
        t.label->GetTransform()->SetAnchors({0, 0}, {1, 1});  // fills the button: the button's rule places it
        return t;
    }

    // The tree again on an empty scene (a table's rows each start from it).
    Tree Rebuild() {
        // The roots are copied into a list first, so nothing is destroyed while engine.Roots() is
        // being walked.
        std::vector<GameObject*> roots;
        for (auto& root : engine.Roots()) roots.push_back(root.get());
        for (GameObject* root : roots) Destroy(root);
        // The step comes between destroying and building, so the old canvas is dealt with before a
        // new one of the same name and paths appears.
        Step();
        return Build();
    }

    // Runs the check the way the table needs it, as one flat list of lines. Run() also lists what
    // Check() reports apart as moments: two overlapping texts are a line here and a moment in
    // ATextOverAnotherIsAMomentNotAFault.
    std::vector<std::string> Check(const std::set<std::string>& pending = {}) {
        Step();  // layout groups place their rows, canvases fit the screen
        LayoutCheck::Options options;
        // Stands in for looking up layout files, so a case can choose the outcome by the screen's
        // name. It answers true for an empty name too, so the "no layout is applied" line has to
        // come from the empty name itself.
        options.hasLayout = [](const std::string& screen) { return screen != "NoFile"; };
        options.pending = pending;
        return LayoutCheck(fonts).Run(engine, options);
    }

    FontSet fonts;
};

// Each row makes one change to a fresh tree and lists the lines it must give, in order. Many rows
// come in pairs that differ in one respect, one reported and one passed, and so pin where a rule
// begins. When changing a rule, read both.
TEST_F(LayoutCheckTest, FindsEachFaultOnceAndPassesWhatIsLaidOut) {
    struct Case {
        const char* name;
        std::function<void(Tree&)> change;
        std::vector<std::string> want;  // the findings, each a line's beginning
        // Empty unless a row gives it, so most rows leave it out.
        std::set<std::string> pending = {};
    };
    const Case cases[] = {
        {"a laid-out screen gives nothing", [](Tree&) {}, {}},
        {"no layout applied: one line for the screen, nothing for its objects",
         [](Tree& t) {
             // Without a screen name the finding uses the canvas object's name instead, hence
             // "Canvas: Canvas" in the expected line.
             LayoutLook::SetScreen(*t.canvas, "");
             // With a layout applied, these cleared marks would add lines for the button and its
             // label. Here they must stay silent behind the one line for the screen.
             LayoutLook::MarksOn(*t.button) = {};
         },
         {"layout: Canvas: Canvas: no layout is applied to this screen"}},
        {"a screen named but without its file", [](Tree& t) { LayoutLook::SetScreen(*t.canvas, "NoFile"); },
         {"layout: NoFile: Canvas: no layout file layouts/NoFile.layout"}},
        {"no geometry: the button, and its label that only its rule placed",
         [](Tree& t) { LayoutLook::MarksOn(*t.button).geometry = false; },
         {"layout: Lobby: Canvas/Panel/BtnOK: no geometry from a layout or a layout group",
          "layout: Lobby: Canvas/Panel/BtnOK/Label: no geometry from a layout or a layout group"}},
        {"a layout group's rows need no geometry of their own",
         [](Tree& t) {
             // The group on the panel now places the button, which stands in for the missing mark.
             // The label fills the button and so is covered as well.
             t.panel->AddComponent<VerticalLayoutGroup>();
             LayoutLook::MarksOn(*t.button).geometry = false;
         },
         {}},
        {"a covered button",
         [](Tree& t) { MarkAll(Box("Cover", t.panel, {300, 100}, {}, Red)->GetGameObject()); },
         {"layout: Lobby: Canvas/Panel/BtnOK: a tap at its centre reaches Canvas/Panel/Cover"}},
        {"a button with nothing to hit",
         [](Tree& t) {
             // All three must stop taking taps. The label lies over the button and the panel
             // behind it, so leaving the panel on would make the tap reach the panel and change
             // the message.
             t.button->GetComponent<Image>()->SetRaycastTarget(false);
             t.label->SetRaycastTarget(false);
             t.panel->GetComponent<Image>()->SetRaycastTarget(false);
         },
         {"layout: Lobby: Canvas/Panel/BtnOK: a tap at its centre reaches nothing"}},
        {"behind a panel over the whole screen, only the panel's controls count",
         [](Tree& t) {
             // The anchors stretch the dialog over the whole canvas, and its half-transparent
             // colour is enough to make it a panel. The next row repeats the shape with alpha 0,
             // which takes taps but does not count as one.
             auto* dialog = Rect("Dialog", t.canvas, {}, {}, {0, 0}, {1, 1});
             dialog->AddComponent<Image>()->SetColor({0, 0, 0, 0.5f});
             MarkAll(dialog);
             // At x 300 the close button spans 250 to 350 from the centre, clear of BtnOK, which
             // ends at 100.
             auto* close = Box("BtnClose", dialog, {100, 100}, {300, 0}, Color::White())->GetGameObject();
             close->AddComponent<Button>();
             MarkAll(close);
         },
         {}},
        {"an invisible catcher over the whole screen is no panel",
         [](Tree& t) {
             auto* catcher = Rect("Catcher", t.canvas, {}, {}, {0, 0}, {1, 1});
             catcher->AddComponent<Image>()->SetColor({0, 0, 0, 0});
             MarkAll(catcher);
         },
         {"layout: Lobby: Canvas/Panel/BtnOK: a tap at its centre reaches the invisible Canvas/Catcher"}},
        {"under a visible window in front of its own panel: where it should be while that is open",
         [](Tree& t) {
             // The window is a child of the canvas, beside the panel rather than in it. The
             // covered button row puts a similar box inside the panel, and there the button is
             // reported.
             auto* window = Box("Window", t.canvas, {300, 200}, {}, Grey)->GetGameObject();
             MarkAll(window);
         },
         {}},
        {"a notice in front of its screen's panels, no veil: what lies under it is where it should be while it is open",
         [](Tree& t) {
             // The notice spans y -70 to 90 and so hides BtnOK, which spans -30 to 30. Its own
             // button ends at y -15, so a tap at BtnOK's centre lands on the notice itself.
             auto* notice = Box("Notice", t.panel, {300, 160}, {0, 10}, Grey)->GetGameObject();
             MarkAll(notice);
             auto* ok = Box("BtnOK", notice, {100, 50}, {0, -50}, Color::White())->GetGameObject();
             ok->AddComponent<Button>();
             MarkAll(ok);
         },
         {}},
        {"a window in front of its screen's panels with a dialog drawn after it, off the centre: both stand in front",
         [](Tree& t) {
             // Window spans y -70 to 90 and covers the button. Dialog spans 40 to 200, overlapping
             // Window but not the button. Being drawn after Window does not stop Window from
             // counting as in front, since Dialog has a control of its own; compare the row with
             // "Tip".
             for (auto [name, place] : {std::pair{"Window", Vector2{0, 10}}, std::pair{"Dialog", Vector2{0, 120}}}) {
                 auto* panel = Box(name, t.panel, {300, 160}, place, Grey)->GetGameObject();
                 MarkAll(panel);
                 auto* close = Box("BtnClose", panel, {100, 50}, {0, -50}, Color::White())->GetGameObject();
                 close->AddComponent<Button>();
                 MarkAll(close);
             }
         },
         {}},
        {"a bar with controls off the window's centre over a button is no notice",
         [](Tree& t) {
             // The bar spans y -210 to 10, so it just reaches over the button's centre at 0. It
             // has a control, as a notice does, but its middle lies 100 below the window's centre.
             auto* bar = Box("Bar", t.panel, {600, 220}, {0, -100}, Grey)->GetGameObject();
             MarkAll(bar);
             auto* bet = Box("BtnBet", bar, {100, 50}, {200, -50}, Color::White())->GetGameObject();
             bet->AddComponent<Button>();
             MarkAll(bet);
         },
         {"layout: Lobby: Canvas/Panel/BtnOK: a tap at its centre reaches Canvas/Panel/Bar"}},
        {"nor is a notice with a panel drawn after it",
         [](Tree& t) {
             auto* notice = Box("Notice", t.panel, {300, 160}, {0, 10}, Grey)->GetGameObject();
             MarkAll(notice);
             auto* ok = Box("BtnClose", notice, {100, 50}, {0, -50}, Color::White())->GetGameObject();
             ok->AddComponent<Button>();
             MarkAll(ok);
             // This plain box without a control is drawn after the notice, which is what stops the
             // notice from counting as in front. It spans y 40 to 80, so it does not touch BtnOK
             // itself.
             MarkAll(Box("Tip", t.panel, {300, 40}, {0, 60}, Red)->GetGameObject());
         },
         {"layout: Lobby: Canvas/Panel/BtnOK: a tap at its centre reaches Canvas/Panel/Notice"}},
        {"under a veil over the whole window that a panel of its own layer opened: covered while it is open",
         [](Tree& t) {
             // Rank has no image and only fills the 600x400 panel. The veil inside it is given the
             // full 1280x720, because what counts here is covering the whole window.
             auto* rank = Rect("Rank", t.panel, {}, {}, {0, 0}, {1, 1});
             MarkAll(rank);
             MarkAll(Box("Veil", rank, {1280, 720}, {}, {0, 0, 0, 0.5f})->GetGameObject());
             MarkAll(Box("Frame", rank, {400, 300}, {}, Grey)->GetGameObject());  // over the button too
             // Added after the veil, so it is drawn above it and can still be tapped. The row
             // "that panel's own control under its veil" adds the same button before the veil, and
             // there it is reported.
             auto* close = Box("BtnClose", rank, {100, 60}, {0, 100}, Color::White())->GetGameObject();
             close->AddComponent<Button>();
             MarkAll(close);
         },
         {}},
        {"a popup whose own object is the veil, over a popup of the same holder",
         [](Tree& t) {
             // Shop is added before Message and so lies under its veil. Neither BtnOK under the
             // shop nor BtnBuy under the message is a fault, as both are covered just while the
             // popup is open.
             auto* shop = Box("Shop", t.panel, {500, 300}, {}, Grey)->GetGameObject();
             MarkAll(shop);
             auto* buy = Box("BtnBuy", shop, {100, 60}, {0, -50}, Color::White())->GetGameObject();
             buy->AddComponent<Button>();
             MarkAll(buy);
             auto* message = Box("Message", t.panel, {1280, 720}, {}, {0, 0, 0, 0.5f})->GetGameObject();
             MarkAll(message);
             auto* ok = Box("BtnOk", message, {100, 60}, {0, 200}, Color::White())->GetGameObject();
             ok->AddComponent<Button>();
             MarkAll(ok);
         },
         {}},
        {"popups of one holder over its veil: a message box over the shop",
         [](Tree& t) {
             auto* popups = Rect("Popups", t.canvas, {}, {}, {0, 0}, {1, 1});
             MarkAll(popups);
             MarkAll(Box("Mark", popups, {1280, 720}, {}, {0, 0, 0, 0.6f})->GetGameObject());
             auto* shop = Box("Shop", popups, {500, 300}, {}, Grey)->GetGameObject();
             MarkAll(shop);
             auto* buy = Box("BtnBuy", shop, {100, 60}, {0, -50}, Color::White())->GetGameObject();
             buy->AddComponent<Button>();
             MarkAll(buy);
             // Spans y -140 to 60 and so covers BtnBuy, which spans -80 to -20. The veil lies
             // below both popups, so here the cover comes from a sibling popup, not from the veil.
             MarkAll(Box("Message", popups, {300, 200}, {0, -40}, Grey)->GetGameObject());
         },
         {}},
        {"that panel's own control under its veil",
         [](Tree& t) {
             auto* rank = Rect("Rank", t.panel, {}, {}, {0, 0}, {1, 1});
             MarkAll(rank);
             auto* close = Box("BtnClose", rank, {100, 60}, {0, 150}, Color::White())->GetGameObject();
             close->AddComponent<Button>();
             MarkAll(close);
             MarkAll(Box("Veil", rank, {1280, 720}, {}, {0, 0, 0, 0.5f})->GetGameObject());
         },
         {"layout: Lobby: Canvas/Panel/Rank/BtnClose: a tap at its centre reaches Canvas/Panel/Rank/Veil"}},
        {"a text too long for its rect",
         [](Tree& t) { t.label->SetText("A label far too long for its button at this size"); },
         {"layout: Lobby: Canvas/Panel/BtnOK/Label: text does not fit: needs "}},
        {"a text too big for its rect's height",
         [](Tree& t) { t.label->SetFontSize(72); },
         {"layout: Lobby: Canvas/Panel/BtnOK/Label: text does not fit: needs "}},
        {"a long text the layout lets overflow",
         [](Tree& t) {
             t.label->SetText("A label far too long for its button at this size");
             // The text is the one reported as too long two rows above. Allowing the overflow is
             // the single difference.
             t.label->SetVerticalOverflow(true);
         },
         {}},
        {"outside the canvas",
         [](Tree& t) { MarkAll(Box("Badge", t.canvas, {40, 40}, {630, 0}, Red)->GetGameObject()); },
         {"layout: Lobby: Canvas/Badge: outside the canvas (1250 340 40x40 on 1280x720)"}},
        {"outside the canvas in a scroll view's content, and out of its viewport",
         [](Tree& t) {
             auto* list = Box("List", t.canvas, {400, 200}, {-400, 0}, Grey)->GetGameObject();
             MarkAll(list);
             auto* scroll = list->AddComponent<ScrollRect>();
             auto* viewport = Rect("Viewport", list, {}, {}, {0, 0}, {1, 1});
             scroll->SetViewport(viewport->GetTransform());
             // The content hangs from the viewport's top edge, as wide as the viewport and 2000
             // high.
             auto* content = Rect("Content", viewport, {0, 2000}, {}, {0, 1}, {1, 1}, {0.5f, 1});
             LayoutLook::MarksOn(*content).geometry = true;
             scroll->SetContent(content->GetTransform());
             // The row's centre is 1000 below the content's middle, so 2000 below the list's top.
             // That is past both the 200 high viewport and the canvas, yet scrolling can bring it
             // into view, so neither its place nor its tap is reported.
             auto* row = Box("Row", content, {300, 60}, {0, -1000}, Color::White())->GetGameObject();
             row->AddComponent<Button>();
             MarkAll(row);
         },
         {}},
        {"a running text past the edge of a masked strip",
         [](Tree& t) {
             auto* strip = Box("Strip", t.canvas, {400, 40}, {0, 300}, Grey)->GetGameObject();
             strip->AddComponent<RectMask2D>();
             MarkAll(strip);
             // Spans x 300 to 1100 from the centre, past the canvas edge at 640 and wholly outside
             // the strip, which ends at 200. Without the mask on the strip this would be the fault
             // of the "outside the canvas" row.
             MarkAll(Box("Running", strip, {800, 30}, {700, 0}, Color::White())->GetGameObject());
         },
         {}},
        {"an image with neither a picture nor a colour",
         [](Tree& t) { LayoutLook::MarksOn(*t.panel).color = false; },
         {"layout: Lobby: Canvas/Panel: image with neither a picture nor a colour from a layout"}},
        {"a picture from the layout is enough",
         [](Tree& t) {
             // The panel still has no sprite. The mark alone settles where its look comes from,
             // and its grey keeps it from being a blank white box, the fault tested further down.
             LayoutLook::MarksOn(*t.panel).color = false;
             LayoutLook::MarksOn(*t.panel).picture = true;
         },
         {}},
        // What a player sees.
        {"a text cut by an ellipsis",
         [](Tree& t) {
             t.label->SetEllipsis(true);
             // Keeps the text on one line, so it is the 200 width that cuts it. The next row lets
             // the text wrap and is cut by the height instead.
             t.label->SetHorizontalOverflow(Text::Overflow::Overflow);
             t.label->SetText("Your balance is shown here in full");
         },
         {"layout: Lobby: Canvas/Panel/BtnOK/Label: text cut by an ellipsis: its 200x60 rect cannot hold it at size 20"}},
        {"wrapped lines cut below an ellipsis",
         [](Tree& t) {
             t.label->SetEllipsis(true);
             t.label->SetText("This session cannot be finished now, try again later");
             t.label->GetTransform()->SetAnchors({0, 0}, {1, 1});
             // With stretched anchors the size is relative to the parent: 60 - 30 leaves a rect 30
             // high and still 200 wide, the "200x30" of the finding.
             t.label->GetTransform()->SetSizeDelta({0, -30});
             LayoutLook::MarksOn(*t.label->GetGameObject()).geometry = true;
         },
         {"layout: Lobby: Canvas/Panel/BtnOK/Label: text cut by an ellipsis: its 200x30 rect cannot hold it"}},
        {"an ellipsis the text does not need", [](Tree& t) { t.label->SetEllipsis(true); }, {}},
        {"a control mostly under a decoration drawn after it (the tap passes through it)",
         [](Tree& t) {
             // Spans x -80 to 100 over a button from -100 to 100, so it hides 180 of 200, or 90%.
             // It takes no taps, since otherwise the finding would be about the tap.
             auto* shade = Box("Shade", t.panel, {180, 60}, {10, 0}, Red);
             shade->SetRaycastTarget(false);
             MarkAll(shade->GetGameObject());
         },
         {"layout: Lobby: Canvas/Panel/BtnOK: mostly covered by Canvas/Panel/Shade"}},
        {"a floating button in front over a control",
         [](Tree& t) {
             // Overlaps the button by 160x50, which is 8000 of its 12000 square pixels, about 67%.
             // It lies over the button's centre too, yet one line is expected, for the cover and
             // not for the tap.
             auto* floating = Box("BtnFloat", t.canvas, {200, 50}, {40, 0}, Grey)->GetGameObject();
             floating->AddComponent<Button>();
             MarkAll(floating);
         },
         {"layout: Lobby: Canvas/Panel/BtnOK: mostly covered by Canvas/BtnFloat"}},
        {"less than half covered",
         [](Tree& t) {
             // Spans x 20 to 100, hiding 80 of the button's 200, or 40%.
             auto* shade = Box("Shade", t.panel, {80, 60}, {60, 0}, Red);
             shade->SetRaycastTarget(false);
             MarkAll(shade->GetGameObject());
         },
         {}},
        {"a frame whose middle is transparent covers only its edge",
         [](Tree& t) {
             auto* frame = Box("Frame", t.panel, {220, 80}, {}, Color::White());
             // Stretched to 220x80, the clear 12x12 middle of the 20x20 picture becomes 132x48.
             // That leaves 5664 of the button's 12000 square pixels under the opaque edge, about
             // 47%, where a solid box of this size would hide all of it.
             LayoutLook::On(*frame->GetGameObject()).SetPicture(*frame, Framed(Color::White(), Color::Clear()));
             frame->SetRaycastTarget(false);
             MarkAll(frame->GetGameObject());
         },
         {}},
        {"a picture that no bundle holds",
         [](Tree& t) { t.panel->GetComponent<Image>()->SetSprite(Sprite::Make("cards/back_red", {60, 80})); },
         {"layout: Lobby: Canvas/Panel: picture \"cards/back_red\" does not load: drawn as a flat box"}},
        {"a blank white box",
         [](Tree& t) {
             // These are the marks of the row "a picture from the layout is enough", which passes
             // with a grey panel. White and without a sprite, the panel is reported.
             LayoutLook::MarksOn(*t.panel).color = false;
             LayoutLook::MarksOn(*t.panel).picture = true;
             t.panel->GetComponent<Image>()->SetColor(Color::White());
         },
         {"layout: Lobby: Canvas/Panel: a blank white box: no picture and no colour of its own"}},
        {"a picture with its pixels shows",
         [](Tree& t) { t.panel->GetComponent<Image>()->SetSprite(Framed(Grey, Grey)); },
         {}},
        {"two texts drawn over each other",
         [](Tree& t) {
             auto* hand = Label("TxtHand", t.panel, {200, 40}, {0, 100}, "Full house", Color::Black(), 20);
             LayoutLook::MarksOn(*hand->GetGameObject()).geometry = true;
             // Added second, so it is drawn over TxtHand and is the one the finding names first.
             // The two rects are shifted by just 10 and 5.
             auto* jackpot = Label("TxtJackpot", t.panel, {200, 40}, {10, 105}, "1.234.567", Color::Black(), 20);
             LayoutLook::MarksOn(*jackpot->GetGameObject()).geometry = true;
         },
         {"layout: Lobby: Canvas/Panel/TxtJackpot: text drawn over the text Canvas/Panel/TxtHand"}},
        {"texts apart, a shadow copy, and a label under a panel opened over it",
         [](Tree& t) {
             for (auto [name, at] : {std::pair{"TxtLeft", Vector2{-150, 100}}, {"TxtRight", {150, 100}}}) {
                 auto* label = Label(name, t.panel, {200, 40}, at, "1.234.567", Color::Black(), 20);
                 LayoutLook::MarksOn(*label->GetGameObject()).geometry = true;
             }
             // The same words shifted by 2 and drawn over TxtLeft. Equal text is what makes it a
             // shadow and not a clash.
             auto* shadow = Label("TxtShadow", t.panel, {200, 40}, {-148, 98}, "1.234.567", Grey, 20);
             LayoutLook::MarksOn(*shadow->GetGameObject()).geometry = true;
             // Spans x 0 to 300 and y 50 to 150, covering TxtRight entirely. TxtTitle lands
             // exactly over TxtRight, but the popup's opaque box lies between them.
             auto* popup = Box("Popup", t.panel, {300, 100}, {150, 100}, Grey)->GetGameObject();
             MarkAll(popup);
             auto* title = Label("TxtTitle", popup, {200, 40}, {}, "Leave the table?", Color::Black(), 20);
             LayoutLook::MarksOn(*title->GetGameObject()).geometry = true;
         },
         {}},
        {"a caption that is its object's name", [](Tree& t) { t.label->SetText("BtnOK"); },
         {"layout: Lobby: Canvas/Panel/BtnOK/Label: text is an object's name: \"BtnOK\""}},
        {"a caption that is a word, though an object is named so",
         [](Tree& t) {
             // Text and object name are equal here too, as in the row before. What differs is the
             // name: "Poker" reads as a word for players and "BtnOK" does not.
             t.button->SetName("Poker");
             t.label->SetText("Poker");
         },
         {}},
        {"a control that cannot be used, drawn as its laid-out look",
         [](Tree& t) {
             LaidOutLook(t);
             t.button->GetComponent<Button>()->SetInteractable(false);
         },
         {"layout: Lobby: Canvas/Panel/BtnOK: cannot be used, but is drawn as when it can"}},
        {"one that shows it: a disabled sprite, a colour the code gave, a dimming group",
         [](Tree& t) {
             // Three buttons that cannot be used, each showing it in another way. The one expected
             // line is about the disabled sprite, which no bundle holds; it also shows that this
             // sprite is what the check takes as drawn.
             LaidOutLook(t);
             auto* button = t.button->GetComponent<Button>();
             button->SetInteractable(false);
             button->SetTransition(Selectable::Transition::SpriteSwap);
             button->SetSpriteState({.disabledSprite = Sprite::Make("ui/button_off", {200, 60})});
             LayoutLook::On(*t.button).SetPicture(*t.button->GetComponent<Image>(), nullptr);
             auto* other = Box("BtnOther", t.panel, {100, 50}, {0, 120}, Grey)->GetGameObject();
             MarkAll(other);
             // The colour is first recorded as the layout's, then changed on the image two lines
             // below. The difference between the two is what shows the button as disabled.
             LayoutLook::On(*other).SetColor(*other->GetComponent<Image>(), Grey);
             other->AddComponent<Button>()->SetInteractable(false);
             other->GetComponent<Image>()->SetColor({0.3f, 0.3f, 0.3f, 1});
             auto* third = Box("BtnThird", t.panel, {100, 50}, {0, -120}, Grey)->GetGameObject();
             MarkAll(third);
             LayoutLook::On(*third).SetColor(*third->GetComponent<Image>(), Grey);
             third->AddComponent<Button>()->SetInteractable(false);
             third->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
         },
         {"layout: Lobby: Canvas/Panel/BtnOK: picture \"ui/button_off\" does not load"}},
        {"the current tab, made non-interactable, shown by its layout's disabled look",
         [](Tree& t) {
             LaidOutLook(t);
             t.button->GetComponent<Button>()->SetInteractable(false);
             // Nothing on the image differs from its laid-out look. The tint that the layout gives
             // the disabled state is enough.
             LayoutLook::On(*t.button).StateOf(Selectable::State::Disabled).tinted = true;
         },
         {}},
        {"a pending screen is skipped",
         [](Tree& t) {
             // Two faults that would be reported on a screen that is not pending, so an empty
             // result shows that the whole screen is skipped.
             LayoutLook::MarksOn(*t.button) = {};
             t.label->SetText("A label far too long for its button at this size");
         },
         {},
         {"Lobby"}},
        {"what a canvas group hides is not looked at",
         [](Tree& t) {
             t.panel->AddComponent<CanvasGroup>()->SetAlpha(0);
             LayoutLook::MarksOn(*t.button) = {};
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tree t = Rebuild();
        c.change(t);
        const auto got = Check(c.pending);
        // Stops the whole test at the first row with a wrong count, which also keeps the loop
        // below from reading past the end of either list.
        ASSERT_EQ(got.size(), c.want.size()) << (got.empty() ? "" : got.front());
        // rfind with position 0 matches only at the start, so `want` may be a beginning. "text
        // does not fit: needs " leaves the measured size open, which depends on the font.
        for (size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i].rfind(c.want[i], 0), 0u) << got[i];
    }
}

TEST_F(LayoutCheckTest, ATextOverAnotherIsAMomentNotAFault) {
    Tree t = Build();
    for (auto [name, at] : {std::pair{"TxtHand", Vector2{0, 100}}, {"TxtPrize", {10, 105}}}) {
        auto* label = Label(name, t.panel, {200, 40}, at, "1.234.567", Color::Black(), 20);
        LayoutLook::MarksOn(*label->GetGameObject()).geometry = true;
    }
    // Both labels were made with the same text, which would pass as a shadow copy. The texts must
    // differ for the overlap to be reported.
    t.panel->Find("TxtHand")->GetComponent<Text>()->SetText("Full house");
    Step();
    // The default options carry no hasLayout, and the named screen must still pass without a
    // finding about its file.
    const auto report = LayoutCheck(fonts).Check(engine, {});
    EXPECT_TRUE(report.findings.empty()) << report.findings.front();
    EXPECT_EQ(report.moments,
              std::vector<std::string>{"layout: Lobby: Canvas/Panel/TxtPrize: text drawn over the text Canvas/Panel/TxtHand"});
}

TEST_F(LayoutCheckTest, AControlUnderACopyInFlightIsAMomentNotAFault) {
    // A coin copied while playing, on its way over a seat's button: where it is at one instant
    // says nothing of the layout. What the layout itself puts over the button still counts.
    struct Case {
        const char* name;
        bool shadeUnder;  // a decoration of the layout under the copy
        bool copyTakesTaps;  // a copy laid out to stay (a popup, a row), not one in flight
        std::vector<std::string> findings, moments;
    };
    // The same place and size as the shade: x -80 to 100, over 90% of the button and over its
    // centre.
    const std::string coin = "layout: Lobby: Canvas/Panel/BtnOK: mostly covered by Canvas/Panel/Coin(Clone)";
    const Case cases[] = {
        {"only the copy", false, false, {}, {coin}},
        {"the copy over a decoration", true, false, {"layout: Lobby: Canvas/Panel/BtnOK: mostly covered by Canvas/Panel/Shade"}, {}},
        {"a copy that takes taps is no copy in flight", false, true,
         {"layout: Lobby: Canvas/Panel/BtnOK: a tap at its centre reaches Canvas/Panel/Coin(Clone)"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tree t = Rebuild();
        // The shade is added before the copy, so the copy hides it. The finding must still name
        // the shade, and no moment is added for the copy.
        if (c.shadeUnder) {
            auto* shade = Box("Shade", t.panel, {180, 60}, {10, 0}, Red);
            shade->SetRaycastTarget(false);
            MarkAll(shade->GetGameObject());
        }
        auto* copy = Box("Coin(Clone)", t.panel, {180, 60}, {10, 0}, Red);
        // This flag alone separates the first and third rows. When the copy takes taps, the tap at
        // the button's centre reaches it and becomes a finding.
        copy->SetRaycastTarget(c.copyTakesTaps);
        MarkAll(copy->GetGameObject());
        Step();
        const auto report = LayoutCheck(fonts).Check(engine, {});
        EXPECT_EQ(report.findings, c.findings);
        EXPECT_EQ(report.moments, c.moments);
    }
}

TEST_F(LayoutCheckTest, PassesOverPendingFindingsAndTellsTheStaleOnes) {
    Tree t = Build();
    // The one fault really present. It matches `named` word for word and so moves from the
    // findings to `passed`.
    t.label->SetText("BtnOK");
    LayoutCheck::Options options;
    const std::string named = "layout: Lobby: Canvas/Panel/BtnOK/Label: text is an object's name: \"BtnOK\"";
    // Written for an object that is on this screen but has no such fault now, which makes the
    // entry stale.
    const std::string gone = "layout: Lobby: Canvas/Panel/BtnOK: mostly covered by Canvas/Float";
    const std::string elsewhere = "layout: Tables: Canvas/BtnSit: mostly covered by Canvas/Float";
    options.pendingFindings = {named, gone, elsewhere};
    Step();
    LayoutCheck check(fonts);
    const auto report = check.Check(engine, options);
    EXPECT_TRUE(report.findings.empty()) << report.findings.front();
    EXPECT_EQ(report.passed, std::set<std::string>{named});
    // `checked` holds the beginnings of lines, up to the colon and space after the path. `gone`
    // starts with this one but did not occur, so it is stale. `elsewhere` has no such beginning in
    // the set, so nothing is known of it and it is kept. The closing colon keeps BtnOK apart from
    // BtnOK/Label.
    EXPECT_TRUE(report.checked.count("layout: Lobby: Canvas/Panel/BtnOK: "));
    // The button was looked at and is no longer covered; the other screen was not shown.
    EXPECT_EQ(LayoutCheck::Stale(options.pendingFindings, report.passed, report.checked), std::vector<std::string>{gone});
}

TEST(LayoutCheckPending, ReadsOneFindingALineWithCommentLines) {
    // A "#" starts a comment only at the beginning of a line, after any spaces. Inside a finding
    // it is kept, as in "chip#5", since names may contain it. Blank lines are dropped, and spaces
    // and the "\r" are trimmed from the ends.
    const auto lines = LayoutCheck::ParsePendingLines(
        "# family: cards\n\n  layout: Tables: Canvas/Bet: picture \"chip#5\" does not load: drawn as a flat box \r\n  # x\n");
    EXPECT_EQ(lines, (std::set<std::string>{"layout: Tables: Canvas/Bet: picture \"chip#5\" does not load: drawn as a flat box"}));
}

TEST(LayoutCheckPending, ReadsOneNameALineWithComments) {
    // Unlike ParsePendingLines, a "#" here also ends a line partway, so "Account/Login  # the
    // form" gives "Account/Login" without the spaces.
    const auto names = LayoutCheck::ParsePending("# screens without a layout\n\nMenuScene\n  Account/Login  # the form\r\n#x\n");
    EXPECT_EQ(names, (std::set<std::string>{"MenuScene", "Account/Login"}));
}

}  // namespace
}  // namespace Platform::Render
