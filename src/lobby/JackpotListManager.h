#pragma once
// JackpotListManager: the jackpot list of the launcher. While shown it polls the server's jackpot
// funds (at once, then after 5 s and every 10 s) and draws the funds of one room level into its
// rows, one row a game, in the order of the answer; the room tabs pick the level (3 each time the
// list is shown). A fishing list reads the fish games' funds and always shows room 1. A list
// without room tabs draws nothing itself: it is the feed of the per-game displays
// (JackpotElement), which it hands every slot answer while any of them is shown.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/appcore/IQuickLinkLoader.h"
#include "lobby/JackpotListEntry.h"
#include "net/records/SlotJackpotModel.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Event.h"
#include "platform/engine/ui/Button.h"

class JackpotListManager : public Platform::Component {
public:
    static constexpr double FirstPollSeconds = 5, PollSeconds = 10;

    // One row of a built list: its game and the caption beside its number.
    struct Row {
        int32_t gameId;
        std::string label;
    };

    std::vector<Platform::Handle<JackpotListEntry>> ListEntry;  // matched in this order
    LIST_JACKPOT_TYPE listJackpotType = LIST_JACKPOT_TYPE::SLOT;
    Platform::Handle<Platform::Button> BtnRoom1, BtnRoom2, BtnRoom3;  // optional room tabs

    // Every slot answer of a list without room tabs, while it has handlers.
    static inline Platform::Event<const std::vector<SlotJackpotModel>&> OnGetSlotJackpotSuccess;

    // Fetches, then selects `room` (a fishing list stays on room 1).
    void ChangeRoom(int room);
    // One fetch; also the name of the repeating timer.
    void GetListJackpot();
    void OnGetListJackpotSuccess(const std::optional<std::vector<SlotJackpotModel>>& list);
    // Draws the items of the selected room into the rows.
    void FillData(const std::vector<SlotJackpotModel>& list);

    int RoomId() const { return _roomId; }

    // Lays the list out in `panel`: the rows under "Content" (children "TxtName" and
    // "TxtJackpot"), and, with `roomTabs`, the tabs "BtnRoom1" to "BtnRoom3".
    static JackpotListManager* Build(Platform::GameObject* panel, LIST_JACKPOT_TYPE type,
                                     const std::vector<Row>& rows, bool roomTabs);

    std::string TypeName() const override { return "JackpotListManager"; }
    std::string Describe() const override { return "room " + std::to_string(_roomId); }

protected:
    void Awake() override;  // binds the room tabs
    void OnEnable() override;
    void OnDisable() override;
    void OnCloned(const Platform::CloneMap& map) override;

private:
    int _roomId = 1;
    std::vector<SlotJackpotModel> _listModel;
};
