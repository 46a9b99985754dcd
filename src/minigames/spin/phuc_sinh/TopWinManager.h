#pragma once
// TopWinManager: the Phuc Sinh panel of the biggest wins of all players, ten a page from the list
// the window fetched. Nicknames show as plain text (no markup); an X2 win is marked in the note.

#include <string>
#include <vector>

#include "minigames/spin/phuc_sinh/PhucSinhPager.h"
#include "net/records/PhucSinhTopWinData.h"

namespace PhucSinh {

class TopWinEntry : public Platform::Component {
public:
    Platform::Handle<Platform::Text> TxtTime, TxtNickName, TxtRoom, TxtJackpotWin, TxtNote;
    void Clear();
    void OnCloned(const Platform::CloneMap& map) override;
    std::string Describe() const override;
    std::string TypeName() const override { return "TopWinEntry"; }
};

class TopWinManager : public PhucSinhPager {
public:
    static constexpr int PageRows = 10;

    std::vector<PhucSinhTopWinData> listTopWinData;
    std::vector<Platform::Handle<TopWinEntry>> listTopWin;

    void InitTopWin(std::vector<PhucSinhTopWinData> list, int moneyType);
    void GetInfo(int moneyType, int page) override;

    static TopWinManager* Build(Platform::GameObject* parent);
    void OnCloned(const Platform::CloneMap& map) override;
    std::string Describe() const override;
    std::string TypeName() const override { return "TopWinManager"; }

protected:
    int RowsPerPage() const override { return PageRows; }
    void ClearData() override;
    void Fetch(int moneyType) override;
};

}  // namespace PhucSinh
