// The sandbox hub read with raw frames: how it answers and records each kind of message record,
// written plainly or not, and how it groups its answers into frames.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "HubTestFixture.h"
#include "platform/signalr/IoService.h"
#include "platform/signalr/Transport.h"
#include "sandbox/hubs/CoreHubServer.h"

namespace Platform::SignalR {
namespace {

using Sandbox::CoreHubServer;

constexpr char kSep = '\x1e';

class CoreHubRecordsTest : public Testing::HubTestFixture {
protected:
    CoreHubRecordsTest()
        : server(Scenario(R"({"methods":[
            {"method":"Echo","echo":true},
            {"method":"Add","arguments":[1,2],"result":3},
            {"method":"Bet","error":"no"}]})"),
                 {}) {}

    // A WebSocket straight to the hub (no negotiation), past the handshake.
    bool Open() {
        WebSocketTransport::Callbacks cb;
        cb.message = [this](std::string_view frame) { frames.emplace_back(frame); };
        cb.closed = [this](const std::string&, bool) { closed = true; };
        socket = WebSocketTransport::Open(*io, Url::Parse(server.Url())->WithSocketScheme(), {},
                                          std::move(cb));
        socket->Send(std::string("{\"protocol\":\"json\",\"version\":1}") + kSep, {});
        return WaitFor([&] { return !frames.empty(); }) && Take() == std::string("{}") + kSep;
    }

    // Everything received since the last call, frames joined.
    std::string Take() {
        std::string all;
        for (auto& f : frames) all += f;
        frames.clear();
        return all;
    }

    // Sends `record` and then a ping; what came back before the ping's answer.
    std::optional<std::string> Answer(const std::string& record) {
        socket->Send(record + kSep + "{\"type\":6}" + kSep, {});
        const std::string pong = std::string("{\"type\":6}") + kSep;
        std::string got;
        if (!WaitFor([&] {
                got += Take();
                return got.size() >= pong.size() && got.ends_with(pong);
            }))
            return std::nullopt;
        return got.substr(0, got.size() - pong.size());
    }

    CoreHubServer server;
    std::shared_ptr<IoService> io = IoService::Shared();
    std::shared_ptr<WebSocketTransport> socket;
    std::vector<std::string> frames;
    bool closed = false;
};

