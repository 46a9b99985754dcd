#pragma once
// What the fish game's player state needs of the local player's seat on the table (the seat
// itself belongs to the battle scene).

#include <cstdint>
#include <string>

namespace Vurev {

struct Vector2i {
    int x = 0, y = 0;
    bool operator==(const Vector2i&) const = default;
};

class IFishSeat {
public:
    virtual ~IFishSeat() = default;
    virtual std::string PeerId() const = 0;    // "account id:portal id"
    virtual int32_t SittingId() const = 0;
    virtual Vector2i Direction() const = 0;    // the seat's shooting direction
    virtual bool IsBattleTable() const = 0;    // the table's game type is battle (2)
    virtual void SetMoney(int64_t money) = 0;
    virtual void SetShotInSpecial(bool isShot) = 0;
};

// The two balances of the fish lobby's top bar.
class IFishTopBar {
public:
    virtual ~IFishTopBar() = default;
    virtual void SetGem(int64_t value) = 0;
    virtual void SetMox(int64_t value) = 0;
};

}  // namespace Vurev
