#pragma once
// How a wait the player sees says that its answer never came: logged, and the player told
// `messageKey` ("me12" by default, none when empty after translation) through the notice the app
// core installs (MessageContext::SetNotice). Every MessageContext deadline tells through it, and so
// does the loading spinner when it goes by its own time.

#include <string>
#include <string_view>

// `what` names the wait's owner in the log, `name` the wait; `seconds` is how long it lasted.
void TellOverdue(const std::string& what, std::string_view name, double seconds, const std::string& messageKey = "me12");
