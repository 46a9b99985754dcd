#pragma once
// SellectNomalRoomPopup: the lobby's normal-room page. Three tiers, each with its base shot value,
// a live jackpot and a play button behind the tier's feature switch, and a field to join a room by
// its number. Opening it asks the game server for the tiers' jackpots; while it is shown a REST
// poll refreshes them every 5 s (the first request at once), until an answer fails or the page
// hides. A play joins the tier with a 20 s loading overlay whose time-out leaves the server.

#include <array>
#include <functional>
#include <vector>

#include "fish_a/core/model/ResponseData.h"
#include "fish_a/core/protocol/Codes.h"
#include "fish_a/core/model/GameData.h"
#include "fish_a/screens/JackpotPoll.h"
#include "fish_a/screens/TextNumberUpHelper.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/Text.h"

namespace Vurev {

class SellectNomalRoomPopup : public Platform::Component {
public:
    using Answer = JackpotPoll::Answer;
    // No tier remembered (and the tier of a button outside the table).
    static constexpr TYPE_ROOM kNoTier = TYPE_ROOM{0};

    static TYPE_ROOM GetTypeRoomByIndex(int index);
    static FUNCTION_NAME GetFunctionByIndex(int index);

    void Show();
    void Hide();
    void ClickPlay(int index);
    void FastJoinRoom();
    // The game server's tier jackpots: ids and values read up to the shorter array.
    void UpdateJackpotValue(const std::vector<int32_t>& roomIds, const std::vector<int64_t>& values);
    void ReconnectNormalGame();
    void OnJoinRoom(int64_t value, GAME_TYPE gameType, TYPE_ROOM tier);
    void QuitGame();
    // Load hooks a scene may call: once both parts are loaded, the tier `indexSelect` is joined.
    void LoadEffectAndFishSuccess();
    void LoadInGameSuccess();
    void OnLoadSucess();
    std::string Describe() const override;

    std::array<Platform::Handle<Platform::Text>, 3> roomValueText;
    // Label n - 1 belongs to tier n.
    std::array<Platform::Handle<TextNumberUpHelper>, 3> jackpotValueText;
    TYPE_ROOM saveValueTestNormal = kNoTier;
    bool isLoadEffectAndFishSuccess = false, isLoadInGameSuccess = false;
    int indexSelect = 0;
    Platform::Handle<Platform::InputField> roomIdInput;
    // The jackpot list request (the fish game's REST call unless replaced).
    std::function<void(Answer)> request;

    static SellectNomalRoomPopup* Build(Platform::GameObject* parent);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void FillRoomValues();
    // Remembers the tier of button `index` and joins it when its switch is open.
    void PlayTier(int index);
    // Counts tier `id`'s label up to `value`; an id outside 1..3 is ignored.
    void SetJackpot(int64_t id, int64_t value);

    JackpotPoll::Owner PollOwner();
    JackpotPoll poll_;
};

}  // namespace Vurev
