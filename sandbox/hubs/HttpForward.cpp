#include "sandbox/hubs/HttpForward.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

namespace Sandbox {

std::optional<HttpReply> HttpExchange(const std::string& base, const std::string& method, const std::string& target,
                                      const std::map<std::string, std::string>& headers, const std::string& body) {
    namespace http = boost::beast::http;
    const std::string prefix = "http://";
    if (!base.starts_with(prefix)) return std::nullopt;
    const std::string authority = base.substr(prefix.size());
    const size_t colon = authority.rfind(':');
    if (colon == std::string::npos) return std::nullopt;
    try {
        boost::asio::io_context io;
        boost::asio::ip::tcp::resolver resolver(io);
        boost::beast::tcp_stream stream(io);
        stream.expires_after(std::chrono::seconds(5));
        stream.connect(resolver.resolve(authority.substr(0, colon), authority.substr(colon + 1)));
        http::request<http::string_body> request{http::string_to_verb(method), target, 11};
        for (const auto& [name, value] : headers)
            if (name != "host" && name != "content-length" && name != "connection") request.set(name, value);
        request.set(http::field::host, authority);
        request.body() = body;
        request.prepare_payload();
        http::write(stream, request);
        boost::beast::flat_buffer buffer;
        http::response<http::string_body> response;
        http::read(stream, buffer, response);
        HttpReply reply;
        reply.status = static_cast<int>(response.result_int());
        reply.contentType = std::string(response[http::field::content_type]);
        reply.body = std::move(response.body());
        return reply;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace Sandbox
