/*
 * Maps short names to the clips of the object's animator and plays clips through that map. Init
 * fills the list, the Play overloads look names up in it, and a finish event hands the last played
 * name to FinishAction.
 */
#include "core/AnimationControl.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"

void AnimationControl::Init() {
    _currentState = "Idle";
    _stateList.clear();
    _animator = Platform::Handle<Platform::Animator>(GetComponent<Platform::Animator>());
    CreateStateList();
}

// Does not clear the list: called without Init, it only adds short names not yet listed.
void AnimationControl::CreateStateList() {
    Platform::Animator* animator = _animator.Get();
    if (!animator || !animator->Controller()) return;
    for (const Platform::AnimatorState& clip : animator->Controller()->states) {
        // "Hero_Run_Fast" gives "Fast"; a name without "_" is kept whole.
        const size_t underscore = clip.name.rfind('_');
        std::string shortName = underscore == std::string::npos ? clip.name : clip.name.substr(underscore + 1);
        if (!FindClip(shortName)) _stateList.emplace_back(std::move(shortName), clip.name);
    }
}

// The pointer leads into _stateList and holds only until the list changes.
const std::string* AnimationControl::FindClip(const std::string& shortName) const {
    for (auto& [name, clip] : _stateList)
        if (name == shortName) return &clip;
    return nullptr;
}

// An unknown name changes nothing, not even _currentState.
void AnimationControl::Play(const std::string& playState) {
    const std::string* clip = FindClip(playState);
    if (!clip) return;
    _currentState = playState;
    if (Platform::Animator* animator = _animator.Get()) animator->Play(*clip, 0);
}

void AnimationControl::Play(int clipIndex) {
    if (clipIndex < 0 || static_cast<size_t>(clipIndex) >= _stateList.size()) {
        Platform::Log::Error("Cannot Find Clip in " + GetGameObject()->Name());
        return;
    }
    Play(std::string(_stateList[static_cast<size_t>(clipIndex)].first));
}

// _currentState stays as it was, so CurrentState() still gives the last played name.
void AnimationControl::Stop() {
    Platform::Animator* animator = _animator.Get();
    if (!animator) return;
    // Stopping is returning to the first frame of Idle, when there is one.
    if (const std::string* idle = FindClip("Idle")) animator->Play(*idle, 0);
}

void AnimationControl::OnFinish() {
    if (FinishAction) FinishAction(_currentState);
}

// Returns true only for the event it handled.
bool AnimationControl::OnAnimationEvent(const Platform::AnimationEvent& e) {
    if (e.functionName != "OnFinish") return false;
    OnFinish();
    return true;
}
