#include "fish_a/screens/EWHeaderControl.h"

namespace Vurev {

void EWHeaderControl::SelectTab(int index) {
    currentTabSelect = index;
    Show(index);
}

void EWHeaderControl::HideAll() { Show(-1); }

void EWHeaderControl::Show(int index) {
    // Pages hide first, so that the shown page takes the shared widgets last.
    for (size_t i = 0; i < contents.size(); ++i)
        if (Platform::GameObject* page = contents[i].Get(); page && static_cast<int>(i) != index) page->SetActive(false);
    for (size_t i = 0; i < tabs.size(); ++i) {
        const bool on = static_cast<int>(i) == index;
        const auto& sprites = on ? selectSprite : unSelectSprite;
        if (Platform::Image* tab = tabs[i].Get(); tab && i < sprites.size()) tab->SetSprite(sprites[i]);
        if (i < contents.size() && on)
            if (Platform::GameObject* page = contents[i].Get()) page->SetActive(true);
    }
}

std::string EWHeaderControl::Describe() const {
    return "tab " + std::to_string(currentTabSelect) + " of " + std::to_string(tabs.size());
}

}  // namespace Vurev
