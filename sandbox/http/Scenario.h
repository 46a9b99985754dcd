#pragma once
// Scenario: a JSON file that sets up a sandbox server. Routes are tried in the order written, then
// the identity service, then the configuration endpoint, then the static folders:
//
// {
//   "routes": [
//     { "method": "POST", "path": "/api/Account/Login",          // "*" method, "/prefix*" path
//       "match": { "query": { "page": "1" },                      // every key must be equal
//                  "body": { "UserName": "tester" },              // JSON body contains these
//                  "bodyContains": "tester",                      // raw body contains the text
//                  "after": "paid" },                             // only once a route set "paid"
//       "sets": "paid",                                           // a mark this route raises
//       "answer": { "status": 200,
//                   "headers": { "Set-Cookie": "sid=1; path=/" }, // or [["Name", "value"], ...]
//                   "body": { "c": 0 },                           // JSON (sent as text) or a string
//                   "bodyFile": "answers/login.json",             // instead of "body"
//                                                  // "@TODAY@" in an answer: the local date
//                                                  // (yyyy-MM-dd) when it is sent
//                   "delay": 0.5,                                 // seconds before answering
//                   "never": false } }                            // true: never answer
//   ],
//   "identity": { "users": [ { "username": "tester", "password": "secret" } ] },  // IdentityService.h
//   "config": { "key": "<Base64 of 32 bytes>", "document": { ... } or "documentFile": "config.json",
//               "quoted": false },
//   "static": [ { "prefix": "/bundles/", "dir": "bundles" } ],
//   "extends": "../base.json",                                    // a base scenario (below)
//   "configPatch": [ { "op": "replace", "path": "/Status", "value": 1 },   // JSON Patch, where an
//                    { "op": "replace", "path": "/Games/Id=3/On", "value": true } ]  // array element
//                                                  // may be named by a member value (Scenario.cpp)
// }
//
// File names are relative to the folder of the scenario file that names them. A scenario that
// extends a base keeps the base's routes after its own and takes the base's identity, config and
// static folders where it has none of its own; "configPatch" changes the configuration document
// in force (the base's or its own), and a failing "test" operation refuses the scenario.

#include <filesystem>
#include <string>

namespace Sandbox {

class HttpSandbox;

class Scenario {
public:
    // Adds the scenario's handlers to `server`; false, with `error`, for a file that cannot be used
    // (then nothing was added).
    static bool Load(const std::filesystem::path& file, HttpSandbox& server, std::string& error);
    static bool LoadText(const std::string& text, const std::filesystem::path& baseDir, HttpSandbox& server,
                         std::string& error);
};

}  // namespace Sandbox
