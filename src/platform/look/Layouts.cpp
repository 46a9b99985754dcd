/*
 * Forwards each call to the engine's LayoutTracker or LayoutBook and keeps no state of its own.
 */
#include "platform/look/Layouts.h"

#include "platform/engine/core/Engine.h"
#include "platform/look/LayoutBook.h"
#include "platform/look/LayoutTracker.h"

namespace Platform {

void Layouts::Install(Engine& engine) { engine.Service<LayoutTracker>().Install(); }

void Layouts::Apply(GameObject* root, const std::string& screen) {
    // A null root is ignored; otherwise the root's own engine is used, which need not be the
    // current one that Has asks.
    if (root) root->GetEngine().Service<LayoutTracker>().ApplyScreen(root, screen);
}

void Layouts::SetPhraseShower(Engine& engine, std::function<void(GameObject*, const std::string&)> show) {
    LayoutBook::Of(engine).SetPhraseShower(std::move(show));
}

bool Layouts::Has(const std::string& screen) { return LayoutBook::Of(Engine::Current()).Find(screen) != nullptr; }

}  // namespace Platform
