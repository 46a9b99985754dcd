// The pushes of the mini-game hub: each is registered once with its argument types and handed
// to its game's controller while that exists. A push whose arguments do not read as its records
// is logged and dropped by the connection; the other pushes carry on.

#include <functional>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "minigames/frame/MiniGameControllers.h"
#include "minigames/frame/MiniGameHub.h"
#include "net/hubs/HubRecords.h"

namespace {

using Platform::Json::Raw;

// A handler that passes the arguments to the controller `I` through `deliver`, or drops them.
template <class I, class... A>
std::function<void(A...)> ToController(std::type_identity_t<void (*)(I&, A...)> deliver) {
    // The controller is looked up at each push and not at registration, so one handler serves
    // windows that open and close later. Only the plain function pointer is captured, which keeps
    // no window alive. The arguments are the handler's own copies, so they can be moved on. The
    // type_identity_t in the signature keeps the compiler from deducing from the lambda, which is
    // why each use spells out its types and the lambda may capture nothing.
    return [deliver](A... args) {
        if (auto* c = FindMiniGameController<I>()) deliver(*c, std::move(args)...);
    };
}

}  // namespace

// The types are written twice for each push, in On and in ToController, and both lists must agree
// with the order the server sends. A push tied to the wrong controller type would still compile if
// the method fits, so check the interface as well as the name.
void MiniGameHub::ClientListenerInLobby() {
    using Rooms = std::vector<CurrentRoomsModel>;
    using History = std::vector<GameHistory>;
    using Bets = std::vector<BetOfAccount>;
    using Results = std::vector<AccountResultModel>;

    // Raw hands the JSON over unread, so the check against record types does not cover its
    // contents; the controller has to read it and cope with a bad shape.
    On<Raw>("jackpotMiniPoker", ToController<IMiniPokerManager, Raw>(
                                    [](IMiniPokerManager& c, Raw d) { c.JackpotMiniPoker(d); }));
    // This is where a spin's result arrives, apart from the ack that Spin handles.
    On<Raw>("resultSpinMiniPoker", ToController<IMiniPokerManager, Raw>(
                                       [](IMiniPokerManager& c, Raw d) { c.ResultSpinMiniPoker(d); }));

    // The Tai Xiu pushes are read into records before the controller sees them, and the lists may
    // be empty.
    On<Rooms>("currentRoomsInfo",
              ToController<ITaiXiuManager, Rooms>([](ITaiXiuManager& c, Rooms d) { c.CurrentRoomsTaiXiu(d); }));
    On<CurrentSessionModel>("currentSession", ToController<ITaiXiuManager, CurrentSessionModel>(
                                                  [](ITaiXiuManager& c, CurrentSessionModel d) { c.CurrentSessionTaiXiu(d); }));
    On<History>("gameHistory",
                ToController<ITaiXiuManager, History>([](ITaiXiuManager& c, History d) { c.LoadHistory(d); }));
    // Two arguments arrive, the bets first and the balance second. Swapping them would make the
    // push unreadable as these types.
    On<Bets, int64_t>("betOfAccount", ToController<ITaiXiuManager, Bets, int64_t>(
                                          [](ITaiXiuManager& c, Bets d, int64_t balance) { c.UpdateBetOfAccount(d, balance); }));
    On<CurrentResultModel>("currentResult", ToController<ITaiXiuManager, CurrentResultModel>(
                                                [](ITaiXiuManager& c, CurrentResultModel d) { c.UpdateResultTaiXiu(d); }));
    On<Results>("resultOfAccount",
                ToController<ITaiXiuManager, Results>([](ITaiXiuManager& c, Results d) { c.ResultOfAccount(d); }));

    On<Raw>("resultHiLoAccountInfo",
            ToController<IHiLoManager, Raw>([](IHiLoManager& c, Raw d) { c.UpdateHiLoAccountInfo(d); }));
    On<Raw>("resultHiLoSetBet", ToController<IHiLoManager, Raw>([](IHiLoManager& c, Raw d) { c.UpdateHiLoSetBet(d); }));
    On<Raw>("jackpotHiLo", ToController<IHiLoManager, Raw>([](IHiLoManager& c, Raw d) { c.UpdatejackpotHiLo(d); }));

    // The outcome of a Phuc Sinh spin comes here, while PhucSinh_Spin itself acts only on a
    // negative reply.
    On<Raw>("resultISpin", ToController<IPhucSinhManager, Raw>([](IPhucSinhManager& c, Raw d) { c.ResultSpinData(d); }));
    On<Raw>("jackpotGod", ToController<IPhucSinhManager, Raw>([](IPhucSinhManager& c, Raw d) { c.JackpotData(d); }));

    using Session = std::optional<CurrentSessionBauCua>;
    using Dice = std::optional<CurrentResultBauCua>;
    using RoomInfo = std::optional<CurrentRoomsInfoBauCua>;
    using StakesCF = std::vector<BetOfAccountBauCua>;
    using PrizesCF = std::vector<ResultOfAccountBauCua>;
    using Extends = std::vector<ExtendRoomBauCua>;
    // The session, dice and room records of Bau Cua are optional, unlike those of Tai Xiu, so
    // these three controller methods must be ready for an empty one.
    On<Session>("currentSessionCF",
                ToController<IBauCuaManager, Session>([](IBauCuaManager& c, Session d) { c.GetCurrentSession(d); }));
    On<Dice>("currentResultCF", ToController<IBauCuaManager, Dice>([](IBauCuaManager& c, Dice d) { c.GetCurrentResult(d); }));
    On<RoomInfo>("currentRoomsInfoCF",
                 ToController<IBauCuaManager, RoomInfo>([](IBauCuaManager& c, RoomInfo d) { c.GetCurrentRoomsInfo(d); }));
    // The argument order is the same as in betOfAccount, but with Bau Cua's own record type.
    On<StakesCF, int64_t>("betOfAccountCF", ToController<IBauCuaManager, StakesCF, int64_t>(
                                                [](IBauCuaManager& c, StakesCF d, int64_t balance) { c.GetBetInfoAccount(d, balance); }));
    On<PrizesCF>("resultOfAccountCF",
                 ToController<IBauCuaManager, PrizesCF>([](IBauCuaManager& c, PrizesCF d) { c.GetAccountResult(d); }));
    On<Extends>("extendRoomCF", ToController<IBauCuaManager, Extends>([](IBauCuaManager& c, Extends d) { c.GetExtendRoom(d); }));
    // Among the Bau Cua pushes, the history alone stays Raw, so its reading is left to the
    // controller.
    On<Raw>("gameHistoryCF", ToController<IBauCuaManager, Raw>([](IBauCuaManager& c, Raw d) { c.GetGameHistory(d); }));

    // LWSpin does nothing with a reply of 0 or more, so a spin that was taken is finished from
    // here.
    On<Raw>("resultLWSpin", ToController<ILuckyWildManager, Raw>([](ILuckyWildManager& c, Raw d) { c.ResultSpin(d); }));
    On<Raw>("jackpotLW", ToController<ILuckyWildManager, Raw>([](ILuckyWildManager& c, Raw d) { c.ResultJackpot(d); }));

    On<Raw>("ottUpdateRooms", ToController<IOanTuTiManager, Raw>([](IOanTuTiManager& c, Raw d) { c.LoadRoomInfo(d); }));
    On<Raw>("ottUpdateMatch", ToController<IOanTuTiManager, Raw>([](IOanTuTiManager& c, Raw d) { c.UpdateMatch(d); }));
    // The name is shared with the call that sends a chat line, but this is the incoming direction.
    On<Raw>("ottChatMessage", ToController<IOanTuTiManager, Raw>([](IOanTuTiManager& c, Raw d) { c.ShowChat(d); }));
    // This picks the ShowMessenger overload that takes Raw; negative call replies use the one that
    // takes a number.
    On<Raw>("ottMessage", ToController<IOanTuTiManager, Raw>([](IOanTuTiManager& c, Raw d) { c.ShowMessenger(d); }));
    On<Raw>("ottUpdateArena", ToController<IOanTuTiManager, Raw>([](IOanTuTiManager& c, Raw d) { c.UpdateArena(d); }));
}
