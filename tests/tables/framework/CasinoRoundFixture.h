/*
 * Turns the calls a hub makes on its table into lines of text, so that a test can compare both the
 * calls and their order. SetUp creates the three recorders and finds the hubs through gm, and
 * ConnectRounds then joins each hub to its recorder and address. A test has to connect a hub
 * before it can expect replies or pushes to arrive.
 */
#pragma once
// The Baccarat, Sedie and Sicbo hubs under test: the casino family's engine, app core and
// in-memory hub peer, with recording stand-ins of the three table controllers (each its own
// bet-gate controller), writing "<operation> <record as JSON>" into the shared journal.

#include <string>
#include <vector>

#include "CasinoFamilyFixture.h"
#include "tables/framework/ICasinoBetGateManager.h"

namespace CasinoFamilyTest {

// Face supplies both the interface and its room, player and bet record types, so one template
// serves all three tables.
template <class Face>
class RecordingRoundTable : public Platform::Component, public Face, public ICasinoBetGateManager {
public:
    using Room = typename Face::RoomRecord;
    // Borrowed and null at first; the overrides write through it unchecked, so it must be set
    // before a hub calls in.
    Journal* journal = nullptr;

    void EnterGameResponse(const CasinoResponse<Room>& reply) override { Note("EnterGameResponse", reply); }
    void UpdateRoomInfo(const Room& room) override { Note("UpdateRoomInfo", room); }
    void RemovePlayer(const std::vector<CasinoPlayerLeave>& leavers) override { Note("RemovePlayer", leavers); }
    void ExitRoomSuccess(const CasinoResponse<CasinoPlayerLeave>& envelope) override { Note("ExitRoomSuccess", envelope); }
    void AddPlayer(const typename Face::PlayerRecord& player) override { Note("AddPlayer", player); }
    void GetChatMessage(const std::string& id, const std::string& name, const std::string& text) override {
        journal->lines.push_back("GetChatMessage " + id + "|" + name + "|" + text);
    }
    void UpdateBetMoney(const typename Face::BetRecord& bet) override { Note("UpdateBetMoney", bet); }
    void ReadyPlayer(const CasinoPlayerLeave& ready) override { Note("ReadyPlayer", ready); }
    // Recorded, then shown as the table does.
    void ShowMessage(int64_t code, const nlohmann::json& args) override {
        // The line holds the code alone; args are passed on below but not recorded.
        journal->lines.push_back("ShowMessage " + std::to_string(code));
        // The qualified call runs the interface's own version, which this override would otherwise
        // hide, so a toast can still be checked.
        Face::ShowMessage(code, args);
    }
    // Returning itself puts cleared bets in the same journal, in order with the other calls.
    ICasinoBetGateManager* betGateManager() override { return this; }
    void CallBackClearBet(const CasinoResponse<CasinoPlayerClearBet>& envelope) override {
        Note("CallBackClearBet", envelope);
    }

protected:
    template <class T>
    void Note(const std::string& op, const T& value) {
        journal->lines.push_back(op + " " + Platform::Json::Write(value));
    }
};

class RecordingBaccarat final : public RecordingRoundTable<IBaccaratTable> {
public:
    void UpDateCard(const BaccaratHand& hand) override { Note("UpDateCard", hand); }
};
using RecordingSedie = RecordingRoundTable<ISedieTable>;
using RecordingSicbo = RecordingRoundTable<ISicboTable>;

class CasinoRoundFixture : public CasinoFamilyFixture {
protected:
    static constexpr const char* kBaccaratHub = "http://tables.test/baccarat/hub";
    static constexpr const char* kSedieHub = "http://tables.test/sedie/hub";
    static constexpr const char* kSicboHub = "http://tables.test/sicbo/hub";

    void SetUp() override {
        CasinoFamilyFixture::SetUp();
        baccarat = Add<RecordingBaccarat>();
        sedie = Add<RecordingSedie>();
        sicbo = Add<RecordingSicbo>();
        // The cast gives null if gm holds another kind of hub, and the assertion below then ends
        // the set-up before a test body runs.
        baccaratHub = dynamic_cast<BaccaratHub*>(gm->BaccaratHub.Get());
        sedieHub = dynamic_cast<SedieHub*>(gm->SedieHub.Get());
        sicboHub = dynamic_cast<SicboHub*>(gm->SicboHub.Get());
        ASSERT_TRUE(baccaratHub && sedieHub && sicboHub);
    }
    // Kept apart from SetUp so that a test can act on hubs that are not connected yet, or connect
    // them itself.
    void ConnectRounds() {
        Connect(baccaratHub, baccarat, kBaccaratHub);
        Connect(sedieHub, sedie, kSedieHub);
        Connect(sicboHub, sicbo, kSicboHub);
    }

    RecordingBaccarat* baccarat = nullptr;
    RecordingSedie* sedie = nullptr;
    RecordingSicbo* sicbo = nullptr;
    BaccaratHub* baccaratHub = nullptr;
    SedieHub* sedieHub = nullptr;
    SicboHub* sicboHub = nullptr;
};

}  // namespace CasinoFamilyTest
