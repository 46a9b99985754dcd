#include "lobby/NotifyHeaderManager.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"

void NotifyHeaderManager::Init() { GetGameObject()->SetActive(true); }

void NotifyHeaderManager::SetPosition(bool isLobby) { SetPosition(0, isLobby ? 240.f : 333.f, 0); }

void NotifyHeaderManager::SetPosition(float x, float y, float z) { GetTransform()->SetLocalPosition({x, y, z}); }
