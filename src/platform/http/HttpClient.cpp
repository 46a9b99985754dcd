/*
 * Drives HTTP transfers on one curl multi handle. Send checks and configures a Transfer and puts
 * it in active_; Pump lets curl work, during which the TransferIo callbacks fill the response, and
 * then reads results and time-outs. Finish frees the curl handles and moves the transfer to
 * finished_, from which Deliver runs the callback. DisposeTransfer and the destructor drop
 * transfers without running it. The flag done_ marks a transfer that is closed for good, and
 * client_ turns null once the client is gone.
 */
#include "platform/http/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"

namespace Platform::Http {

namespace {

void GlobalInit() {
    // curl_global_init is meant to run once per process, however many clients are created.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Only `text` is lowered, so `prefix` must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

// The explicit length 3 keeps the NUL in the search set; without it the view would end before the
// NUL.
bool HasLineBreakOrNul(std::string_view s) { return s.find_first_of(std::string_view("\r\n\0", 3)) != s.npos; }

// RFC 9110 token characters: what a method or a header name may consist of.
bool IsToken(std::string_view s) {
    if (s.empty()) return false;
    for (unsigned char c : s) {
        if (std::isalnum(c)) continue;
        if (std::string_view("!#$%&'*+-.^_`|~").find(static_cast<char>(c)) == std::string_view::npos) return false;
    }
    return true;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    for (auto& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Returns a view into the argument, so the result must not outlive it. Line ends are cut at the
// back only, where curl leaves them on a header line.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}

double Seconds(int64_t nanos) { return static_cast<double>(nanos) / 1e9; }

}  // namespace

// The libcurl callbacks; they run inside curl_multi_perform, that is inside the pump.
struct TransferIo {
    static size_t OnWrite(char* data, size_t size, size_t count, void* user) {
        auto& t = *static_cast<Transfer*>(user);
        size_t n = size * count;
        const int64_t limit = t.maxBodyBytes_;
        // The chunk that would pass the limit is refused whole: with a limit of 10 and 8 bytes
        // stored, a chunk of 3 leaves the body at 8. The flag lets Pump tell this from other write
        // errors.
        if (limit > 0 && static_cast<int64_t>(t.response_.body.size() + n) > limit) {
            t.tooLarge_ = true;
            return 0;  // ends the transfer with a write error
        }
        t.response_.body.append(data, n);
        t.received_ = static_cast<int64_t>(t.response_.body.size());
        // Each arriving chunk restarts the response time-out in CheckTimeouts.
        if (t.client_) t.lastActivityNanos_ = t.client_->Now();
        return n;
    }

    static size_t OnHeader(char* data, size_t size, size_t count, void* user) {
        auto& t = *static_cast<Transfer*>(user);
        size_t n = size * count;
        std::string_view line(data, n);
        if (t.client_) t.lastActivityNanos_ = t.client_->Now();
        if (line.starts_with("HTTP/")) {
            // A new answer begins (after a redirect or an interim 1xx): keep only its headers.
            t.response_.headers.clear();
            return n;
        }
        if (!line.empty() && (line[0] == ' ' || line[0] == '\t')) {
            // An obsolete folded continuation of the previous header.
            if (!t.response_.headers.empty()) {
                auto more = Trim(line);
                if (!more.empty()) {
                    t.response_.headers.back().value += ' ';
                    t.response_.headers.back().value.append(more);
                }
            }
            return n;
        }
        auto colon = line.find(':');
        if (colon == line.npos || colon == 0) return n;  // the blank end line, or noise
        // Names are stored in lower case and repeats stay separate entries: "Set-Cookie: a=1"
        // becomes "set-cookie" with "a=1". Only the first colon splits, so a value may contain
        // more of them.
        t.response_.headers.push_back({Lower(Trim(line.substr(0, colon))), std::string(Trim(line.substr(colon + 1)))});
        return n;
    }

    static int OnProgress(void* user, curl_off_t dlTotal, curl_off_t dlNow, curl_off_t, curl_off_t ulNow) {
        auto& t = *static_cast<Transfer*>(user);
        // curl reports 0 while the size is unknown; expected_ then keeps its value and Progress
        // can stay at 0.
        if (dlTotal > 0) t.expected_ = dlTotal;
        // curl calls this even when nothing moves, so only a changed upload count is taken as
        // activity. A long upload thus does not run into the response time-out.
        if (ulNow != t.sent_) {
            t.sent_ = ulNow;
            if (t.client_) t.lastActivityNanos_ = t.client_->Now();
        }
        (void)dlNow;  // counted in OnWrite, after decoding
        return 0;
    }

    // curl calls this once the connection, TLS included, is ready and before it sends the request.
    // From here on CheckTimeouts applies the response time-out instead of the connect time-out;
    // later calls, as after a redirect, change nothing.
    static int OnPrereq(void* user, char*, char*, int, int) {
        auto& t = *static_cast<Transfer*>(user);
        if (!t.connected_) {
            t.connected_ = true;
            if (t.client_) t.lastActivityNanos_ = t.client_->Now();
        }
        return CURL_PREREQFUNC_OK;
    }
};

Transfer::Transfer(HttpClient* client, Request request, Callback callback)
    : client_(client), request_(std::move(request)), callback_(std::move(callback)) {
    response_.url = request_.url;
}

// Both pointers are already null if HttpClient::Remove has run. The easy handle goes first because
// it refers to the header list.
Transfer::~Transfer() {
    if (easy_) curl_easy_cleanup(easy_);
    if (headerList_) curl_slist_free_all(headerList_);
}

float Transfer::Progress() const {
    if (done_ && response_.state == RequestState::Finished) return 1.0f;
    if (expected_ <= 0) return 0.0f;
    // received_ counts decoded bytes while expected_ is the size curl announces, so a compressed
    // answer can pass 1 before the clamp.
    return std::clamp(static_cast<float>(static_cast<double>(received_) / static_cast<double>(expected_)), 0.0f, 1.0f);
}

void Transfer::Abort() {
    if (client_) client_->AbortTransfer(*this);
}

// Once the client is gone there is nothing to release there, and marking the transfer done is
// enough.
void Transfer::Dispose() {
    if (client_)
        client_->DisposeTransfer(*this);
    else
        done_ = true;
}

HttpClient::HttpClient(Engine& engine) : HttpClient(engine, Options{}) {}

HttpClient::HttpClient(Engine& engine, Options options) : engine_(engine), options_(std::move(options)) {
    // Must come before curl_multi_init, which relies on the global set-up.
    GlobalInit();
    multi_ = curl_multi_init();
    pumpId_ = engine_.AddPump([this] { Pump(); });
}

HttpClient::~HttpClient() {
    // The pump captures `this`, so it is removed before anything it uses is torn down.
    engine_.RemoveSystem(pumpId_);
    auto drop = [this](std::vector<std::shared_ptr<Transfer>>& list) {
        for (auto& t : list) {
            Remove(*t);
            // A transfer that already ended but was not delivered keeps its own state and error;
            // only running ones become Aborted.
            if (t->response_.state == RequestState::InProgress) {
                t->response_.state = RequestState::Aborted;
                t->response_.error = "the HTTP client was closed";
            }
            t->done_ = true;
            // The caller may still hold the Transfer; with client_ null, its Abort and Dispose no
            // longer reach this object.
            t->client_ = nullptr;
            t->callback_ = nullptr;
        }
        list.clear();
    };
    drop(active_);
    drop(finished_);
    // Comes last, since Remove still detaches easy handles from multi_.
    curl_multi_cleanup(multi_);
}

int64_t HttpClient::Now() const { return engine_.RealNanos(); }

std::shared_ptr<Transfer> HttpClient::Send(Request request, Transfer::Callback onDone) {
    auto t = std::shared_ptr<Transfer>(new Transfer(this, std::move(request), std::move(onDone)));
    t->connectTimeout_ = t->request_.connectTimeout.value_or(options_.connectTimeout);
    t->responseTimeout_ = t->request_.responseTimeout.value_or(options_.responseTimeout);
    t->maxBodyBytes_ = t->request_.maxBodyBytes.value_or(options_.maxBodyBytes);
    // Both clocks start here: startNanos_ serves the connect time-out, lastActivityNanos_ the
    // response time-out.
    t->startNanos_ = t->lastActivityNanos_ = Now();
    std::string error;
    if (!Configure(*t, error)) {
        t->response_.state = RequestState::Error;
        t->response_.error = error;
        t->response_.SealText();
        // Queued, not reported here, so the callback does not run inside Send. The caller gets the
        // Transfer first and can still dispose of it before the next Deliver.
        finished_.push_back(t);
        return t;
    }
    CURLMcode rc = curl_multi_add_handle(multi_, t->easy_);
    if (rc != CURLM_OK) {
        t->response_.state = RequestState::Error;
        t->response_.error = curl_multi_strerror(rc);
        t->response_.SealText();
        finished_.push_back(t);
        return t;
    }
    t->active_ = true;
    active_.push_back(t);
    return t;
}

// Checks the whole request before a curl handle is made, and returns false with a message in
// `error` if something is wrong. The handle keeps pointers to `t` and to its request body, error
// buffer and header list, so these must stay in place until Remove.
bool HttpClient::Configure(Transfer& t, std::string& error) {
    const Request& r = t.request_;
    // A line break or NUL could split or cut the request text that is built from these strings.
    if (HasLineBreakOrNul(r.url) || !(StartsWithNoCase(r.url, "http://") || StartsWithNoCase(r.url, "https://"))) {
        error = "not an absolute http or https address";
        return false;
    }
    if (!IsToken(r.method)) {
        error = "invalid method";
        return false;
    }
    bool hasExpect = false;
    for (const auto& h : r.headers) {
        if (!IsToken(h.name) || HasLineBreakOrNul(h.value)) {
            // A name that failed the check is shown as "?", so its raw bytes do not get into the
            // message.
            error = "invalid header \"" + (IsToken(h.name) ? h.name : std::string("?")) + "\"";
            return false;
        }
        hasExpect = hasExpect || Lower(h.name) == "expect";
    }
    for (const auto& c : r.cookies) {
        // The length 7 includes the trailing NUL. A '=' or ';' in a name would change how the
        // joined cookie line is read.
        if (c.name.empty() || c.name.find_first_of(std::string_view("=; \t\r\n\0", 7)) != std::string::npos ||
            HasLineBreakOrNul(c.value)) {
            error = "invalid cookie";
            return false;
        }
        // Two cookies a=1 and b=2 give "a=1; b=2".
        if (!t.cookieLine_.empty()) t.cookieLine_ += "; ";
        t.cookieLine_ += c.name + "=" + c.value;
    }

    CURL* e = curl_easy_init();
    if (!e) {
        error = "out of resources";
        return false;
    }
    t.easy_ = e;
    // Pump reads this pointer back to get from a finished curl handle to its Transfer.
    curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorBuffer_);
    curl_easy_setopt(e, CURLOPT_URL, r.url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, r.followRedirects ? 1L : 0L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, static_cast<long>(options_.maxRedirects));
    // Keeps libcurl from using signals, which act on the whole process.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    // The value 2 makes curl check that the certificate was issued for the host in the address.
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!options_.testCaFile.empty()) curl_easy_setopt(e, CURLOPT_CAINFO, options_.testCaFile.c_str());
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &TransferIo::OnWrite);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &TransferIo::OnHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, &t);
    curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, &TransferIo::OnProgress);
    curl_easy_setopt(e, CURLOPT_XFERINFODATA, &t);
    // Progress reporting is off by default, and OnProgress would not be called without this.
    curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(e, CURLOPT_PREREQFUNCTION, &TransferIo::OnPrereq);
    curl_easy_setopt(e, CURLOPT_PREREQDATA, &t);

    if (r.method == "GET") {
        curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    } else if (r.method == "HEAD") {
        curl_easy_setopt(e, CURLOPT_NOBODY, 1L);
    } else {
        if (r.method == "POST" || !r.body.empty()) {
            // The size is given because a body may contain NUL bytes. curl does not copy
            // POSTFIELDS; the bytes stay in t.request_. An empty POST comes through here too and
            // is sent with length 0.
            curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
            curl_easy_setopt(e, CURLOPT_POSTFIELDS, r.body.data());
        }
        // Setting POSTFIELDS turns the request into a POST, and this replaces the method word, as
        // for a PUT with a body. Without a body, as for a plain DELETE, only the word of a GET
        // changes.
        if (r.method != "POST") curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, r.method.c_str());
    }

    for (const auto& h : r.headers) {
        // "Name;" is libcurl's way to send a header with an empty value.
        std::string line = h.value.empty() ? h.name + ";" : h.name + ": " + h.value;
        t.headerList_ = curl_slist_append(t.headerList_, line.c_str());
    }
    // A name with nothing after the colon removes a header that libcurl would add itself. This
    // avoids the wait for a "100 Continue" answer before a larger body, unless the caller set the
    // header.
    if (!hasExpect) t.headerList_ = curl_slist_append(t.headerList_, "Expect:");
    // The cookies go as a header of the request, not as libcurl's cookie option: libcurl keeps a
    // "Cookie" header, like "Authorization", off a redirect to another host, port or scheme, but
    // would replay its cookie option to any address the answer names.
    if (!t.cookieLine_.empty()) t.headerList_ = curl_slist_append(t.headerList_, ("Cookie: " + t.cookieLine_).c_str());
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headerList_);
    curl_easy_setopt(e, CURLOPT_UNRESTRICTED_AUTH, 0L);
    return true;
}

