#pragma once
// PageManager: the three-button pager of the Predict lists: first and previous, three numbered
// buttons around the current page, next and last. The numbered button of the current page takes
// the active colour. CallLoadPage receives every page the pager moves to.

#include <cstdint>
#include <functional>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

class PageManager : public Platform::Component {
public:
    Platform::Handle<Platform::Button> btnStart, btnBack, btnFirst, btnSecond, btnThird, btnNext, btnEnd;
    Platform::Handle<Platform::Text> txtFirst, txtSecond, txtThird;
    int32_t first = 1, second = 2, third = 3;
    int32_t TotalPage = 0;
    int32_t currentPage = 1;
    Platform::Color norColor{1, 1, 1, 1}, activeColor{1, 0.8f, 0, 1};
    std::function<void(int32_t page)> CallLoadPage;

    // Back to page 1 of `totalPage` (buttons shown as the count allows); loads nothing.
    void LoadTotalPage(int32_t totalPage);
    // Moves to `page` and asks CallLoadPage for it.
    void LoadPage(int32_t page);
    // Moves the buttons to `page` without asking for it (the rows already show it).
    void ShowPage(int32_t page);

    std::string TypeName() const override { return "PageManager"; }
    std::string Describe() const override;

protected:
    // Wired as its list first shows (lists are built hidden), not a frame later: a tap in the frame
    // it opens acts.
    void Awake() override;

private:
    void Paint(const Platform::Handle<Platform::Button>& button, bool active);
    void Label();
};
