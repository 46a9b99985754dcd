/*
 * Builds requests by filling plain fields; nothing is checked here, and HttpClient rejects bad
 * names, values and addresses when it sends.
 */
#include "platform/http/Request.h"

#include "platform/http/Form.h"

namespace Platform::Http {

Request Request::Post(std::string url, std::string body) {
    Request r("POST", std::move(url));
    r.body = std::move(body);
    return r;
}

Request Request::PostForm(std::string url, const Form& form) {
    Request r("POST", std::move(url));
    // Added as an ordinary header, so a second Content-Type added by the caller would not replace
    // it.
    r.AddHeader("Content-Type", Form::ContentType);
    r.body = form.Encode();
    return r;
}

Request& Request::AddHeader(std::string name, std::string value) {
    // Appends without looking for the same name, so repeats are kept.
    headers.push_back({std::move(name), std::move(value)});
    return *this;
}

Request& Request::AddCookie(std::string name, std::string value) {
    cookies.push_back({std::move(name), std::move(value)});
    return *this;
}

}  // namespace Platform::Http
