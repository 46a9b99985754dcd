/*
 * Keeps one process-wide pointer that is not owned, and answers from a function-local default
 * object while it is null.
 */
#include "core/IGameManagerServices.h"

namespace {
IGameManagerServices* installed = nullptr;
}

IGameManagerServices& IGameManagerServices::Current() {
    static IGameManagerServices standIn;
    return installed ? *installed : standIn;
}

void IGameManagerServices::Install(IGameManagerServices* services) { installed = services; }
