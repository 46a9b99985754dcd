#pragma once
// NotifyHeaderManager: the one-line ticker over the lobby and the tables. It queues the big-win
// announcements that the chat hub pushes (and system texts), formats each once as it is queued,
// and runs them one after another from right to left, a 30-unit gap between two texts, each
// across the bar in 25 s, on entries taken from a pool. With nothing queued it queues the default
// welcome text 5 s after it starts and then at every 60-second check. The overlay installs and
// starts it; the header places it at (0, 240) over the lobby and at (0, 333) in a game.

#include <deque>
#include <string>
#include <vector>

#include "core/BSingleton.h"
#include "lobby/NotifyEntry.h"
#include "net/hubs/ChatScreens.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Math.h"

class NotifyHeaderManager : public BSingleton<NotifyHeaderManager>, public INotifyBar {
public:
    static constexpr double FirstCheckSeconds = 5, CheckSeconds = 60;
    static constexpr const char* DefaultTextKey = "app009";

    Platform::Handle<Platform::GameObject> PanelContent;     // parent of the moving entries
    Platform::Handle<NotifyEntry> NotifyPrefab;              // template of an entry
    std::vector<Platform::Handle<NotifyEntry>> ListNotifyObjs;  // the pool
    int PaddingElement = 30;
    std::deque<std::string> ListNotifyContents;  // formatted texts waiting to run, oldest first

    // Activates the bar and starts its default-text check; called each time it is installed.
    void Init();
    void SetPosition(bool isLobby);
    void SetPosition(float x, float y, float z);
    // Queues the announcements of one push in list order.
    void GetNotify(const std::vector<NotifyModel>& list) override;
    // Formats one announcement (game 0: a system text) and queues it; malformed items are skipped.
    void SpawnMessage(int gameId, const std::string& message);
    void CheckNotify();
    // The game label of an announcement: "(name)", "()" or empty.
    static std::string MapIDGame(int gameId);

    // The bar laid out under `parent` (hidden): "PanelContent" and the entry template "NotifyPrefab".
    static NotifyHeaderManager* Build(Platform::GameObject* parent);

    std::string TypeName() const override { return "NotifyHeaderManager"; }
    std::string Describe() const override;

protected:
    void Update() override;
    void OnCloned(const Platform::CloneMap& map) override;

private:
    NotifyEntry* TakeEntry();

    float _timeSpeedMove = 25;
    Platform::Vector2 _spawnPosition{2000, 0};
    Platform::Vector2 _stopPosition{-1200, 0};
    Platform::Handle<NotifyEntry> _currentNotify;
};
