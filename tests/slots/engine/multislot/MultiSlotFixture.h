/*
 * Drives the multi-slot screen without a server. Joins and results enter as JSON, are parsed into
 * the theme's record type and raised on the hubs' static events, which the screen subscribes to
 * while it lives. What the screen sends back in the background lands in the recorder as text, so a
 * test can compare whole calls. A test normally joins a theme, hides its tile, raises results,
 * moves the clock and then drains the recorder.
 */
#pragma once
// The multi-slot tests' fixture: the slot framework's fixture plus a screen with its four tiles
// (no canvases unless a test loads them) whose background hub calls go to a recorder, and
// records of the four themes read from JSON as a hub delivers them.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../SlotFixture.h"
#include "platform/json/Json.h"
#include "slots/engine/multislot/MultiSlotManager.h"
#include "slots/engine/multislot/ScriptButtonSlot.h"

namespace MultiSlotTest {

using SlotTest::Strings;

// Writes each call as "<game>.<call> room=<r> ...".
class RecordingCalls : public IMultiSlotHubCalls {
public:
    Strings calls;
    // Themes that play a line list pass it in `lines`; the others leave it empty and the count is
    // written instead. So "1,2,3" gives "ocean.Spin room=1 lines=1,2,3 merchant=999", while an
    // empty list with 25 gives "dancing.Spin room=2 lines=25 merchant=999".
    void Spin(SlotGame game, int32_t roomId, int32_t, const std::string& lines, int32_t totalLine, int32_t merchantId) override {
        calls.push_back(Name(game) + ".Spin room=" + std::to_string(roomId) +
                        (lines.empty() ? " lines=" + std::to_string(totalLine) : " lines=" + lines) +
                        " merchant=" + std::to_string(merchantId));
    }
    void PlayBonusGameAll(SlotGame game, int32_t roomId, int32_t) override {
        calls.push_back(Name(game) + ".PlayBonusGameAll room=" + std::to_string(roomId));
    }
    // Carries no theme argument, so the name is fixed.
    void PlayCrazyGameAll(int32_t roomId, int32_t) override { calls.push_back("dancing.PlayCrazyGameAll room=" + std::to_string(roomId)); }
    // Empties the recorder as it reads, so each check sees just the calls made since the previous
    // one.
    Strings Take() { return std::exchange(calls, {}); }
    static std::string Name(SlotGame game) {
        switch (game) {
            case SlotGame::KINGDOM: return "kingdom";
            case SlotGame::OCEAN: return "ocean";
            case SlotGame::DANCING: return "dancing";
            case SlotGame::DIZUZAD: return "dizuzad";
            case SlotGame::NONE: break;
        }
        return "none";
    }
};

template <class T>
T ReadRecord(const std::string& json) {
    // A bad record marks the test failed but does not stop it: the caller goes on with a
    // default-constructed record.
    std::string error;
    auto record = Platform::Json::Read<T>(json, &error);
    EXPECT_TRUE(record) << error << " in " << json;
    return record.value_or(T{});
}

class MultiSlotFixture : public SlotTest::SlotFixture {
protected:
    void SetUp() override {
        SlotFixture::SetUp();
        // Created inactive so that the recorder and the four tiles are in place before SetActive
        // starts the screen.
        Platform::GameObject* go = Platform::GameObject::Create("MultiSlotManager", nullptr, false);
        screen = go->AddComponent<MultiSlotManager>();
        calls = std::make_shared<RecordingCalls>();
        screen->HubCalls = calls;
        Platform::GameObject* tiles = Platform::GameObject::Create("Tiles", go);
        screen->BtnKmx = ScriptButtonSlot::Build(tiles, "BtnKmx", SlotGame::KINGDOM);
        screen->BtnOcean = ScriptButtonSlot::Build(tiles, "BtnOcean", SlotGame::OCEAN);
        screen->BtnDancing = ScriptButtonSlot::Build(tiles, "BtnDancing", SlotGame::DANCING);
        screen->BtnDizuzad = ScriptButtonSlot::Build(tiles, "BtnDizuzad", SlotGame::DIZUZAD);
        go->SetActive(true);
        Step();
    }

