#pragma once
// SlotThemeSoundBundle: a slot theme opened on its own builds its canvas itself, but its sounds
// come in the theme's canvas bundle (the one the multi-slot screen loads): the component loads
// that bundle, through the bundle registry, while the scene stands. Sources that began before the
// bundle was there began silent, so those of its sounds still playing then (the music) start
// again. A failed download is tried again a few times, 2 s apart. Without a bundle cache or
// bundle address (no configuration) nothing is loaded. The loaded bundle is marked by a child
// object (LoadedMark), which a road can wait for. Main thread only.

#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Routine.h"

class SlotThemeSoundBundle : public Platform::Component {
public:
    static constexpr int Attempts = 3;
    static constexpr double RetrySeconds = 2;
    static constexpr const char* LoadedMark = "Loaded";
    std::string CanvasName;  // the theme's canvas; in lower case, its bundle's name

    // A scene object with the component for the theme of `canvasName`.
    static SlotThemeSoundBundle* Place(const std::string& canvasName);

    bool Loaded() const { return _loaded; }
    std::string Describe() const override { return CanvasName + (_loaded ? " loaded" : ""); }
    std::string TypeName() const override { return "SlotThemeSoundBundle"; }

protected:
    void Start() override;

private:
    Platform::Routine Load(std::string url);
    void MarkLoaded();
    bool _loaded = false;
};
