#pragma once
// Request: what one HTTP request sends. An absolute http or https address, a method, headers in
// the order they are sent, a cookie list (sent as one Cookie header), a raw body, and optional
// time-outs and an answer size cap that override the client's own settings for this request only.
//
// The cookies and an "Authorization" header go to the request's own origin only: a redirect to
// another host or port, or from https to http, carries neither.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Platform::Http {

class Form;

struct Header {
    std::string name;
    std::string value;
    bool operator==(const Header&) const = default;
};

struct Cookie {
    std::string name;
    std::string value;
};

class Request {
public:
    Request() = default;
    Request(std::string method, std::string url) : method(std::move(method)), url(std::move(url)) {}

    static Request Get(std::string url) { return Request("GET", std::move(url)); }
    static Request Post(std::string url, std::string body);
    // A POST of the form's fields as "application/x-www-form-urlencoded".
    static Request PostForm(std::string url, const Form& form);

    Request& AddHeader(std::string name, std::string value);
    Request& AddCookie(std::string name, std::string value);

    std::string method = "GET";
    std::string url;
    std::vector<Header> headers;
    std::vector<Cookie> cookies;
    std::string body;
    // Seconds; unset means the client's settings.
    std::optional<double> connectTimeout;
    std::optional<double> responseTimeout;
    // Bytes; a longer answer body ends "Error" as soon as it passes the cap.
    std::optional<int64_t> maxBodyBytes;
    // False: a redirect answer is delivered as it is (status 3xx with its "location" header)
    // instead of being followed, for callers that follow redirects themselves.
    bool followRedirects = true;
};

}  // namespace Platform::Http
