#pragma once
// IdentityTokenCheck: a bearer-token check for the sandbox hubs that asks the sandbox identity
// service (the HTTP sandbox at `base`, "http://127.0.0.1:<port>") whether a token is in force: its
// account answer ("/api/Account/GetAccountInfo") has code 0 only for one. Accepted tokens are
// remembered; the check may run on any thread.

#include <functional>
#include <string>

namespace Sandbox {

std::function<bool(const std::string& token)> IdentityTokenCheck(std::string base);

}  // namespace Sandbox
