#pragma once
// StaticFiles: serves the files below a folder under a path prefix (GET and HEAD), as the bundle
// server does with the manifest "CRCOutput.json" and the bundles. The query is ignored. Paths that
// would leave the folder ("..", links pointing out of it) are refused.

#include <filesystem>
#include <string>

#include "sandbox/http/RouteHandler.h"

namespace Sandbox {

class StaticFiles : public RouteHandler {
public:
    // `prefix` like "/bundles/1.0.0/"; `folder` must exist.
    StaticFiles(std::string prefix, std::filesystem::path folder);
    std::optional<SandboxAnswer> Handle(const SandboxRequest& request) override;

    static std::string ContentTypeFor(const std::filesystem::path& file);

private:
    std::string prefix_;
    std::filesystem::path folder_;
};

}  // namespace Sandbox
