/*
 * Loads the game list, shows it on a pool of cloned lines and sends the blocked ids back as one
 * comma-separated text. The tab relies on a shared index: entry i of answer_ belongs to line i of
 * lsGame, even when that line is hidden. ShowGames sets up this pairing and GameBlock reads it
 * back when the player confirms. The loading overlay is shown before each request and hidden by
 * whichever callback answers.
 */
#include "account/BlockGame.h"

#include "account/FormFields.h"
#include "account/Visibility.h"
#include "core/Utils.h"
#include "lobby/LayoutKit.h"
#include "platform/engine/core/Transform.h"
#include "net/rest/Connector.h"

using namespace FormFields;
using Platform::Handle;
using Visibility::SetShown;

std::string BlockGameLine::Describe() const {
    return "game=" + std::to_string(id) + (Blocked() ? " blocked" : " playable");
}

void BlockGameLine::OnCloned(const Platform::CloneMap& map) { RemapAll(map, txtNamegame, isBlock); }

void BlockGame::Start() { LayoutKit::Bind(this, btnConfirm, &BlockGame::Confirm); }

// The kind selector follows the dropdown while this tab is shown.
void BlockGame::OnEnable() { LoadBlockGame(); }

void BlockGame::OnDisable() {
    SetShown(panelGameBlock, false);
    Empty(inputOTP);
}

void BlockGame::LoadBlockGame() {
    ::Connector* connector = Rest();
    if (!connector) return;
    ShowLoading();
    lsGameBlock.clear();
    Handle<BlockGame> self(this);
    connector->GetListGame(
        [self](const std::vector<GameInfo>& games) {
            // Only the drawing depends on the tab being alive; the overlay is hidden in either
            // case, or it would stay up after the tab is gone.
            if (auto* tab = self.Get()) tab->ShowGames(games);
            HideLoading();
        },
        [self](const std::string& text) {
            if (auto* tab = self.Get()) Say(tab->notify, text);
            HideLoading();
        });
}

void BlockGame::ShowGames(const std::vector<GameInfo>& games) {
    SetShown(panelGameBlock, true);
    Platform::GameObject* container = panelGameBlock.Get();
    BlockGameLine* sample = sampleGameBlock.Get();
    // The pool only grows. With 3 lines and 5 games it adds Line4 and Line5; a later, shorter list
    // leaves the surplus lines hidden. Without a sample or container nothing is added, and games
    // beyond the pool get no line.
    while (lsGame.size() < games.size() && sample && container) {
        Platform::GameObject* copy = Platform::Instantiate(sample->GetGameObject(), container);
        copy->SetName("Line" + std::to_string(lsGame.size() + 1));
        copy->GetTransform()->SetLocalScale({1, 1, 1});
        copy->SetActive(true);
        lsGame.emplace_back(copy->GetComponent<BlockGameLine>());
    }
    if (container) {
        auto* t = container->GetTransform();
        // The height counts every pooled line, hidden ones included: 5 lines make 3 rows, so 3 *
        // 60 + 20 = 200.
        t->SetSizeDelta({t->SizeDelta().x, ContainerHeight(lsGame.size())});
    }
    // Hiding all lines first clears leftovers of a longer earlier list, as the loop below shows
    // only lines it fills.
    for (auto& line : lsGame) SetShown(line, false);
    answer_ = games;
    for (size_t i = 0; i < games.size(); ++i) {
        const GameInfo& game = games[i];
        const std::string name = Utils::MapGameNameById(game.GameID);
        BlockGameLine* line = i < lsGame.size() ? lsGame[i].Get() : nullptr;
        // A game without a known name leaves its line hidden rather than moving later games up,
        // which keeps line i and answer i paired.
        if (name.empty() || !line) continue;
        SetText(line->txtNamegame, name);
        if (auto* t = line->isBlock.Get()) t->SetIsOnWithoutNotify(game.Enable);
        line->id = game.GameID;
        line->GetGameObject()->SetActive(true);
    }
}

void BlockGame::GameBlock() {
    std::string text;
    auto add = [&text](int32_t id) { text += "," + std::to_string(id); };
    for (size_t i = 0; i < answer_.size(); ++i) {
        // A shown line counts by its switch; a game without one keeps the server's state.
        const BlockGameLine* line = i < lsGame.size() && Visibility::IsShown(lsGame[i]) ? lsGame[i].Get() : nullptr;
        if (line ? line->Blocked() : !answer_[i].Enable) add(answer_[i].GameID);
    }
    // Each id was added with a comma before it, so the first character is dropped: ids 3 and 7
    // give ",3,7" and then "3,7". With nothing blocked the text stays empty.
    lsGameBlock = text.empty() ? text : text.substr(1);
}

void BlockGame::Confirm() {
    ::Connector* connector = Rest();
    if (!connector) return;
    ShowLoading();
    // Must run before the request, since it rebuilds lsGameBlock from the switches as they stand
    // now.
    GameBlock();
    Handle<BlockGame> self(this);
    auto ends = [self](bool success, const std::string& text) {
        HideLoading();
        auto* tab = self.Get();
        if (!tab) return;
        SayOutcome(tab->notify, text, success);
        Empty(tab->inputOTP);
    };
    connector->ConfirmBlockGame(
        lsGameBlock, kindOTP ? kindOTP->Kind() : std::string(), Read(inputOTP),
        [ends] { ends(true, Phrase("se51")); }, [ends](const std::string& text) { ends(false, text); });
}

void BlockGame::OnCloned(const Platform::CloneMap& map) {
    for (auto& line : lsGame) map.Remap(line);
    RemapAll(map, sampleGameBlock, panelGameBlock, kindOTP, inputOTP, btnConfirm, notify);
}
