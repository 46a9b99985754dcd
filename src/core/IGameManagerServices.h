#pragma once
// What the shared helpers and overlays need of the app core (GameManager): the loaded log
// settings, the signed-in account, the loading spinner and the current game. The app core
// installs itself with Install(); until then a neutral stand-in answers as if no configuration
// were loaded and nobody were signed in.

#include <cstdint>
#include <optional>
#include <string>

class IRemoteLogSink;

class IGameManagerServices {
public:
    virtual ~IGameManagerServices() = default;

    // GameConfig.LogClientLevel (5 unless the configuration says otherwise).
    virtual int LogClientLevel() const { return 5; }
    // DomainConfig.LogUrl; empty while no configuration is loaded.
    virtual std::string LogUrl() const { return {}; }
    // The REST client's GET without cookie and token; none before it exists.
    virtual IRemoteLogSink* RemoteLog() { return nullptr; }

    // AccountInfo.AccountID of the signed-in player; none while signed out.
    virtual std::optional<int64_t> SignedInAccountId() const { return std::nullopt; }

    // The global loading spinner.
    virtual void HideLoading() {}
    // A toast for `seconds` (a wait past its deadline says so).
    virtual void ShowMessage(const std::string& /*message*/, float /*seconds*/) {}

    // The current game's card or casino hub and the way back to the lobby.
    virtual bool HasCurGameHub() const { return false; }
    virtual void ResetCurGameHub() {}
    virtual void SetCurGame(int /*gameId*/) {}
    virtual void CloseGame() {}
    // GameManager.ChatChannelCurGame: the chat channel of the current table game; empty for none.
    virtual std::string CurGameChatChannel() const { return {}; }

    // GameManager.CambodianFontBold / CambodianFontRegular: the Khmer fonts by name.
    virtual std::string CambodianFontBold() const { return {}; }
    virtual std::string CambodianFontRegular() const { return {}; }

    // The installed app core, or the neutral stand-in.
    static IGameManagerServices& Current();
    // Installs `services` (none restores the stand-in). The caller keeps ownership.
    static void Install(IGameManagerServices* services);
};