// Releases the curl side of a transfer and may be called again, since each step is guarded by a
// flag or pointer. The order matters: the handle leaves the multi handle before it is cleaned up,
// the status is read while it still exists, and the header list is freed after it.
void HttpClient::Remove(Transfer& t) {
    if (t.active_) {
        curl_multi_remove_handle(multi_, t.easy_);
        t.active_ = false;
    }
    if (t.easy_) {
        long status = 0;
        curl_easy_getinfo(t.easy_, CURLINFO_RESPONSE_CODE, &status);
        // 0 means that no answer came, and the stored status is then left alone.
        if (status) t.response_.status = status;
        curl_easy_cleanup(t.easy_);
        t.easy_ = nullptr;
    }
    if (t.headerList_) {
        curl_slist_free_all(t.headerList_);
        t.headerList_ = nullptr;
    }
}

void HttpClient::Finish(Transfer& t, RequestState state, std::string error) {
    Remove(t);
    t.response_.state = state;
    t.response_.error = std::move(error);
    t.response_.SealText();
    auto it = std::find_if(active_.begin(), active_.end(), [&](auto& p) { return p.get() == &t; });
    if (it != active_.end()) {
        // Copied into finished_ before the erase, so that a reference remains and `t` stays alive.
        // A transfer that is not in active_ is not queued a second time.
        finished_.push_back(*it);
        active_.erase(it);
    }
}

