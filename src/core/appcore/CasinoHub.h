#pragma once
// CasinoHub: the base of the casino-table hub clients and of the Catte hub, and the seven hubs of
// that kind the app core keeps (stand-ins until the table framework is built): a casino scene
// connects the one the game table names and leaves its game with ExitGame.

#include "core/appcore/HubStandIn.h"

class CasinoHub : public HubStandIn {
public:
    // Hub call "ExitGame" without arguments; the answer is ignored.
    void ExitGame() { Send("ExitGame"); }
};

class BaccaratHub final : public CasinoHub {
public:
    std::string TypeName() const override { return "BaccaratHub"; }
};
class BlackjackHub final : public CasinoHub {
public:
    std::string TypeName() const override { return "BlackjackHub"; }
};
class SedieHub final : public CasinoHub {
public:
    std::string TypeName() const override { return "SedieHub"; }
};
class SicboHub final : public CasinoHub {
public:
    std::string TypeName() const override { return "SicboHub"; }
};
class DragonTigerHub final : public CasinoHub {
public:
    std::string TypeName() const override { return "DragonTigerHub"; }
};
class RouletteHub final : public CasinoHub {
public:
    std::string TypeName() const override { return "RouletteHub"; }
};
class CatteHub final : public CasinoHub {
public:
    std::string TypeName() const override { return "CatteHub"; }
};
