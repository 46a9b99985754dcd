#pragma once
// Vurev::InGameNotifyController: the table's notice banner. It builds the server's winner and
// free-fish notices as coloured lines, shows one at a time for 6 s each and keeps at most ten
// waiting, dropping the oldest. Player names go into the markup escaped, so a name holding tags
// cannot restyle the line.

#include <deque>
#include <string>

#include "fish_a/screens/GlobalNotifyController.h"
#include "platform/engine/ui/Image.h"

namespace Vurev {

class InGameNotifyController : public GlobalNotifyController {
public:
    static constexpr double kShowSeconds = 6.0;
    static constexpr size_t kMaxWaiting = 10;

    // Placed at the line's end; not shown for a room notice.
    Platform::Handle<Platform::Image> diamond;
    std::deque<std::string> listNotify;
    bool isPlay = false;

    void ShowInGame(int32_t baseRoomMoney, int32_t rewardMoney, const std::string& nameUser,
                    NOTIFICATION_TYPE type) override;
    void ShowInGame(int32_t baseRoomMoney, int64_t roomId) override;
    void Hide() override;

    // The lines as the banner shows them.
    static std::string WinnerText(int32_t baseRoomMoney, int32_t rewardMoney, const std::string& nameUser,
                                  NOTIFICATION_TYPE type);
    static std::string RoomText(int32_t baseRoomMoney, int64_t roomId);

private:
    // Queues the line when one shows or others wait; else shows it when `minLength` is passed.
    void ShowOrQueue(std::string line, size_t minLength);
    void ShowNotify(const std::string& line);
};

}  // namespace Vurev
