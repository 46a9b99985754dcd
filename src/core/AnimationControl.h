#pragma once
// AnimationControl: plays the states of the animator on its object by short names. A clip named
// "Hero_Run" is played as "Run" (the part after the last "_"); of several clips with the same short
// name the first one counts. Animation events named "OnFinish" at the end of clips report the
// state last played to FinishAction.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/animation/Animator.h"
#include "platform/engine/core/Component.h"

class AnimationControl : public Platform::Component, public Platform::IAnimationEventReceiver {
public:
    void Init();
    void CreateStateList();
    void Play(const std::string& playState);
    void Play(int clipIndex);
    void Stop();
    void OnFinish();

    // The short name last played ("Idle" at start).
    const std::string& CurrentState() const { return _currentState; }
    // Short name to full clip name, in the animator's order.
    const std::vector<std::pair<std::string, std::string>>& StateList() const { return _stateList; }

    std::function<void(const std::string&)> FinishAction;

    bool OnAnimationEvent(const Platform::AnimationEvent& e) override;
    std::string Describe() const override { return "state=" + _currentState; }

protected:
    void Awake() override { Init(); }

private:
    const std::string* FindClip(const std::string& shortName) const;

    std::string _currentState = "Idle";
    std::vector<std::pair<std::string, std::string>> _stateList;
    Platform::Handle<Platform::Animator> _animator;
};
