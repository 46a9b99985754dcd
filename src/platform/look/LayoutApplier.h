#pragma once
// LayoutApplier: puts one layout file on a tree. A rule's path is matched name by name ("*" for
// any one name; every sibling of a matching name counts, and the copies made of it), and its keys go to the components the
// object has: the rectangle and transform, the image's sprite, slice borders and type, a
// graphic's colour, a text's settings, a layout group's settings (adding the group a "group" key
// names when the object has none). Pictures go to the image's layout layer and colours to the
// object's LayoutLook, so that what the code set stays what dumps print; the LayoutLook also
// carries the marks of what it set. A problem (a path the tree lacks, a missing sprite, a key the object has nothing for)
// is reported through the book once for its file and line; the other keys and rules still apply.

#include <string>
#include <vector>

#include "platform/look/LayoutFile.h"

namespace Platform {

class GameObject;
class LayoutBook;

class LayoutApplier {
public:
    LayoutApplier(LayoutBook& book, const LayoutFile& file) : book_(book), file_(file) {}

    // A scene: paths start with the name of one of `roots`.
    void ApplyToRoots(const std::vector<GameObject*>& roots);
    // A sub-screen, popup or template: paths start below `root`; "." is the root itself.
    void ApplyBelow(GameObject* root);
    // An object that appeared after its screen was laid out: the rules whose objects lie at or
    // below it. `names` are the path names that lead from the screen to it (the rules' terms).
    void ApplyWithin(GameObject* added, const std::vector<std::string>& names);

    // The keys of one rule on one object.
    void ApplyKeys(const std::vector<LayoutLine>& keys, GameObject* object);

private:
    void Report(int line, const std::string& message);

    LayoutBook& book_;
    const LayoutFile& file_;
};

}  // namespace Platform
