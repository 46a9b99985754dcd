// Where every object of a tree of rectangles and plain transforms sits after the calls that move
// rectangles: anchor, pivot and size changes on point and stretched anchors (a chat text flips its
// pivot under a stretched layout and its screens rely on how it moves), re-parenting and copies
// with and without keeping the world position, a layout laid over plain and rectangle children,
// nested parents. Each case starts from the same tree and ends in the local, anchored and world
// places of every object, recorded as they are and held from then on.
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

#include "platform/engine/assets/Resources.h"
#include "platform/engine/core/Transform.h"
#include "platform/look/Layouts.h"
#include "support/EngineTest.h"

namespace Platform {
namespace {

using Testing::EngineTest;

// Screen 1000x800
//   Panel      point anchors, 200x100 at (30, -20)
//     Badge    upper-right corner, pivot (1, 1), 40x20 at (-10, -5)
//     Body     stretched over the panel less 10 x 5 a side, at (3, 2)
//       Mark   pinned to the body's upper-left corner
//       Dot    a plain transform
//     Plain    a plain transform
//       Kid    a rectangle under the plain transform
//   Strip      stretched over the screen, pivot (0.5, 1) (the chat text's layout)
//     Line     pinned to the strip's top
//   Turned     a plain transform turned by 90 degrees at scale 2
//     Flag     a rectangle under it
struct PlacesTree {
    // Members are initialised in the order they are declared, so each parent has to stand above
    // the children that name it: with panel declared below badge, Create would be handed a pointer
    // that is not set yet. The order of the Create calls also fixes the order of siblings in the
    // recorded text, such as Badge, Body, Plain under Panel. These pointers own nothing; the
    // struct has no destructor, and the test destroys the screen itself once a case is done.
    GameObject* screen = GameObject::Create("Screen");
    GameObject* panel = GameObject::Create("Panel", screen);
    GameObject* badge = GameObject::Create("Badge", panel);
    GameObject* body = GameObject::Create("Body", panel);
    GameObject* mark = GameObject::Create("Mark", body);
    GameObject* dot = GameObject::Create("Dot", body);
    GameObject* plain = GameObject::Create("Plain", panel);
    GameObject* kid = GameObject::Create("Kid", plain);
    GameObject* strip = GameObject::Create("Strip", screen);
    GameObject* line = GameObject::Create("Line", strip);
    GameObject* turned = GameObject::Create("Turned", screen);
    GameObject* flag = GameObject::Create("Flag", turned);

