#pragma once
// HistoryForms: builds the profile tabs' history page: the list buttons, ten rows, the pager and
// the two detail pages. The card-detail page comes from the payment screens' hook when they set
// one, else a stand-in that only shows itself.

#include <functional>

namespace Platform {
class GameObject;
}
class IShowCardInfo;

class HistoryForms {
public:
    // Builds the card-detail page into `page` and returns it; without it a stand-in serves.
    static inline std::function<IShowCardInfo*(Platform::GameObject* page)> BuildCardInfo;

    // The page "PanelLichSu" in the tab host `tabs`; hidden.
    static Platform::GameObject* BuildHistory(Platform::GameObject* tabs);
};
