#include "platform/look/LayoutTracker.h"

#include <unordered_set>

#include "platform/engine/assets/Resources.h"
#include "platform/engine/assets/SceneManager.h"
#include "platform/engine/core/GameObject.h"
#include "platform/look/LayoutApplier.h"
#include "platform/look/LayoutBook.h"
#include "platform/look/LayoutLook.h"

namespace Platform {

LayoutTracker::LayoutTracker(Engine& engine) : engine_(engine) {
    // Made first, so that they outlive the tracker (services go newest first).
    scenes_ = &engine_.Service<SceneManager>();
    resources_ = &engine_.Service<Resources>();
    engine_.SetParentedHook([this](GameObject* go) { Notice(go); });
    for (FramePhase phase : {FramePhase::BeforeUpdate, FramePhase::AfterRoutines, FramePhase::Draw})
        systems_.push_back(engine_.AddSystem(phase, [this] { Pass(); }));
}

LayoutTracker::~LayoutTracker() {
    engine_.SetParentedHook({});
    for (auto id : systems_) engine_.RemoveSystem(id);
    if (installed_) {
        scenes_->SetBuiltHook({});
        resources_->SetTemplateHook({});
    }
}

void LayoutTracker::Install() {
    if (installed_) return;
    installed_ = true;
    scenes_->SetBuiltHook([this](const std::string& scene) { ApplyScene(scene); });
    resources_->SetTemplateHook([this](const std::string& path, GameObject* made) { ApplyTemplate(path, made); });
}

void LayoutTracker::Notice(GameObject* go) {
    if (anyFile_) pending_.push_back({Handle<GameObject>(go), ++seq_});
}

void LayoutTracker::Register(GameObject* root, std::string screen, bool rootNamed) {
    if (scopes_.size() >= pruneAt_) {
        for (auto it = scopes_.begin(); it != scopes_.end();) it = it->second.root.IsAlive() ? std::next(it) : scopes_.erase(it);
        pruneAt_ = std::max<size_t>(64, scopes_.size() * 2);
    }
    scopes_[root->InstanceId()] = Scope{Handle<GameObject>(root), std::move(screen), rootNamed, seq_};
}

void LayoutTracker::ApplyScene(const std::string& scene) {
    const int id = engine_.ActiveSceneId();
    std::vector<GameObject*> roots = engine_.RootsOfScene(id);
    for (GameObject* r : roots) {
        // A root a builder named as a sub-screen of its own keeps its name.
        if (const std::string& named = LayoutLook::Screen(*r); !named.empty() && named != scene) continue;
        LayoutLook::SetScreen(*r, scene);
        Register(r, scene, true);
    }
    sceneScopes_[id] = Scope{nullptr, scene, true, seq_};
    for (auto it = sceneScopes_.begin(); it != sceneScopes_.end();)
        it = it->first == id || !engine_.RootsOfScene(it->first).empty() ? std::next(it) : sceneScopes_.erase(it);
    LayoutBook& book = LayoutBook::Of(engine_);
    if (auto file = book.Find(scene)) {
        anyFile_ = true;
        LayoutApplier(book, *file).ApplyToRoots(roots);
    }
}

void LayoutTracker::ApplyScreen(GameObject* root, const std::string& screen) {
    if (!root) return;
    LayoutLook::SetScreen(*root, screen);
    Register(root, screen, false);
    LayoutBook& book = LayoutBook::Of(engine_);
    if (auto file = book.Find(screen)) {
        anyFile_ = true;
        LayoutApplier(book, *file).ApplyBelow(root);
    }
}

void LayoutTracker::ApplyTemplate(const std::string& path, GameObject* root) {
    if (root && LayoutBook::Of(engine_).Find(path)) ApplyScreen(root, path);
}

LayoutTracker::Scope* LayoutTracker::ScopeOf(GameObject* top) {
    if (auto it = scopes_.find(top->InstanceId()); it != scopes_.end() && it->second.root.Get() == top) return &it->second;
    // A copy of a laid-out template carries its screen's name and the looks it got: only what
    // appears under it later needs the rules.
    const std::string& screen = LayoutLook::Screen(*top);
    if (screen.empty()) return nullptr;
    Register(top, screen, false);
    Scope* s = &scopes_[top->InstanceId()];
    s->seq = 0;
    return s;
}

void LayoutTracker::ApplyWithin(const Scope& scope, GameObject* top, GameObject* added,
                                const std::vector<GameObject*>& chain, size_t topIndex, uint64_t seen) {
    if (seen <= scope.seq) return;
    LayoutBook& book = LayoutBook::Of(engine_);
    // One lookup a screen a pass: screens with no file would look at the bundles each time.
    auto [it, fresh] = passFiles_.try_emplace(scope.screen);
    if (fresh) it->second = book.Find(scope.screen);
    const auto file = it->second;
    if (!file) return;
    // The names that lead from the screen to the object: chain holds the object's ancestors,
    // nearest first, so the ones below `top` are chain[topIndex - 1] ... chain[0].
    std::vector<std::string> names;
    if (scope.rootNamed && top) names.push_back(top->Name());
    for (size_t i = topIndex; i-- > 0;) names.push_back(chain[i]->Name());
    names.push_back(added->Name());
    LayoutApplier(book, *file).ApplyWithin(added, names);
}

void LayoutTracker::Pass() {
    if (pending_.empty()) return;
    std::vector<Sighting> list;
    list.swap(pending_);
    passFiles_.clear();
    std::unordered_set<uint64_t> done;
    std::vector<GameObject*> chain;
    for (const Sighting& s : list) {
        GameObject* go = s.object.Get();
        if (!go || go->IsDestroying() || done.count(go->InstanceId())) continue;
        chain.clear();
        bool covered = false;
        for (GameObject* p = go->Parent(); p && !covered; p = p->Parent()) {
            covered = done.count(p->InstanceId()) != 0;
            chain.push_back(p);
        }
        if (covered) continue;  // laid out with an ancestor noticed in this pass
        done.insert(go->InstanceId());
        // The screens above it, nearest first: an enclosing screen's rules come last and win.
        for (size_t i = 0; i < chain.size(); ++i)
            if (Scope* scope = ScopeOf(chain[i])) {
                const Scope copy = *scope;  // ScopeOf may add entries
                ApplyWithin(copy, chain[i], go, chain, i, s.seq);
            }
        if (chain.empty() && LayoutLook::Screen(*go).empty())
            if (auto it = sceneScopes_.find(go->SceneId()); it != sceneScopes_.end())
                ApplyWithin(it->second, nullptr, go, chain, 0, s.seq);
    }
}

}  // namespace Platform
