#pragma once
// HttpClient: the program's HTTP client, on libcurl's multi interface. Requests are sent from the
// main thread and move along in an engine pump once a frame, so nothing blocks a frame and every
// completion runs on the main thread inside the frame. Any number of requests may be in flight;
// they finish in any order and connections are reused.
//
// Certificates are always verified. Time-outs are measured on the engine clock: a request that
// has not connected (TLS included) within `connectTimeout` ends "ConnectionTimedOut"; one that has
// connected but then receives nothing for `responseTimeout` ends "TimedOut", so a long download
// that keeps moving is never cut. A completion handler that throws is caught and logged; the other
// requests are not affected.
//
// The client must be destroyed before its engine. Requests still in flight then end without a
// completion.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/http/Request.h"
#include "platform/http/Response.h"
#include "platform/http/Transfer.h"

typedef void CURLM;

namespace Platform {
class Engine;
}

namespace Platform::Http {

class HttpClient {
public:
    struct Options {
        double connectTimeout = 10;                 // seconds; 0 = none
        double responseTimeout = 60;                // seconds without any byte; 0 = none
        int64_t maxBodyBytes = 256ll * 1024 * 1024; // larger answers end "Error"
        int maxRedirects = 10;
        std::string testCaFile;                     // tests only: a CA file trusted besides the system's
    };

    explicit HttpClient(Engine& engine);
    HttpClient(Engine& engine, Options options);
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Starts a request; `onDone` runs once on the main thread when it ends, whatever the way (except
    // Dispose). A request that cannot be sent (bad address, header with a line break) ends "Error"
    // on the next frame.
    std::shared_ptr<Transfer> Send(Request request, Transfer::Callback onDone = {});

    size_t InFlight() const { return active_.size(); }
    const Options& GetOptions() const { return options_; }
    void SetOptions(Options options) { options_ = std::move(options); }

    // Moves transfers along and delivers completions; the engine pump calls it once a frame.
    void Pump();

private:
    friend class Transfer;
    friend struct TransferIo;

    bool Configure(Transfer& t, std::string& error);
    void Finish(Transfer& t, RequestState state, std::string error);
    void Remove(Transfer& t);
    void AbortTransfer(Transfer& t);
    void DisposeTransfer(Transfer& t);
    void CheckTimeouts();
    void Deliver();
    int64_t Now() const;

    Engine& engine_;
    Options options_;
    CURLM* multi_ = nullptr;
    uint64_t pumpId_ = 0;
    std::vector<std::shared_ptr<Transfer>> active_;
    std::vector<std::shared_ptr<Transfer>> finished_;  // waiting for delivery
};

}  // namespace Platform::Http