// Acts only on a running transfer. The callback still runs, with state Aborted, at the next
// Deliver.
void HttpClient::AbortTransfer(Transfer& t) {
    if (t.done_ || t.response_.state != RequestState::InProgress) return;
    Finish(t, RequestState::Aborted, "aborted");
}

void HttpClient::DisposeTransfer(Transfer& t) {
    if (t.done_) return;
    Remove(t);
    if (t.response_.state == RequestState::InProgress) {
        t.response_.state = RequestState::Aborted;
        t.response_.error = "disposed";
    }
    // Deliver skips transfers marked done, which covers one that is already in the batch being
    // delivered.
    t.done_ = true;
    t.callback_ = nullptr;
    auto self = [&](auto& p) { return p.get() == &t; };
    // Last, because dropping the list's reference may destroy `t`; the predicate compares only its
    // address.
    std::erase_if(active_, self);
    std::erase_if(finished_, self);
}

void HttpClient::CheckTimeouts() {
    int64_t now = Now();
    // Collected first, because Finish erases from active_ and would break the loop above it. The
    // pointers stay valid, as Finish moves each transfer to finished_.
    std::vector<Transfer*> late;
    for (auto& t : active_) {
        if (!t->connected_) {
            if (t->connectTimeout_ > 0 && Seconds(now - t->startNanos_) >= t->connectTimeout_) late.push_back(t.get());
        } else if (t->responseTimeout_ > 0 && Seconds(now - t->lastActivityNanos_) >= t->responseTimeout_) {
            late.push_back(t.get());
        }
    }
    for (Transfer* t : late) {
        if (t->connected_)
            Finish(*t, RequestState::TimedOut, "no answer within " + std::to_string(t->responseTimeout_) + " s");
        else
            Finish(*t, RequestState::ConnectionTimedOut,
                   "no connection within " + std::to_string(t->connectTimeout_) + " s");
    }
}

