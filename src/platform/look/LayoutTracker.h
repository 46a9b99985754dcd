#pragma once
// LayoutTracker: the screens of one engine that a layout was applied to, and the objects that
// appear under them afterwards. The engine tells it of every object made, moved or copied; once
// a frame (before Start, before LateUpdate and before drawing) the objects noticed since are
// given the rules of the screens above them whose paths reach them: rows made by code get their
// layout without a walk of the whole tree. Objects that were there when their screen was laid out
// are not laid out again, so that what the code set on them since stays.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/core/Engine.h"

namespace Platform {

class GameObject;
class LayoutFile;
class Resources;
class SceneManager;

class LayoutTracker {
public:
    explicit LayoutTracker(Engine& engine);
    ~LayoutTracker();
    LayoutTracker(const LayoutTracker&) = delete;
    LayoutTracker& operator=(const LayoutTracker&) = delete;

    // Hooks scene loads and template registration (once; later calls do nothing).
    void Install();

    // The roots of the active scene: named after it and laid out by its file.
    void ApplyScene(const std::string& scene);
    // A sub-screen, popup or window: named `screen` whether or not a file exists.
    void ApplyScreen(GameObject* root, const std::string& screen);
    // A registered template: laid out and named when a file of its path exists.
    void ApplyTemplate(const std::string& path, GameObject* root);

    // Lays out the objects noticed since the last pass.
    void Pass();
    size_t PendingCount() const { return pending_.size(); }

private:
    struct Scope {
        Handle<GameObject> root;
        std::string screen;
        bool rootNamed = false;  // a scene's: paths start with the root's name
        uint64_t seq = 0;        // objects noticed up to here were there when it was laid out
    };
    struct Sighting {
        Handle<GameObject> object;
        uint64_t seq = 0;
    };
    void Notice(GameObject* go);
    Scope* ScopeOf(GameObject* top);
    void Register(GameObject* root, std::string screen, bool rootNamed);
    void ApplyWithin(const Scope& scope, GameObject* top, GameObject* added, const std::vector<GameObject*>& chain,
                     size_t topIndex, uint64_t seen);

    Engine& engine_;
    SceneManager* scenes_ = nullptr;
    Resources* resources_ = nullptr;
    std::vector<Engine::HookId> systems_;
    std::unordered_map<uint64_t, Scope> scopes_;  // by the root's instance id
    std::map<int, Scope> sceneScopes_;            // by scene id: roots added to the scene later
    std::vector<Sighting> pending_;
    std::map<std::string, std::shared_ptr<const LayoutFile>> passFiles_;  // looked up in this pass
    uint64_t seq_ = 0;
    size_t pruneAt_ = 64;
    bool installed_ = false;
    bool anyFile_ = false;  // nothing is noticed before some file was applied
};

}  // namespace Platform
