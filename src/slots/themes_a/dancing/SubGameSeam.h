#pragma once
// Dancing::SubGameSeam: a sub-game view of the Dancing screen that keeps a log of the screen's
// calls on it (shown in its dump). The bonus and free-spin views build on it; the crazy game and
// auto spin, still to come, are this view alone and only play their part in the sub-game machine.

#include <string>
#include <vector>

#include "slots/engine/SubGameViewBase.h"

namespace Dancing {

class SubGameSeam : public SubGameViewBase {
public:
    std::vector<std::string> Calls;

    void Record(std::string call) { Calls.push_back(std::move(call)); }
    bool Shown() const { return _shown; }
    // How many times `call` was recorded.
    int Count(const std::string& call) const;

    void Show() override {
        _shown = true;
        Record("Show");
    }
    void Hide() override {
        _shown = false;
        Record("Hide");
    }
    void PlayStart() override {
        SubGameViewBase::PlayStart();
        Record("PlayStart");
    }
    void PlayPause() override {
        SubGameViewBase::PlayPause();
        Record("PlayPause");
    }
    void PlayResume() override {
        SubGameViewBase::PlayResume();
        Record("PlayResume");
    }
    void PlayReset() override {
        SubGameViewBase::PlayReset();
        Record("PlayReset");
    }
    void PlayOne() override { Record("PlayOne"); }

    std::string Describe() const override;
    std::string TypeName() const override { return "SubGameSeam"; }

private:
    bool _shown = false;
};

}  // namespace Dancing
