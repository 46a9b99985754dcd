/*
 * Plays one of three downloaded GIFs on the button and switches between them by the seconds left
 * before a timed event. OnEnable starts LoadAllEventImage; once all three lists are filled,
 * GetEventInfo asks for the event, and LoadEvent and Update pick the list to play. Asking and
 * counting alternate: without an event WaitToNextEvent asks again after PollSeconds, with one
 * Update counts down and starts that wait at zero. _gifTexList points at one of the three member
 * lists, so a reload changes the frames behind it without moving the pointer.
 */
#include "lobby/ButtonEventShow.h"

#include <cmath>

#include "core/Utils.h"
#include "core/appcore/GameManager.h"
#include "lobby/ServiceSlot.h"
#include "net/config/DomainConfig.h"
#include "net/rest/Connector.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/ui/Button.h"
#include "platform/http/HttpClient.h"
#include "platform/imaging/GifDecoder.h"

using Platform::Handle;

namespace {

// The program's source: plain GETs on the engine's HTTP client, the app core's connector.
class ProgramEventSource : public IEventButtonSource {
public:
    std::shared_ptr<Fetch> FetchImage(const std::string& url) override {
        auto fetch = std::make_shared<Fetch>();
        Platform::Http::Request request = Platform::Http::Request::Get(url);
        request.maxBodyBytes = ButtonEventShow::MaxImageBytes;
        // The callback and the cancel function hold only weak references, so the fetch and its
        // transfer do not keep each other alive. An answer that comes after the button dropped the
        // fetch is ignored.
        std::weak_ptr<Fetch> weak = fetch;
        auto transfer = Platform::Engine::Current().Service<Platform::Http::HttpClient>().Send(
            std::move(request), [weak](const Platform::Http::Response& answer) {
                auto f = weak.lock();
                if (!f) return;
                if (answer.IsFinished() && answer.status >= 200 && answer.status < 300)
                    f->bytes.emplace(answer.Bytes(), answer.Bytes() + answer.body.size());
                // Set for failures too, with `bytes` left empty: LoadEventImage waits on this flag
                // alone and would otherwise wait forever.
                f->done = true;
            });
        std::weak_ptr<Platform::Http::Transfer> running = transfer;
        fetch->cancel = [running] {
            if (auto t = running.lock()) t->Dispose();
        };
        return fetch;
    }

    void GetEventBomb(std::function<void(const EventBombModel&)> ok, std::function<void()> fail) override {
        auto gm = GameManager::Instance();
        ::Connector* connector = gm ? gm->Connector.Get() : nullptr;
        // Without an app core or connector the request fails at once, inside the call.
        if (!connector) {
            if (fail) fail();
            return;
        }
        connector->GetEventBomb(std::move(ok), std::move(fail));
    }
};

}  // namespace

using EventSourceSlot = ServiceSlot<IEventButtonSource, ProgramEventSource>;

void ButtonEventShow::SetSource(std::shared_ptr<IEventButtonSource> source) { EventSourceSlot::Set(std::move(source)); }

IEventButtonSource& ButtonEventShow::Source() { return EventSourceSlot::Get(); }

// Before the configuration has arrived the button gets the benefit of the doubt and stays.
// Afterwards a missing or empty EventURL hides the whole object, so a caller must stop its own
// work on false.
bool ButtonEventShow::CheckCondition() {
    const ::DomainConfig* domain = GameManager::DomainInfo();
    if (!GameManager::IsGetConfig || !domain) return true;
    if (domain->EventURL && !domain->EventURL->empty()) return true;
    GetGameObject()->SetActive(false);
    return false;
}