    ScriptButtonSlot& Tile(SlotGame game) { return *screen->GetScriptButtonSlot(game); }
    // Puts the theme's tile hidden, idle (`auto` false) or auto-spinning, with the theme joined at `bet`.
    void Hidden(SlotGame game, int64_t bet, bool autoSpin) {
        Join(game, bet);
        ScriptButtonSlot& tile = Tile(game);
        tile.Show();
        // The same report a theme's menu makes when its canvas is hidden. With `autoSpin` true it
        // also starts the wait for the first background spin, so a test interested in later spins
        // has to let that one pass and drain it.
        screen->SetBtnChoseSlotState(game, autoSpin);
        tile.Minimize();
    }
    void Join(SlotGame game, int64_t bet) {
        // Holds both "TotalLine" and "Lines", so one text serves the line-count and the line-list
        // records alike.
        const std::string json = R"({"BetValue":)" + std::to_string(bet) +
                                 R"(,"RoomID":2,"CurrencyID":1,"TotalLine":25,"Lines":"1,2,3","AutoSpin":true,"TotalAutoSpin":10})";
        switch (game) {
            case SlotGame::KINGDOM: KingdomHub::KingdomJoingame.Raise(ReadRecord<SlotModel::LineListPlayer>(json)); break;
            case SlotGame::OCEAN: OceanHub::OceanJoingame.Raise(ReadRecord<SlotModel::LineListPlayer>(json)); break;
            case SlotGame::DANCING: DancingHub::DancingJoingame.Raise(ReadRecord<SlotModel::DancingPlayer>(json)); break;
            case SlotGame::DIZUZAD: DizuzadHub::DizuzadJoingame.Raise(ReadRecord<SlotModel::LineCountPlayer>(json)); break;
            case SlotGame::NONE: break;
        }
    }
    // A result of the theme whose record is `json` (the hub's static event).
    void Result(SlotGame game, const std::string& json) {
        // Handlers run inside Raise, so the tile and the recorder can be checked right after this
        // call, without a frame in between. The JSON must suit the theme's record type.
        switch (game) {
            case SlotGame::KINGDOM: KingdomHub::KingdomSpinResult.Raise(ReadRecord<SlotModel::LineListPlayer>(json)); break;
            case SlotGame::OCEAN: OceanHub::OceanResult.Raise(ReadRecord<SlotModel::LineListPlayer>(json)); break;
            case SlotGame::DANCING: DancingHub::DancingResult.Raise(ReadRecord<SlotModel::DancingPlayer>(json)); break;
            case SlotGame::DIZUZAD: DizuzadHub::DizuzadResult.Raise(ReadRecord<SlotModel::LineCountPlayer>(json)); break;
            case SlotGame::NONE: break;
        }
    }
    bool StoredAutoSpin(SlotGame game) const {
        // Reads the stored record, not the tile's status. False means either that the flag is off
        // or that no record has arrived yet.
        switch (game) {
            case SlotGame::KINGDOM: return screen->KmxData && screen->KmxData->AutoSpin;
            case SlotGame::OCEAN: return screen->OceanData && screen->OceanData->AutoSpin;
            case SlotGame::DANCING: return screen->DancingData && screen->DancingData->AutoSpin;
            case SlotGame::DIZUZAD: return screen->DizuzadData && screen->DizuzadData->AutoSpin;
            case SlotGame::NONE: break;
        }
        return false;
    }

    // Belongs to its game object, not to the fixture; it dangles once a test destroys that object.
    MultiSlotManager* screen = nullptr;
    std::shared_ptr<RecordingCalls> calls;
};

}  // namespace MultiSlotTest
