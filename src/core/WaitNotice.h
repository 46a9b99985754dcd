#pragma once
// How a wait the player sees says that its answer never came: logged, and the player told
// `messageKey` ("me12" by default, none when empty after translation) through the notice the app
// core installs (MessageContext::SetNotice), or by its way on. Every MessageContext deadline tells
// through it, and so does the loading spinner when it goes by its own time.

#include <functional>
#include <string>
#include <string_view>

// `what` names the wait's owner in the log, `name` the wait; `seconds` is how long it lasted.
// `wayOn`, when given, runs after the notice; a way on that tells the player itself (a popup of its
// own where the deadline's phrase is empty) says so with ToldOnTheWayOn, and the one log line of the
// deadline says whether the player was told either way.
void TellOverdue(const std::string& what, std::string_view name, double seconds, const std::string& messageKey = "me12",
                 const std::function<void()>& wayOn = {});

// Called by what shows the player a message (a command popup, a game's message box): while a
// deadline's way on runs, the deadline counts as told. Elsewhere it does nothing.
void ToldOnTheWayOn();