void ButtonEventShow::OnEnable() {
    // Until its animation's first frame is drawn the button shows nothing (not a white box).
    if (auto* raw = GetGameObject()->GetComponent<Platform::RawImage>(); raw && !raw->Texture())
        raw->SetColor(Platform::Color::Clear());
    if (auto* button = GetGameObject()->GetComponent<Platform::Button>()) {
        // Added once: the handler does nothing (the lobby controller opens the event panel).
        if (!_clickBound) {
            // The listener holds a handle, not `this`, so a click after the component is gone
            // finds nothing to call.
            Handle<ButtonEventShow> self(this);
            button->OnClick().AddListener(this, [self] {
                if (auto* b = self.Get()) b->ShowEvent();
            });
            _clickBound = true;
        }
    }
    if (!GameManager::IsGetConfig || !CheckCondition()) return;
    if (!_loadDone) {
        // A load that was cut short by hiding starts again from the first GIF.
        _ieLoadAllEventImage = StartCoroutine(LoadAllEventImage());
    } else if (!_isHaveEvent && !_gifTexListNor.empty() && !_gifTexListBomb.empty() && !_gifTexListSupport.empty()) {
        // Hiding stopped the wait for the next poll: poll again, or it would never resume.
        GetEventInfo();
    }
}

// The order of a later showing depends on this: with both routine handles and the fetch cleared,
// OnEnable can start afresh and no old download is left to answer.
void ButtonEventShow::OnDisable() {
    StopWait();
    if (_ieLoadAllEventImage) StopCoroutine(_ieLoadAllEventImage);
    _ieLoadAllEventImage = {};
    if (_fetch && !_fetch->done && _fetch->cancel) _fetch->cancel();
    _fetch.reset();
}

void ButtonEventShow::StopWait() {
    if (_ieWaitToNextEvent) StopCoroutine(_ieWaitToNextEvent);
    _ieWaitToNextEvent = {};
}

Platform::Routine ButtonEventShow::LoadAllEventImage() {
    _image = Handle<Platform::RawImage>(GetGameObject()->GetComponent<Platform::RawImage>());
    const ::DomainConfig* domain = GameManager::DomainInfo();
    const std::string normal = domain && domain->ImageEventUrl ? *domain->ImageEventUrl : std::string();
    const std::string bomb = domain && domain->ImageBombEventUrl ? *domain->ImageBombEventUrl : std::string();
    const std::string support = domain && domain->ImageSupportEventUrl ? *domain->ImageSupportEventUrl : std::string();
    // The downloads run one after another, so _fetch needs to hold only the one that OnDisable may
    // have to cancel.
    co_await LoadEventImage(normal, [this](Frames f) { _gifTexListNor = std::move(f); });
    co_await LoadEventImage(bomb, [this](Frames f) { _gifTexListBomb = std::move(f); });
    co_await LoadEventImage(support, [this](Frames f) { _gifTexListSupport = std::move(f); });
    ShowList(&_gifTexListNor);
    _ieLoadAllEventImage = {};
    // Polling starts only when all three animations have frames, since an event may call for any
    // of them.
    if (!_gifTexListNor.empty() && !_gifTexListBomb.empty() && !_gifTexListSupport.empty()) {
        _loadDone = true;
        GetEventInfo();
    }
}

Platform::Routine ButtonEventShow::LoadEventImage(std::string url, std::function<void(Frames)> callback) {
    // Update draws nothing while this is false, so no frame is drawn from a list during its
    // download.
    _loadDone = false;
    auto fetch = Source().FetchImage(url);
    // Kept in the member as well, for OnDisable to cancel; the local copy keeps the result
    // readable after the member is reset.
    _fetch = fetch;
    while (!fetch->done) co_await Platform::NextFrame();
    _fetch.reset();
    std::optional<std::vector<Platform::Imaging::GifFrame>> frames;
    std::string error = "the download failed";
    if (fetch->bytes) frames = Platform::Imaging::GifDecoder::Decode(*fetch->bytes, &error);
    if (!frames) {
        // The animation keeps what it had.
        Platform::Log::Warning("event image " + url + ": " + error);
        _loadDone = true;
        co_return;
    }
    Frames textures;
    textures.reserve(frames->size());
    for (auto& f : *frames) textures.push_back(std::move(f.picture));
    if (callback) callback(std::move(textures));
}

Platform::Routine ButtonEventShow::WaitToNextEvent() {
    co_await Platform::WaitForSeconds(PollSeconds);
    // Cleared before GetEventInfo, whose StopWait would otherwise stop the very routine that is
    // calling it.
    _ieWaitToNextEvent = {};
    GetEventInfo();
}

