/*
 * Builds the advert list anew on each call, so its links follow the deployment installed at that
 * moment.
 */
#include "net/config/AdGameConfig.h"

#include "net/config/Deployment.h"

std::vector<AdGameConfig> AdGameConfig::GetAdConfigs() {
    const std::string& site = Deployment::Current().WebsiteAddress;
    std::vector<AdGameConfig> list;
    for (const char* image : {"tavlo1", "tavlo2", "tavlo3", "tavlo4"}) list.emplace_back(image, site, 5);
    return list;
}
