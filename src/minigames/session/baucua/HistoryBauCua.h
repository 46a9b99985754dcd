#pragma once
// HistoryBauCua: the player's last Bau Cua sessions (up to a hundred), ten rows a page under the
// shared page bar, in a gold and a coin view, with the detail of one session. The window hands it
// the answer text and the money kind and shows it; each showing reads the text afresh and opens
// page 1. An answer without a list (a refusal) shows an empty page; one that cannot be read shows
// a toast and keeps what the panel held.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "minigames/frame/MiniGamePagedPanel.h"
#include "minigames/session/baucua/DetailHistoryBauCuaManager.h"
#include "minigames/session/baucua/HistoryOfAccountBauCua.h"

class HistoryBauCua : public MiniGamePagedPanel {
public:
    Platform::Color _goldTextMoney{1, 0.92941177f, 0, 1};

    std::vector<HistoryOfAccountBauCua> lsHistory;
    int32_t _betType = 1;  // money kind of the room labels

    // ---- layout ----
    Platform::Handle<Platform::Transform> contendHistory;
    std::vector<Platform::Handle<Platform::GameObject>> historyline;
    Platform::Handle<Platform::GameObject> history;
    Platform::Handle<DetailHistoryBauCuaManager> detailHistory;

    HistoryBauCua() { typeMinigame = EMiniGame::BauCua; }

    void LoadHistoryEvent(int32_t betType) override;
    void LoadMoney() override;

    // The animal names of the faces of `diceData` joined by ","; parts that are no face skipped.
    static std::string ConvertStringResult(const std::string& diceData);
    // The room label of room 1 to 3 in money kind `betType`; none for another room.
    static std::optional<std::string> RoomLabel(int32_t roomId, int32_t betType);

    static HistoryBauCua* Build(Platform::GameObject* parent, const std::vector<Platform::SpritePtr>& animals,
                                const std::string& name = "PanelHistory");

    void OnCloned(const Platform::CloneMap& map) override;
    std::string Describe() const override;
    std::string TypeName() const override { return "HistoryBauCua"; }

protected:
    void Start() override;
    void OnEnable() override;
    const std::vector<Platform::Handle<Platform::GameObject>>& Rows() const override { return historyline; }
    Platform::Transform* Content() const override { return contendHistory.Get(); }
    size_t Count() const override { return lsHistory.size(); }
    void FillRow(Platform::GameObject* row, size_t index) override;
    bool ReadAnswer(const std::string& text) override;

private:
    enum class Read { Done, Unreadable, NoData };
    Read ReadList(const std::string& text);
};
