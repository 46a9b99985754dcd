#pragma once
// Transfer: one request in flight, as the caller sees it. It tells how far the download is, can be
// aborted (the completion then reports "Aborted") or disposed of (ended with no completion at all),
// and can be awaited in a routine:
//
//     auto t = client.Send(Http::Request::Get(url));
//     const Http::Response& r = co_await t->Wait();
//
// Main thread only. A transfer whose client is gone reports "Aborted".

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/engine/core/Routine.h"
#include "platform/http/Response.h"

typedef void CURL;
struct curl_slist;

namespace Platform::Http {

class HttpClient;

class Transfer : public std::enable_shared_from_this<Transfer> {
public:
    using Callback = std::function<void(const Response&)>;

    ~Transfer();
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    // True once the completion has been delivered (or the transfer was disposed of).
    bool IsDone() const { return done_; }
    RequestState State() const { return response_.state; }
    const Response& GetResponse() const { return response_; }
    const std::string& Url() const { return request_.url; }

    // Download progress from 0 to 1 (0 while the size is unknown; 1 once finished).
    float Progress() const;
    int64_t BytesReceived() const { return received_; }
    // The announced size of the body, or -1 when the server did not say.
    int64_t ExpectedBytes() const { return expected_; }

    // Ends the transfer; the completion runs on the next frame with state "Aborted".
    void Abort();
    // Ends the transfer at once; no completion runs.
    void Dispose();

    struct Awaiter {
        std::shared_ptr<Transfer> transfer;
        bool await_ready() const noexcept { return transfer->IsDone(); }
        void await_suspend(std::coroutine_handle<> h) const {
            RoutineWait w;
            w.kind = RoutineWait::Kind::Predicate;
            w.afterFrame = detail::CurrentFrame();
            w.predicate = [t = transfer] { return t->IsDone(); };
            detail::SuspendCurrent(h, std::move(w));
        }
        const Response& await_resume() const noexcept { return transfer->GetResponse(); }
    };
    // Awaitable in a routine; resumes once the transfer is done and gives its response.
    Awaiter Wait() { return Awaiter{shared_from_this()}; }

private:
    friend class HttpClient;
    friend struct TransferIo;
    Transfer(HttpClient* client, Request request, Callback callback);

    HttpClient* client_;
    Request request_;
    Callback callback_;
    Response response_;
    CURL* easy_ = nullptr;
    curl_slist* headerList_ = nullptr;
    std::string cookieLine_;
    bool active_ = false;     // added to the multi handle
    bool connected_ = false;  // connection (and TLS) established
    bool done_ = false;
    bool tooLarge_ = false;
    int64_t received_ = 0;
    int64_t expected_ = -1;
    int64_t sent_ = 0;
    int64_t startNanos_ = 0;
    int64_t lastActivityNanos_ = 0;
    double connectTimeout_ = 0;
    double responseTimeout_ = 0;
    int64_t maxBodyBytes_ = 0;  // 0: no cap
    char errorBuffer_[256] = {};
};

}  // namespace Platform::Http
