#include "tables/framework/StandInTableManager.h"

#include "core/Utils.h"
#include "core/appcore/GameManager.h"
#include "core/appcore/IQuickLinkLoader.h"
#include "lobby/HeaderManager.h"
#include "tables/framework/CardGameBackgroundManager.h"
#include "tables/framework/StandInCardHub.h"
#include "tables/framework/ChooseRoomManager.h"
#include "tables/framework/StandInCasinoHub.h"

std::optional<std::string> StandInTableManager::HubUrl(EGame game, const DomainConfig& d) {
    switch (game) {
        case EGame::BaCay: return d.BaCayHubUrl;
        case EGame::TLMN: return d.TlmnHubUrl;
        case EGame::TLMNSolo: return d.TlmnSoloHubUrl;
        case EGame::MauBinh: return d.MauBinhHubUrl;
        case EGame::Poker: return d.PokerHubUrl;
        case EGame::SamLoc: return d.SamLocHubUrl;
        case EGame::SamLocSolo: return d.SamLocSoloHubUrl;
        case EGame::Catte: return d.CatteHubUrl;
        case EGame::Baccarat: return d.BaccaratHubUrl;
        case EGame::Blackjack: return d.BlackjackHubUrl;
        case EGame::Sedie: return d.SedieHubUrl;
        case EGame::NewRoulette: return d.RouletteHubUrl;
        case EGame::NewSicbo: return d.SicboHubUrl;
        case EGame::DragonTiger: return d.DragonTigerHubUrl;
        default: return std::nullopt;
    }
}

void StandInTableManager::Start() {
    auto gm = GameManager::Instance();
    if (!gm) return;
    game_ = gm->CurGame;
    if (auto loader = IQuickLinkLoader::Find()) loader->InitQuickLink("Canvas", LIST_JACKPOT_TYPE::SLOT);
    if (auto header = HeaderManager::Instance()) header->Show();
    if (auto* text = TxtTitle.Get()) text->SetText(Utils::MapGameNameById(static_cast<int>(game_)));

    const ::DomainConfig* domain = GameManager::DomainInfo();
    const std::optional<std::string> url = domain ? HubUrl(game_, *domain) : std::nullopt;
    if (!url) {
        Platform::Log::Warning("stand-in table: game " + std::to_string(static_cast<int>(game_)) + " has no hub address");
    } else if (auto* hub = dynamic_cast<CardGameHub*>(gm->CurGameHub.Get())) {
        // A game's own hub connects here too.
        hub_ = hub->TypeName();
        hub->Init(*url);
        // Its "message" push shows here until the game's own table binds its pushes.
        StandInCardHub::ListenForTable(*hub, *this);
    } else if (auto* casino = dynamic_cast<CasinoHub*>(gm->CurCasinoHub.Get())) {
        // Likewise a casino game's own hub (its pushes wait for its own table).
        hub_ = casino->TypeName();
        casino->Init(*url);
        if (auto* standIn = dynamic_cast<StandInCasinoHub*>(casino)) standIn->ClientListener(*this);
    }
    const bool premium = gm->AccountInfo && gm->AccountInfo->GoldBalance > 0;
    if (!hub_.empty() && dynamic_cast<CardGameHub*>(gm->CurGameHub.Get())) {
        if (auto background = CardGameBackgroundManager::Instance(); background.IsAlive()) {
            background->SetGameName(Utils::MapGameNameById(static_cast<int>(game_)));
            background->SetBackGround(premium);
        }
    }
    if (auto* bar = ChipBar.Get()) {
        Platform::Handle<StandInTableManager> self(this);
        bar->CallbackWhenChooseChip = [self](int64_t value) {
            if (auto* table = self.Get()) table->curChipValue_ = value;
        };
    }
    if (auto picker = ChooseRoomManager::Instance(); picker.IsAlive()) picker->Init(game_, premium ? 1 : 0);
}

void StandInTableManager::ShowTableMessage(const std::string& text, int32_t seconds) {
    if (auto* t = TxtMessage.Get()) t->SetText(text + " (" + std::to_string(seconds) + " s)");
}

void StandInTableManager::EnterGameResponse(const CasinoResponse<Room>& reply) {
    std::string text = "EnterGame " + std::to_string(reply.ErrorCode);
    if (auto error = Utils::ConvertCasinoError(reply.ErrorCode); error && reply.ErrorCode < 0) text += ": " + *error;
    if (auto* t = TxtMessage.Get()) t->SetText(text);
}

void StandInTableManager::EnterRoom(const CasinoResponse<Room>& reply, int64_t roomValue, uint8_t currency) {
    std::string text = "EnterRoom " + std::to_string(roomValue) + " " + MoneyTypeName(currency) + ": " +
                       std::to_string(reply.ErrorCode);
    if (reply.ErrorCode < 0) {
        const nlohmann::json asked = nlohmann::json::array({roomValue, MoneyTypeName(currency)});
        if (auto error = Utils::ConvertCasinoError(reply.ErrorCode, asked)) text += " " + *error;
    } else if (reply.Result) {
        text += " room " + std::to_string(reply.Result->Id) + " value " + std::to_string(reply.Result->Value) +
                " session " + std::to_string(reply.Result->SessionId);
        if (auto* bar = ChipBar.Get()) bar->Init(game_, currency, roomValue);
    }
    if (auto* t = TxtMessage.Get()) t->SetText(text);
}

std::string StandInTableManager::Describe() const {
    return "stand-in table game=" + std::to_string(static_cast<int>(game_)) + (hub_.empty() ? "" : " hub=" + hub_);
}
