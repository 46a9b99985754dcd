/*
 * Keeps one shared current configuration; replacing or resetting it leaves holders of the earlier
 * pointer with their old, still living object.
 */
#include "fish_a/core/model/Config.h"

namespace Vurev {

std::shared_ptr<Config> Config::GetInstance() {
    if (!current_) current_ = std::make_shared<Config>();
    return current_;
}

std::shared_ptr<Config> Config::GetInstance(ConfigSetting setting) {
    current_ = std::make_shared<Config>(std::move(setting));
    return current_;
}

void Config::Reset() { current_.reset(); }

}  // namespace Vurev
