#pragma once
// The servers' game ids, mini-game ids and lobby categories. They travel on the wire and key the
// configuration's tables, so the values are the servers' own and are not sequential. The app core
// (GameManager) exposes them as its EGame, EMiniGame and EGameType. Configuration documents may
// write them by name or by number.

#include <cstdint>

#include "platform/json/Json.h"

enum class EGame : int32_t {
    None = 0,
    BaCay = 1,
    Tala = 3,
    XiTo = 5,
    TLMN = 7,
    MauBinh = 9,
    Poker = 13,
    SamLoc = 15,
    Lieng = 17,
    XocXoc = 25,
    TLMNSolo = 33,
    SamLocSolo = 35,
    BaiCao = 37,
    TalaSolo = 39,
    Baccarat = 43,
    Blackjack = 45,
    Sedie = 47,
    NewRoulette = 49,
    NewSicbo = 51,
    DragonTiger = 53,
    CrabFish = 55,
    Catte = 57,
    Kingdom = 201,
    Dizuzad = 203,
    Dancing = 205,
    Ocean = 207,
    SlotTournament = 230,
    PokerTournament = 231,
    VurEv = 301,
    Vantora = 302,
    DiRo = 401,
    Sicbo = 403,
    Roulette = 405,
    MutilSlot = 990,
    VurEvCooming = 991,
    CommingSoon = 999,
};
PORTAL_JSON_ENUM_NAMES(EGame, None, BaCay, Tala, XiTo, TLMN, MauBinh, Poker, SamLoc, Lieng, XocXoc, TLMNSolo,
                       SamLocSolo, BaiCao, TalaSolo, Baccarat, Blackjack, Sedie, NewRoulette, NewSicbo,
                       DragonTiger, CrabFish, Catte, Kingdom, Dizuzad, Dancing, Ocean, SlotTournament,
                       PokerTournament, VurEv, Vantora, DiRo, Sicbo, Roulette, MutilSlot, VurEvCooming,
                       CommingSoon)

enum class EMiniGame : int32_t {
    MiniPoker = 101,
    TaiXiu = 103,
    HiLo = 105,
    BauCua = 107,
    PhucSinh = 109,
    VQMM = 111,
    Lottery = 113,
    OTT = 115,
    LuckyWild = 121,
};
PORTAL_JSON_ENUM_NAMES(EMiniGame, MiniPoker, TaiXiu, HiLo, BauCua, PhucSinh, VQMM, Lottery, OTT, LuckyWild)

// The lobby's tabs.
enum class EGameType : int32_t {
    AllGame = 0,
    CardGame = 1,
    SlotGame = 2,
    CasinoGame = 3,
    SkillGame = 4,
    Tournament = 5,
    MiniGame = 6,
};
PORTAL_JSON_ENUM_NAMES(EGameType, AllGame, CardGame, SlotGame, CasinoGame, SkillGame, Tournament, MiniGame)
