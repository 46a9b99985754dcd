#pragma once
// PhucSinhPager: what the Phuc Sinh history and top-win panels share: a fetched list paged
// locally under ten page buttons and two arrows (at most page 10), a gold and a coin tab that
// refetch the list, the stake labels and money colours of the rows, and the close button. A
// panel says how many rows a page has, fills a page and fetches a money kind's list.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "platform/json/DateTime.h"

namespace PhucSinh {

class PhucSinhPager : public Platform::Component {
public:
    static constexpr int MaxPage = 10;
    static constexpr Platform::Color colorGold{1, 237 / 255.f, 0, 1};
    static constexpr Platform::Color colorXu{242 / 255.f, 228 / 255.f, 150 / 255.f, 1};
    static constexpr Platform::Color PageOn{132 / 255.f, 64 / 255.f, 184 / 255.f, 1};
    static constexpr Platform::Color PageOff{35 / 255.f, 11 / 255.f, 53 / 255.f, 1};

    Platform::Handle<Platform::Button> BtnGold, BtnCoin, BtnClose, BtnArrowLeft, BtnArrowRight;
    std::vector<Platform::Handle<Platform::Button>> BtnPages;
    int MoneyType = 1;  // 1 gold, 2 coin
    int listCount = 0, pageCount = 1, currentPage = 1;

    // The stake label of a stake level for a money kind ("1.000"); empty for another level.
    static std::string RoomLabel(int moneyType, int roomId);
    static Platform::Color MoneyColor(int moneyType) { return moneyType == 1 ? colorGold : colorXu; }
    // "HH:mm dd/MM/yyyy".
    static std::string FormatTime(const Platform::Json::DateTime& time);
    // Pages of `rows` rows at `perPage` a page, at least one.
    static int PageCount(int rows, int perPage) { return rows <= 0 ? 1 : (rows + perPage - 1) / perPage; }

    virtual void GetInfo(int moneyType, int page) = 0;
    void OnClickArrowLeft();
    void OnClickArrowRight();
    void onClickOnePage(int page);
    void ChangeButtonState(int page);
    void OnClickClose();

    void OnCloned(const Platform::CloneMap& map) override;

protected:
    void Awake() override;
    virtual int RowsPerPage() const = 0;
    virtual void ClearData() = 0;
    // A page button for the current page or one beyond the last.
    virtual void NoSuchPage() {}
    // Fetches the list of a money kind (the tabs).
    virtual void Fetch(int moneyType) = 0;
    virtual void Closing() {}
    // A new list of `count` rows in `moneyType` opens on page 1.
    void Begin(int count, int moneyType);
    // The tabs, arrows, page buttons and close button under `panel`.
    void BuildBar(Platform::GameObject* panel);

private:
    void OnTab(int moneyType);
    void Turn(int page);
};

}  // namespace PhucSinh
