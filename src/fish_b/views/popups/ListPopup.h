#pragma once
// ListPopup: the frame the history and rank popups share: tabs, each with its box, its tab
// button, ten rows and ten page buttons, whose list is fetched at each tab press and shown ten
// records a page. Every tab keeps its own records and pages. An answer carries its tab and the
// number of its request: only the latest request of the tab on screen is drawn, so a late
// answer never fills another tab. Only ten pages can be chosen; the next arrow hides on the
// tenth.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fish_b/logic/ResponseData.h"
#include "fish_b/views/popups/BasePopup.h"
#include "fish_b/views/popups/PopupLists.h"
#include "platform/engine/assets/Sprite.h"

namespace Platform {
class Button;
class Image;
class Text;
}  // namespace Platform

namespace Vantora {

// A row view: finds its texts under its row.
class ListRowElement : public Platform::Component {
public:
    virtual void CreateReference() = 0;

protected:
    Platform::Text* Part(const char* name) const;
    static void Write(Platform::Text* text, const std::string& value);
};

class ListPopup : public BasePopup {
public:
    static constexpr int kRows = 10;
    static constexpr int kPages = 10;

    ListPopup() = default;
    ListPopup(const ListPopup& other) : BasePopup(other) {}

    struct PagedTab {
        LIST_KIND kind = LIST_KIND::HISTORY_GAME;
        Platform::GameObject* box = nullptr;
        Platform::Image* tabImage = nullptr;
        Platform::SpritePtr chosen, notChosen;
        std::vector<Platform::Button*> pages;
        Platform::GameObject* next = nullptr;
        Platform::GameObject* previous = nullptr;
        std::vector<Platform::GameObject*> rows;
        size_t count = 0;  // records of the tab's last drawn answer
        int currentPage = 0;
        int totalPage = 0;
        uint32_t request = 0;  // the number of the tab's latest request
    };

    // Shows `tab`'s box, marks its button and fetches its list behind the loading popup.
    void ChooseTab(size_t tab);
    // Page `page` of `tab`; a page that cannot be chosen is ignored.
    void ShowPage(size_t tab, int page);
    void NextPage(size_t tab);
    void PreviousPage(size_t tab);
    // The loading time-out: a message whose close closes every popup.
    void LoadInfoFail();
    // The answer to request `request` of `tab`.
    void Answer(size_t tab, uint32_t request, const ResponseData& answer);

    const PagedTab& Tab(size_t tab) const { return tabs.at(tab); }
    size_t ShownTab() const { return shownTab; }

    std::string Describe() const override;

protected:
    struct TabLayout {
        LIST_KIND kind;
        const char* box;     // "Box/<name>"
        const char* button;  // the tab button
        const char* row;     // the template row under "<box>/ContentRow"
        const char* chosen;
        const char* notChosen;
        bool secondSet;  // the tab sprites come from the second popup set
    };
    // Finds the tabs' parts, makes their rows and page buttons and hooks the buttons.
    void BuildTabs(const std::vector<TabLayout>& layout);
    // Reads an answer's body into `tab`'s records; gives their count.
    virtual size_t Read(size_t tab, const std::string& body) = 0;
    // Writes record `index` of `tab` into `row`.
    virtual void FillRow(size_t tab, Platform::GameObject* row, size_t index) = 0;
    // (count - 1) / 10 + 1: an empty list has one page.
    virtual int PageCount(size_t tab, size_t count) const;
    // Besides the page rule, whether the next arrow may show on `tab`'s page list.
    virtual bool NextAllowed(size_t /*tab*/) const { return true; }

    // Layout pieces: the tab button `button` and the box "Box/<box>" with its page button, its
    // arrows and its template row `row` holding `texts`; `element` adds the row's view.
    static void AddTab(Platform::GameObject* go, const std::string& button, const std::string& box,
                       const std::string& row, const std::vector<const char*>& texts,
                       void (*element)(Platform::GameObject*));
    // Adds the named sprites to the popup sprite sheet (or the second set), keeping those it has.
    static void AddPopupSprites(bool secondSet, const std::vector<std::string>& names);

    std::vector<PagedTab> tabs;
    size_t shownTab = 0;

private:
    Platform::SpritePtr pageNormal, pageCurrent;
    uint32_t requests = 0;
};

}  // namespace Vantora
