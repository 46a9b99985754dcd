#pragma once
// CardGameHub: the base of the card-table hub clients, and the five card-table hubs the app core
// keeps (stand-ins until the table framework is built): a card scene connects the one the game
// table names and leaves its lobby with ExitLobby.

#include "core/appcore/HubStandIn.h"

class CardGameHub : public HubStandIn {
public:
    // Hub call "ExitLobby" without arguments; the answer is ignored.
    void ExitLobby() { Send("ExitLobby"); }
};

class ThreeCardHub final : public CardGameHub {
public:
    std::string TypeName() const override { return "ThreeCardHub"; }
};
class TLMNHub final : public CardGameHub {
public:
    std::string TypeName() const override { return "TLMNHub"; }
};
class MauBinhHub final : public CardGameHub {
public:
    std::string TypeName() const override { return "MauBinhHub"; }
};
class SamLocHub final : public CardGameHub {
public:
    std::string TypeName() const override { return "SamLocHub"; }
};
class PokerHub final : public CardGameHub {
public:
    std::string TypeName() const override { return "PokerHub"; }
};
