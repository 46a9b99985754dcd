#pragma once
// CacheResponseControl: the join answers that arrive while the lobby is still current, kept until
// the table screen opens and replays the first present (battle, viewer, normal).

#include <optional>

#include "platform/realtime/Operation.h"

class CacheResponseControl {
public:
    static CacheResponseControl& GetInstance() {
        static CacheResponseControl instance;
        return instance;
    }
    std::optional<Platform::Realtime::OperationResponse> battleInfo, normalInfo, viewerInfo;
};
