#pragma once
// The eighteen base addresses of the portal's services (scheme and host, such as
// "https://id.example.com"), as a deployment names them. The built-in endpoint table is made of
// these followed by fixed paths (data/DomainConfig.tsv names the base of every member).

#include <string>
#include <string_view>

#include "platform/json/Json.h"

struct DeploymentBaseAddresses {
    std::string PortalWeb;              // bundle server, event images, jackpot service, site root
    std::string IdentityApi;            // sign-in, registration, account, passwords
    std::string ProfileApi;             // profile, security, payment, transfer, inbox, VIP
    std::string ProfileApi2;            // the two telco top-up endpoints
    std::string GameApi;                // jackpots, agencies, tickets, gift codes, lucky wheel
    std::string MiniGameServer;         // mini-game statistics, lottery, mini-game hubs
    std::string EventServer;            // bomb event, big-win notices, retired REST games
    std::string SlotServer;             // themed slot hubs and logs, Predict
    std::string SlotNoticeServer;       // Ocean big-win notices
    std::string SlotTournamentServer;   // slot tournaments
    std::string PokerTournamentServer;  // poker tournaments
    std::string ClubApi;                // the VIP lucky wheel
    std::string FishingApi;             // photo upload, store purchase, fishing jackpots
    std::string FishingConfigServer;    // configuration of the two fish games
    std::string CardHubServer;          // card-table and Catte hubs
    std::string CasinoHubServer;        // casino-table hubs
    std::string ChatHubServer;          // the chat hub
    std::string VoiceApi;               // the voice-chat REST service

    PORTAL_JSON_FIELDS(PortalWeb, IdentityApi, ProfileApi, ProfileApi2, GameApi, MiniGameServer, EventServer,
                       SlotServer, SlotNoticeServer, SlotTournamentServer, PokerTournamentServer, ClubApi,
                       FishingApi, FishingConfigServer, CardHubServer, CasinoHubServer, ChatHubServer, VoiceApi)

    // The host part of a base address: the text after "://" (the whole text when it has no scheme).
    static std::string HostOf(std::string_view baseAddress);
};
