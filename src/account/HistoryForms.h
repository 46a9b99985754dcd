#pragma once
// HistoryForms: builds the profile tabs' history page: the list buttons, ten rows, the pager and
// the two detail pages. The card-detail page comes from the payment screens' hook, which the
// program sets at start.

#include <functional>

namespace Platform {
class GameObject;
}
class IShowCardInfo;

class HistoryForms {
public:
    // Builds the card-detail page into `page` and returns it; unset, the page stays empty.
    static inline std::function<IShowCardInfo*(Platform::GameObject* page)> BuildCardInfo;

    // The page "PanelLichSu" in the tab host `tabs`; hidden.
    static Platform::GameObject* BuildHistory(Platform::GameObject* tabs);
};
