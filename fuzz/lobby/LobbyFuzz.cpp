// The lobby, signed in, fed the REST answers and hub pushes of a hostile server: the account,
// jackpots, rankings, events, inbox counts and notices by any number, arrays of any length, texts
// with markup or not UTF-8, the clock moving between them, and the lobby's buttons pressed
// ("&\"BtnInbox\""). Nothing may crash, hang or leak, and what the lobby shows keeps the
// shown-text rules (the header's gold and coin among them).

#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz/lobby/LobbyRun.h"

using namespace HostilePushes;

namespace {

ScreenRun* run = nullptr;

const std::vector<Screen> kScreens = {
    {"lobby", [] { run->SignIn(); }},
    {"signedout", [] {}},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    PlayInLobby(kScreens, run, data, size);
    return 0;
}
