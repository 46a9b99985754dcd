#include "net/config/DeploymentBaseAddresses.h"

std::string DeploymentBaseAddresses::HostOf(std::string_view baseAddress) {
    size_t scheme = baseAddress.find("://");
    if (scheme != std::string_view::npos) baseAddress.remove_prefix(scheme + 3);
    return std::string(baseAddress);
}
