/*
 * Lets a caller start a tween on a transform by giving only the arguments that differ from the
 * defaults. The call lands in an inline shorthand, which reads the start value from the transform
 * if none was given, fills in what is left and passes everything to the pure virtual full form. An
 * implementation therefore overrides one starter and every shorthand reaches it. The class has no
 * data members, so what a tween needs travels in that one call. Which shorthand runs is settled at
 * compile time by the number, order and types of the arguments, so a change to one signature can
 * redirect calls meant for another.
 */
#pragma once
// IMyTween: the tween starter's face: one full PlayTween and its 75 shorthand forms, each of
// which forwards to the full form with the defaults of what it does not take (end delay 0,
// start delay 0, linear ease, loop NONE, count -1, not relative). Groups 1 to 12 take, after
// the end value and the duration: nothing; start delay; ease; ease and start delay (the tagged
// forms: start delay, then ease); loop; start delay and loop; ease and loop; start delay, ease
// and loop; loop and count; start delay, loop and count; ease, loop and count; start delay,
// ease, loop and count. Each group has six forms: current start, explicit start, each with a
// group name (before the last flag) and with an id (before the loop, else before the last
// flag). Three more forms take an end delay right after the tween type.
//
// Without an explicit start value the target's current value is the start, so nothing jumps.
// Float arguments are passed as floats: an int literal there picks the form with an id.

#include <string>

#include "fish_b/views/tween/TweenCodes.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/core/Transform.h"

namespace Vantora {

// A derived class that overrides PlayTween hides the shorthands from calls made through the
// derived type, because C++ name lookup stops at the first class that declares the name. Call
// through an IMyTween pointer or reference, or put "using IMyTween::PlayTween;" in the derived
// class. The same goes for overriding only one of the two KillTween forms.
class IMyTween {
public:
    // Virtual so that deleting an implementation through an IMyTween pointer runs the derived
    // destructor too.
    virtual ~IMyTween() = default;

    // The one starter an implementation writes. The shorthands check nothing before calling it, so
    // a null transform, a zero or negative duration or delay, and any loop count arrive here as
    // the caller gave them. Only a direct call to this form can set isRelative, or give a group
    // name and an id together. Its parameter order is a contract with the forwarding calls below:
    // swapping two parameters of like type, such as duration and startDelay, would still compile
    // and mix up their values.
    virtual void PlayTween(Platform::Transform* trans, TWEEN_TYPE tweenType, float endDelay, Platform::Vector3 startValue,
                           Platform::Vector3 endValue, float duration, float startDelay, EASE_TYPE easeType, int id,
                           TWEEN_LOOP loop, int countLoop, bool isRelative, const std::string& nameGroup,
                           bool isDestroyAfterComplete) = 0;

