#pragma once
// HistoryMiniGame: the panel that lists the player's own past games of Tai Xiu (103), Hi-Lo (105)
// and Oan Tu Ti (115), ten to a page under a page bar of three numbered buttons and four arrows.
// The game window hands it the raw answer text and the money kind and shows it; each showing reads
// the text afresh. The money-kind buttons refetch the history and open the new listing on page 1.
//
// The ten row objects are fixed; a page never draws more rows than the layout has.

#include <cstdint>
#include <string>
#include <vector>

#include "minigames/frame/HiLoAccountHistory.h"
#include "minigames/frame/MiniGamePagedPanel.h"
#include "minigames/frame/OttAccountHistory.h"
#include "minigames/frame/taixiu/TaiXiuAccountHistory.h"

class HistoryMiniGame : public MiniGamePagedPanel {
public:
    static constexpr float FullLineHeight = 392;  // Oan Tu Ti line rectangles on a full page

    std::vector<TaiXiuAccountHistory> lsHistoryTaiXiu;
    std::vector<HiLoAccountHistory> lsHistoryHiLo;
    std::vector<OttAccountHistory> lsHistoryOtt;

    // ---- layout ----
    Platform::Handle<Platform::Transform> contendHistory;
    std::vector<Platform::Handle<Platform::GameObject>> historyline;
    std::vector<Platform::Handle<Platform::Transform>> lsLine;

    // ---- operations ----
    void LoadHistoryEvent(int32_t betType) override;
    void LoadMoney() override;

    static std::string ConvertCardId(int id);
    static std::string ConvertResultOtt(const std::vector<OttPlayResult>& list);

    // The panel of `type`, hidden, under `parent`, with its ten rows and page bar.
    static HistoryMiniGame* Build(Platform::GameObject* parent, EMiniGame type, const std::string& name = "PanelHistory");

    void OnCloned(const Platform::CloneMap& map) override;
    std::string Describe() const override;
    std::string TypeName() const override { return "HistoryMiniGame"; }
    // Whether `text` is a list of the panel's game (not an error page or an error answer).
    bool ReadsAsList(const std::string& text) { return ReadAnswer(text); }

protected:
    void OnEnable() override;
    const std::vector<Platform::Handle<Platform::GameObject>>& Rows() const override { return historyline; }
    Platform::Transform* Content() const override { return contendHistory.Get(); }
    size_t Count() const override;
    void FillRow(Platform::GameObject* row, size_t index) override;
    bool ReadAnswer(const std::string& text) override { return ReadList(text) == Read::Done; }
    void PageDrawn(int rows) override;

private:
    enum class Read { Done, Unreadable, NoData };
    // Reads `text` into the list of the panel's game; a failure keeps the list.
    Read ReadList(const std::string& text);
    bool ArenaMode() const;
};
