#pragma once
// PagesManager: the pager under the history lists: first, previous, three numbered page buttons,
// next and last. The owner sets CallLoadPage, tells the pager the page count with LoadTotalPage
// (which loads nothing: the owner shows the first page itself) and is asked to load a page when
// the player picks one. With more than three pages the three buttons show a window around the
// current page; the arrows that would leave the range are hidden.

#include <functional>
#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

class PagesManager : public Platform::Component {
public:
    Platform::Handle<Platform::Button> BtnStart, BtnPrev, BtnFirst, BtnSecond, BtnThird, BtnNext, BtnEnd;
    Platform::Handle<Platform::Text> TxtFirst, TxtSecond, TxtThird;
    int first = 1, second = 2, third = 3;  // the pages the three buttons stand for
    int start = 0, back = 0, next = 0, end = 0;  // spare numbers; nothing uses them
    int TotalPage = 0;
    int CurrentPage = 1;
    Platform::Color NorColor = Platform::Color::Black(), ActiveColor = Platform::Color::White();
    // The current page's button also takes no taps, so that it shows the layout's look of a
    // current one (as a row of tabs marks its current tab).
    bool MarkCurrent = false;
    std::function<void(int page)> CallLoadPage;

    // Back to page 1 of `totalPage` pages (0 clears the pager); CallLoadPage is not called.
    void LoadTotalPage(int totalPage);
    // Moves to `page` and asks the owner to load it.
    void LoadPage(int page);

    std::string Describe() const override;
    std::string TypeName() const override { return "PagesManager"; }
    // A pager copied with its window (the overlay's profile window) works its own buttons.
    void OnCloned(const Platform::CloneMap& map) override {
        for (auto* b : {&BtnStart, &BtnPrev, &BtnFirst, &BtnSecond, &BtnThird, &BtnNext, &BtnEnd}) map.Remap(*b);
        for (auto* t : {&TxtFirst, &TxtSecond, &TxtThird}) map.Remap(*t);
    }

protected:
    void Start() override;

private:
    void ShowNumbers(int a, int b, int c);
    void MarkCurrentButton();
};
