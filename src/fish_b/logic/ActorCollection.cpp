/*
 * Owns the room's actors and keeps the room's mainActor pointer valid as they go. CreateActor
 * refuses a repeated peerId, while the bulk and main creators append without that check. Both
 * removal paths call Forget, then Dispose, and only then destroy the actor, so the room is not
 * left naming a freed one.
 */
#include "fish_b/logic/ActorCollection.h"

#include "fish_b/logic/VurevGameLogic.h"

namespace Vantora {

bool ActorCollection::CreateActor(std::shared_ptr<ActorProperties> record, Actor** created) {
    if (!record || CheckActorExistsInRoom(record->peerId)) return false;
    const int32_t mirror = room_ ? room_->GetMainActorSittingId() : 0;
    actors_.push_back(std::make_unique<Actor>(std::move(record), mirror, room_));
    if (created) *created = actors_.back().get();
    return true;
}

void ActorCollection::CreateActorsByActorPropertieArrayWithOutActorId(
    const std::vector<std::shared_ptr<ActorProperties>>& records, const ActorProperties& own) {
    for (const auto& record : records)
        if (record && record->peerId != own.peerId)
            actors_.push_back(std::make_unique<Actor>(record, own.sittingId, room_));
}

MainActor* ActorCollection::CreateMainActor(std::shared_ptr<ActorProperties> record, bool viewer) {
    if (!record) return nullptr;
    // Has to be set before construction, because the Actor constructor reads it to decide whether
    // to build views.
    record->isViewer = viewer;
    auto actor = std::make_unique<MainActor>(std::move(record), room_);
    MainActor* raw = actor.get();
    actors_.push_back(std::move(actor));
    // The collection keeps ownership, and room_->mainActor is not set here.
    return raw;
}

void ActorCollection::Forget(const Actor* actor) {
    if (room_ && room_->mainActor == actor) room_->mainActor = nullptr;
}

Actor* ActorCollection::GetActorByPlayerId(const std::string& peerId) const {
    for (const auto& a : actors_)
        if (a->Properties().peerId == peerId) return a.get();
    return nullptr;
}

Actor* ActorCollection::GetActorBySittingId(int32_t sittingId) const {
    for (const auto& a : actors_)
        if (a->Properties().sittingId == sittingId) return a.get();
    return nullptr;
}

void ActorCollection::RemoveActor(const ActorProperties& record) {
    for (auto it = actors_.begin(); it != actors_.end(); ++it) {
        if ((*it)->Properties().peerId != record.peerId) continue;
        Forget(it->get());
        (*it)->Dispose();
        // The erase invalidates `it`, and `record` may belong to the erased actor, so neither is
        // used afterwards.
        actors_.erase(it);
        return;
    }
}

void ActorCollection::RemoveAllPlayer() {
    for (auto& a : actors_) {
        Forget(a.get());
        a->Dispose();
    }
    actors_.clear();
}

}  // namespace Vantora