TEST_F(CoreHubRecordsTest, EachRecordIsAnsweredAndRecordedAsWritten) {
    ASSERT_TRUE(Open());
    struct Case {
        std::string record;
        std::string answer;  // without its separator; empty for none
        bool recorded;       // a message (before the ping) is recorded
        std::string target;
        std::optional<std::string> id;
        std::string arguments;  // as dumped
    };
    const Case cases[] = {
        // Written plainly: the echo's result is the argument's own text.
        {R"({"type":1,"invocationId":"1","target":"Echo","arguments":[7]})", R"({"type":3,"invocationId":"1","result":7})",
         true, "Echo", "1", "[7]"},
        {R"( { "type" : 1 , "target":"echo", "invocationId":"2", "arguments" : [ 1.900 , 2 ] } )",
         R"({"type":3,"invocationId":"2","result":1.900})", true, "echo", "2", "[1.9,2]"},
        {R"({"type":1,"invocationId":"3","target":"Echo","arguments":[{"b":[1,"]"],"a":"x"},5]})",
         R"({"type":3,"invocationId":"3","result":{"b":[1,"]"],"a":"x"}})", true, "Echo", "3", R"([{"b":[1,"]"],"a":"x"},5])"},
        {R"({"type":1,"invocationId":"4","target":"Echo","arguments":[]})", R"({"type":3,"invocationId":"4","result":null})",
         true, "Echo", "4", "[]"},
        {R"({"type":1,"invocationId":"5","target":"Echo"})", R"({"type":3,"invocationId":"5","result":null})", true,
         "Echo", "5", "null"},
        {R"({"type":1,"invocationId":"6","target":"Add","arguments":[1,2]})", R"({"type":3,"invocationId":"6","result":3})",
         true, "Add", "6", "[1,2]"},
        {R"({"type":1,"invocationId":"7","target":"Add","arguments":[2,2]})",
         R"({"type":3,"invocationId":"7","error":"Unknown hub method 'Add'"})", true, "Add", "7", "[2,2]"},
        {R"({"type":1,"invocationId":"8","target":"Bet","arguments":[100]})", R"({"type":3,"invocationId":"8","error":"no"})",
         true, "Bet", "8", "[100]"},
        {R"({"type":1,"target":"Echo","arguments":[1]})", "", true, "Echo", std::nullopt, "[1]"},
        // Escapes, other keys, repeated keys: read by the full parser, answered alike.
        {R"({"type":1,"invocationId":"9\u0041","target":"Echo","arguments":["\u00e9"]})",
         R"({"type":3,"invocationId":"9A","result":"é"})", true, "Echo", "9A", R"(["é"])"},
        {R"({"type":1,"invocationId":"10","target":"Echo","arguments":[1],"streamIds":[]})",
         R"({"type":3,"invocationId":"10","result":1})", true, "Echo", "10", "[1]"},
        {R"({"type":1,"invocationId":"11","target":"Nope","target":"Echo","arguments":[3]})",
         R"({"type":3,"invocationId":"11","result":3})", true, "Echo", "11", "[3]"},
        {R"({"type":1,"invocationId":12,"target":"Echo","arguments":[1]})", "", true, "Echo", std::nullopt, "[1]"},
        {R"({"type":3,"invocationId":"x","result":1})", "", true, "", "x", "null"},
        // A target that is not a text is no method of the hub (this once stopped the hub).
        {R"({"type":1,"invocationId":"13","target":5,"arguments":[1]})",
         R"({"type":3,"invocationId":"13","error":"Unknown hub method ''"})", true, "", "13", "[1]"},
        // Not JSON, or no integer type: neither answered nor recorded.
        {R"({"type":1,"invocationId":"14","target":"Echo","arguments":[1,]})", "", false, "", std::nullopt, ""},
        {R"({"type":1,"invocationId":"15","target":"Echo","arguments":[1]} x)", "", false, "", std::nullopt, ""},
        {R"({"type":1,"invocationId":"16","target":"Echo","arguments":[1})", "", false, "", std::nullopt, ""},
        {R"({"type":"1","invocationId":"17","target":"Echo","arguments":[1]})", "", false, "", std::nullopt, ""},
        {R"({"type":01,"invocationId":"18","target":"Echo","arguments":[1]})", "", false, "", std::nullopt, ""},
        {R"({"invocationId":"19","target":"Echo","arguments":[1]})", "", false, "", std::nullopt, ""},
    };
    for (const Case& c : cases) {
        const size_t before = server.Messages().size();
        const auto answer = Answer(c.record);
        ASSERT_TRUE(answer) << c.record;
        EXPECT_EQ(*answer, c.answer.empty() ? std::string() : c.answer + kSep) << c.record;
        const auto messages = server.Messages();
        // The ping after each record is recorded too.
        ASSERT_EQ(messages.size(), before + (c.recorded ? 2 : 1)) << c.record;
        if (!c.recorded) continue;
        const auto& m = messages[before];
        EXPECT_EQ(m.connection, 1);
        EXPECT_EQ(m.path, "/hub");
        EXPECT_EQ(m.target, c.target) << c.record;
        EXPECT_EQ(m.invocationId, c.id) << c.record;
        EXPECT_EQ(m.arguments.dump(), c.arguments) << c.record;
    }
    EXPECT_FALSE(closed);
}

TEST_F(CoreHubRecordsTest, AnswersToRecordsThatArriveTogetherShareAFrame) {
    ASSERT_TRUE(Open());
    std::string burst;
    for (int i = 0; i < 3; ++i)
        burst += R"({"type":1,"invocationId":")" + std::to_string(i) + R"(","target":"Echo","arguments":[)" +
                 std::to_string(i) + "]}" + kSep;
    socket->Send(burst, {});
    ASSERT_TRUE(WaitFor([&] { return !frames.empty(); }));
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0], std::string(R"({"type":3,"invocationId":"0","result":0})") + kSep +
                             R"({"type":3,"invocationId":"1","result":1})" + kSep +
                             R"({"type":3,"invocationId":"2","result":2})" + kSep);
    frames.clear();

    // A frame sent as it stands keeps its bounds and its place after what was queued before it.
    server.Push("news", Sandbox::Json::array({1}));
    server.SendRaw("{\"type\":1,");
    ASSERT_TRUE(WaitFor([&] { return frames.size() >= 2; }));
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0], std::string(R"({"type":1,"target":"news","arguments":[1]})") + kSep);
    EXPECT_EQ(frames[1], "{\"type\":1,");
    frames.clear();

    // A close goes out after the answers held before it.
    socket->Send(std::string(R"({"type":1,"invocationId":"9","target":"Echo","arguments":[9]})") + kSep +
                     R"({"type":7})" + kSep,
                 {});
    ASSERT_TRUE(WaitFor([&] { return closed; }));
    EXPECT_EQ(Take(), std::string(R"({"type":3,"invocationId":"9","result":9})") + kSep);
}

}  // namespace
}  // namespace Platform::SignalR
