#pragma once
// ICasinoHub: what the app core and the lobby header ask of a casino (or Catte) table's hub
// client: leave the game before the hub is reset. The table framework (above the app core)
// supplies the clients; TableHubRegistry tells the app core which class to add for each game.

#include <string>

#include "net/hubs/BSignalRCore.h"

class ICasinoHub : public BSignalRCore {
public:
    // Hub call "ExitGame" without arguments; the answer is ignored.
    virtual void ExitGame() = 0;
    // Hub call "SendMessage" with a table chat line (the quick chat's phrases and emoticons).
    virtual void SendMessage(const std::string& chatcontend) = 0;
};