    // Group 1.
    void PlayTween(Platform::Transform* trans, TWEEN_TYPE tweenType, Platform::Vector3 endValue, float duration, bool isDestroyAfterComplete) {
        // The bare 0 and {} arguments are unambiguous because 14 arguments fit only the full form;
        // the longest shorthand takes 11. Keep that gap: if the full form shrank to the size of a
        // shorthand, these forwards could become ambiguous or pick a shorthand again.
        // GetStartValue can be used above its declaration because in-class bodies are compiled as
        // if the class were already complete.
        PlayTween(trans, tweenType, 0, GetStartValue(trans, tweenType), endValue, duration, 0, EASE_TYPE::LINEAR, 0, TWEEN_LOOP::NONE, -1, false, {}, isDestroyAfterComplete);
    }
    // Two vectors in a row mean start, then end. Both have the same type, so swapping them
    // compiles and runs the tween backwards. With a single vector, the form above takes it as the
    // end value.
    void PlayTween(Platform::Transform* trans, TWEEN_TYPE tweenType, Platform::Vector3 startValue, Platform::Vector3 endValue, float duration, bool isDestroyAfterComplete) {
        PlayTween(trans, tweenType, 0, startValue, endValue, duration, 0, EASE_TYPE::LINEAR, 0, TWEEN_LOOP::NONE, -1, false, {}, isDestroyAfterComplete);
    }
    // The last flag cannot be left out after a group name. With a string literal and no flag, as
    // in (trans, type, end, 0.5f, "hud"), the call matches the shortest form: the literal's
    // pointer converts to bool, so the flag becomes true and the name is lost.
    void PlayTween(Platform::Transform* trans, TWEEN_TYPE tweenType, Platform::Vector3 endValue, float duration, const std::string& nameGroup, bool isDestroyAfterComplete) {
        // The name is passed on by reference. If the caller wrote a literal, the std::string
        // behind it is a temporary that dies when the call ends, so an implementation that needs
        // the name later has to copy it.
        PlayTween(trans, tweenType, 0, GetStartValue(trans, tweenType), endValue, duration, 0, EASE_TYPE::LINEAR, 0, TWEEN_LOOP::NONE, -1, false, nameGroup, isDestroyAfterComplete);
    }
    void PlayTween(Platform::Transform* trans, TWEEN_TYPE tweenType, Platform::Vector3 startValue, Platform::Vector3 endValue, float duration, const std::string& nameGroup, bool isDestroyAfterComplete) {
        PlayTween(trans, tweenType, 0, startValue, endValue, duration, 0, EASE_TYPE::LINEAR, 0, TWEEN_LOOP::NONE, -1, false, nameGroup, isDestroyAfterComplete);
    }
    // Worked example: after a duration of 0.5f, the arguments 3, true give id 3 and no start
    // delay, while 3.0f, true select the Group 2 form and give a start delay of 3 and id 0. A
    // plain 0.5 is a double, which converts equally well to float and to int, so that call is
    // ambiguous and does not compile.
    void PlayTween(Platform::Transform* trans, TWEEN_TYPE tweenType, Platform::Vector3 endValue, float duration, int id, bool isDestroyAfterComplete) {
        // Forms with an id send an empty group name, and forms with a group name send id 0.
        // Passing 0 as the id therefore makes the same call to the full form as leaving the id
        // out.
        PlayTween(trans, tweenType, 0, GetStartValue(trans, tweenType), endValue, duration, 0, EASE_TYPE::LINEAR, id, TWEEN_LOOP::NONE, -1, false, {}, isDestroyAfterComplete);
    }
    void PlayTween(Platform::Transform* trans, TWEEN_TYPE tweenType, Platform::Vector3 startValue, Platform::Vector3 endValue, float duration, int id, bool isDestroyAfterComplete) {
        PlayTween(trans, tweenType, 0, startValue, endValue, duration, 0, EASE_TYPE::LINEAR, id, TWEEN_LOOP::NONE, -1, false, {}, isDestroyAfterComplete);
    }
    // Group 2.
    void PlayTween(Platform::Transform* trans, TWEEN_TYPE tweenType, Platform::Vector3 endValue, float duration, float startDelay, bool isDestroyAfterComplete) {
        // The start value is read now, when PlayTween is called, not when the start delay has run
        // out. If the target is at x = 0 now and other code moves it to x = 5 during the delay,
        // the full form has still been given x = 0. This holds for each form that takes a start
        // delay without a start value.
        PlayTween(trans, tweenType, 0, GetStartValue(trans, tweenType), endValue, duration, startDelay, EASE_TYPE::LINEAR, 0, TWEEN_LOOP::NONE, -1, false, {}, isDestroyAfterComplete);
    }
    // Duration comes first and start delay second. Both are floats, so the compiler cannot catch a
    // swap: 0.5f, 2.0f is a duration of 0.5 with a start delay of 2.
    void PlayTween(Platform::Transform* trans, TWEEN_TYPE tweenType, Platform::Vector3 startValue, Platform::Vector3 endValue, float duration, float startDelay, bool isDestroyAfterComplete) {
        PlayTween(trans, tweenType, 0, startValue, endValue, duration, startDelay, EASE_TYPE::LINEAR, 0, TWEEN_LOOP::NONE, -1, false, {}, isDestroyAfterComplete);
    }
    void PlayTween(Platform::Transform* trans, TWEEN_TYPE tweenType, Platform::Vector3 endValue, float duration, float startDelay, const std::string& nameGroup, bool isDestroyAfterComplete) {
        PlayTween(trans, tweenType, 0, GetStartValue(trans, tweenType), endValue, duration, startDelay, EASE_TYPE::LINEAR, 0, TWEEN_LOOP::NONE, -1, false, nameGroup, isDestroyAfterComplete);
    }
    void PlayTween(Platform::Transform* trans, TWEEN_TYPE tweenType, Platform::Vector3 startValue, Platform::Vector3 endValue, float duration, float startDelay, const std::string& nameGroup, bool isDestroyAfterComplete) {
        PlayTween(trans, tweenType, 0, startValue, endValue, duration, startDelay, EASE_TYPE::LINEAR, 0, TWEEN_LOOP::NONE, -1, false, nameGroup, isDestroyAfterComplete);
    }
    // With both floats present, the int after them can only be the id: 0.5f, 2.0f, 7 gives
    // duration 0.5, start delay 2 and id 7.
    void PlayTween(Platform::Transform* trans, TWEEN_TYPE tweenType, Platform::Vector3 endValue, float duration, float startDelay, int id, bool isDestroyAfterComplete) {
        PlayTween(trans, tweenType, 0, GetStartValue(trans, tweenType), endValue, duration, startDelay, EASE_TYPE::LINEAR, id, TWEEN_LOOP::NONE, -1, false, {}, isDestroyAfterComplete);
    }
    void PlayTween(Platform::Transform* trans, TWEEN_TYPE tweenType, Platform::Vector3 startValue, Platform::Vector3 endValue, float duration, float startDelay, int id, bool isDestroyAfterComplete) {
        PlayTween(trans, tweenType, 0, startValue, endValue, duration, startDelay, EASE_TYPE::LINEAR, id, TWEEN_LOOP::NONE, -1, false, {}, isDestroyAfterComplete);
    }
    // Group 3.
    void PlayTween(Platform::Transform* trans, TWEEN_TYPE tweenType, Platform::Vector3 endValue, float duration, EASE_TYPE easeType, bool isDestroyAfterComplete) {
        // The ease is handed on as given, and the form is chosen by the argument's type, not its
        // value. Passing EASE_TYPE::LINEAR here makes the same call to the full form as the Group
        // 1 form without an ease.
        PlayTween(trans, tweenType, 0, GetStartValue(trans, tweenType), endValue, duration, 0, easeType, 0, TWEEN_LOOP::NONE, -1, false, {}, isDestroyAfterComplete);
    }
    void PlayTween(Platform::Transform* trans, TWEEN_TYPE tweenType, Platform::Vector3 startValue, Platform::Vector3 endValue, float duration, EASE_TYPE easeType, bool isDestroyAfterComplete) {
        PlayTween(trans, tweenType, 0, startValue, endValue, duration, 0, easeType, 0, TWEEN_LOOP::NONE, -1, false, {}, isDestroyAfterComplete);
    }
    void PlayTween(Platform::Transform* trans, TWEEN_TYPE tweenType, Platform::Vector3 endValue, float duration, EASE_TYPE easeType, const std::string& nameGroup, bool isDestroyAfterComplete) {
        PlayTween(trans, tweenType, 0, GetStartValue(trans, tweenType), endValue, duration, 0, easeType, 0, TWEEN_LOOP::NONE, -1, false, nameGroup, isDestroyAfterComplete);
    }
    void PlayTween(Platform::Transform* trans, TWEEN_TYPE tweenType, Platform::Vector3 startValue, Platform::Vector3 endValue, float duration, EASE_TYPE easeType, const std::string& nameGroup, bool isDestroyAfterComplete) {
        PlayTween(trans, tweenType, 0, startValue, endValue, duration, 0, easeType, 0, TWEEN_LOOP::NONE, -1, false, nameGroup, isDestroyAfterComplete);
    }
    // The int after the ease is an id, never a delay. To give a delay after the ease, write it as
    // a float, which selects the plain Group 4 form instead.
    void PlayTween(Platform::Transform* trans, TWEEN_TYPE tweenType, Platform::Vector3 endValue, float duration, EASE_TYPE easeType, int id, bool isDestroyAfterComplete) {
        PlayTween(trans, tweenType, 0, GetStartValue(trans, tweenType), endValue, duration, 0, easeType, id, TWEEN_LOOP::NONE, -1, false, {}, isDestroyAfterComplete);
    }
    void PlayTween(Platform::Transform* trans, TWEEN_TYPE tweenType, Platform::Vector3 startValue, Platform::Vector3 endValue, float duration, EASE_TYPE easeType, int id, bool isDestroyAfterComplete) {
        PlayTween(trans, tweenType, 0, startValue, endValue, duration, 0, easeType, id, TWEEN_LOOP::NONE, -1, false, {}, isDestroyAfterComplete);
    }
    // Group 4.
    void PlayTween(Platform::Transform* trans, TWEEN_TYPE tweenType, Platform::Vector3 endValue, float duration, EASE_TYPE easeType, float startDelay, bool isDestroyAfterComplete) {
        // The parameters arrive as ease, then delay, but the full form wants delay, then ease, so
        // the two change places here. The next form does the same.
        PlayTween(trans, tweenType, 0, GetStartValue(trans, tweenType), endValue, duration, startDelay, easeType, 0, TWEEN_LOOP::NONE, -1, false, {}, isDestroyAfterComplete);
    }
    void PlayTween(Platform::Transform* trans, TWEEN_TYPE tweenType, Platform::Vector3 startValue, Platform::Vector3 endValue, float duration, EASE_TYPE easeType, float startDelay, bool isDestroyAfterComplete) {
        PlayTween(trans, tweenType, 0, startValue, endValue, duration, startDelay, easeType, 0, TWEEN_LOOP::NONE, -1, false, {}, isDestroyAfterComplete);
    }
    // From here on the delay stands before the ease, as in the full form. Adding a group name to a
    // plain Group 4 call therefore also means moving the delay: 0.5f, ease, 1.0f, true becomes
    // 0.5f, 1.0f, ease, name, true.
    void PlayTween(Platform::Transform* trans, TWEEN_TYPE tweenType, Platform::Vector3 endValue, float duration, float startDelay, EASE_TYPE easeType, const std::string& nameGroup, bool isDestroyAfterComplete) {
        PlayTween(trans, tweenType, 0, GetStartValue(trans, tweenType), endValue, duration, startDelay, easeType, 0, TWEEN_LOOP::NONE, -1, false, nameGroup, isDestroyAfterComplete);
    }
    void PlayTween(Platform::Transform* trans, TWEEN_TYPE tweenType, Platform::Vector3 startValue, Platform::Vector3 endValue, float duration, float startDelay, EASE_TYPE easeType, const std::string& nameGroup, bool isDestroyAfterComplete) {
        PlayTween(trans, tweenType, 0, startValue, endValue, duration, startDelay, easeType, 0, TWEEN_LOOP::NONE, -1, false, nameGroup, isDestroyAfterComplete);
    }
    void PlayTween(Platform::Transform* trans, TWEEN_TYPE tweenType, Platform::Vector3 endValue, float duration, float startDelay, EASE_TYPE easeType, int id, bool isDestroyAfterComplete) {
        // Here the delay and ease pass through in the order received, so the line must not be
        // copied into the two plain forms of this group, whose parameters are the other way round.
        PlayTween(trans, tweenType, 0, GetStartValue(trans, tweenType), endValue, duration, startDelay, easeType, id, TWEEN_LOOP::NONE, -1, false, {}, isDestroyAfterComplete);
    }
    void PlayTween(Platform::Transform* trans, TWEEN_TYPE tweenType, Platform::Vector3 startValue, Platform::Vector3 endValue, float duration, float startDelay, EASE_TYPE easeType, int id, bool isDestroyAfterComplete) {
        PlayTween(trans, tweenType, 0, startValue, endValue, duration, startDelay, easeType, id, TWEEN_LOOP::NONE, -1, false, {}, isDestroyAfterComplete);
    }
    // Group 5.
    void PlayTween(Platform::Transform* trans, TWEEN_TYPE tweenType, Platform::Vector3 endValue, float duration, TWEEN_LOOP loop, bool isDestroyAfterComplete) {
        // Groups 5 to 8 send a count of -1 along with whatever loop the caller chose, so an
        // implementation has to accept -1 together with a loop other than NONE. Passing
        // TWEEN_LOOP::NONE here gives the same call as Group 1.
        PlayTween(trans, tweenType, 0, GetStartValue(trans, tweenType), endValue, duration, 0, EASE_TYPE::LINEAR, 0, loop, -1, false, {}, isDestroyAfterComplete);
    }
    void PlayTween(Platform::Transform* trans, TWEEN_TYPE tweenType, Platform::Vector3 startValue, Platform::Vector3 endValue, float duration, TWEEN_LOOP loop, bool isDestroyAfterComplete) {
        PlayTween(trans, tweenType, 0, startValue, endValue, duration, 0, EASE_TYPE::LINEAR, 0, loop, -1, false, {}, isDestroyAfterComplete);
    }
    void PlayTween(Platform::Transform* trans, TWEEN_TYPE tweenType, Platform::Vector3 endValue, float duration, TWEEN_LOOP loop, const std::string& nameGroup, bool isDestroyAfterComplete) {
        PlayTween(trans, tweenType, 0, GetStartValue(trans, tweenType), endValue, duration, 0, EASE_TYPE::LINEAR, 0, loop, -1, false, nameGroup, isDestroyAfterComplete);
    }
    void PlayTween(Platform::Transform* trans, TWEEN_TYPE tweenType, Platform::Vector3 startValue, Platform::Vector3 endValue, float duration, TWEEN_LOOP loop, const std::string& nameGroup, bool isDestroyAfterComplete) {
        PlayTween(trans, tweenType, 0, startValue, endValue, duration, 0, EASE_TYPE::LINEAR, 0, loop, -1, false, nameGroup, isDestroyAfterComplete);
    }
    // The id has to stand before the loop. Placed after it, this form would have the same
    // parameter types as the Group 9 form that takes loop and count, and the class would not
    // compile. So an int before the loop is an id, and an int after it is a count.
    void PlayTween(Platform::Transform* trans, TWEEN_TYPE tweenType, Platform::Vector3 endValue, float duration, int id, TWEEN_LOOP loop, bool isDestroyAfterComplete) {
        PlayTween(trans, tweenType, 0, GetStartValue(trans, tweenType), endValue, duration, 0, EASE_TYPE::LINEAR, id, loop, -1, false, {}, isDestroyAfterComplete);
    }
    void PlayTween(Platform::Transform* trans, TWEEN_TYPE tweenType, Platform::Vector3 startValue, Platform::Vector3 endValue, float duration, int id, TWEEN_LOOP loop, bool isDestroyAfterComplete) {
        PlayTween(trans, tweenType, 0, startValue, endValue, duration, 0, EASE_TYPE::LINEAR, id, loop, -1, false, {}, isDestroyAfterComplete);
    }
    // Group 6.
    void PlayTween(Platform::Transform* trans, TWEEN_TYPE tweenType, Platform::Vector3 endValue, float duration, float startDelay, TWEEN_LOOP loop, bool isDestroyAfterComplete) {
        // With a loop, the start value is still read just once, at this call. The full form gets
        // that one value and has to derive any later rounds from it.
        PlayTween(trans, tweenType, 0, GetStartValue(trans, tweenType), endValue, duration, startDelay, EASE_TYPE::LINEAR, 0, loop, -1, false, {}, isDestroyAfterComplete);
    }
    void PlayTween(Platform::Transform* trans, TWEEN_TYPE tweenType, Platform::Vector3 startValue, Platform::Vector3 endValue, float duration, float startDelay, TWEEN_LOOP loop, bool isDestroyAfterComplete) {
        PlayTween(trans, tweenType, 0, startValue, endValue, duration, startDelay, EASE_TYPE::LINEAR, 0, loop, -1, false, {}, isDestroyAfterComplete);
    }
    void PlayTween(Platform::Transform* trans, TWEEN_TYPE tweenType, Platform::Vector3 endValue, float duration, float startDelay, TWEEN_LOOP loop, const std::string& nameGroup, bool isDestroyAfterComplete) {
        PlayTween(trans, tweenType, 0, GetStartValue(trans, tweenType), endValue, duration, startDelay, EASE_TYPE::LINEAR, 0, loop, -1, false, nameGroup, isDestroyAfterComplete);
    }
    void PlayTween(Platform::Transform* trans, TWEEN_TYPE tweenType, Platform::Vector3 startValue, Platform::Vector3 endValue, float duration, float startDelay, TWEEN_LOOP loop, const std::string& nameGroup, bool isDestroyAfterComplete) {
        PlayTween(trans, tweenType, 0, startValue, endValue, duration, startDelay, EASE_TYPE::LINEAR, 0, loop, -1, false, nameGroup, isDestroyAfterComplete);
    }
    // Worked example: 1.0f, 0.5f, 7, loop, true gives duration 1, start delay 0.5, id 7 and count
    // -1.
    void PlayTween(Platform::Transform* trans, TWEEN_TYPE tweenType, Platform::Vector3 endValue, float duration, float startDelay, int id, TWEEN_LOOP loop, bool isDestroyAfterComplete) {
        PlayTween(trans, tweenType, 0, GetStartValue(trans, tweenType), endValue, duration, startDelay, EASE_TYPE::LINEAR, id, loop, -1, false, {}, isDestroyAfterComplete);
    }
    void PlayTween(Platform::Transform* trans, TWEEN_TYPE tweenType, Platform::Vector3 startValue, Platform::Vector3 endValue, float duration, float startDelay, int id, TWEEN_LOOP loop, bool isDestroyAfterComplete) {
        PlayTween(trans, tweenType, 0, startValue, endValue, duration, startDelay, EASE_TYPE::LINEAR, id, loop, -1, false, {}, isDestroyAfterComplete);
    }
    // Group 7.
    void PlayTween(Platform::Transform* trans, TWEEN_TYPE tweenType, Platform::Vector3 endValue, float duration, EASE_TYPE easeType, TWEEN_LOOP loop, bool isDestroyAfterComplete) {
        // Ease and loop are neighbours here but not in the full form, where the id stands between
        // them; the 0 between easeType and loop is that id, not a delay or a count.
        PlayTween(trans, tweenType, 0, GetStartValue(trans, tweenType), endValue, duration, 0, easeType, 0, loop, -1, false, {}, isDestroyAfterComplete);
    }
    void PlayTween(Platform::Transform* trans, TWEEN_TYPE tweenType, Platform::Vector3 startValue, Platform::Vector3 endValue, float duration, EASE_TYPE easeType, TWEEN_LOOP loop, bool isDestroyAfterComplete) {
        PlayTween(trans, tweenType, 0, startValue, endValue, duration, 0, easeType, 0, loop, -1, false, {}, isDestroyAfterComplete);
    }
    void PlayTween(Platform::Transform* trans, TWEEN_TYPE tweenType, Platform::Vector3 endValue, float duration, EASE_TYPE easeType, TWEEN_LOOP loop, const std::string& nameGroup, bool isDestroyAfterComplete) {
        PlayTween(trans, tweenType, 0, GetStartValue(trans, tweenType), endValue, duration, 0, easeType, 0, loop, -1, false, nameGroup, isDestroyAfterComplete);
    }
    void PlayTween(Platform::Transform* trans, TWEEN_TYPE tweenType, Platform::Vector3 startValue, Platform::Vector3 endValue, float duration, EASE_TYPE easeType, TWEEN_LOOP loop, const std::string& nameGroup, bool isDestroyAfterComplete) {
        PlayTween(trans, tweenType, 0, startValue, endValue, duration, 0, easeType, 0, loop, -1, false, nameGroup, isDestroyAfterComplete);
    }
    // The id sits between ease and loop, just as in the full form, and keeps its place before the
    // loop for the reason given in Group 5.
    void PlayTween(Platform::Transform* trans, TWEEN_TYPE tweenType, Platform::Vector3 endValue, float duration, EASE_TYPE easeType, int id, TWEEN_LOOP loop, bool isDestroyAfterComplete) {
        PlayTween(trans, tweenType, 0, GetStartValue(trans, tweenType), endValue, duration, 0, easeType, id, loop, -1, false, {}, isDestroyAfterComplete);
    }
    void PlayTween(Platform::Transform* trans, TWEEN_TYPE tweenType, Platform::Vector3 startValue, Platform::Vector3 endValue, float duration, EASE_TYPE easeType, int id, TWEEN_LOOP loop, bool isDestroyAfterComplete) {
        PlayTween(trans, tweenType, 0, startValue, endValue, duration, 0, easeType, id, loop, -1, false, {}, isDestroyAfterComplete);
    }
    // Group 8.
    void PlayTween(Platform::Transform* trans, TWEEN_TYPE tweenType, Platform::Vector3 endValue, float duration, float startDelay, EASE_TYPE easeType, TWEEN_LOOP loop, bool isDestroyAfterComplete) {
        // Unlike the plain forms of Group 4, the plain forms here take the delay before the ease.
        // Adding a loop to such a Group 4 call means swapping the two: 0.5f, ease, 1.0f, true
        // becomes 0.5f, 1.0f, ease, loop, true.
        PlayTween(trans, tweenType, 0, GetStartValue(trans, tweenType), endValue, duration, startDelay, easeType, 0, loop, -1, false, {}, isDestroyAfterComplete);
    }
    void PlayTween(Platform::Transform* trans, TWEEN_TYPE tweenType, Platform::Vector3 startValue, Platform::Vector3 endValue, float duration, float startDelay, EASE_TYPE easeType, TWEEN_LOOP loop, bool isDestroyAfterComplete) {
        PlayTween(trans, tweenType, 0, startValue, endValue, duration, startDelay, easeType, 0, loop, -1, false, {}, isDestroyAfterComplete);
    }
    void PlayTween(Platform::Transform* trans, TWEEN_TYPE tweenType, Platform::Vector3 endValue, float duration, float startDelay, EASE_TYPE easeType, TWEEN_LOOP loop, const std::string& nameGroup, bool isDestroyAfterComplete) {
        PlayTween(trans, tweenType, 0, GetStartValue(trans, tweenType), endValue, duration, startDelay, easeType, 0, loop, -1, false, nameGroup, isDestroyAfterComplete);
    }
    void PlayTween(Platform::Transform* trans, TWEEN_TYPE tweenType, Platform::Vector3 startValue, Platform::Vector3 endValue, float duration, float startDelay, EASE_TYPE easeType, TWEEN_LOOP loop, const std::string& nameGroup, bool isDestroyAfterComplete) {
        PlayTween(trans, tweenType, 0, startValue, endValue, duration, startDelay, easeType, 0, loop, -1, false, nameGroup, isDestroyAfterComplete);
    }
    // Apart from the count, this is as much as an id form without a start value can take: 0.5f,
    // 1.0f, ease, 7, loop, true gives duration 0.5, start delay 1, id 7 and count -1.
    void PlayTween(Platform::Transform* trans, TWEEN_TYPE tweenType, Platform::Vector3 endValue, float duration, float startDelay, EASE_TYPE easeType, int id, TWEEN_LOOP loop, bool isDestroyAfterComplete) {
        PlayTween(trans, tweenType, 0, GetStartValue(trans, tweenType), endValue, duration, startDelay, easeType, id, loop, -1, false, {}, isDestroyAfterComplete);
    }
    void PlayTween(Platform::Transform* trans, TWEEN_TYPE tweenType, Platform::Vector3 startValue, Platform::Vector3 endValue, float duration, float startDelay, EASE_TYPE easeType, int id, TWEEN_LOOP loop, bool isDestroyAfterComplete) {
        PlayTween(trans, tweenType, 0, startValue, endValue, duration, startDelay, easeType, id, loop, -1, false, {}, isDestroyAfterComplete);
    }
    // Group 9.
    void PlayTween(Platform::Transform* trans, TWEEN_TYPE tweenType, Platform::Vector3 endValue, float duration, TWEEN_LOOP loop, int countLoop, bool isDestroyAfterComplete) {
        // The count is passed on without a check, so 0, negative numbers and a count given with
        // TWEEN_LOOP::NONE all reach the full form. Passing -1 makes the same call as the Group 5
        // form without a count.
        PlayTween(trans, tweenType, 0, GetStartValue(trans, tweenType), endValue, duration, 0, EASE_TYPE::LINEAR, 0, loop, countLoop, false, {}, isDestroyAfterComplete);
    }
    void PlayTween(Platform::Transform* trans, TWEEN_TYPE tweenType, Platform::Vector3 startValue, Platform::Vector3 endValue, float duration, TWEEN_LOOP loop, int countLoop, bool isDestroyAfterComplete) {
        PlayTween(trans, tweenType, 0, startValue, endValue, duration, 0, EASE_TYPE::LINEAR, 0, loop, countLoop, false, {}, isDestroyAfterComplete);
    }
    // The int here is the count although a group name follows it; the id sent on stays 0.
    void PlayTween(Platform::Transform* trans, TWEEN_TYPE tweenType, Platform::Vector3 endValue, float duration, TWEEN_LOOP loop, int countLoop, const std::string& nameGroup, bool isDestroyAfterComplete) {
        PlayTween(trans, tweenType, 0, GetStartValue(trans, tweenType), endValue, duration, 0, EASE_TYPE::LINEAR, 0, loop, countLoop, false, nameGroup, isDestroyAfterComplete);
    }
    void PlayTween(Platform::Transform* trans, TWEEN_TYPE tweenType, Platform::Vector3 startValue, Platform::Vector3 endValue, float duration, TWEEN_LOOP loop, int countLoop, const std::string& nameGroup, bool isDestroyAfterComplete) {
        PlayTween(trans, tweenType, 0, startValue, endValue, duration, 0, EASE_TYPE::LINEAR, 0, loop, countLoop, false, nameGroup, isDestroyAfterComplete);
    }
    // Two ints, kept apart by the loop between them: 0.5f, 7, loop, 3, true is id 7 and count 3.
    // Without the 7 the call falls to the plain form above, still with count 3 but with id 0.
    void PlayTween(Platform::Transform* trans, TWEEN_TYPE tweenType, Platform::Vector3 endValue, float duration, int id, TWEEN_LOOP loop, int countLoop, bool isDestroyAfterComplete) {
        PlayTween(trans, tweenType, 0, GetStartValue(trans, tweenType), endValue, duration, 0, EASE_TYPE::LINEAR, id, loop, countLoop, false, {}, isDestroyAfterComplete);
    }
    void PlayTween(Platform::Transform* trans, TWEEN_TYPE tweenType, Platform::Vector3 startValue, Platform::Vector3 endValue, float duration, int id, TWEEN_LOOP loop, int countLoop, bool isDestroyAfterComplete) {
        PlayTween(trans, tweenType, 0, startValue, endValue, duration, 0, EASE_TYPE::LINEAR, id, loop, countLoop, false, {}, isDestroyAfterComplete);
    }
    // Group 10.
    void PlayTween(Platform::Transform* trans, TWEEN_TYPE tweenType, Platform::Vector3 endValue, float duration, float startDelay, TWEEN_LOOP loop, int countLoop, bool isDestroyAfterComplete) {
        // The delay is handed over once, beside the count. Nothing in this call says whether it
        // applies before the first round only or before each one; that is up to the full form.
        PlayTween(trans, tweenType, 0, GetStartValue(trans, tweenType), endValue, duration, startDelay, EASE_TYPE::LINEAR, 0, loop, countLoop, false, {}, isDestroyAfterComplete);
    }
    void PlayTween(Platform::Transform* trans, TWEEN_TYPE tweenType, Platform::Vector3 startValue, Platform::Vector3 endValue, float duration, float startDelay, TWEEN_LOOP loop, int countLoop, bool isDestroyAfterComplete) {
        PlayTween(trans, tweenType, 0, startValue, endValue, duration, startDelay, EASE_TYPE::LINEAR, 0, loop, countLoop, false, {}, isDestroyAfterComplete);
    }
    void PlayTween(Platform::Transform* trans, TWEEN_TYPE tweenType, Platform::Vector3 endValue, float duration, float startDelay, TWEEN_LOOP loop, int countLoop, const std::string& nameGroup, bool isDestroyAfterComplete) {
        PlayTween(trans, tweenType, 0, GetStartValue(trans, tweenType), endValue, duration, startDelay, EASE_TYPE::LINEAR, 0, loop, countLoop, false, nameGroup, isDestroyAfterComplete);
    }
    void PlayTween(Platform::Transform* trans, TWEEN_TYPE tweenType, Platform::Vector3 startValue, Platform::Vector3 endValue, float duration, float startDelay, TWEEN_LOOP loop, int countLoop, const std::string& nameGroup, bool isDestroyAfterComplete) {
        PlayTween(trans, tweenType, 0, startValue, endValue, duration, startDelay, EASE_TYPE::LINEAR, 0, loop, countLoop, false, nameGroup, isDestroyAfterComplete);
    }
    // Worked example: 1.0f, 0.5f, 7, loop, 3, true gives duration 1, start delay 0.5, id 7 and
    // count 3, with a linear ease.
    void PlayTween(Platform::Transform* trans, TWEEN_TYPE tweenType, Platform::Vector3 endValue, float duration, float startDelay, int id, TWEEN_LOOP loop, int countLoop, bool isDestroyAfterComplete) {
        PlayTween(trans, tweenType, 0, GetStartValue(trans, tweenType), endValue, duration, startDelay, EASE_TYPE::LINEAR, id, loop, countLoop, false, {}, isDestroyAfterComplete);
    }
    void PlayTween(Platform::Transform* trans, TWEEN_TYPE tweenType, Platform::Vector3 startValue, Platform::Vector3 endValue, float duration, float startDelay, int id, TWEEN_LOOP loop, int countLoop, bool isDestroyAfterComplete) {
        PlayTween(trans, tweenType, 0, startValue, endValue, duration, startDelay, EASE_TYPE::LINEAR, id, loop, countLoop, false, {}, isDestroyAfterComplete);
    }
    // Group 11.
    void PlayTween(Platform::Transform* trans, TWEEN_TYPE tweenType, Platform::Vector3 endValue, float duration, EASE_TYPE easeType, TWEEN_LOOP loop, int countLoop, bool isDestroyAfterComplete) {
        // The two literal zeros have different jobs: the one before easeType is the start delay,
        // and the one after it is the id.
        PlayTween(trans, tweenType, 0, GetStartValue(trans, tweenType), endValue, duration, 0, easeType, 0, loop, countLoop, false, {}, isDestroyAfterComplete);
    }
    void PlayTween(Platform::Transform* trans, TWEEN_TYPE tweenType, Platform::Vector3 startValue, Platform::Vector3 endValue, float duration, EASE_TYPE easeType, TWEEN_LOOP loop, int countLoop, bool isDestroyAfterComplete) {
        PlayTween(trans, tweenType, 0, startValue, endValue, duration, 0, easeType, 0, loop, countLoop, false, {}, isDestroyAfterComplete);
    }
    void PlayTween(Platform::Transform* trans, TWEEN_TYPE tweenType, Platform::Vector3 endValue, float duration, EASE_TYPE easeType, TWEEN_LOOP loop, int countLoop, const std::string& nameGroup, bool isDestroyAfterComplete) {
        PlayTween(trans, tweenType, 0, GetStartValue(trans, tweenType), endValue, duration, 0, easeType, 0, loop, countLoop, false, nameGroup, isDestroyAfterComplete);
    }
    void PlayTween(Platform::Transform* trans, TWEEN_TYPE tweenType, Platform::Vector3 startValue, Platform::Vector3 endValue, float duration, EASE_TYPE easeType, TWEEN_LOOP loop, int countLoop, const std::string& nameGroup, bool isDestroyAfterComplete) {
        PlayTween(trans, tweenType, 0, startValue, endValue, duration, 0, easeType, 0, loop, countLoop, false, nameGroup, isDestroyAfterComplete);
    }
    // Worked example: 0.5f, ease, 7, loop, 3, true gives duration 0.5, start delay 0, id 7 and
    // count 3.
    void PlayTween(Platform::Transform* trans, TWEEN_TYPE tweenType, Platform::Vector3 endValue, float duration, EASE_TYPE easeType, int id, TWEEN_LOOP loop, int countLoop, bool isDestroyAfterComplete) {
        PlayTween(trans, tweenType, 0, GetStartValue(trans, tweenType), endValue, duration, 0, easeType, id, loop, countLoop, false, {}, isDestroyAfterComplete);
    }
    void PlayTween(Platform::Transform* trans, TWEEN_TYPE tweenType, Platform::Vector3 startValue, Platform::Vector3 endValue, float duration, EASE_TYPE easeType, int id, TWEEN_LOOP loop, int countLoop, bool isDestroyAfterComplete) {
        PlayTween(trans, tweenType, 0, startValue, endValue, duration, 0, easeType, id, loop, countLoop, false, {}, isDestroyAfterComplete);
    }
    // Group 12.
    void PlayTween(Platform::Transform* trans, TWEEN_TYPE tweenType, Platform::Vector3 endValue, float duration, float startDelay, EASE_TYPE easeType, TWEEN_LOOP loop, int countLoop, bool isDestroyAfterComplete) {
        // Even this widest group fixes the end delay at 0 and isRelative at false. A tween that
        // needs an ease together with an end delay, or a relative end value, has to call the full
        // form.
        PlayTween(trans, tweenType, 0, GetStartValue(trans, tweenType), endValue, duration, startDelay, easeType, 0, loop, countLoop, false, {}, isDestroyAfterComplete);
    }
    void PlayTween(Platform::Transform* trans, TWEEN_TYPE tweenType, Platform::Vector3 startValue, Platform::Vector3 endValue, float duration, float startDelay, EASE_TYPE easeType, TWEEN_LOOP loop, int countLoop, bool isDestroyAfterComplete) {
        PlayTween(trans, tweenType, 0, startValue, endValue, duration, startDelay, easeType, 0, loop, countLoop, false, {}, isDestroyAfterComplete);
    }
    void PlayTween(Platform::Transform* trans, TWEEN_TYPE tweenType, Platform::Vector3 endValue, float duration, float startDelay, EASE_TYPE easeType, TWEEN_LOOP loop, int countLoop, const std::string& nameGroup, bool isDestroyAfterComplete) {
        PlayTween(trans, tweenType, 0, GetStartValue(trans, tweenType), endValue, duration, startDelay, easeType, 0, loop, countLoop, false, nameGroup, isDestroyAfterComplete);
    }
    // One of the two longest shorthands, with 11 arguments; the other is the last form of this
    // group, which takes an id in place of the name.
    void PlayTween(Platform::Transform* trans, TWEEN_TYPE tweenType, Platform::Vector3 startValue, Platform::Vector3 endValue, float duration, float startDelay, EASE_TYPE easeType, TWEEN_LOOP loop, int countLoop, const std::string& nameGroup, bool isDestroyAfterComplete) {
        PlayTween(trans, tweenType, 0, startValue, endValue, duration, startDelay, easeType, 0, loop, countLoop, false, nameGroup, isDestroyAfterComplete);
    }
    void PlayTween(Platform::Transform* trans, TWEEN_TYPE tweenType, Platform::Vector3 endValue, float duration, float startDelay, EASE_TYPE easeType, int id, TWEEN_LOOP loop, int countLoop, bool isDestroyAfterComplete) {
        PlayTween(trans, tweenType, 0, GetStartValue(trans, tweenType), endValue, duration, startDelay, easeType, id, loop, countLoop, false, {}, isDestroyAfterComplete);
    }
    void PlayTween(Platform::Transform* trans, TWEEN_TYPE tweenType, Platform::Vector3 startValue, Platform::Vector3 endValue, float duration, float startDelay, EASE_TYPE easeType, int id, TWEEN_LOOP loop, int countLoop, bool isDestroyAfterComplete) {
        PlayTween(trans, tweenType, 0, startValue, endValue, duration, startDelay, easeType, id, loop, countLoop, false, {}, isDestroyAfterComplete);
    }
    // With an end delay, linear.
    void PlayTween(Platform::Transform* trans, TWEEN_TYPE tweenType, float endDelay, Platform::Vector3 startValue, Platform::Vector3 endValue, float duration, float startDelay, bool isDestroyAfterComplete) {
        // The end delay is told apart by its place, before the vectors, and the start delay comes
        // after the duration: 1.0f, start, end, 0.5f, 0.25f, true gives end delay 1, duration 0.5
        // and start delay 0.25.
        PlayTween(trans, tweenType, endDelay, startValue, endValue, duration, startDelay, EASE_TYPE::LINEAR, 0, TWEEN_LOOP::NONE, -1, false, {}, isDestroyAfterComplete);
    }
    // The single float after the vectors is the duration, and the one before them is the end
    // delay; the start delay is 0.
    void PlayTween(Platform::Transform* trans, TWEEN_TYPE tweenType, float endDelay, Platform::Vector3 startValue, Platform::Vector3 endValue, float duration, bool isDestroyAfterComplete) {
        PlayTween(trans, tweenType, endDelay, startValue, endValue, duration, 0, EASE_TYPE::LINEAR, 0, TWEEN_LOOP::NONE, -1, false, {}, isDestroyAfterComplete);
    }
    // Differs from the Group 9 form with an explicit start only in the third argument: a float
    // there is an end delay, a vector is a start value. The int is the count, and the id stays 0.
    // Of the three end delay forms, this is the one that reads the current value as the start and
    // the one that takes a loop.
    void PlayTween(Platform::Transform* trans, TWEEN_TYPE tweenType, float endDelay, Platform::Vector3 endValue, float duration, TWEEN_LOOP loop, int countLoop, bool isDestroyAfterComplete) {
        PlayTween(trans, tweenType, endDelay, GetStartValue(trans, tweenType), endValue, duration, 0, EASE_TYPE::LINEAR, 0, loop, countLoop, false, {}, isDestroyAfterComplete);
    }

    // Tweens carry no group name or id, so nothing can be stopped through these.
    virtual void KillTween(const std::string& groupName) = 0;
    // Every form without an id passes 0 to the full form, so 0 cannot mark out one particular
    // tween.
    virtual void KillTween(int id) = 0;
    // Takes only a loop code, with no transform, name or id, so the question is about the kind of
    // loop and not about a given running tween.
    virtual bool IsLoop(TWEEN_LOOP loop) const = 0;

    // The target's local position, world position, local scale or local Euler angles; zero for none.
    static Platform::Vector3 GetStartValue(const Platform::Transform* trans, TWEEN_TYPE tweenType);
};

}  // namespace Vantora
