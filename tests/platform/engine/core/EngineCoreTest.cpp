// Object tree, lifecycle hooks, activity, copies, destruction and weak handles.
#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/core/Event.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/assets/SceneDump.h"
#include "platform/engine/core/Transform.h"
#include "support/EngineTest.h"

namespace Platform {
namespace {

using Testing::EngineTest;

// Records every hook it gets into a shared journal as "name:Hook".
class Recorder : public Component {
public:
    // Without a tag the entries carry the name of the owning object; a tag replaces it. The
    // journal is not owned and must outlive the recorder.
    explicit Recorder(std::vector<std::string>* journal, std::string tag = {}) : journal_(journal), tag_(std::move(tag)) {}
    // Let a test act from inside a hook. Each runs after the hook has been noted or counted, so
    // whatever it triggers appears later in the journal.
    std::function<void(Recorder&)> onAwake, onStart, onUpdate, onDisable, onDestroy;
    int updates = 0;

protected:
    void Awake() override { Note("Awake"); if (onAwake) onAwake(*this); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); if (onStart) onStart(*this); }
    // Updates are counted and not noted, which keeps journal comparisons independent of how many
    // frames ran. The count goes up before the callback, so the callback sees 1 in the first
    // frame.
    void Update() override { ++updates; if (onUpdate) onUpdate(*this); }
    void OnDisable() override { Note("OnDisable"); if (onDisable) onDisable(*this); }
    void OnDestroy() override { Note("OnDestroy"); if (onDestroy) onDestroy(*this); }

private:
    // The name is looked up at the time of each hook, OnDestroy included, so the owning object
    // must still be reachable then.
    void Note(const char* hook) { journal_->push_back((tag_.empty() ? GetGameObject()->Name() : tag_) + ":" + hook); }
    std::vector<std::string>* journal_;
    std::string tag_;
};

using Journal = std::vector<std::string>;

class ObjectTree : public EngineTest {
protected:
    // The recorders write into `j` until their OnDestroy, so the tree goes before the journal.
    ~ObjectTree() override {
        for (auto& r : engine.Roots()) Destroy(r.get());
        engine.ProcessDestroys();
    }
    Journal j;
};

TEST_F(ObjectTree, HooksRunInEngineOrderOnLoadEnableDisableDestroy) {
    auto* go = GameObject::Create("A");
    go->AddComponent<Recorder>(&j);
    EXPECT_EQ(j, (Journal{"A:Awake", "A:OnEnable"}));  // Start waits for the frame
    Step();
    EXPECT_EQ(j.back(), "A:Start");
    go->SetActive(false);
    go->SetActive(true);
    // Queues the object only: the journal still ends with the OnEnable from the line before, and
    // the last two hooks come in the next Step.
    Destroy(go);
    EXPECT_EQ(j.back(), "A:OnEnable");  // destruction is deferred
    Step();
    // Hiding and showing again adds one OnDisable and one OnEnable, but no second Awake or Start.
    EXPECT_EQ(j, (Journal{"A:Awake", "A:OnEnable", "A:Start", "A:OnDisable", "A:OnEnable", "A:OnDisable",
                          "A:OnDestroy"}));
}

TEST_F(ObjectTree, ComponentOnHiddenObjectWaitsForActivation) {
    // The last argument creates the object hidden, so adding the component below does not run
    // Awake yet.
    auto* go = GameObject::Create("A", nullptr, false);
    auto* r = go->AddComponent<Recorder>(&j);
    Step();
    EXPECT_TRUE(j.empty());
    go->SetActive(true);
    Step();
    EXPECT_EQ(j, (Journal{"A:Awake", "A:OnEnable", "A:Start"}));
    // Start and the first Update fall in the same frame, the first one after activation.
    EXPECT_EQ(r->updates, 1);
    // Disabling the component alone stops Update but not Awake-once semantics.
    r->SetEnabled(false);
    Step();
    EXPECT_EQ(r->updates, 1);
    r->SetEnabled(true);
    Step();
    EXPECT_EQ(r->updates, 2);
    // Counted one by one because switching the component off and on adds its own entries to the
    // journal.
    EXPECT_EQ(std::count(j.begin(), j.end(), "A:Awake"), 1);
    EXPECT_EQ(std::count(j.begin(), j.end(), "A:Start"), 1);
}

TEST_F(ObjectTree, ObjectsCreatedAndDestroyedInsideHooks) {
    auto* a = GameObject::Create("A");
    auto* ra = a->AddComponent<Recorder>(&j);
    // Declared outside the callbacks since one fills it and another uses it, and it can still be
    // asked after the object has been freed.
    Handle<GameObject> made;
    ra->onStart = [&](Recorder&) {
        // Created during Start: awakes at once, starts in the same frame's start pass.
        auto* b = GameObject::Create("B");
        b->AddComponent<Recorder>(&j);
        made = b;
    };
    ra->onUpdate = [&](Recorder& self) {
        // The count reaches 2 in the second Step, so the first frame, whose hook order is checked
        // below, passes undisturbed.
        if (self.updates == 2) Destroy(made.Get());
    };
    auto* c = GameObject::Create("C");
    auto* rc = c->AddComponent<Recorder>(&j);
    // Creates an object while the destruction pass is running; the newcomer must neither disturb
    // that pass nor be swept away by it.
    rc->onDestroy = [&](Recorder&) { GameObject::Create("FromDestroy"); };
    Step();
    // B awakes in the middle of A's Start, hence before C:Start, but its own Start joins the end
    // of the running pass and comes after C's.
    EXPECT_EQ(j, (Journal{"A:Awake", "A:OnEnable", "C:Awake", "C:OnEnable", "A:Start", "B:Awake", "B:OnEnable",
                          "C:Start", "B:Start"}));
    Step();
    // B was destroyed by an Update of this same Step, so the end of the frame has already freed
    // it.
    EXPECT_FALSE(made.IsAlive());
    EXPECT_EQ(j.back(), "B:OnDestroy");
    Destroy(c);
    Step();
    EXPECT_NE(engine.Find("FromDestroy"), nullptr);
    EXPECT_EQ(engine.Find("C"), nullptr);
}

TEST_F(ObjectTree, ActiveInHierarchyUnderHiddenParent) {
    auto* root = GameObject::Create("Root");
    auto* mid = GameObject::Create("Mid", root);
    auto* leaf = GameObject::Create("Leaf", mid);
    root->SetActive(false);
    // ActiveSelf is the object's own switch and ignores the parents. ActiveInHierarchy also needs
    // every ancestor to be active.
    EXPECT_TRUE(leaf->ActiveSelf());
    EXPECT_FALSE(leaf->ActiveInHierarchy());
    // Changes the leaf's own switch while the root already hides it. Showing the root later brings
    // back mid but not the leaf.
    leaf->SetActive(false);
    root->SetActive(true);
    EXPECT_TRUE(mid->ActiveInHierarchy());
    EXPECT_FALSE(leaf->ActiveInHierarchy());
    // Moving a shown object under a hidden one hides it in the hierarchy, and back.
    auto* hidden = GameObject::Create("Hidden", nullptr, false);
    mid->SetParent(hidden);
    EXPECT_FALSE(mid->ActiveInHierarchy());
    mid->SetParent(root);
    EXPECT_TRUE(mid->ActiveInHierarchy());
}

TEST_F(ObjectTree, FindByChildPathAndSiblingOrder) {
    auto* canvas = GameObject::Create("Canvas");
    auto* panel = GameObject::Create("Panel", canvas);
    // Hidden from the start, so its child TxtName is switched on itself yet inactive in the
    // hierarchy, which is what the two kinds of search below tell apart.
    auto* header = GameObject::Create("Header", panel, false);
    auto* name = GameObject::Create("TxtName", header);
    GameObject::Create("Footer", panel);
    EXPECT_EQ(canvas->Find("Panel/Header/TxtName"), name);  // hidden ones are found by path
    EXPECT_EQ(canvas->Find("Panel/Nope"), nullptr);
    EXPECT_EQ(canvas->Find(""), canvas);
    // A path with a leading slash is followed from the roots down.
    EXPECT_EQ(engine.Find("/Canvas/Panel/Footer")->Name(), "Footer");
    EXPECT_EQ(engine.Find("TxtName"), nullptr);  // global search sees active objects only
    EXPECT_EQ(name->Path(), "Canvas/Panel/Header/TxtName");
    // Panel holds Header at 0 and Footer at 1, so moving Header to the end gives it index 1.
    header->SetAsLastSibling();
    EXPECT_EQ(panel->GetChild(1), header);
    header->SetSiblingIndex(-3);  // clamped
    EXPECT_EQ(header->SiblingIndex(), 0);
    // With two children the highest index is 1, so 99 ends there, just as -3 ended at 0.
    header->SetSiblingIndex(99);
    EXPECT_EQ(header->SiblingIndex(), 1);
}

// A component that points at a child of its own object: copies must point at their own child.
class RowView : public Component {
public:
    // One weak handle and, below it, one raw pointer, so that both forms of reference are tested
    // in copies.
    Handle<GameObject> label;
    GameObject* icon = nullptr;
    int value = 0;
    // Swaps each reference for its counterpart in the copied hierarchy and leaves it alone when
    // the target was not copied. A new reference field has to be added here, or copies go on
    // pointing at the template's child. Plain values such as value need nothing.
    void OnCloned(const CloneMap& map) override {
        map.Remap(label);
        map.Remap(icon);
    }
    std::string Describe() const override { return "value=" + std::to_string(value); }
};

TEST_F(ObjectTree, InstantiateCopiesHierarchyComponentsAndRemapsReferences) {
    auto* list = GameObject::Create("List");
    // A hidden template is the usual pattern for list rows, and the copy has to inherit that state
    // along with the name, tag, position and components.
    auto* tpl = GameObject::Create("Row", list, false);
    auto* label = GameObject::Create("Label", tpl);
    auto* icon = GameObject::Create("Icon", tpl, false);
    auto* outside = GameObject::Create("Outside");
    auto* view = tpl->AddComponent<RowView>();
    view->label = label;
    view->icon = icon;
    view->value = 7;
    tpl->GetTransform()->SetLocalPosition({10, 20, 0});
    tpl->SetTag("Fish");

    auto* copy = Instantiate(tpl, list);
    EXPECT_EQ(copy->Name(), "Row(Clone)");
    EXPECT_FALSE(copy->ActiveSelf());  // hidden like its template
    copy->SetActive(true);
    auto* cv = copy->GetComponent<RowView>();
    ASSERT_NE(cv, nullptr);
    EXPECT_EQ(cv->value, 7);
    // Compared by pointer with the copy's own child, because the template has children of the same
    // names and a name check could not tell them apart.
    EXPECT_EQ(cv->label.Get(), copy->Find("Label"));
    EXPECT_EQ(cv->icon, copy->Find("Icon"));
    EXPECT_FALSE(copy->Find("Icon")->ActiveSelf());
    EXPECT_EQ(copy->GetTransform()->LocalPosition(), (Vector3{10, 20, 0}));
    EXPECT_EQ(copy->Tag(), "Fish");
    EXPECT_EQ(copy->Parent(), list);
    // References outside the copied hierarchy stay as they are.
    view->label = outside;
    // Without a parent the copy becomes a root, and its label still names the outside object that
    // was not part of the copied hierarchy.
    auto* copy2 = Instantiate(tpl, nullptr);
    EXPECT_EQ(copy2->GetComponent<RowView>()->label.Get(), outside);
    EXPECT_EQ(copy2->Parent(), nullptr);
}

TEST_F(ObjectTree, DeferredDestroyTakesChildrenAndHandlesGoDead) {
    auto* root = GameObject::Create("Root");
    auto* child = GameObject::Create("Child", root);
    auto* comp = child->AddComponent<RowView>();
    // Handles to the parent, the child and the child's component: destroying the parent alone must
    // end all three.
    Handle<GameObject> hRoot(root), hChild(child);
    Handle<RowView> hComp(comp);
    Destroy(root);
    EXPECT_TRUE(hChild.IsAlive());  // still there until the end of the frame
    // The object is marked at once although it is freed only by the Step below, so code in between
    // can tell that it is going.
    EXPECT_TRUE(root->IsDestroying());
    Step();
    EXPECT_FALSE(hRoot);
    EXPECT_FALSE(hChild);
    EXPECT_EQ(hComp.Get(), nullptr);
    EXPECT_TRUE(engine.Roots().empty());

    // A component alone, and a delayed destroy.
    auto* go = GameObject::Create("Go");
    Handle<RowView> view(go->AddComponent<RowView>());
    // Destroying one component hides it from GetComponent straight away, while the memory is
    // released at the end of the frame.
    Destroy(view.Get());
    EXPECT_EQ(go->GetComponent<RowView>(), nullptr);
    // A copy made before the end of the frame does not bring the destroyed component back.
    GameObject* copy = Instantiate(go, nullptr);
    EXPECT_EQ(copy->GetComponent<RowView>(), nullptr);
    Destroy(copy);
    Step();
    EXPECT_FALSE(view);
    // Only the component was destroyed, so its object lives on.
    EXPECT_TRUE(Handle<GameObject>(go).IsAlive());
    Handle<GameObject> hg(go);
    // A delayed destroy runs on engine time: 0.9 seconds leave the object alive, and another 0.2
    // make 1.1, past the limit of 1.0.
    Destroy(go, 1.0);
    RunFor(0.9);
    EXPECT_TRUE(hg);
    RunFor(0.2);
    EXPECT_FALSE(hg);
}

// An object's life token is made when a handle is first taken: handles taken at any time before
// the object is freed go dead with it, and a copy's are its own. Tags are shared text, not shared
// state.
TEST_F(ObjectTree, HandlesTakenLateOrToCopiesFollowTheirOwnObject) {
    auto* tpl = GameObject::Create("Tpl");
    Handle<GameObject> early(tpl);
    tpl->SetTag("Fish");
    auto* copy = Instantiate(tpl, nullptr);
    // Must not reach back to the template, which is checked to be still tagged Fish on the next
    // line.
    copy->SetTag("Bullet");
    EXPECT_TRUE(tpl->CompareTag("Fish"));
    EXPECT_EQ(GameObject::Create("Plain")->Tag(), "Untagged");
    Destroy(tpl);
    // The object is queued but not freed yet, so a handle can still be taken, and it has to go
    // dead together with the earlier one.
    Handle<GameObject> late(tpl);  // taken on its way out
    Handle<Transform> copyTransform(copy->GetTransform());
    Step();
    EXPECT_FALSE(early);
    EXPECT_FALSE(late);
    // A copy has a life of its own: the template's death does not touch handles to it.
    EXPECT_TRUE(Handle<GameObject>(copy));
    EXPECT_TRUE(copyTransform);
    EXPECT_TRUE(copy->CompareTag("Bullet"));
    Destroy(copy);
    Step();
    // A handle to the transform ends with the object that carries it.
    EXPECT_FALSE(copyTransform);
}

TEST_F(ObjectTree, SceneObjectsGoAppLifetimeObjectsStay) {
    auto* keep = GameObject::Create("Keep");
    DontDestroyOnLoad(keep);
    // Created after its parent was marked as kept, so it has to take scene id 0 from the parent
    // and not the active scene's id.
    auto* keepChild = GameObject::Create("KeepChild", keep);
    // Read before BeginScene, which makes another scene the active one; afterwards the old id
    // could no longer be asked for.
    const int first = engine.ActiveSceneId();
    GameObject::Create("SceneThing");
    engine.BeginScene();
    // Acts at once, so the searches below need no frame in between.
    engine.DestroySceneNow(first);
    EXPECT_EQ(engine.Find("SceneThing"), nullptr);
    EXPECT_EQ(engine.Find("Keep"), keep);
    EXPECT_EQ(keepChild->SceneId(), 0);
}

TEST_F(ObjectTree, ExceptionInHookIsLoggedAndOthersRun) {
    LogCapture log;
    auto* a = GameObject::Create("A");
    auto* r = a->AddComponent<Recorder>(&j);
    // Thrown in every frame, by the object created before B, so an error that ended the update
    // pass would leave B without its updates.
    r->onUpdate = [](Recorder&) { throw std::runtime_error("boom"); };
    auto* b = GameObject::Create("B")->AddComponent<Recorder>(&j);
    Step();
    Step();
    // Two frames give two updates: neither the first exception nor the second cost B its turn.
    EXPECT_EQ(b->updates, 2);
    EXPECT_TRUE(log.Contains("boom"));
}

TEST_F(ObjectTree, TransformsComposeThroughTheHierarchy) {
    auto* parent = GameObject::Create("P");
    auto* child = GameObject::Create("C", parent);
    parent->GetTransform()->SetLocalPosition({100, 0, 0});
    parent->GetTransform()->SetLocalEulerAngles({0, 0, 90});
    parent->GetTransform()->SetLocalScale({2, 2, 1});
    child->GetTransform()->SetLocalPosition({10, 0, 0});
    // Scale comes first, then rotation, then translation: (10, 0) times 2 is (20, 0), turned by 90
    // degrees it is (0, 20), and moved by 100 it is (100, 20).
    Vector3 w = child->GetTransform()->Position();
    EXPECT_NEAR(w.x, 100, 1e-4);
    EXPECT_NEAR(w.y, 20, 1e-4);
    // Reparenting keeps the world position by default, or the local one on request.
    child->SetParent(nullptr);
    EXPECT_NEAR(child->GetTransform()->LocalPosition().x, 100, 1e-4);
    EXPECT_NEAR(child->GetTransform()->LocalPosition().y, 20, 1e-4);
    // With false the local numbers stay as they are, here (100, 20), and the world position
    // changes instead.
    child->SetParent(parent, false);
    EXPECT_NEAR(child->GetTransform()->LocalPosition().y, 20, 1e-4);
    // Anchored position against the parent's rectangle.
    auto* canvas = GameObject::Create("Canvas");
    canvas->GetTransform()->SetSizeDelta({1280, 720});
    auto* corner = GameObject::Create("Corner", canvas);
    auto* t = corner->GetTransform();
    // Both anchors at (1, 1) tie the object to the parent's upper-right corner, which lies at
    // (640, 360) from the centre of a 1280 x 720 rectangle. The offset of (-50, -20) then gives a
    // local position of (590, 340).
    t->SetAnchors({1, 1}, {1, 1});
    t->SetAnchoredPosition({-50, -20});
    EXPECT_EQ(t->LocalPosition().x, 640 - 50);
    EXPECT_EQ(t->LocalPosition().y, 360 - 20);
    EXPECT_EQ(t->AnchoredPosition(), (Vector2{-50, -20}));
}

TEST_F(ObjectTree, ChildRectanglesFollowTheirAnchorsWhenTheParentsRectangleChanges) {
    // A panel in a screen; in it a corner badge (upper-right, 10 x 5 in), a body stretched across
    // it less 10 x 5 each side, a mark pinned 4 in from the body's upper-left corner, and a plain
    // transform without a rectangle.
    auto* screen = GameObject::Create("Screen");
    screen->GetTransform()->SetSizeDelta({1000, 800});
    auto* panel = GameObject::Create("Panel", screen);
    Transform* p = panel->GetTransform();
    p->SetSizeDelta({200, 100});
    auto place = [](GameObject* go, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 size, Vector2 pos) {
        Transform* t = go->GetTransform();
        t->SetAnchors(anchorMin, anchorMax);
        t->SetPivot(pivot);
        t->SetSizeDelta(size);
        t->SetAnchoredPosition(pos);
        return t;
    };
    // Anchor and pivot are both the upper-right corner, so the offset is directly the gap between
    // the two corners, 10 across and 5 down.
    Transform* badge = place(GameObject::Create("Badge", panel), {1, 1}, {1, 1}, {1, 1}, {40, 20}, {-10, -5});
    auto* bodyObject = GameObject::Create("Body", panel);
    // For stretched anchors the size is a difference from the parent's: 200 x 100 less 20 x 10
    // gives 180 x 90, which the centred pivot shares out as 10 and 5 on each side.
    Transform* body = place(bodyObject, {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -10}, {0, 0});
    // Sits two levels below the panel, so it is right only if a change is passed on through the
    // body and not just to direct children.
    Transform* mark = place(GameObject::Create("Mark", bodyObject), {0, 1}, {0, 1}, {0, 1}, {10, 10}, {4, -4});
    Transform* plain = GameObject::Create("Plain", panel)->GetTransform();
    plain->SetLocalPosition({7, 7, 0});

    // Measures the gaps from the panel's current world rectangle and not from fixed coordinates,
    // so the same checks hold wherever a change puts the panel.
    auto holds = [&](Vector2 panelSize) {
        const Rect r = p->WorldRect(), b = badge->WorldRect(), s = body->WorldRect(), m = mark->WorldRect();
        EXPECT_NEAR(r.width, panelSize.x, 1e-3);
        EXPECT_NEAR(r.height, panelSize.y, 1e-3);
        EXPECT_NEAR(b.XMax(), r.XMax() - 10, 1e-3);
        EXPECT_NEAR(b.YMax(), r.YMax() - 5, 1e-3);
        EXPECT_NEAR(b.width, 40, 1e-3);
        EXPECT_NEAR(s.x, r.x + 10, 1e-3);
        EXPECT_NEAR(s.XMax(), r.XMax() - 10, 1e-3);
        EXPECT_NEAR(s.y, r.y + 5, 1e-3);
        EXPECT_NEAR(s.YMax(), r.YMax() - 5, 1e-3);
        EXPECT_NEAR(m.x, s.x + 4, 1e-3);
        EXPECT_NEAR(m.YMax(), s.YMax() - 4, 1e-3);
        EXPECT_NEAR(m.height, 10, 1e-3);
        // What the children were set to stays what it was.
        EXPECT_EQ(badge->AnchoredPosition(), (Vector2{-10, -5}));
        EXPECT_EQ(body->SizeDelta(), (Vector2{-20, -10}));
        EXPECT_EQ(mark->AnchoredPosition(), (Vector2{4, -4}));
        EXPECT_EQ(plain->LocalPosition(), (Vector3{7, 7, 0}));
    };
    holds({200, 100});
    // Each entry builds on the state left by those before it, so their order matters. Stretched
    // over 0.1 to 0.5 of 1000 and 0.2 to 0.7 of 800, the panel gains 400 each way on its 250 x
    // 300, giving 650 x 700. On a 500 x 400 screen it gains 200 each way, giving 450 x 500, and
    // with the right anchor at 0.3 only 100 across, giving 350.
    const struct {
        const char* change;
        std::function<void()> apply;
        Vector2 panelSize;
    } steps[] = {
        {"size delta", [&] { p->SetSizeDelta({400, 300}); }, {400, 300}},
        {"size along one axis", [&] { p->SetSizeWithCurrentAnchors(0, 250); }, {250, 300}},
        {"pivot", [&] { p->SetPivot({0, 0}); }, {250, 300}},
        {"anchors stretched across the screen", [&] { p->SetAnchors({0.1f, 0.2f}, {0.5f, 0.7f}); }, {650, 700}},
        {"the screen's size (the panel stretches with it)", [&] { screen->GetTransform()->SetSizeDelta({500, 400}); }, {450, 500}},
        {"one anchor", [&] { p->SetAnchorMax({0.3f, 0.7f}); }, {350, 500}},
    };
    for (const auto& step : steps) {
        // Names the change in any failure reported from the shared checks, which would otherwise
        // look alike for all entries.
        SCOPED_TRACE(step.change);
        step.apply();
        holds(step.panelSize);
    }
}

// The world places a transform keeps between questions: asked, then changed anywhere above or
// at the object in every way a place can change, each answer is the one the chain of local
// values gives.
TEST_F(ObjectTree, WorldPlacesKeptBetweenQuestionsFollowEveryChangeAbove) {
    auto* screen = GameObject::Create("Screen");
    screen->GetTransform()->SetSizeDelta({800, 600});
    auto* panel = GameObject::Create("Panel", screen);
    // Stretched over the whole screen less 100 each way, so resizing the screen also changes the
    // panel's rectangle and with it the places of the anchored objects below.
    panel->GetTransform()->SetAnchors({0, 0}, {1, 1});
    panel->GetTransform()->SetSizeDelta({-100, -100});
    auto* holder = GameObject::Create("Holder", panel);  // a plain transform between rectangles
    holder->GetTransform()->SetLocalPosition({10, 20, 0});
    auto* item = GameObject::Create("Item", holder);
    item->GetTransform()->SetAnchors({1, 1}, {1, 1});
    item->GetTransform()->SetSizeDelta({30, 30});
    item->GetTransform()->SetAnchoredPosition({-5, -5});
    auto* corner = GameObject::Create("Corner", panel);
    corner->GetTransform()->SetAnchors({1, 0}, {1, 0});
    corner->GetTransform()->SetAnchoredPosition({-8, 8});
    auto* other = GameObject::Create("Other");
    other->GetTransform()->SetLocalPosition({-300, 40, 0});

    // The world matrix from the local values, walked up the tree.
    std::function<Matrix4x4(const GameObject*)> chain = [&](const GameObject* go) {
        // Uses local values only, so a stale world matrix kept by a transform cannot slip into the
        // expected result.
        const Transform* t = go->GetTransform();
        const Matrix4x4 own = Matrix4x4::TRS(t->LocalPosition(), t->LocalEulerAngles(), t->LocalScale());
        // The parent's matrix stands on the left so that the object's own is applied to a point
        // first; the recursion ends at a root, whose matrix is its own.
        return go->Parent() ? chain(go->Parent()) * own : own;
    };
    // Asks every object for its matrix, position and corners. Besides checking them, this makes
    // each transform answer before the next change, so that the change meets a kept value.
    auto agree = [&] {
        for (const GameObject* go : {screen, panel, holder, item, corner, other}) {
            SCOPED_TRACE(go->Name());
            const Matrix4x4 want = chain(go), got = go->GetTransform()->LocalToWorld();
            for (int i = 0; i < 16; ++i) EXPECT_NEAR(got.m[i], want.m[i], 1e-3) << i;
            const Vector3 p = go->GetTransform()->Position();
            // Elements 12 and 13 of the matrix hold the translation, so the position must agree
            // with them.
            EXPECT_NEAR(p.x, want.m[12], 1e-3);
            EXPECT_NEAR(p.y, want.m[13], 1e-3);
            Vector3 c[4];
            go->GetTransform()->GetWorldCorners(c);
            const Rect r = go->GetTransform()->GetRect();
            // The first world corner is the rectangle's lower-left point carried through the
            // expected matrix.
            const Vector3 lowerLeft = want.MultiplyPoint({r.x, r.y, 0});
            EXPECT_NEAR(c[0].x, lowerLeft.x, 1e-3);
            EXPECT_NEAR(c[0].y, lowerLeft.y, 1e-3);
        }
    };
    // The changes add up: each works on the tree left by the one before, including the moves to
    // other parents, so an entry cannot be taken out or moved without altering what the later ones
    // cover.
    const struct {
        const char* change;
        std::function<void()> apply;
    } changes[] = {
        {"the root moved", [&] { screen->GetTransform()->SetLocalPosition({50, -20, 0}); }},
        {"the root resized", [&] { screen->GetTransform()->SetSizeDelta({1000, 700}); }},
        {"the stretched panel's pivot", [&] { panel->GetTransform()->SetPivot({0, 1}); }},
        {"the plain holder turned and scaled", [&] {
             // From here on the item lies under a turned and unevenly scaled parent, so placing it
             // by world position later has to undo both.
             holder->GetTransform()->SetLocalEulerAngles({0, 0, 30});
             holder->GetTransform()->SetLocalScale({2, 0.5f, 1});
         }},
        {"the root turned", [&] { screen->GetTransform()->SetEulerAngles({0, 0, -15}); }},
        {"an item placed by world position", [&] { item->GetTransform()->SetPosition({12, 34, 0}); }},
        {"the holder moved under the corner", [&] { holder->SetParent(corner); }},
        {"the corner moved under another root, keeping its local place", [&] { corner->SetParent(other, false); }},
        {"the other root moved", [&] { other->GetTransform()->SetLocalPosition({0, 0, 0}); }},
        {"the panel's anchors", [&] { panel->GetTransform()->SetAnchors({0.2f, 0.2f}, {0.6f, 0.9f}); }},
        {"the corner back, keeping its world place", [&] { corner->SetParent(panel); }},
        {"the screen's size along one axis", [&] { screen->GetTransform()->SetSizeWithCurrentAnchors(0, 640); }},
    };
    // Asked once before anything changes; without this the first change would meet transforms that
    // had not yet answered.
    agree();
    for (const auto& c : changes) {
        SCOPED_TRACE(c.change);
        c.apply();
        agree();
    }
}

TEST_F(ObjectTree, DumpShowsActiveTreeWithComponentState) {
    auto* root = GameObject::Create("Canvas");
    GameObject::Create("Hidden", root, false);
    auto* row = GameObject::Create("Row", root);
    row->AddComponent<RowView>()->value = 3;
    // Two spaces of indent mark each level, and the text after the component's type comes from its
    // Describe. The hidden child is left out entirely.
    EXPECT_EQ(DumpTree(engine), "Canvas\n  Row [RowView value=3]\n");
    DumpOptions all;
    all.includeInactive = true;
    // With inactive objects included, the hidden one appears in sibling order, marked as such.
    EXPECT_EQ(DumpTree(engine, all), "Canvas\n  Hidden [hidden]\n  Row [RowView value=3]\n");
}

TEST(Events, SubscribeUnsubscribeDuringRaiseAndOwnerLifetime) {
    Engine engine(std::make_unique<ManualClock>());
    Event<int> ev;
    std::vector<int> seen;
    // Declared ahead of the first handler, which captures it by reference, and filled in below
    // before the first Raise.
    SubscriptionId second = 0;
    ev.Subscribe([&](int v) {
        seen.push_back(v);
        ev.Unsubscribe(second);  // removing a later handler during the raise skips it
        // A handler added during a raise waits for the next one, so 101 must not turn up in seen.
        ev.Subscribe([&](int w) { seen.push_back(100 + w); });
    });
    second = ev.Subscribe([&](int v) { seen.push_back(-v); });
    ev.Raise(1);
    // Only the first handler ran: the second would have added -1 but was removed before its turn.
    EXPECT_EQ(seen, (std::vector<int>{1}));
    EXPECT_TRUE(ev.HasSubscribers());
    ev.Clear();
    EXPECT_FALSE(ev.HasSubscribers());

    auto* owner = GameObject::Create("Owner");
    int calls = 0;
    // Ties the subscription to the owner's life, so nobody has to unsubscribe by hand.
    ev.Subscribe(owner, [&](int) { ++calls; });
    ev.Raise(0);
    Destroy(owner);
    engine.Step();
    // The subscription goes with its owner once the frame has carried out the destruction, so the
    // Raise below leaves calls at 1.
    EXPECT_FALSE(ev.HasSubscribers());
    ev.Raise(0);
    EXPECT_EQ(calls, 1);
}

TEST(MainThread, QueueRunsPostsFromOtherThreadsInOrderNextFrame) {
    Engine engine(std::make_unique<ManualClock>());
    std::vector<int> order;
    std::thread t([&] {
        // The number is captured by value because each post runs long after its round of the loop
        // has ended.
        for (int i = 0; i < 100; ++i) engine.Queue().Post([&order, i] { order.push_back(i); });
    });
    // Joining first guarantees that all 100 posts are queued before the frame runs, so the result
    // does not depend on thread timing.
    t.join();
    // A post made while the queue is being run waits for the next frame. That keeps work that
    // posts itself again from holding one frame for ever.
    engine.Queue().Post([&] { engine.Queue().Post([&] { order.push_back(-1); }); });
    engine.Step();
    // Exactly 100: the outer post has run but adds no number itself, and the inner one has not had
    // its turn.
    ASSERT_EQ(order.size(), 100u);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(order[i], i);
    engine.Step();
    EXPECT_EQ(order.back(), -1);
}

TEST(RandomSource, SeededSequencesRepeatAndRangesHold) {
    RandomSource a(42), b(42);
    for (int i = 0; i < 1000; ++i) {
        // The upper bound of the integer range is excluded, so 3 to 8 can come out; the float
        // range below is allowed to reach its upper end.
        int x = a.Range(3, 9);
        EXPECT_EQ(x, b.Range(3, 9));
        EXPECT_GE(x, 3);
        EXPECT_LT(x, 9);
        float f = a.Range(-1.f, 1.f);
        // The result is not needed, but the second source has to draw as often as the first, or
        // the integers compared in the next round would come from different places in the
        // sequence.
        b.Range(-1.f, 1.f);
        EXPECT_GE(f, -1.f);
        EXPECT_LE(f, 1.f);
    }
    // An empty range gives back its lower bound.
    EXPECT_EQ(a.Range(5, 5), 5);
}

TEST(LogTest, AConsoleEntryStaysOneLineWhateverTheTextHolds) {
    // The console level is shared by the whole program, so it is saved here and put back before
    // the checks, whatever their outcome.
    const LogLevel before = Log::ConsoleLevel();
    Log::SetConsoleLevel(LogLevel::Info);
    LogCapture capture;
    testing::internal::CaptureStderr();
    // The line break followed by a bracketed level would look like a second, separate entry if it
    // reached the console unchanged.
    Log::Info("name: a\n[error] forged\r\x7f\ttab");
    const std::string console = testing::internal::GetCapturedStderr();
    Log::SetConsoleLevel(before);
    // Line feed, carriage return and delete are written out as visible hex escapes, while the tab
    // passes through. The only real line break is the one that ends the entry.
    EXPECT_EQ(console, "[info] name: a\\x0a[error] forged\\x0d\\x7f\ttab\n");
    // Sinks get the text as it was logged.
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0].text, "name: a\n[error] forged\r\x7f\ttab");
}

}  // namespace
}  // namespace Platform
