#pragma once
// OanTuTiArenaRoomManager: the arena panel of Oan Tu Ti: the arena rooms of a money kind (stake,
// number, prize pool, round, players, the countdown of the arena's stage), stepping through them
// (wrapping both ways), the money-kind switch and the play button. Joining needs a balance above
// the stake; an accepted join or registration takes the stake from the local balance (nothing is
// refunded locally). The panel is in one of three states: not joined (play button), waiting for
// the arena to start, or matching an opponent.

#include <cstdint>
#include <string>
#include <vector>

#include "minigames/frame/OanTuTiTypes.h"
#include "minigames/session/oantuti/OttRecords.h"
#include "minigames/session/oantuti/TimerCount.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

class OanTuTiArenaRoomManager : public Platform::Component {
public:
    Platform::Handle<Platform::Text> txtBetValueRoom, txtTotalPlayer, txtRoundInformation, txtTotalPrize, txtTotalPrizeWaiting,
        txtSessionID, txtMatch;
    Platform::Handle<Platform::GameObject> waitBattle, registerArena, matching;
    Platform::Handle<TimerCount> timer;
    int32_t RoomID = 0;
    int64_t RoomValue = 0;
    int64_t GameSessionID = 0;  // the arena session of the room shown
    BET_TYPE BetType = BET_TYPE::GOLD;
    Platform::Handle<Platform::Button> btnChangeToMox, btnChangeToCoin, btnNextRoom, btnBackRoom, btnPlay;
    Platform::Handle<Platform::Image> imgStatus, imgBetType;
    std::vector<Platform::SpritePtr> lsSprite;  // taking players; not taking players

    void LoadRoom(const std::vector<Model::OanTuTi::OttRoomArena>& list, bool isChangeTimer);
    void UpdateArenaRoom(const Model::OanTuTi::OttRoomArena& entry);
    void LeaveArenaRoom();
    void Matching(const Model::OanTuTi::OttMatch& match);
    void HideMatching();
    void ChangeRoom(bool next);
    void ChangeBetType();
    void Play();
    void JoinPlay();
    int64_t ConvertRoomValue(int32_t roomId) const;
    // The round information, "round/rounds" (the rounds alone before the first).
    const std::string& Round() const { return _round; }
    size_t KnownRooms() const { return _lsRoomInfo.size(); }

    // The texts of an entry.
    static std::string RoundText(const Model::OanTuTi::OttRoomArena& entry);
    static std::string PlayersText(const Model::OanTuTi::OttRoomArena& entry);

    void OnCloned(const Platform::CloneMap& map) override;
    std::string Describe() const override;
    std::string TypeName() const override { return "OanTuTiArenaRoomManager"; }

protected:
    void Start() override;
    void OnEnable() override;

private:
    void SetKindButtonsUsable(bool on);

    std::vector<Model::OanTuTi::OttRoomArena> _lsRoomInfo;
    std::string _round;
};