void HttpClient::Pump() {
    if (!active_.empty()) {
        int running = 0;
        curl_multi_perform(multi_, &running);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            Transfer* t = nullptr;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&t));
            if (!t) continue;
            // Read before Finish, which removes the easy handle and thereby invalidates `msg`.
            CURLcode code = msg->data.result;
            if (code == CURLE_OK) {
                Finish(*t, RequestState::Finished, {});
            } else if (code == CURLE_OPERATION_TIMEDOUT) {
                Finish(*t, t->connected_ ? RequestState::TimedOut : RequestState::ConnectionTimedOut,
                       curl_easy_strerror(code));
            } else if (code == CURLE_WRITE_ERROR && t->tooLarge_) {
                Finish(*t, RequestState::Error, "answer larger than " + std::to_string(t->maxBodyBytes_) + " bytes");
            } else {
                // curl may leave the buffer empty; the general text for the code is used then.
                std::string text = t->errorBuffer_[0] ? std::string(t->errorBuffer_) : curl_easy_strerror(code);
                Finish(*t, RequestState::Error, std::move(text));
            }
        }
        // After the results are read, so a transfer that completed in this pump is not reported as
        // timed out.
        CheckTimeouts();
    }
    // Outside the test above, because a request that failed in Send waits in finished_ without
    // ever being active.
    Deliver();
}

void HttpClient::Deliver() {
    if (finished_.empty()) return;
    // Handlers may call Send or Abort, which can add to finished_. Those entries wait for the next
    // Deliver, and this loop is not disturbed.
    auto batch = std::move(finished_);
    finished_.clear();
    for (auto& t : batch) {
        if (t->done_) continue;  // disposed of meanwhile
        // Set before the call, so Abort or Dispose from inside the handler does nothing.
        t->done_ = true;
        // Moved out, so whatever the callback captured is released after this one call even if the
        // caller keeps the Transfer.
        auto callback = std::move(t->callback_);
        t->callback_ = nullptr;
        if (!callback) continue;
        try {
            callback(t->response_);
        } catch (const std::exception& e) {
            Log::Error(std::string("HTTP completion handler failed: ") + e.what());
        } catch (...) {
            Log::Error("HTTP completion handler failed");
        }
    }
}

}  // namespace Platform::Http
