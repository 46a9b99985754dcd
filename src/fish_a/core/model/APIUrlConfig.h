/*
 * Holds the addresses as plain strings whose member names are also their JSON keys.
 * PORTAL_JSON_FIELDS at the end ties the two together, so the struct has no logic of its own, and
 * a default-made one holds version 0 and empty addresses until an answer is read into it.
 */
#pragma once
// APIUrlConfig: fish game A's endpoint table, the answer of its configuration address. Every
// later fish REST call takes its address from here.

#include <cstdint>
#include <string>

#include "platform/json/Json.h"

namespace Vurev {

struct APIUrlConfig {
    int32_t VERSION = 0;
    std::string IP_SERVER_RELEASE;
    std::string IP_SERVER_TEST;  // the bot button's fixed game server (host:port)
    std::string URL_SERVER_WEBGL;
    std::string LOGIN_URL;
    std::string UPDATE_AVATAR;
    std::string GET_JACKPOT_HISTORY;
    std::string GET_DEAD_FISH_IN_DAY;
    std::string GET_LIST_JACKPOT;
    std::string GET_HISTORY;
    std::string GET_CASH_OUT_URL;
    std::string GET_CASH_IN_URL;
    std::string GET_JACKPOT_NORMAL_HISTORY;
    std::string GET_JACKPOT_BATTLE_HISTORY;
    std::string GET_TOP_WINNER;
    std::string GET_USER_INFOR;
    std::string GET_GAME_DATA_URL;
    std::string GET_IP_SERVER;
    std::string GET_SHOP_CAPTCHA;
    std::string VERIFY_SHOP_CAPTCHA;
    std::string GET_TOP_EVENT_CHARACTER;
    std::string GET_RULER_EVENT_CHARACTER;
    std::string GET_EVENT_CHARACTER_TIME_CONFIG;
    std::string GET_EVENT_CHARACTER_MY_STATISTICAL;
    std::string GOOGLE_LINK;
    std::string ITUNES_LINK;
    // Each member name doubles as its JSON key, odd spellings such as GET_USER_INFOR included, so
    // renaming one changes which key is read. A new address needs both a member above and an entry
    // here; with the member alone it would keep its default, and the compiler would not complain.
    PORTAL_JSON_FIELDS(VERSION, IP_SERVER_RELEASE, IP_SERVER_TEST, URL_SERVER_WEBGL, LOGIN_URL, UPDATE_AVATAR,
                       GET_JACKPOT_HISTORY, GET_DEAD_FISH_IN_DAY, GET_LIST_JACKPOT, GET_HISTORY, GET_CASH_OUT_URL,
                       GET_CASH_IN_URL, GET_JACKPOT_NORMAL_HISTORY, GET_JACKPOT_BATTLE_HISTORY, GET_TOP_WINNER,
                       GET_USER_INFOR, GET_GAME_DATA_URL, GET_IP_SERVER, GET_SHOP_CAPTCHA, VERIFY_SHOP_CAPTCHA,
                       GET_TOP_EVENT_CHARACTER, GET_RULER_EVENT_CHARACTER, GET_EVENT_CHARACTER_TIME_CONFIG,
                       GET_EVENT_CHARACTER_MY_STATISTICAL, GOOGLE_LINK, ITUNES_LINK)
};

}  // namespace Vurev
