#pragma once
// ButtonEventShow: the animated picture on the lobby header's event button. It downloads three
// animated GIFs (normal, bomb and support), then polls the timed-event service every 120 s; in the
// last 30 minutes before the next event it plays that event's animation under a countdown, and
// when the event starts it goes back to the normal animation. Every frame shows for 0.05 s,
// whatever the GIF asks. It works only while shown: hiding stops the wait and the downloads and
// freezes a countdown.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/records/EventBombModel.h"
#include "platform/engine/assets/Picture.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/Text.h"

// Where the button's animations and timed-event answers come from: the program fetches the GIFs
// with a plain GET (no portal headers or cookies: they are on an image host) and asks the REST
// connector; tests answer from a stand-in.
class IEventButtonSource {
public:
    struct Fetch {
        bool done = false;
        std::optional<std::vector<uint8_t>> bytes;  // none: the download failed
        std::function<void()> cancel;               // ends the download without an answer
    };
    virtual ~IEventButtonSource() = default;
    virtual std::shared_ptr<Fetch> FetchImage(const std::string& url) = 0;
    // `ok` only for an answer with bombID and remainWait above 0.
    virtual void GetEventBomb(std::function<void(const EventBombModel&)> ok, std::function<void()> fail) = 0;
};

class ButtonEventShow : public Platform::Component {
public:
    using Frames = std::vector<std::shared_ptr<const Platform::Picture>>;
    static constexpr float FrameSeconds = 0.05f;
    static constexpr double PollSeconds = 120;
    static constexpr double CountDownFrom = 1800;  // the event's own animation in the last 30 minutes
    static constexpr int64_t MaxImageBytes = 16 * 1024 * 1024;

    Platform::Handle<Platform::GameObject> countDownTimeObject;
    Platform::Handle<Platform::Text> txtCountDownTime;
    Platform::Handle<Platform::GameObject> PanelEvent;  // opened by the lobby controller, not here

    // Replaces the program's source (tests); nullptr puts it back.
    static void SetSource(std::shared_ptr<IEventButtonSource> source);

    bool CheckCondition();
    Platform::Routine LoadAllEventImage();
    Platform::Routine LoadEventImage(std::string url, std::function<void(Frames)> callback);
    Platform::Routine WaitToNextEvent();
    void GetEventInfo();
    void LoadEvent(const EventBombModel& answer);
    void ShowEvent() {}

    // What the button is doing, for tests and the screen dump.
    bool LoadDone() const { return _loadDone; }
    bool HasEvent() const { return _isHaveEvent; }
    float TimeToCountDown() const { return _timeToCountDown; }
    const Frames* ShownList() const { return _gifTexList; }
    const Frames& NormalFrames() const { return _gifTexListNor; }
    const Frames& BombFrames() const { return _gifTexListBomb; }
    const Frames& SupportFrames() const { return _gifTexListSupport; }

    std::string Describe() const override;
    std::string TypeName() const override { return "ButtonEventShow"; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    static IEventButtonSource& Source();
    void ShowList(const Frames* list);
    void StopWait();
    void SetCountDownShown(bool on);

    bool _loadDone = false;
    bool _clickBound = false;
    const Frames* _gifTexList = nullptr;
    Frames _gifTexListNor, _gifTexListBomb, _gifTexListSupport;
    Platform::Handle<Platform::RawImage> _image;
    float _timeDelay = FrameSeconds;
    int _currentFrame = 0;
    float _timeToCountDown = 0;
    bool _isHaveEvent = false;
    int32_t _bombType = 0;
    Platform::RoutineHandle _ieWaitToNextEvent, _ieLoadAllEventImage;
    std::shared_ptr<IEventButtonSource::Fetch> _fetch;  // the download in flight
};
