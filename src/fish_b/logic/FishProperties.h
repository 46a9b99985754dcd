#pragma once
// FishProperties: one fish of a room as its text announces it: "id,type,dd/MM/yyyy
// HH:mm:ss.ffff,road,time scale,radius[,health]" (numbers with "."), and its status.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vantora {

enum class FISH_STATUS : int32_t {
    NONE = 0,
    PRE_CREATE = 1,
    MOVE = 2,
    FREEZE = 3,
    SHOCK_WARE = 4,
    REDUDANCY = 5,
    PLAY_ANIMTION_DIE = 6,
    DEATH = 7,
};

// The status's name as declared, for the views' descriptions.
constexpr const char* FishStatusName(FISH_STATUS status) {
    switch (status) {
        case FISH_STATUS::NONE: return "NONE";
        case FISH_STATUS::PRE_CREATE: return "PRE_CREATE";
        case FISH_STATUS::MOVE: return "MOVE";
        case FISH_STATUS::FREEZE: return "FREEZE";
        case FISH_STATUS::SHOCK_WARE: return "SHOCK_WARE";
        case FISH_STATUS::REDUDANCY: return "REDUDANCY";
        case FISH_STATUS::PLAY_ANIMTION_DIE: return "PLAY_ANIMTION_DIE";
        case FISH_STATUS::DEATH: return "DEATH";
    }
    return "?";
}

class FishProperties {
public:
    int32_t fishId = 0;
    int32_t fishType = 0;
    std::string createTime;
    int32_t roadId = 0;
    std::vector<int32_t> pathArray;
    float timeMove = 0;
    float radius = 0;
    double startTimeCreated = 0;  // seconds since 0001-01-01 00:00, the server clock's scale
    int32_t isMaskFish = 3;
    FISH_STATUS currentFishStatus = FISH_STATUS::PRE_CREATE;
    double timeKillFish = 0;
    bool canMove = false;
    float healthFish = 0;

    // The record of a fish text, with its road's paths; nothing (and one log line) for a text of
    // fewer than six fields, a number that does not read or another date form.
    static std::optional<FishProperties> Parse(std::string_view text);

    void SetFishStatus(FISH_STATUS status) {
        currentFishStatus = status;
        canMove = status == FISH_STATUS::MOVE;
    }
    // Its view is due: announced (or frozen, leaving) and its entry time reached.
    bool IsCreate(double now) const;
    // Its removal is due: dying (or frozen, leaving) and its removal time reached.
    bool CheckDie(double now) const;
    // Seconds since it entered, at least 0.
    float GetTimeMovedOfFish(double now) const;
};

}  // namespace Vantora