void ButtonEventShow::GetEventInfo() {
    StopWait();
    // The next poll is armed before the request goes out. A failed request then needs no handling,
    // as the wait simply asks again after 120 s, and an answer that arrives inside the call still
    // finds the wait to stop.
    _ieWaitToNextEvent = StartCoroutine(WaitToNextEvent());
    _isHaveEvent = false;
    SetCountDownShown(false);
    Handle<ButtonEventShow> self(this);
    Source().GetEventBomb(
        [self](const EventBombModel& answer) {
            ButtonEventShow* b = self.Get();
            if (!b) return;
            b->LoadEvent(answer);
            b->StopWait();
        },
        [] {});
}

// With remainWait 2000 the normal animation goes on, and Update switches to the event's own once
// 200 s have passed. With 600 the countdown box and the event's animation show at once. A bombType
// other than 1 or 2 leaves the current animation playing under the countdown.
void ButtonEventShow::LoadEvent(const EventBombModel& answer) {
    _isHaveEvent = true;
    _timeToCountDown = static_cast<float>(answer.remainWait);
    _bombType = answer.bombType;
    if (answer.remainWait <= CountDownFrom) {
        SetCountDownShown(true);
        if (_bombType == 1) ShowList(&_gifTexListBomb);
        if (_bombType == 2) ShowList(&_gifTexListSupport);
    } else {
        ShowList(&_gifTexListNor);
    }
}

void ButtonEventShow::Update() {
    const float dt = static_cast<float>(Platform::Time::deltaTime());
    if (_isHaveEvent) {
        // Counted in frame time, so nothing is subtracted while the component does not update.
        _timeToCountDown -= dt;
        if (_timeToCountDown > 0 && _timeToCountDown < CountDownFrom) {
            if (_bombType == 1) ShowList(&_gifTexListBomb);
            if (_bombType == 2) ShowList(&_gifTexListSupport);
            SetCountDownShown(true);
            // Rounded down to whole seconds: 59.7 is shown as 59.
            if (auto* text = txtCountDownTime.Get())
                text->SetText(Utils::SecondToDateTime(static_cast<int64_t>(std::floor(_timeToCountDown))));
        } else if (_timeToCountDown <= 0) {
            // The event has started: the countdown ends and the next question to the service
            // follows one poll interval later.
            ShowList(&_gifTexListNor);
            _isHaveEvent = false;
            StopWait();
            _ieWaitToNextEvent = StartCoroutine(WaitToNextEvent());
            SetCountDownShown(false);
        }
    }
    if (_loadDone && _gifTexList && !_gifTexList->empty()) {
        _timeDelay -= dt;
        if (_timeDelay <= 0) {
            // A reload can leave a shorter list behind the same pointer. ShowList sees no change
            // then and keeps the old index, which could lie past the end.
            if (_currentFrame >= static_cast<int>(_gifTexList->size())) _currentFrame = 0;
            if (auto* image = _image.Get()) {
                image->SetTexture((*_gifTexList)[static_cast<size_t>(_currentFrame)]);
                image->SetColor(Platform::Color::White());
            }
            _currentFrame = (_currentFrame + 1) % static_cast<int>(_gifTexList->size());
            // Set anew rather than added to, so a slow frame does not make the animation skip
            // pictures to catch up: each update advances it by one at most.
            _timeDelay = FrameSeconds;
        }
    }
}

void ButtonEventShow::ShowList(const Frames* list) {
    // Update calls this every frame during a countdown; without this test the animation would be
    // put back to its first picture each time.
    if (_gifTexList == list) return;
    _gifTexList = list;
    _currentFrame = 0;
}

void ButtonEventShow::SetCountDownShown(bool on) {
    // Acts only on a change, because Update asks for the same state every frame.
    if (auto* box = countDownTimeObject.Get(); box && box->ActiveSelf() != on) box->SetActive(on);
}

std::string ButtonEventShow::Describe() const {
    const char* shown = _gifTexList == &_gifTexListBomb      ? "bomb"
                        : _gifTexList == &_gifTexListSupport ? "support"
                        : _gifTexList == &_gifTexListNor     ? "normal"
                                                             : "none";
    return std::string(shown) + " animation, " + std::to_string(_gifTexList ? _gifTexList->size() : 0) + " frames" +
           (_isHaveEvent ? ", counting down" : "");
}
