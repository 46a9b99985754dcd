#pragma once
// ActorCollection: the actors of a room in the order they came, the own one included. Lookups
// give the first actor in that order with the id or seat asked for.

#include <memory>
#include <string>
#include <vector>

#include "fish_b/logic/Actor.h"

namespace Vantora {

class VurevGameLogic;

class ActorCollection {
public:
    explicit ActorCollection(VurevGameLogic* room) : room_(room) {}
    ~ActorCollection() { RemoveAllPlayer(); }

    // False (and no actor) when one with the record's `peerId` exists; else a new actor,
    // mirrored for the own seat, is appended and handed back.
    bool CreateActor(std::shared_ptr<ActorProperties> record, Actor** created = nullptr);
    // An actor, mirrored for the own record's seat, for every record but the own one.
    void CreateActorsByActorPropertieArrayWithOutActorId(const std::vector<std::shared_ptr<ActorProperties>>& records,
                                                         const ActorProperties& own);
    MainActor* CreateMainActor(std::shared_ptr<ActorProperties> record, bool viewer);
    bool CheckActorExistsInRoom(const std::string& peerId) const { return GetActorByPlayerId(peerId) != nullptr; }
    Actor* GetActorByPlayerId(const std::string& peerId) const;
    Actor* GetActorBySittingId(int32_t sittingId) const;
    void RemoveActor(const ActorProperties& record);
    void RemoveAllPlayer();

    const std::vector<std::unique_ptr<Actor>>& Actors() const { return actors_; }

private:
    // The room stops naming an actor that goes.
    void Forget(const Actor* actor);

    VurevGameLogic* room_;
    std::vector<std::unique_ptr<Actor>> actors_;
};

}  // namespace Vantora
