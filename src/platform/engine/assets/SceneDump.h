#pragma once
// The text dump of the object tree: one line an object, indented by depth, with the state of each
// component that describes itself. The headless program prints it as "the screen"; tests read it.

#include <string>

namespace Platform {

class Engine;
class GameObject;

struct DumpOptions {
    bool includeInactive = false;  // hidden objects (marked "[hidden]") and their children
    bool showComponentsWithoutState = false;
    bool children = true;  // false: the object's own line only
};

std::string DumpTree(const Engine& engine, const DumpOptions& options = {});
std::string DumpObject(const GameObject& object, const DumpOptions& options = {});

}  // namespace Platform
