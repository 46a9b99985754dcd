#include "net/config/EventConfig.h"

EventConfig EventConfig::GetDefault() {
    EventConfig c;
    c.EventTaiXiu = true;
    c.EventHiLo = true;
    c.EventPhucsinh = true;
    c.EventMiniPoker = true;
    c.EventBauCua = false;
    return c;
}
