/*
 * Runs the start-up calls one after the other: it asks for the endpoint table and stores it in
 * RivuDazaruApiConfig, asks for the game data and stores that too, then has the screen manager
 * connect. One wait, chain_, spans both calls, and the callbacks drop an answer once it no longer
 * runs. GetConfigFail and CallBackGetGameData end the wait; a configuration failure that returns
 * without ending it is left to the time-out.
 */
#include "fish_a/core/protocol/GetGameData.h"

#include "core/VerrinLocalization.h"
#include "core/WaitNotice.h"
#include "core/appcore/GameManager.h"
#include "fish_a/core/model/Config.h"
#include "fish_a/core/model/RivuDazaruApiConfig.h"
#include "fish_a/core/protocol/FishApi.h"
#include "fish_a/core/protocol/GetAipUrlServer.h"
#include "fish_a/core/protocol/IScreenManager.h"
#include "platform/engine/core/Log.h"

namespace Vurev {

void GetGameData::Start() {
    GetAipUrlServer::instance().isServer = SERVER_CONNECT::ALPHA;
    if (configUrl.empty())
        if (const ::DomainConfig* domains = GameManager::DomainInfo()) configUrl = domains->ServerfishingURL.value_or("");
    // The callbacks below go through this handle and give up when Get returns null, so none of
    // them touches a component that is gone by the time it runs.
    const Platform::Handle<GetGameData> handle(this);
    if (IScreenManager* screens = IScreenManager::getInst())
        screens->ShowLoadingScreen([handle] {
            if (auto* self = handle.Get(); self && self->Waiting()) self->GetConfigFail();
        }, "");
    // The chain's own wait: the loading panel may be hidden or taken over by another loading
    // (a list asked meanwhile) before the chain is through. GetConfigFail's popup is the word, so
    // the deadline has no notice of its own.
    chain_.Begin(1);
    chain_.Wait(*this, "start-up",
                {.seconds = Config::GetInstance()->TIMEOUT_LOADING, .wayOn = [handle] {
                     if (auto* self = handle.Get()) self->GetConfigFail();
                 }, .messageKey = ""});
    FishApi::GetUrlApi(configUrl, [handle](const ResponseData& r) {
        if (auto* self = handle.Get(); self && self->Waiting()) self->CallBackGetApiConfig(r);
    }, FishApi::TransportWord::Asker);
}

void GetGameData::GetConfigFail() {
    // The wait ends before the popup shows, so an answer that arrives while the player reads it
    // fails the Waiting test and is dropped.
    chain_.End();
    if (IScreenManager* screens = IScreenManager::getInst()) {
        screens->HiddenLoadingScreen();
        screens->ShowCommandPopup(VerrinLocalization::GetTranslationText("NOT_CONNECT_AUTHEN_SERVER"),
                                  COMMAND_SERVER::LOGIN_ERROR);
        ToldOnTheWayOn();  // the start-up's deadline tells through this popup
    }
}

void GetGameData::CallBackGetApiConfig(const ResponseData& response) {
    // Neither this branch nor the next one ends chain_, so the start-up still closes through its
    // time-out and GetConfigFail.
    if (response.isTimeOut) {
        Platform::Log::Info("fish: NETWORK_ERROR");
        FishApi::TellTransportFailure();
        return;
    }
    if (response.errorCode != 0) {
        Platform::Log::Info("fish: CONTENT_NOT_DOWNLOAD");
        return;
    }
    std::string error;
    auto table = Platform::Json::Read<APIUrlConfig>(response.data, &error);
    if (!table) {
        Platform::Log::Error("fish: the endpoint table does not read: " + error);
        GetConfigFail();
        return;
    }
    Platform::Log::Info("fish: endpoint table read");
    RivuDazaruApiConfig::Instance().apiUrlConfig = std::move(*table);
    FishApi::GetGameData([handle = Platform::Handle<GetGameData>(this)](const ResponseData& r) {
        if (auto* self = handle.Get(); self && self->Waiting()) self->CallBackGetGameData(r);
    });
}

void GetGameData::CallBackGetGameData(const ResponseData& response) {
    // Whatever the second call answers ends the start-up, a failure included, so no deadline popup
    // follows the outcome told here.
    chain_.End();
    if (response.isTimeOut) FishApi::TellTransportFailure();
    IScreenManager* screens = IScreenManager::getInst();
    if (screens) screens->HiddenLoadingScreen();
    if (!FishApi::CheckErrorFromServerAPI(response, COMMAND_SERVER::GET_GAME_DATA_FAIL, true)) return;
    std::string error;
    auto data = Platform::Json::Read<Vurev::GameData>(response.data, &error);
    if (!data) {
        Platform::Log::Error("fish: the game data does not read: " + error);
        return;
    }
    RivuDazaruApiConfig::Instance().gameData = std::move(*data);
    Platform::Log::Info("fish: game data read");
    if (screens) screens->ConnectToServer();
}

}  // namespace Vurev