    // Sets a whole rectangle in one go, with the position last for a reason. Setting anchors or a
    // pivot on an object holds its local position and rewrites its anchored one, as the records
    // below show: stretching Panel to anchors 0.1..0.5 turns its anchored x from 30 into 230. A
    // position given before the anchors or the pivot would therefore not survive as written.
    static void Place(GameObject* go, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 size, Vector2 pos) {
        Transform* t = go->GetTransform();
        t->SetAnchors(anchorMin, anchorMax);
        t->SetPivot(pivot);
        // The size is added to the span between the anchors: parent size * (anchorMax - anchorMin)
        // + size. With point anchors the span is zero and this is the size itself; with stretched
        // anchors a negative value insets the rectangle. Body under the 200x100 Panel gets 200 -
        // 20 = 180 by 100 - 10 = 90.
        t->SetSizeDelta(size);
        // The anchored position is the offset of the pivot from a reference point, which lies
        // between the two anchors at the fraction given by the pivot. For pivot 0.5 that is the
        // middle of the anchors, for pivot 1 the upper one, and a pivot outside 0..1 puts it
        // beyond them.
        t->SetAnchoredPosition(pos);
    }
    PlacesTree() {
        // The screen gets a size only. Its record shows it centred on the origin, so its rectangle
        // runs from (-500, -400) to (500, 400), and the places of all other objects are worked out
        // from there. Changing this size changes the expected text of Strip and Line in every
        // case.
        screen->GetTransform()->SetSizeDelta({1000, 800});
        // Both anchors are the screen's centre, (0, 0), so local and anchored position agree at
        // (30, -20). With the pivot in the middle the world corners are 30 - 100 = -70, -20 - 50 =
        // -70 and 130, 30.
        Place(panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {30, -20});
        // Panel's upper-right corner is (100, 50) from its pivot, so Badge's local position is
        // (100 - 10, 50 - 5) = (90, 45). It moves with that corner whenever Panel's size or pivot
        // changes, which makes it the quickest line to check in a record.
        Place(badge, {1, 1}, {1, 1}, {1, 1}, {40, 20}, {-10, -5});
        // With the pivot in the middle of a full stretch the reference point is Panel's centre, so
        // the anchored (3, 2) is the local position too. The two part as soon as a case changes
        // Body's pivot or anchors.
        Place(body, {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -10}, {3, 2});
        // Body's upper-left corner is (-90, 45) from its pivot, which gives the local position
        // (-86, 41). Mark depends on Body's size, which depends on Panel's, so it shows whether a
        // change travels down two levels of rectangles.
        Place(mark, {0, 1}, {0, 1}, {0, 1}, {10, 10}, {4, -4});
        // Only a local position is set here, so the 100x100 size in the records is the one a new
        // object comes with. Dot and Plain differ from the anchored children in what they hold
        // when a parent's rectangle is changed directly: their local position stays and the
        // anchored one is worked out again.
        dot->GetTransform()->SetLocalPosition({5, 6, 0});
        plain->GetTransform()->SetLocalPosition({7, 7, 0});
        // Plain has a rectangle of its own even though nobody sets it: 100x100 around its pivot.
        // Its lower-right corner is (50, -50), so Kid lands at local (52, -48). Changes to Panel's
        // size do not reach Kid, because Plain's rectangle does not stretch with Panel.
        Place(kid, {1, 0}, {1, 0}, {0.5f, 0.5f}, {8, 8}, {2, 2});
        // Width 1000 - 40 = 960, height 800 - 300 = 500. The pivot at the top makes the screen's
        // top edge, 400, the reference height, so the local y is 400 - 10 = 390 and the text hangs
        // from there down to 390 - 500 = -110.
        Place(strip, {0, 0}, {1, 1}, {0.5f, 1}, {-40, -300}, {0, -10});
        // Strip's pivot is on its own top edge, so that edge is at local y 0 and Line sits at -3.
        // When Strip's pivot flips to -1, its rectangle lies 500 to 1000 above the pivot, and Line
        // moves to 1000 - 3 = 997 without being touched.
        Place(line, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {100, 20}, {0, -3});
        Transform* t = turned->GetTransform();
        t->SetLocalPosition({100, 50, 0});
        // A quarter turn sends (x, y) to (-y, x). Turned's lower-left corner (-50, -50) is doubled
        // by the scale, turned into (100, -100) and moved to (200, -50). The way back undoes these
        // in reverse: the world position (150, 20) that one case sets on Flag is (50, -30) from
        // Turned, (-30, -50) turned back and (-15, -25) halved, which is the local position it
        // records.
        t->SetLocalEulerAngles({0, 0, 90});
        t->SetLocalScale({2, 2, 1});
        // The anchor is Turned's lower-left corner, so the local position is (-50 + 5, -50 + 5) =
        // (-45, -45). Local and anchored values are in the parent's own axes; the turn and the
        // scale show up in the world corners alone.
        Place(flag, {0, 0}, {0, 0}, {0.5f, 0.5f}, {30, 10}, {5, 5});
    }
};

// Formats a coordinate so that records can be compared as text. Noise from float arithmetic, such
// as that of anchors like 0.1f that have no exact binary form, has to vanish here, since the
// comparison has no tolerance of its own.
std::string PlaceNumber(float v) {
    char b[32];
    // Rounds to hundredths, halves away from zero. A tiny negative such as -0.004 becomes -0.4,
    // rounds to negative zero and would still print its sign; negative zero compares equal to 0,
    // so the next line can replace it with a plain zero.
    float r = std::round(v * 100) / 100;
    if (r == 0) r = 0;  // no "-0.00"
    std::snprintf(b, sizeof b, "%.2f", r);
    return b;
}

// One line an object (depth first): local position, anchored position, rectangle size, and the
// world corners lower-left and upper-right.
void RecordPlaces(const GameObject* go, int depth, std::string& out) {
    // Goes over the tree parent first, and only reads it. The z coordinate is left out, and
    // rotation and scale are not printed as such: a change in them is visible only through the
    // world corners, as with Body after it is re-parented under Turned.
    const Transform* t = go->GetTransform();
    const Vector3 local = t->LocalPosition();
    const Vector2 anchored = t->AnchoredPosition(), size = t->Size();
    Vector3 c[4];
    // The four corners go round the rectangle, so 0 and 2 are opposite ones in the object's own
    // axes. Under a turned parent "lower-left" need not have the smaller world x: Turned records
    // 200 first and 0 second. The corners must not be sorted, or the turn would be lost from the
    // record.
    t->GetWorldCorners(c);
    // Two spaces a level, so the indentation shows the parent of each line. Spaces, commas and the
    // closing line break are all part of the compared text; a change to this format means every
    // expected record has to change with it.
    out += std::string(static_cast<size_t>(depth) * 2, ' ') + go->Name() + " local " + PlaceNumber(local.x) + "," + PlaceNumber(local.y) +
           " anchored " + PlaceNumber(anchored.x) + "," + PlaceNumber(anchored.y) + " size " + PlaceNumber(size.x) + "," + PlaceNumber(size.y) +
           " world " + PlaceNumber(c[0].x) + "," + PlaceNumber(c[0].y) + " " + PlaceNumber(c[2].x) + "," + PlaceNumber(c[2].y) + "\n";
    // Children are visited in index order, so the record also holds the order of siblings: an
    // object that is re-parented or copied is expected after the children its new parent already
    // had.
    for (size_t i = 0; i < go->ChildCount(); ++i) RecordPlaces(go->GetChild(i), depth + 1, out);
}

class RectanglePlaces : public EngineTest {
protected:
    // By the time this body runs, the base has made the engine and the resources reference below
    // has been bound, since members are initialised before the constructor's body. The layout
    // cases call Layouts::Apply and depend on this installation.
    RectanglePlaces() { Layouts::Install(engine); }
    ~RectanglePlaces() override {
        // Cleans up what a test leaves behind, for instance when it stops on an exception before
        // its own clean-up. This runs before the base class is destroyed, while the engine is
        // still there. The loop walks the list of roots itself, so it counts on Destroy only
        // marking objects and on ProcessDestroys removing them afterwards.
        for (auto& r : engine.Roots()) Destroy(r.get());
        engine.ProcessDestroys();
    }
    // The same Resources object serves every case in the loop, so a text added by one case is not
    // tied to that case's tree. The layout cases each add theirs under a name of their own.
    Resources& resources = engine.Service<Resources>();
};

struct PlacesCase {
    const char* name;
    // The calls under test. They get a freshly built tree, and the resources for the cases that
    // supply a layout text; the other cases leave that parameter unnamed.
    std::function<void(PlacesTree&, Resources&)> calls;
    // The complete expected text, all objects included and not just the moved ones, so an unwanted
    // side effect on an unrelated branch fails the case too. It starts right after the opening of
    // the raw string and ends with a line break, as the recorder writes it.
    const char* places;
};

// The records follow a few rules. Setting a pivot or anchors directly holds the object's own local
// position and recomputes its anchored one; applying them by a layout holds the anchored position
// instead. When a parent's rectangle is changed directly, children placed by anchors hold their
// anchored position, while Dot and Plain hold their local one. Re-parenting holds the local
// positions of everything below the moved object, even where its size changes.
TEST_F(RectanglePlaces, EveryObjectSitsWhereItSatAfterTheSameCalls) {
    // Two cases worked through. Panel's pivot set to (0, 0) makes its rectangle run from (0, 0) to
    // (200, 100): Badge goes to (190, 95), while Plain stays at local (7, 7) and its anchored
    // position becomes (7 - 100, 7 - 50) = (-93, -43). Panel's upper anchor set to 0.7 widens it
    // to 0.2 * 1000 + 200 = 400 and moves the reference x to 100, so the anchored x becomes 30 -
    // 100 = -70. In SetSizeWithCurrentAnchors the axis 1 is the height, and 260 is the final size,
    // not an addition to the span.
    const PlacesCase cases[] = {
        {"nothing", [](PlacesTree&, Resources&) {},
         R"(Screen local 0.00,0.00 anchored 0.00,0.00 size 1000.00,800.00 world -500.00,-400.00 500.00,400.00
  Panel local 30.00,-20.00 anchored 30.00,-20.00 size 200.00,100.00 world -70.00,-70.00 130.00,30.00
    Badge local 90.00,45.00 anchored -10.00,-5.00 size 40.00,20.00 world 80.00,5.00 120.00,25.00
    Body local 3.00,2.00 anchored 3.00,2.00 size 180.00,90.00 world -57.00,-63.00 123.00,27.00
      Mark local -86.00,41.00 anchored 4.00,-4.00 size 10.00,10.00 world -53.00,13.00 -43.00,23.00
      Dot local 5.00,6.00 anchored 5.00,6.00 size 100.00,100.00 world -12.00,-62.00 88.00,38.00
    Plain local 7.00,7.00 anchored 7.00,7.00 size 100.00,100.00 world -13.00,-63.00 87.00,37.00
      Kid local 52.00,-48.00 anchored 2.00,2.00 size 8.00,8.00 world 85.00,-65.00 93.00,-57.00
  Strip local 0.00,390.00 anchored 0.00,-10.00 size 960.00,500.00 world -480.00,-110.00 480.00,390.00
    Line local 0.00,-3.00 anchored 0.00,-3.00 size 100.00,20.00 world -50.00,367.00 50.00,387.00
  Turned local 100.00,50.00 anchored 100.00,50.00 size 100.00,100.00 world 200.00,-50.00 0.00,150.00
    Flag local -45.00,-45.00 anchored 5.00,5.00 size 30.00,10.00 world 200.00,-70.00 180.00,-10.00
)"},
        {"a point-anchored parent's size", [](PlacesTree& t, Resources&) { t.panel->GetTransform()->SetSizeDelta({400, 300}); },
         R"(Screen local 0.00,0.00 anchored 0.00,0.00 size 1000.00,800.00 world -500.00,-400.00 500.00,400.00
  Panel local 30.00,-20.00 anchored 30.00,-20.00 size 400.00,300.00 world -170.00,-170.00 230.00,130.00
    Badge local 190.00,145.00 anchored -10.00,-5.00 size 40.00,20.00 world 180.00,105.00 220.00,125.00
    Body local 3.00,2.00 anchored 3.00,2.00 size 380.00,290.00 world -157.00,-163.00 223.00,127.00
      Mark local -186.00,141.00 anchored 4.00,-4.00 size 10.00,10.00 world -153.00,113.00 -143.00,123.00
      Dot local 5.00,6.00 anchored 5.00,6.00 size 100.00,100.00 world -12.00,-62.00 88.00,38.00
    Plain local 7.00,7.00 anchored 7.00,7.00 size 100.00,100.00 world -13.00,-63.00 87.00,37.00
      Kid local 52.00,-48.00 anchored 2.00,2.00 size 8.00,8.00 world 85.00,-65.00 93.00,-57.00
  Strip local 0.00,390.00 anchored 0.00,-10.00 size 960.00,500.00 world -480.00,-110.00 480.00,390.00
    Line local 0.00,-3.00 anchored 0.00,-3.00 size 100.00,20.00 world -50.00,367.00 50.00,387.00
  Turned local 100.00,50.00 anchored 100.00,50.00 size 100.00,100.00 world 200.00,-50.00 0.00,150.00
    Flag local -45.00,-45.00 anchored 5.00,5.00 size 30.00,10.00 world 200.00,-70.00 180.00,-10.00
)"},
        {"a point-anchored parent's size along one axis",
         [](PlacesTree& t, Resources&) { t.panel->GetTransform()->SetSizeWithCurrentAnchors(1, 260); },
         R"(Screen local 0.00,0.00 anchored 0.00,0.00 size 1000.00,800.00 world -500.00,-400.00 500.00,400.00
  Panel local 30.00,-20.00 anchored 30.00,-20.00 size 200.00,260.00 world -70.00,-150.00 130.00,110.00
    Badge local 90.00,125.00 anchored -10.00,-5.00 size 40.00,20.00 world 80.00,85.00 120.00,105.00
    Body local 3.00,2.00 anchored 3.00,2.00 size 180.00,250.00 world -57.00,-143.00 123.00,107.00
      Mark local -86.00,121.00 anchored 4.00,-4.00 size 10.00,10.00 world -53.00,93.00 -43.00,103.00
      Dot local 5.00,6.00 anchored 5.00,6.00 size 100.00,100.00 world -12.00,-62.00 88.00,38.00
    Plain local 7.00,7.00 anchored 7.00,7.00 size 100.00,100.00 world -13.00,-63.00 87.00,37.00
      Kid local 52.00,-48.00 anchored 2.00,2.00 size 8.00,8.00 world 85.00,-65.00 93.00,-57.00
  Strip local 0.00,390.00 anchored 0.00,-10.00 size 960.00,500.00 world -480.00,-110.00 480.00,390.00
    Line local 0.00,-3.00 anchored 0.00,-3.00 size 100.00,20.00 world -50.00,367.00 50.00,387.00
  Turned local 100.00,50.00 anchored 100.00,50.00 size 100.00,100.00 world 200.00,-50.00 0.00,150.00
    Flag local -45.00,-45.00 anchored 5.00,5.00 size 30.00,10.00 world 200.00,-70.00 180.00,-10.00
)"},
        {"a point-anchored parent's pivot", [](PlacesTree& t, Resources&) { t.panel->GetTransform()->SetPivot({0, 0}); },
         R"(Screen local 0.00,0.00 anchored 0.00,0.00 size 1000.00,800.00 world -500.00,-400.00 500.00,400.00
  Panel local 30.00,-20.00 anchored 30.00,-20.00 size 200.00,100.00 world 30.00,-20.00 230.00,80.00
    Badge local 190.00,95.00 anchored -10.00,-5.00 size 40.00,20.00 world 180.00,55.00 220.00,75.00
    Body local 103.00,52.00 anchored 3.00,2.00 size 180.00,90.00 world 43.00,-13.00 223.00,77.00
      Mark local -86.00,41.00 anchored 4.00,-4.00 size 10.00,10.00 world 47.00,63.00 57.00,73.00
      Dot local 5.00,6.00 anchored 5.00,6.00 size 100.00,100.00 world 88.00,-12.00 188.00,88.00
    Plain local 7.00,7.00 anchored -93.00,-43.00 size 100.00,100.00 world -13.00,-63.00 87.00,37.00
      Kid local 52.00,-48.00 anchored 2.00,2.00 size 8.00,8.00 world 85.00,-65.00 93.00,-57.00
  Strip local 0.00,390.00 anchored 0.00,-10.00 size 960.00,500.00 world -480.00,-110.00 480.00,390.00
    Line local 0.00,-3.00 anchored 0.00,-3.00 size 100.00,20.00 world -50.00,367.00 50.00,387.00
  Turned local 100.00,50.00 anchored 100.00,50.00 size 100.00,100.00 world 200.00,-50.00 0.00,150.00
    Flag local -45.00,-45.00 anchored 5.00,5.00 size 30.00,10.00 world 200.00,-70.00 180.00,-10.00
)"},
        {"a point-anchored parent stretched",
         [](PlacesTree& t, Resources&) { t.panel->GetTransform()->SetAnchors({0.1f, 0.2f}, {0.5f, 0.7f}); },
         R"(Screen local 0.00,0.00 anchored 0.00,0.00 size 1000.00,800.00 world -500.00,-400.00 500.00,400.00
  Panel local 30.00,-20.00 anchored 230.00,20.00 size 600.00,500.00 world -270.00,-270.00 330.00,230.00
    Badge local 290.00,245.00 anchored -10.00,-5.00 size 40.00,20.00 world 280.00,205.00 320.00,225.00
    Body local 3.00,2.00 anchored 3.00,2.00 size 580.00,490.00 world -257.00,-263.00 323.00,227.00
      Mark local -286.00,241.00 anchored 4.00,-4.00 size 10.00,10.00 world -253.00,213.00 -243.00,223.00
      Dot local 5.00,6.00 anchored 5.00,6.00 size 100.00,100.00 world -12.00,-62.00 88.00,38.00
    Plain local 7.00,7.00 anchored 7.00,7.00 size 100.00,100.00 world -13.00,-63.00 87.00,37.00
      Kid local 52.00,-48.00 anchored 2.00,2.00 size 8.00,8.00 world 85.00,-65.00 93.00,-57.00
  Strip local 0.00,390.00 anchored 0.00,-10.00 size 960.00,500.00 world -480.00,-110.00 480.00,390.00
    Line local 0.00,-3.00 anchored 0.00,-3.00 size 100.00,20.00 world -50.00,367.00 50.00,387.00
  Turned local 100.00,50.00 anchored 100.00,50.00 size 100.00,100.00 world 200.00,-50.00 0.00,150.00
    Flag local -45.00,-45.00 anchored 5.00,5.00 size 30.00,10.00 world 200.00,-70.00 180.00,-10.00
)"},
        {"one anchor of a parent", [](PlacesTree& t, Resources&) { t.panel->GetTransform()->SetAnchorMax({0.7f, 0.5f}); },
         R"(Screen local 0.00,0.00 anchored 0.00,0.00 size 1000.00,800.00 world -500.00,-400.00 500.00,400.00
  Panel local 30.00,-20.00 anchored -70.00,-20.00 size 400.00,100.00 world -170.00,-70.00 230.00,30.00
    Badge local 190.00,45.00 anchored -10.00,-5.00 size 40.00,20.00 world 180.00,5.00 220.00,25.00
    Body local 3.00,2.00 anchored 3.00,2.00 size 380.00,90.00 world -157.00,-63.00 223.00,27.00
      Mark local -186.00,41.00 anchored 4.00,-4.00 size 10.00,10.00 world -153.00,13.00 -143.00,23.00
      Dot local 5.00,6.00 anchored 5.00,6.00 size 100.00,100.00 world -12.00,-62.00 88.00,38.00
    Plain local 7.00,7.00 anchored 7.00,7.00 size 100.00,100.00 world -13.00,-63.00 87.00,37.00
      Kid local 52.00,-48.00 anchored 2.00,2.00 size 8.00,8.00 world 85.00,-65.00 93.00,-57.00
  Strip local 0.00,390.00 anchored 0.00,-10.00 size 960.00,500.00 world -480.00,-110.00 480.00,390.00
    Line local 0.00,-3.00 anchored 0.00,-3.00 size 100.00,20.00 world -50.00,367.00 50.00,387.00
  Turned local 100.00,50.00 anchored 100.00,50.00 size 100.00,100.00 world 200.00,-50.00 0.00,150.00
    Flag local -45.00,-45.00 anchored 5.00,5.00 size 30.00,10.00 world 200.00,-70.00 180.00,-10.00
)"},
        {"a stretched object's pivot", [](PlacesTree& t, Resources&) { t.body->GetTransform()->SetPivot({0, 1}); },
         R"(Screen local 0.00,0.00 anchored 0.00,0.00 size 1000.00,800.00 world -500.00,-400.00 500.00,400.00
  Panel local 30.00,-20.00 anchored 30.00,-20.00 size 200.00,100.00 world -70.00,-70.00 130.00,30.00
    Badge local 90.00,45.00 anchored -10.00,-5.00 size 40.00,20.00 world 80.00,5.00 120.00,25.00
    Body local 3.00,2.00 anchored 103.00,-48.00 size 180.00,90.00 world 33.00,-108.00 213.00,-18.00
      Mark local 4.00,-4.00 anchored 4.00,-4.00 size 10.00,10.00 world 37.00,-32.00 47.00,-22.00
      Dot local 5.00,6.00 anchored -85.00,51.00 size 100.00,100.00 world -12.00,-62.00 88.00,38.00
    Plain local 7.00,7.00 anchored 7.00,7.00 size 100.00,100.00 world -13.00,-63.00 87.00,37.00
      Kid local 52.00,-48.00 anchored 2.00,2.00 size 8.00,8.00 world 85.00,-65.00 93.00,-57.00
  Strip local 0.00,390.00 anchored 0.00,-10.00 size 960.00,500.00 world -480.00,-110.00 480.00,390.00
    Line local 0.00,-3.00 anchored 0.00,-3.00 size 100.00,20.00 world -50.00,367.00 50.00,387.00
  Turned local 100.00,50.00 anchored 100.00,50.00 size 100.00,100.00 world 200.00,-50.00 0.00,150.00
    Flag local -45.00,-45.00 anchored 5.00,5.00 size 30.00,10.00 world 200.00,-70.00 180.00,-10.00
)"},
        {"a stretched object's anchors", [](PlacesTree& t, Resources&) { t.body->GetTransform()->SetAnchors({0, 0}, {1, 0.5f}); },
         R"(Screen local 0.00,0.00 anchored 0.00,0.00 size 1000.00,800.00 world -500.00,-400.00 500.00,400.00
  Panel local 30.00,-20.00 anchored 30.00,-20.00 size 200.00,100.00 world -70.00,-70.00 130.00,30.00
    Badge local 90.00,45.00 anchored -10.00,-5.00 size 40.00,20.00 world 80.00,5.00 120.00,25.00
    Body local 3.00,2.00 anchored 3.00,27.00 size 180.00,40.00 world -57.00,-38.00 123.00,2.00
      Mark local -86.00,16.00 anchored 4.00,-4.00 size 10.00,10.00 world -53.00,-12.00 -43.00,-2.00
      Dot local 5.00,6.00 anchored 5.00,6.00 size 100.00,100.00 world -12.00,-62.00 88.00,38.00
    Plain local 7.00,7.00 anchored 7.00,7.00 size 100.00,100.00 world -13.00,-63.00 87.00,37.00
      Kid local 52.00,-48.00 anchored 2.00,2.00 size 8.00,8.00 world 85.00,-65.00 93.00,-57.00
  Strip local 0.00,390.00 anchored 0.00,-10.00 size 960.00,500.00 world -480.00,-110.00 480.00,390.00
    Line local 0.00,-3.00 anchored 0.00,-3.00 size 100.00,20.00 world -50.00,367.00 50.00,387.00
  Turned local 100.00,50.00 anchored 100.00,50.00 size 100.00,100.00 world 200.00,-50.00 0.00,150.00
    Flag local -45.00,-45.00 anchored 5.00,5.00 size 30.00,10.00 world 200.00,-70.00 180.00,-10.00
)"},
        {"a stretched object's size", [](PlacesTree& t, Resources&) { t.body->GetTransform()->SetSizeDelta({-60, 20}); },
         R"(Screen local 0.00,0.00 anchored 0.00,0.00 size 1000.00,800.00 world -500.00,-400.00 500.00,400.00
  Panel local 30.00,-20.00 anchored 30.00,-20.00 size 200.00,100.00 world -70.00,-70.00 130.00,30.00
    Badge local 90.00,45.00 anchored -10.00,-5.00 size 40.00,20.00 world 80.00,5.00 120.00,25.00
    Body local 3.00,2.00 anchored 3.00,2.00 size 140.00,120.00 world -37.00,-78.00 103.00,42.00
      Mark local -66.00,56.00 anchored 4.00,-4.00 size 10.00,10.00 world -33.00,28.00 -23.00,38.00
      Dot local 5.00,6.00 anchored 5.00,6.00 size 100.00,100.00 world -12.00,-62.00 88.00,38.00
    Plain local 7.00,7.00 anchored 7.00,7.00 size 100.00,100.00 world -13.00,-63.00 87.00,37.00
      Kid local 52.00,-48.00 anchored 2.00,2.00 size 8.00,8.00 world 85.00,-65.00 93.00,-57.00
  Strip local 0.00,390.00 anchored 0.00,-10.00 size 960.00,500.00 world -480.00,-110.00 480.00,390.00
    Line local 0.00,-3.00 anchored 0.00,-3.00 size 100.00,20.00 world -50.00,367.00 50.00,387.00
  Turned local 100.00,50.00 anchored 100.00,50.00 size 100.00,100.00 world 200.00,-50.00 0.00,150.00
    Flag local -45.00,-45.00 anchored 5.00,5.00 size 30.00,10.00 world 200.00,-70.00 180.00,-10.00
)"},
        {"a stretched object's pivot, then its anchored position",
         [](PlacesTree& t, Resources&) {
             // This call alone would leave Body at local (3, 2) with a new anchored position. It
             // moves the reference point to Panel's lower-right corner, (100, -50), and the next
             // call measures from there.
             t.body->GetTransform()->SetPivot({1, 0});
             // Gives the local position (100 - 5, -50 + 5) = (95, -45), whatever the pivot change
             // had left. Swapping the two calls would give another result, because the pivot
             // change would then hold the local position reached by this one. Dot keeps local (5,
             // 6) and so moves along with Body's pivot.
             t.body->GetTransform()->SetAnchoredPosition({-5, 5});
         },
         
         R"(Screen local 0.00,0.00 anchored 0.00,0.00 size 1000.00,800.00 world -500.00,-400.00 500.00,400.00
  Panel local 30.00,-20.00 anchored 30.00,-20.00 size 200.00,100.00 world -70.00,-70.00 130.00,30.00
    Badge local 90.00,45.00 anchored -10.00,-5.00 size 40.00,20.00 world 80.00,5.00 120.00,25.00
    Body local 95.00,-45.00 anchored -5.00,5.00 size 180.00,90.00 world -55.00,-65.00 125.00,25.00
      Mark local -176.00,86.00 anchored 4.00,-4.00 size 10.00,10.00 world -51.00,11.00 -41.00,21.00
      Dot local 5.00,6.00 anchored 95.00,-39.00 size 100.00,100.00 world 80.00,-109.00 180.00,-9.00
    Plain local 7.00,7.00 anchored 7.00,7.00 size 100.00,100.00 world -13.00,-63.00 87.00,37.00
      Kid local 52.00,-48.00 anchored 2.00,2.00 size 8.00,8.00 world 85.00,-65.00 93.00,-57.00
  Strip local 0.00,390.00 anchored 0.00,-10.00 size 960.00,500.00 world -480.00,-110.00 480.00,390.00
    Line local 0.00,-3.00 anchored 0.00,-3.00 size 100.00,20.00 world -50.00,367.00 50.00,387.00
  Turned local 100.00,50.00 anchored 100.00,50.00 size 100.00,100.00 world 200.00,-50.00 0.00,150.00
    Flag local -45.00,-45.00 anchored 5.00,5.00 size 30.00,10.00 world 200.00,-70.00 180.00,-10.00
)"},
        {"the chat text's pivot flipped under its stretched layout",
         [](PlacesTree& t, Resources&) { t.strip->GetTransform()->SetPivot({0.5f, -1}); },
         R"(Screen local 0.00,0.00 anchored 0.00,0.00 size 1000.00,800.00 world -500.00,-400.00 500.00,400.00
  Panel local 30.00,-20.00 anchored 30.00,-20.00 size 200.00,100.00 world -70.00,-70.00 130.00,30.00
    Badge local 90.00,45.00 anchored -10.00,-5.00 size 40.00,20.00 world 80.00,5.00 120.00,25.00
    Body local 3.00,2.00 anchored 3.00,2.00 size 180.00,90.00 world -57.00,-63.00 123.00,27.00
      Mark local -86.00,41.00 anchored 4.00,-4.00 size 10.00,10.00 world -53.00,13.00 -43.00,23.00
      Dot local 5.00,6.00 anchored 5.00,6.00 size 100.00,100.00 world -12.00,-62.00 88.00,38.00
    Plain local 7.00,7.00 anchored 7.00,7.00 size 100.00,100.00 world -13.00,-63.00 87.00,37.00
      Kid local 52.00,-48.00 anchored 2.00,2.00 size 8.00,8.00 world 85.00,-65.00 93.00,-57.00
  Strip local 0.00,390.00 anchored 0.00,1590.00 size 960.00,500.00 world -480.00,890.00 480.00,1390.00
    Line local 0.00,997.00 anchored 0.00,-3.00 size 100.00,20.00 world -50.00,1367.00 50.00,1387.00
  Turned local 100.00,50.00 anchored 100.00,50.00 size 100.00,100.00 world 200.00,-50.00 0.00,150.00
    Flag local -45.00,-45.00 anchored 5.00,5.00 size 30.00,10.00 world 200.00,-70.00 180.00,-10.00
)"},
        {"the chat text's pivot flipped and back",
         [](PlacesTree& t, Resources&) {
             // A pivot of -1 lies one full height below the rectangle. The local y stays 390, so
             // the 500 high text jumps to 890..1390, above the screen's top edge at 400. The
             // reference height becomes -400 - 800 = -1200, hence the anchored y of 390 + 1200 =
             // 1590 in the case before this one.
             t.strip->GetTransform()->SetPivot({0.5f, -1});
             // The way back is exact because the local position never changed: the reference
             // height is 400 again and 390 - 400 = -10. The expected text is the same as that of
             // the case with no calls.
             t.strip->GetTransform()->SetPivot({0.5f, 1});
         },
         
         R"(Screen local 0.00,0.00 anchored 0.00,0.00 size 1000.00,800.00 world -500.00,-400.00 500.00,400.00
  Panel local 30.00,-20.00 anchored 30.00,-20.00 size 200.00,100.00 world -70.00,-70.00 130.00,30.00
    Badge local 90.00,45.00 anchored -10.00,-5.00 size 40.00,20.00 world 80.00,5.00 120.00,25.00
    Body local 3.00,2.00 anchored 3.00,2.00 size 180.00,90.00 world -57.00,-63.00 123.00,27.00
      Mark local -86.00,41.00 anchored 4.00,-4.00 size 10.00,10.00 world -53.00,13.00 -43.00,23.00
      Dot local 5.00,6.00 anchored 5.00,6.00 size 100.00,100.00 world -12.00,-62.00 88.00,38.00
    Plain local 7.00,7.00 anchored 7.00,7.00 size 100.00,100.00 world -13.00,-63.00 87.00,37.00
      Kid local 52.00,-48.00 anchored 2.00,2.00 size 8.00,8.00 world 85.00,-65.00 93.00,-57.00
  Strip local 0.00,390.00 anchored 0.00,-10.00 size 960.00,500.00 world -480.00,-110.00 480.00,390.00
    Line local 0.00,-3.00 anchored 0.00,-3.00 size 100.00,20.00 world -50.00,367.00 50.00,387.00
  Turned local 100.00,50.00 anchored 100.00,50.00 size 100.00,100.00 world 200.00,-50.00 0.00,150.00
    Flag local -45.00,-45.00 anchored 5.00,5.00 size 30.00,10.00 world 200.00,-70.00 180.00,-10.00
)"},
        {"the screen's size, then the chat text's pivot flipped",
         [](PlacesTree& t, Resources&) {
             // Strip follows the screen while its pivot is still 1: the size becomes 1560x600 and
             // the local y 450 - 10 = 440.
             t.screen->GetTransform()->SetSizeDelta({1600, 900});
             // The flip then holds 440 and measures it from -450 - 900 = -1350, which gives 1790.
             // The order matters: flipped first, Strip would carry the anchored 1590 through the
             // resize and end at local y -1350 + 1590 = 240.
             t.strip->GetTransform()->SetPivot({0.5f, -1});
         },
         
         R"(Screen local 0.00,0.00 anchored 0.00,0.00 size 1600.00,900.00 world -800.00,-450.00 800.00,450.00
  Panel local 30.00,-20.00 anchored 30.00,-20.00 size 200.00,100.00 world -70.00,-70.00 130.00,30.00
    Badge local 90.00,45.00 anchored -10.00,-5.00 size 40.00,20.00 world 80.00,5.00 120.00,25.00
    Body local 3.00,2.00 anchored 3.00,2.00 size 180.00,90.00 world -57.00,-63.00 123.00,27.00
      Mark local -86.00,41.00 anchored 4.00,-4.00 size 10.00,10.00 world -53.00,13.00 -43.00,23.00
      Dot local 5.00,6.00 anchored 5.00,6.00 size 100.00,100.00 world -12.00,-62.00 88.00,38.00
    Plain local 7.00,7.00 anchored 7.00,7.00 size 100.00,100.00 world -13.00,-63.00 87.00,37.00
      Kid local 52.00,-48.00 anchored 2.00,2.00 size 8.00,8.00 world 85.00,-65.00 93.00,-57.00
  Strip local 0.00,440.00 anchored 0.00,1790.00 size 1560.00,600.00 world -780.00,1040.00 780.00,1640.00
    Line local 0.00,1197.00 anchored 0.00,-3.00 size 100.00,20.00 world -50.00,1617.00 50.00,1637.00
  Turned local 100.00,50.00 anchored 100.00,50.00 size 100.00,100.00 world 200.00,-50.00 0.00,150.00
    Flag local -45.00,-45.00 anchored 5.00,5.00 size 30.00,10.00 world 200.00,-70.00 180.00,-10.00
)"},
        {"the screen's size over nested stretched parents",
         [](PlacesTree& t, Resources&) {
             // The anchors are even around the centre, so the reference point stays at (0, 0) and
             // the anchored position remains (30, -20). Only the size changes, to a span of 0.6 of
             // the screen plus the old 200x100.
             t.panel->GetTransform()->SetAnchors({0.2f, 0.2f}, {0.8f, 0.8f});
             // The resize has to pass through Panel to Body and on to Mark. Panel becomes 0.6 *
             // 500 + 200 = 500 by 0.6 * 400 + 100 = 340, Body 480x330, and Mark sits at (-240 + 4,
             // 165 - 4) = (-236, 161).
             t.screen->GetTransform()->SetSizeDelta({500, 400});
         },
         
         R"(Screen local 0.00,0.00 anchored 0.00,0.00 size 500.00,400.00 world -250.00,-200.00 250.00,200.00
  Panel local 30.00,-20.00 anchored 30.00,-20.00 size 500.00,340.00 world -220.00,-190.00 280.00,150.00
    Badge local 240.00,165.00 anchored -10.00,-5.00 size 40.00,20.00 world 230.00,125.00 270.00,145.00
    Body local 3.00,2.00 anchored 3.00,2.00 size 480.00,330.00 world -207.00,-183.00 273.00,147.00
      Mark local -236.00,161.00 anchored 4.00,-4.00 size 10.00,10.00 world -203.00,133.00 -193.00,143.00
      Dot local 5.00,6.00 anchored 5.00,6.00 size 100.00,100.00 world -12.00,-62.00 88.00,38.00
    Plain local 7.00,7.00 anchored 7.00,7.00 size 100.00,100.00 world -13.00,-63.00 87.00,37.00
      Kid local 52.00,-48.00 anchored 2.00,2.00 size 8.00,8.00 world 85.00,-65.00 93.00,-57.00
  Strip local 0.00,190.00 anchored 0.00,-10.00 size 460.00,100.00 world -230.00,90.00 230.00,190.00
    Line local 0.00,-3.00 anchored 0.00,-3.00 size 100.00,20.00 world -50.00,167.00 50.00,187.00
  Turned local 100.00,50.00 anchored 100.00,50.00 size 100.00,100.00 world 200.00,-50.00 0.00,150.00
    Flag local -45.00,-45.00 anchored 5.00,5.00 size 30.00,10.00 world 200.00,-70.00 180.00,-10.00
)"},
        {"a local position set on a stretched object",
         [](PlacesTree& t, Resources&) { t.body->GetTransform()->SetLocalPosition({-7, 9, 0}); },
         R"(Screen local 0.00,0.00 anchored 0.00,0.00 size 1000.00,800.00 world -500.00,-400.00 500.00,400.00
  Panel local 30.00,-20.00 anchored 30.00,-20.00 size 200.00,100.00 world -70.00,-70.00 130.00,30.00
    Badge local 90.00,45.00 anchored -10.00,-5.00 size 40.00,20.00 world 80.00,5.00 120.00,25.00
    Body local -7.00,9.00 anchored -7.00,9.00 size 180.00,90.00 world -67.00,-56.00 113.00,34.00
      Mark local -86.00,41.00 anchored 4.00,-4.00 size 10.00,10.00 world -63.00,20.00 -53.00,30.00
      Dot local 5.00,6.00 anchored 5.00,6.00 size 100.00,100.00 world -22.00,-55.00 78.00,45.00
    Plain local 7.00,7.00 anchored 7.00,7.00 size 100.00,100.00 world -13.00,-63.00 87.00,37.00
      Kid local 52.00,-48.00 anchored 2.00,2.00 size 8.00,8.00 world 85.00,-65.00 93.00,-57.00
  Strip local 0.00,390.00 anchored 0.00,-10.00 size 960.00,500.00 world -480.00,-110.00 480.00,390.00
    Line local 0.00,-3.00 anchored 0.00,-3.00 size 100.00,20.00 world -50.00,367.00 50.00,387.00
  Turned local 100.00,50.00 anchored 100.00,50.00 size 100.00,100.00 world 200.00,-50.00 0.00,150.00
    Flag local -45.00,-45.00 anchored 5.00,5.00 size 30.00,10.00 world 200.00,-70.00 180.00,-10.00
)"},
        {"a world position set under a turned parent",
         [](PlacesTree& t, Resources&) { t.flag->GetTransform()->SetPosition({150, 20, 0}); },
         R"(Screen local 0.00,0.00 anchored 0.00,0.00 size 1000.00,800.00 world -500.00,-400.00 500.00,400.00
  Panel local 30.00,-20.00 anchored 30.00,-20.00 size 200.00,100.00 world -70.00,-70.00 130.00,30.00
    Badge local 90.00,45.00 anchored -10.00,-5.00 size 40.00,20.00 world 80.00,5.00 120.00,25.00
    Body local 3.00,2.00 anchored 3.00,2.00 size 180.00,90.00 world -57.00,-63.00 123.00,27.00
      Mark local -86.00,41.00 anchored 4.00,-4.00 size 10.00,10.00 world -53.00,13.00 -43.00,23.00
      Dot local 5.00,6.00 anchored 5.00,6.00 size 100.00,100.00 world -12.00,-62.00 88.00,38.00
    Plain local 7.00,7.00 anchored 7.00,7.00 size 100.00,100.00 world -13.00,-63.00 87.00,37.00
      Kid local 52.00,-48.00 anchored 2.00,2.00 size 8.00,8.00 world 85.00,-65.00 93.00,-57.00
  Strip local 0.00,390.00 anchored 0.00,-10.00 size 960.00,500.00 world -480.00,-110.00 480.00,390.00
    Line local 0.00,-3.00 anchored 0.00,-3.00 size 100.00,20.00 world -50.00,367.00 50.00,387.00
  Turned local 100.00,50.00 anchored 100.00,50.00 size 100.00,100.00 world 200.00,-50.00 0.00,150.00
    Flag local -15.00,-25.00 anchored 35.00,25.00 size 30.00,10.00 world 160.00,-10.00 140.00,50.00
)"},
        {"a turned parent moved and its rectangle changed",
         [](PlacesTree& t, Resources&) {
             // Turned has its anchors in the screen's centre, so the anchored position takes the
             // same value. Flag's world corners move along, its local position does not.
             t.turned->GetTransform()->SetLocalPosition({-30, 10, 0});
             // The scale does not enter here: the rectangle is 60x40 in Turned's own units and
             // appears as 80x120 in the world, doubled and with its sides swapped by the turn. Its
             // lower-left corner is now (-30, -20), so Flag goes to local (-25, -15).
             t.turned->GetTransform()->SetSizeDelta({60, 40});
         },
         
         R"(Screen local 0.00,0.00 anchored 0.00,0.00 size 1000.00,800.00 world -500.00,-400.00 500.00,400.00
  Panel local 30.00,-20.00 anchored 30.00,-20.00 size 200.00,100.00 world -70.00,-70.00 130.00,30.00
    Badge local 90.00,45.00 anchored -10.00,-5.00 size 40.00,20.00 world 80.00,5.00 120.00,25.00
    Body local 3.00,2.00 anchored 3.00,2.00 size 180.00,90.00 world -57.00,-63.00 123.00,27.00
      Mark local -86.00,41.00 anchored 4.00,-4.00 size 10.00,10.00 world -53.00,13.00 -43.00,23.00
      Dot local 5.00,6.00 anchored 5.00,6.00 size 100.00,100.00 world -12.00,-62.00 88.00,38.00
    Plain local 7.00,7.00 anchored 7.00,7.00 size 100.00,100.00 world -13.00,-63.00 87.00,37.00
      Kid local 52.00,-48.00 anchored 2.00,2.00 size 8.00,8.00 world 85.00,-65.00 93.00,-57.00
  Strip local 0.00,390.00 anchored 0.00,-10.00 size 960.00,500.00 world -480.00,-110.00 480.00,390.00
    Line local 0.00,-3.00 anchored 0.00,-3.00 size 100.00,20.00 world -50.00,367.00 50.00,387.00
  Turned local -30.00,10.00 anchored -30.00,10.00 size 60.00,40.00 world 10.00,-50.00 -70.00,70.00
    Flag local -25.00,-15.00 anchored 5.00,5.00 size 30.00,10.00 world 10.00,-70.00 -10.00,-10.00
)"},
        {"re-parented keeping the world position",
         [](PlacesTree& t, Resources&) {
             // Without a second argument the world position is kept. Badge's pivot is at world
             // (120, 25) and Strip's at (0, 390), so the new local position is (120, -365). Its
             // anchors now refer to Strip's upper-right corner, (480, 0), which makes the anchored
             // x 120 - 480 = -360.
             t.badge->SetParent(t.strip);
             // The pivot stays at world (33, -18), and the world corners show that turn and scale
             // are made up for as well. The size is not kept: the stretch is now over Turned's
             // 100x100, giving 80x90 instead of 180x90. Mark holds its local (-86, 41), so it no
             // longer sits 4 from Body's left edge and its anchored x becomes -86 + 40 = -46.
             t.body->SetParent(t.turned);
         },
         
         R"(Screen local 0.00,0.00 anchored 0.00,0.00 size 1000.00,800.00 world -500.00,-400.00 500.00,400.00
  Panel local 30.00,-20.00 anchored 30.00,-20.00 size 200.00,100.00 world -70.00,-70.00 130.00,30.00
    Plain local 7.00,7.00 anchored 7.00,7.00 size 100.00,100.00 world -13.00,-63.00 87.00,37.00
      Kid local 52.00,-48.00 anchored 2.00,2.00 size 8.00,8.00 world 85.00,-65.00 93.00,-57.00
  Strip local 0.00,390.00 anchored 0.00,-10.00 size 960.00,500.00 world -480.00,-110.00 480.00,390.00
    Line local 0.00,-3.00 anchored 0.00,-3.00 size 100.00,20.00 world -50.00,367.00 50.00,387.00
    Badge local 120.00,-365.00 anchored -360.00,-365.00 size 40.00,20.00 world 80.00,5.00 120.00,25.00
  Turned local 100.00,50.00 anchored 100.00,50.00 size 100.00,100.00 world 200.00,-50.00 0.00,150.00
    Flag local -45.00,-45.00 anchored 5.00,5.00 size 30.00,10.00 world 200.00,-70.00 180.00,-10.00
    Body local -34.00,33.50 anchored -34.00,33.50 size 80.00,90.00 world -7.00,-63.00 73.00,27.00
      Mark local -86.00,41.00 anchored -46.00,-4.00 size 10.00,10.00 world -53.00,13.00 -43.00,23.00
      Dot local 5.00,6.00 anchored 5.00,6.00 size 100.00,100.00 world -12.00,-62.00 88.00,38.00
)"},
        {"re-parented keeping the local position",
         [](PlacesTree& t, Resources&) {
             // With false the local (90, 45) is carried over unchanged, and not the anchored
             // position: that one becomes (90 - 480, 45) = (-390, 45). Badge therefore moves in
             // the world, to just above Strip's top edge.
             t.badge->SetParent(t.strip, false);
             // Body keeps local (3, 2) but now takes on Turned's turn and scale, so its 80x90
             // rectangle covers 180x160 in the world. Mark and Dot below it keep their local
             // positions and are turned with it.
             t.body->SetParent(t.turned, false);
         },
         
         R"(Screen local 0.00,0.00 anchored 0.00,0.00 size 1000.00,800.00 world -500.00,-400.00 500.00,400.00
  Panel local 30.00,-20.00 anchored 30.00,-20.00 size 200.00,100.00 world -70.00,-70.00 130.00,30.00
    Plain local 7.00,7.00 anchored 7.00,7.00 size 100.00,100.00 world -13.00,-63.00 87.00,37.00
      Kid local 52.00,-48.00 anchored 2.00,2.00 size 8.00,8.00 world 85.00,-65.00 93.00,-57.00
  Strip local 0.00,390.00 anchored 0.00,-10.00 size 960.00,500.00 world -480.00,-110.00 480.00,390.00
    Line local 0.00,-3.00 anchored 0.00,-3.00 size 100.00,20.00 world -50.00,367.00 50.00,387.00
    Badge local 90.00,45.00 anchored -390.00,45.00 size 40.00,20.00 world 50.00,415.00 90.00,435.00
  Turned local 100.00,50.00 anchored 100.00,50.00 size 100.00,100.00 world 200.00,-50.00 0.00,150.00
    Flag local -45.00,-45.00 anchored 5.00,5.00 size 30.00,10.00 world 200.00,-70.00 180.00,-10.00
    Body local 3.00,2.00 anchored 3.00,2.00 size 80.00,90.00 world 186.00,-24.00 6.00,136.00
      Mark local -86.00,41.00 anchored -46.00,-4.00 size 10.00,10.00 world 34.00,-116.00 14.00,-96.00
      Dot local 5.00,6.00 anchored 5.00,6.00 size 100.00,100.00 world 184.00,-34.00 -16.00,166.00
)"},
        {"copies under a larger parent, in their anchored places",
         [](PlacesTree& t, Resources&) {
             // A copy without the third argument keeps its anchored position, unlike SetParent
             // with false, which keeps the local one. Strip's centre is (0, -250) from its pivot,
             // so the copy of Panel has local (30, -270). Only the top object of a copy gets
             // "(Clone)" added to its name.
             Instantiate(t.panel, t.strip);
             // The copy stretches over its new parent: 960 - 20 = 940 by 500 - 10 = 490. Mark
             // follows the larger rectangle's corner to (-466, 241), still anchored at (4, -4).
             Instantiate(t.body, t.strip);
             // This comes after Panel has been copied, so the copy under Strip has no
             // Turned(Clone) inside it. Moved to the top, it would add two lines to that copy's
             // record.
             Instantiate(t.turned, t.panel);
         },
         
         R"(Screen local 0.00,0.00 anchored 0.00,0.00 size 1000.00,800.00 world -500.00,-400.00 500.00,400.00
  Panel local 30.00,-20.00 anchored 30.00,-20.00 size 200.00,100.00 world -70.00,-70.00 130.00,30.00
    Badge local 90.00,45.00 anchored -10.00,-5.00 size 40.00,20.00 world 80.00,5.00 120.00,25.00
    Body local 3.00,2.00 anchored 3.00,2.00 size 180.00,90.00 world -57.00,-63.00 123.00,27.00
      Mark local -86.00,41.00 anchored 4.00,-4.00 size 10.00,10.00 world -53.00,13.00 -43.00,23.00
      Dot local 5.00,6.00 anchored 5.00,6.00 size 100.00,100.00 world -12.00,-62.00 88.00,38.00
    Plain local 7.00,7.00 anchored 7.00,7.00 size 100.00,100.00 world -13.00,-63.00 87.00,37.00
      Kid local 52.00,-48.00 anchored 2.00,2.00 size 8.00,8.00 world 85.00,-65.00 93.00,-57.00
    Turned(Clone) local 100.00,50.00 anchored 100.00,50.00 size 100.00,100.00 world 230.00,-70.00 30.00,130.00
      Flag local -45.00,-45.00 anchored 5.00,5.00 size 30.00,10.00 world 230.00,-90.00 210.00,-30.00
  Strip local 0.00,390.00 anchored 0.00,-10.00 size 960.00,500.00 world -480.00,-110.00 480.00,390.00
    Line local 0.00,-3.00 anchored 0.00,-3.00 size 100.00,20.00 world -50.00,367.00 50.00,387.00
    Panel(Clone) local 30.00,-270.00 anchored 30.00,-20.00 size 200.00,100.00 world -70.00,70.00 130.00,170.00
      Badge local 90.00,45.00 anchored -10.00,-5.00 size 40.00,20.00 world 80.00,145.00 120.00,165.00
      Body local 3.00,2.00 anchored 3.00,2.00 size 180.00,90.00 world -57.00,77.00 123.00,167.00
        Mark local -86.00,41.00 anchored 4.00,-4.00 size 10.00,10.00 world -53.00,153.00 -43.00,163.00
        Dot local 5.00,6.00 anchored 5.00,6.00 size 100.00,100.00 world -12.00,78.00 88.00,178.00
      Plain local 7.00,7.00 anchored 7.00,7.00 size 100.00,100.00 world -13.00,77.00 87.00,177.00
        Kid local 52.00,-48.00 anchored 2.00,2.00 size 8.00,8.00 world 85.00,75.00 93.00,83.00
    Body(Clone) local 3.00,-248.00 anchored 3.00,2.00 size 940.00,490.00 world -467.00,-103.00 473.00,387.00
      Mark local -466.00,241.00 anchored 4.00,-4.00 size 10.00,10.00 world -463.00,373.00 -453.00,383.00
      Dot local 5.00,6.00 anchored 5.00,6.00 size 100.00,100.00 world -42.00,98.00 58.00,198.00
  Turned local 100.00,50.00 anchored 100.00,50.00 size 100.00,100.00 world 200.00,-50.00 0.00,150.00
    Flag local -45.00,-45.00 anchored 5.00,5.00 size 30.00,10.00 world 200.00,-70.00 180.00,-10.00
)"},
        {"copies under a larger parent, keeping the world position",
         [](PlacesTree& t, Resources&) {
             // World (30, -20) measured from Strip's pivot at (0, 390) is local (30, -410), and
             // from Strip's centre anchored (30, -160).
             Instantiate(t.panel, t.strip, true);
             // What is kept is the place of the pivot, world (33, -18), and not the rectangle,
             // which still grows to 940x490 around it. Mark holds its local (-86, 41), so its
             // anchored position is now (-86 + 470, 41 - 245) = (384, -204).
             Instantiate(t.body, t.strip, true);
             Instantiate(t.turned, t.panel, true);
         },
         
         R"(Screen local 0.00,0.00 anchored 0.00,0.00 size 1000.00,800.00 world -500.00,-400.00 500.00,400.00
  Panel local 30.00,-20.00 anchored 30.00,-20.00 size 200.00,100.00 world -70.00,-70.00 130.00,30.00
    Badge local 90.00,45.00 anchored -10.00,-5.00 size 40.00,20.00 world 80.00,5.00 120.00,25.00
    Body local 3.00,2.00 anchored 3.00,2.00 size 180.00,90.00 world -57.00,-63.00 123.00,27.00
      Mark local -86.00,41.00 anchored 4.00,-4.00 size 10.00,10.00 world -53.00,13.00 -43.00,23.00
      Dot local 5.00,6.00 anchored 5.00,6.00 size 100.00,100.00 world -12.00,-62.00 88.00,38.00
    Plain local 7.00,7.00 anchored 7.00,7.00 size 100.00,100.00 world -13.00,-63.00 87.00,37.00
      Kid local 52.00,-48.00 anchored 2.00,2.00 size 8.00,8.00 world 85.00,-65.00 93.00,-57.00
    Turned(Clone) local 70.00,70.00 anchored 70.00,70.00 size 100.00,100.00 world 200.00,-50.00 0.00,150.00
      Flag local -45.00,-45.00 anchored 5.00,5.00 size 30.00,10.00 world 200.00,-70.00 180.00,-10.00
  Strip local 0.00,390.00 anchored 0.00,-10.00 size 960.00,500.00 world -480.00,-110.00 480.00,390.00
    Line local 0.00,-3.00 anchored 0.00,-3.00 size 100.00,20.00 world -50.00,367.00 50.00,387.00
    Panel(Clone) local 30.00,-410.00 anchored 30.00,-160.00 size 200.00,100.00 world -70.00,-70.00 130.00,30.00
      Badge local 90.00,45.00 anchored -10.00,-5.00 size 40.00,20.00 world 80.00,5.00 120.00,25.00
      Body local 3.00,2.00 anchored 3.00,2.00 size 180.00,90.00 world -57.00,-63.00 123.00,27.00
        Mark local -86.00,41.00 anchored 4.00,-4.00 size 10.00,10.00 world -53.00,13.00 -43.00,23.00
        Dot local 5.00,6.00 anchored 5.00,6.00 size 100.00,100.00 world -12.00,-62.00 88.00,38.00
      Plain local 7.00,7.00 anchored 7.00,7.00 size 100.00,100.00 world -13.00,-63.00 87.00,37.00
        Kid local 52.00,-48.00 anchored 2.00,2.00 size 8.00,8.00 world 85.00,-65.00 93.00,-57.00
    Body(Clone) local 33.00,-408.00 anchored 33.00,-158.00 size 940.00,490.00 world -437.00,-263.00 503.00,227.00
      Mark local -86.00,41.00 anchored 384.00,-204.00 size 10.00,10.00 world -53.00,13.00 -43.00,23.00
      Dot local 5.00,6.00 anchored 5.00,6.00 size 100.00,100.00 world -12.00,-62.00 88.00,38.00
  Turned local 100.00,50.00 anchored 100.00,50.00 size 100.00,100.00 world 200.00,-50.00 0.00,150.00
    Flag local -45.00,-45.00 anchored 5.00,5.00 size 30.00,10.00 world 200.00,-70.00 180.00,-10.00
)"},
        {"a copy, then its original's rectangle changed",
         [](PlacesTree& t, Resources&) {
             // The copy goes under the parent of its original, so both have the same anchors, size
             // and place until the next call.
             Instantiate(t.body, t.panel);
             // A size of zero on a full stretch means exactly the parent's size, 200x100. The copy
             // is expected to stay at 180x90, which shows that the two share no rectangle data and
             // that changing one does not disturb its sibling.
             t.body->GetTransform()->SetSizeDelta({0, 0});
         },
         
         R"(Screen local 0.00,0.00 anchored 0.00,0.00 size 1000.00,800.00 world -500.00,-400.00 500.00,400.00
  Panel local 30.00,-20.00 anchored 30.00,-20.00 size 200.00,100.00 world -70.00,-70.00 130.00,30.00
    Badge local 90.00,45.00 anchored -10.00,-5.00 size 40.00,20.00 world 80.00,5.00 120.00,25.00
    Body local 3.00,2.00 anchored 3.00,2.00 size 200.00,100.00 world -67.00,-68.00 133.00,32.00
      Mark local -96.00,46.00 anchored 4.00,-4.00 size 10.00,10.00 world -63.00,18.00 -53.00,28.00
      Dot local 5.00,6.00 anchored 5.00,6.00 size 100.00,100.00 world -12.00,-62.00 88.00,38.00
    Plain local 7.00,7.00 anchored 7.00,7.00 size 100.00,100.00 world -13.00,-63.00 87.00,37.00
      Kid local 52.00,-48.00 anchored 2.00,2.00 size 8.00,8.00 world 85.00,-65.00 93.00,-57.00
    Body(Clone) local 3.00,2.00 anchored 3.00,2.00 size 180.00,90.00 world -57.00,-63.00 123.00,27.00
      Mark local -86.00,41.00 anchored 4.00,-4.00 size 10.00,10.00 world -53.00,13.00 -43.00,23.00
      Dot local 5.00,6.00 anchored 5.00,6.00 size 100.00,100.00 world -12.00,-62.00 88.00,38.00
  Strip local 0.00,390.00 anchored 0.00,-10.00 size 960.00,500.00 world -480.00,-110.00 480.00,390.00
    Line local 0.00,-3.00 anchored 0.00,-3.00 size 100.00,20.00 world -50.00,367.00 50.00,387.00
  Turned local 100.00,50.00 anchored 100.00,50.00 size 100.00,100.00 world 200.00,-50.00 0.00,150.00
    Flag local -45.00,-45.00 anchored 5.00,5.00 size 30.00,10.00 world 200.00,-70.00 180.00,-10.00
)"},
        {"a layout over rectangle and plain children",
         [](PlacesTree& t, Resources& r) {
             // Object paths in the text start below the object given to Apply. Fields left out
             // keep their value: Panel has no pos, so its anchored (30, -20) is now measured from
             // the screen's upper-left corner and gives local (-470, 380).
             r.AddText("layouts/Test/Places.layout",
                       "object Panel\n  anchors 0 0 0.5 1\n  pivot 0 1\n  size -30 -200\n"
                       "object Panel/Body\n  pivot 1 1\n  size -40 -40\n"
                       "object Turned\n  size 50 20\n");
             // The name leaves out the "layouts/" prefix and the ".layout" ending of the text
             // added above. Here plain children hold their anchored position, unlike after a
             // direct change. Panel's new rectangle has its centre at (235, -300), so Plain moves
             // to (242, -293); Dot goes to (-215 + 5, -280 + 6) = (-210, -274) in Body.
             Layouts::Apply(t.screen, "Test/Places");
         },
         
         R"(Screen local 0.00,0.00 anchored 0.00,0.00 size 1000.00,800.00 world -500.00,-400.00 500.00,400.00
  Panel local -470.00,380.00 anchored 30.00,-20.00 size 470.00,600.00 world -470.00,-220.00 0.00,380.00
    Badge local 460.00,-5.00 anchored -10.00,-5.00 size 40.00,20.00 world -50.00,355.00 -10.00,375.00
    Body local 473.00,2.00 anchored 3.00,2.00 size 430.00,560.00 world -427.00,-178.00 3.00,382.00
      Mark local -426.00,-4.00 anchored 4.00,-4.00 size 10.00,10.00 world -423.00,368.00 -413.00,378.00
      Dot local -210.00,-274.00 anchored 5.00,6.00 size 100.00,100.00 world -257.00,58.00 -157.00,158.00
    Plain local 242.00,-293.00 anchored 7.00,7.00 size 100.00,100.00 world -278.00,37.00 -178.00,137.00
      Kid local 52.00,-48.00 anchored 2.00,2.00 size 8.00,8.00 world -180.00,35.00 -172.00,43.00
  Strip local 0.00,390.00 anchored 0.00,-10.00 size 960.00,500.00 world -480.00,-110.00 480.00,390.00
    Line local 0.00,-3.00 anchored 0.00,-3.00 size 100.00,20.00 world -50.00,367.00 50.00,387.00
  Turned local 100.00,50.00 anchored 100.00,50.00 size 50.00,20.00 world 120.00,0.00 80.00,100.00
    Flag local -20.00,-5.00 anchored 5.00,5.00 size 30.00,10.00 world 120.00,-20.00 100.00,40.00
)"},
        {"a layout that only places",
         [](PlacesTree& t, Resources& r) {
             r.AddText("layouts/Test/Moves.layout", "object Panel\n  pos -100 50\nobject Panel/Plain\n  pos 1 2\n");
             // With no size, pivot or anchors in the text, the children keep their local positions
             // and simply travel along. Plain is the exception, as the text names it too, and Kid
             // follows Plain.
             Layouts::Apply(t.screen, "Test/Moves");
         },
         
         R"(Screen local 0.00,0.00 anchored 0.00,0.00 size 1000.00,800.00 world -500.00,-400.00 500.00,400.00
  Panel local -100.00,50.00 anchored -100.00,50.00 size 200.00,100.00 world -200.00,0.00 0.00,100.00
    Badge local 90.00,45.00 anchored -10.00,-5.00 size 40.00,20.00 world -50.00,75.00 -10.00,95.00
    Body local 3.00,2.00 anchored 3.00,2.00 size 180.00,90.00 world -187.00,7.00 -7.00,97.00
      Mark local -86.00,41.00 anchored 4.00,-4.00 size 10.00,10.00 world -183.00,83.00 -173.00,93.00
      Dot local 5.00,6.00 anchored 5.00,6.00 size 100.00,100.00 world -142.00,8.00 -42.00,108.00
    Plain local 1.00,2.00 anchored 1.00,2.00 size 100.00,100.00 world -149.00,2.00 -49.00,102.00
      Kid local 52.00,-48.00 anchored 2.00,2.00 size 8.00,8.00 world -51.00,0.00 -43.00,8.00
  Strip local 0.00,390.00 anchored 0.00,-10.00 size 960.00,500.00 world -480.00,-110.00 480.00,390.00
    Line local 0.00,-3.00 anchored 0.00,-3.00 size 100.00,20.00 world -50.00,367.00 50.00,387.00
  Turned local 100.00,50.00 anchored 100.00,50.00 size 100.00,100.00 world 200.00,-50.00 0.00,150.00
    Flag local -45.00,-45.00 anchored 5.00,5.00 size 30.00,10.00 world 200.00,-70.00 180.00,-10.00
)"},
        {"a layout on a plain transform's rectangle child and the chat text",
         [](PlacesTree& t, Resources& r) {
             r.AddText("layouts/Test/Strip.layout",
                       "object Panel/Plain/Kid\n  anchors 0 0 1 1\n  size -10 -10\n"
                       "object Strip\n  anchors 0 0.5 1 1\n  pivot 0.5 -1\n");
             // Kid now stretches over Plain's 100x100 and becomes 90x90; its anchored (2, 2) is
             // held, so it moves to the middle. Strip gets 400 - 300 = 100 in height, and its
             // reference height is 0 - 400 = -400, so the local y is -410. The same pivot set
             // directly would have held the local 390 and thrown the text above the screen.
             Layouts::Apply(t.screen, "Test/Strip");
         },
         
         R"(Screen local 0.00,0.00 anchored 0.00,0.00 size 1000.00,800.00 world -500.00,-400.00 500.00,400.00
  Panel local 30.00,-20.00 anchored 30.00,-20.00 size 200.00,100.00 world -70.00,-70.00 130.00,30.00
    Badge local 90.00,45.00 anchored -10.00,-5.00 size 40.00,20.00 world 80.00,5.00 120.00,25.00
    Body local 3.00,2.00 anchored 3.00,2.00 size 180.00,90.00 world -57.00,-63.00 123.00,27.00
      Mark local -86.00,41.00 anchored 4.00,-4.00 size 10.00,10.00 world -53.00,13.00 -43.00,23.00
      Dot local 5.00,6.00 anchored 5.00,6.00 size 100.00,100.00 world -12.00,-62.00 88.00,38.00
    Plain local 7.00,7.00 anchored 7.00,7.00 size 100.00,100.00 world -13.00,-63.00 87.00,37.00
      Kid local 2.00,2.00 anchored 2.00,2.00 size 90.00,90.00 world -6.00,-56.00 84.00,34.00
  Strip local 0.00,-410.00 anchored 0.00,-10.00 size 960.00,100.00 world -480.00,-310.00 480.00,-210.00
    Line local 0.00,197.00 anchored 0.00,-3.00 size 100.00,20.00 world -50.00,-233.00 50.00,-213.00
  Turned local 100.00,50.00 anchored 100.00,50.00 size 100.00,100.00 world 200.00,-50.00 0.00,150.00
    Flag local -45.00,-45.00 anchored 5.00,5.00 size 30.00,10.00 world 200.00,-70.00 180.00,-10.00
)"},
    };
    for (const PlacesCase& c : cases) {
        // Adds the name of the case to a failure message; without it all cases would report the
        // same line of the same test.
        SCOPED_TRACE(c.name);
        // A new tree for each case, so no case depends on what an earlier one did to it.
        PlacesTree tree;
        c.calls(tree, resources);
        std::string places;
        // All roots are recorded rather than just the screen, so an object that ends up outside
        // the tree by mistake appears as an extra block at depth 0. Roots already marked for
        // destruction are left out.
        for (auto& root : engine.Roots())
            if (!root->IsDestroying()) RecordPlaces(root.get(), 0, places);
        // A mismatch does not stop the loop, so the clean-up below still runs and the remaining
        // cases are checked in the same run.
        EXPECT_EQ(places, c.places);
        // Copies and re-parented objects all end up below the screen in these cases, so destroying
        // it covers them.
        Destroy(tree.screen);
        // Carries out the destruction now, so that the next case does not find the old screen
        // among the roots.
        engine.ProcessDestroys();
    }
}

}  // namespace
}  // namespace Platform
