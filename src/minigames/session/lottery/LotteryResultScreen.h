#pragma once
// LotteryResultScreen: what the two results screens share: the day's locations in the area list,
// the area chosen from it, and the results request of an area on a date, of which only the result
// of the chosen location is shown (by the screen's own layout).

#include <cstdint>
#include <string>
#include <vector>

#include "net/records/LotteryLocation.h"
#include "net/records/LotteryResult.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Dropdown.h"

class LotteryResultScreen : public Platform::Component {
public:
    Platform::Handle<Platform::Dropdown> DrArea;
    std::vector<LotteryLocation> Locations;
    std::vector<std::string> listData;  // the area list's options
    std::string StrDate;                // "dd/MM/yyyy"
    int Day = 0, Month = 0, Year = 0;
    int32_t _curLocationId = 1;  // the area sent with the results request
    int32_t _curValue = 0;       // the chosen area option

    // Asks for the locations of StrDate.
    void InitDropDownArea();
    void ShowLocations(const std::vector<LotteryLocation>& locations);
    // The area of the location named by option `index` (the last match); an option that names no
    // location keeps the area asked before.
    void ChangeArea(int32_t index);
    void GetResult(int32_t area, const std::string& date);
    // Shows the result of the chosen location; nothing while the area list is empty.
    void ShowResults(const std::vector<LotteryResult>& results, int32_t area);

protected:
    virtual void ShowResult(const LotteryResult& result, int32_t area) = 0;
    std::string OptionText(const Platform::Dropdown* d, int32_t index) const;
};
