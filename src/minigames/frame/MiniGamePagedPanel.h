#pragma once
// MiniGamePagedPanel: what the mini-game history and top-winner panels share: a listing ten rows
// a page under a page bar of three numbered buttons and four arrows, a gold and a coin view with
// their money-kind buttons, and the raw answer text their opener hands them. The panels say how
// many records they hold, fill one row from one record and fetch the other money kind.
//
// Refetches are tagged: an answer that is not for the latest request is dropped, so two quick
// money-kind taps never draw the first kind's rows under the second kind's buttons. A page never
// draws more rows than the layout has.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "net/config/GameIds.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "platform/json/DateTime.h"

class MiniGamePagedPanel : public Platform::Component {
public:
    static constexpr int RowsPerPage = 10;
    static constexpr float FullHeight = 355.3f;  // content height of a full page
    static constexpr float RowHeight = 35;
    static constexpr float MessageSeconds = 3.5f;

    EMiniGame typeMinigame = EMiniGame::TaiXiu;
    std::optional<std::string> responseText;
    bool isMox = false;  // the gold view (bet type 1); false: the coin view (bet type 2)

    int tableCount = 0;
    int first = 0, second = 0, third = 0;
    int currentPosition = 0;

    Platform::Color _colorNormal{0.8666667f, 0.8392157f, 0.59607846f, 1};
    Platform::Color _colorGold{1, 0.92941177f, 0, 1};
    Platform::Color activeColor{1, 1, 1, 1};
    Platform::Color norColor{0.5f, 0.5f, 0.5f, 1};

    // ---- layout ----
    Platform::Handle<Platform::Text> txtButtonFirst, txtButtonSecond, txtButtonThird;
    Platform::Handle<Platform::Button> btnFirst, btnSecond, btnThird, btnStart, btnBack, btnFoward, btnEnd;
    Platform::Handle<Platform::Button> btnXu, btnMox, btnClose;

    // ---- operations ----
    // Switches the money kind (1 gold, 2 coin) and fetches that kind's listing.
    virtual void LoadHistoryEvent(int32_t betType) = 0;
    // Colours the rows and the money-kind buttons for the shown view.
    virtual void LoadMoney() = 0;
    void LoadAllTable();
    void LoadOneTable(int position);
    void NewTable();
    void ClearTable();
    void Close();
    void Back() { LoadOneTable(currentPosition - 1); }
    void Foward() { LoadOneTable(currentPosition + 1); }

    // "dd/MM/yyyy HH:mm:ss".
    static std::string FormatTime(const Platform::Json::DateTime& time);

protected:
    void Awake() override;
    void Start() override;

    // The row objects and the content rectangle of the listing.
    virtual const std::vector<Platform::Handle<Platform::GameObject>>& Rows() const = 0;
    virtual Platform::Transform* Content() const = 0;
    virtual size_t Count() const = 0;
    // Fills `row` from record `index` and shows it (a row it cannot fill stays hidden).
    virtual void FillRow(Platform::GameObject* row, size_t index) = 0;
    // Reads an answer text into the panel's list; false when it holds nothing to list (the list
    // is then kept).
    virtual bool ReadAnswer(const std::string& text) = 0;
    // After a page is cut, with the number of rows drawn.
    virtual void PageDrawn(int /*rows*/) {}

    // The top-winner panel's bar keeps its number buttons: a new table shows the three, and with
    // two pages or fewer the first two stay shown even for one page or none. The history panel's
    // bar shows only the pages it has.
    bool keepTwoNumbers = false;

    // tableCount from the number of records held.
    void CountPages();
    // The money-kind buttons of the shown view: the shown kind's button is inert.
    void ShowMoneyKind();
    // A new refetch tag; an answer carrying an older one is not for the latest request.
    // The answer callback of a new refetch: an answer that is not for the latest request is
    // dropped; an empty text leaves the page bar hidden; an answer with nothing to list gives an
    // empty table; otherwise the new listing opens on page 1. The loading overlay is hidden.
    std::function<void(const std::string&)> RefetchAnswer();

    // The page bar "PageBar" and the money-kind and close buttons, under the panel's object.
    void BuildPageBar(Platform::GameObject* panel);
    void RemapPageBar(const Platform::CloneMap& map);

private:
    uint64_t _request = 0;
};
