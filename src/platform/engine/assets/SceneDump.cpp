/*
 * Walks the tree depth first, appending to one string: DumpTree starts a walk at each root,
 * DumpObject at the given object with no indent.
 */
#include "platform/engine/assets/SceneDump.h"

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Transform.h"

namespace Platform {

namespace {
void DumpInto(const GameObject& go, const DumpOptions& o, int depth, std::string& out) {
    if (go.IsDestroying()) return;
    // One hiding component drops the object with its whole subtree, even when includeInactive is
    // set, because the return comes before the children are visited.
    for (auto& c : go.Components())
        if (!c->IsDestroying() && c->HidesObjectFromDump()) return;
    if (!go.ActiveInHierarchy() && !o.includeInactive) return;
    out.append(static_cast<size_t>(depth) * 2, ' ');
    out += go.Name();
    // Marks only objects switched off themselves. A child that is inactive because of its parent
    // is listed without the mark.
    if (!go.ActiveSelf()) out += " [hidden]";
    for (auto& c : go.Components()) {
        if (dynamic_cast<const Transform*>(c.get()) || c->IsDestroying()) continue;
        std::string state = c->Describe();
        // A component with nothing to describe is left out, even when disabled, unless the option
        // asks for it.
        if (state.empty() && !o.showComponentsWithoutState) continue;
        out += " [";
        out += c->TypeName();
        if (!state.empty()) {
            out += ' ';
            out += state;
        }
        if (!c->Enabled()) out += " disabled";
        out += ']';
    }
    out += '\n';
    if (!o.children) return;
    for (size_t i = 0; i < go.ChildCount(); ++i) DumpInto(*go.GetChild(i), o, depth + 1, out);
}
}  // namespace

std::string DumpObject(const GameObject& object, const DumpOptions& options) {
    std::string out;
    DumpInto(object, options, 0, out);
    return out;
}

std::string DumpTree(const Engine& engine, const DumpOptions& options) {
    std::string out;
    for (auto& r : engine.Roots()) DumpInto(*r, options, 0, out);
    return out;
}

}  // namespace Platform
