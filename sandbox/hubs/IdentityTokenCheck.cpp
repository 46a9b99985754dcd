#include "sandbox/hubs/IdentityTokenCheck.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <memory>
#include <mutex>
#include <set>

#include <nlohmann/json.hpp>

namespace Sandbox {

namespace {

// Asks the identity service at `base` (http://host:port) whether `token` is a bearer token in force:
// its account answer carries code 0 only for one.
bool IdentityAccepts(const std::string& base, const std::string& token) {
    namespace http = boost::beast::http;
    const std::string prefix = "http://";
    if (!base.starts_with(prefix)) return false;
    const std::string authority = base.substr(prefix.size());
    const size_t colon = authority.rfind(':');
    if (colon == std::string::npos) return false;
    try {
        boost::asio::io_context io;
        boost::asio::ip::tcp::resolver resolver(io);
        boost::beast::tcp_stream stream(io);
        stream.expires_after(std::chrono::seconds(5));
        stream.connect(resolver.resolve(authority.substr(0, colon), authority.substr(colon + 1)));
        http::request<http::empty_body> request{http::verb::get, "/api/Account/GetAccountInfo", 11};
        request.set(http::field::host, authority);
        request.set(http::field::authorization, "Bearer " + token);
        http::write(stream, request);
        boost::beast::flat_buffer buffer;
        http::response<http::string_body> response;
        http::read(stream, buffer, response);
        if (response.result() != http::status::ok) return false;
        const auto answer = nlohmann::json::parse(response.body(), nullptr, false);
        return answer.is_object() && answer.contains("c") && answer["c"].is_number_integer() && answer["c"].get<int>() == 0;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

std::function<bool(const std::string&)> IdentityTokenCheck(std::string base) {
    auto accepted = std::make_shared<std::pair<std::mutex, std::set<std::string>>>();
    return [base = std::move(base), accepted](const std::string& token) {
        {
            std::lock_guard lock(accepted->first);
            if (accepted->second.count(token)) return true;
        }
        if (!IdentityAccepts(base, token)) return false;
        std::lock_guard lock(accepted->first);
        accepted->second.insert(token);
        return true;
    };
}

}  // namespace Sandbox
