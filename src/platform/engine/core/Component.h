#pragma once
// Component: behaviour attached to a GameObject. The engine calls its hooks in this order:
// Awake (once, when its object is first active), OnEnable (each time it becomes active and
// enabled), Start (once, before its first Update), Update and LateUpdate (each frame while active
// and enabled), OnDisable, OnDestroy (once, when destroyed, if it was ever awoken).
//
// A component owns its routines (they end when its object is hidden or destroyed) and its named
// timers (they keep running while the object is hidden and end when it is destroyed).
//
// Copies made from a template object copy each component with its copy constructor; a component
// that refers to objects of its own hierarchy remaps them in OnCloned.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/engine/core/Object.h"
#include "platform/engine/core/Routine.h"

namespace Platform {

class GameObject;
class Transform;
class Engine;

// Maps the objects of a template to their copies during Instantiate.
class CloneMap {
public:
    void Add(const Object* original, Object* copy) { map_[original] = copy; }
    // The copy of `original`, or `original` itself when it lies outside the copied hierarchy.
    template <class T>
    T* Map(T* original) const {
        auto it = map_.find(original);
        return it == map_.end() ? original : static_cast<T*>(it->second);
    }
    template <class T>
    void Remap(Handle<T>& h) const {
        if (auto* p = h.Get()) h = Handle<T>(Map(p));
    }
    template <class T>
    void Remap(T*& p) const { p = Map(p); }

private:
    std::unordered_map<const Object*, Object*> map_;
};

class Component : public Object {
public:
    Component();
    Component(const Component& other);
    ~Component() override;

    GameObject* GetGameObject() const { return owner_; }
    Transform* GetTransform() const;
    Engine& GetEngine() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    bool IsDestroying() const { return destroying_; }

    template <class T>
    T* GetComponent() const;

    // A short description of the component's state for the text dump; empty says nothing.
    virtual std::string Describe() const { return {}; }
    // Whether the text dump leaves out this component's object and everything below it (an object
    // made only for the look, which no code reads).
    virtual bool HidesObjectFromDump() const { return false; }
    // The type name shown by the text dump.
    virtual std::string TypeName() const;
    // Called on a copy made by Instantiate once the whole hierarchy has been copied.
    virtual void OnCloned(const CloneMap&) {}

    // Routines.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();

    // Named timers (by the name of the operation they call).
    void Invoke(std::string name, double delaySeconds, std::function<void()> action);
    void InvokeRepeating(std::string name, double delaySeconds, double periodSeconds, std::function<void()> action);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;
    bool IsInvoking() const;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() { noUpdate_ = true; }  // not overridden: the engine stops calling it
    virtual void LateUpdate() { noLateUpdate_ = true; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class Engine;
    friend class RoutineScheduler;
    friend class TimerService;

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool onEnabled_ = false;
    bool destroying_ = false;
    bool noUpdate_ = false;
    bool noLateUpdate_ = false;
    int updateSlot_ = -1;
    int lateSlot_ = -1;
    int routineCount_ = 0;
    int timerCount_ = 0;

    // How Instantiate copies a component, kept once a type rather than in every component: a
    // type's is registered when it is first added to an object; none for types without a copy.
    using Cloner = std::unique_ptr<Component> (*)(const Component&);
    static void RegisterCloner(const std::type_info& type, Cloner cloner);
    static Cloner ClonerOf(const std::type_info& type);
};

}  // namespace Platform

// The templates that reach a component's object (GetComponent and the like) are defined with
// GameObject; every user of a component sees their definitions, so each build type links.
#include "platform/engine/core/GameObject.h"
