/*
 * Checks the text side of the two hub protocols and the addresses they connect to, without opening
 * a socket. For HubProtocol, received data is split into records, each record is parsed into a
 * message, and written invocations are compared byte for byte or parsed back. ClassicProtocol gets
 * the same treatment for its one-letter keys, and Url is checked for building endpoints and
 * refusing bad input. Parsers return an empty optional on refusal and put a reason in the error
 * text when the caller passes one. The tests share no state.
 */
#include <gtest/gtest.h>

#include "platform/signalr/ClassicProtocol.h"
#include "platform/signalr/HubProtocol.h"
#include "platform/signalr/Url.h"

namespace Platform::SignalR {
namespace {

TEST(HubProtocolTest, RecordsSplitOnTheSeparatorAndKeepAnIncompleteTail) {
    std::vector<std::string_view> records;
    // The two complete records take 10 and 38 bytes plus a separator each, so 50 bytes are used
    // and the 7-byte tail stays for the next read.
    const std::string data = "{\"type\":6}\x1e{\"type\":1,\"target\":\"a\",\"arguments\":[]}\x1e{\"type\"";
    // The records are views into data, which therefore has to outlive them and stay unchanged
    // while they are read.
    const size_t used = HubProtocol::SplitRecords(data, records);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0], "{\"type\":6}");
    EXPECT_EQ(data.substr(used), "{\"type\"");
    records.clear();
    EXPECT_EQ(HubProtocol::SplitRecords("", records), 0u);
    // A lone separator ends an empty record: both bytes are consumed and two empty views come out.
    EXPECT_EQ(HubProtocol::SplitRecords("\x1e\x1e", records), 2u);
    EXPECT_EQ(records.size(), 2u);
}

TEST(HubProtocolTest, MessagesParseOrAreRefusedWithAReason) {
    struct Case {
        const char* record;
        bool ok;
    };
    // An invocation needs both a target and an argument list. A completion needs a text id and may
    // carry a result or an error, but not both. The type itself must be a non-negative integer.
    const Case cases[] = {
        {R"({"type":1,"target":"roomData","arguments":[1,"x",null]})", true},
        {R"({"type":1,"invocationId":"4","target":"ask","arguments":[]})", true},
        {R"({"type":1,"target":"roomData"})", false},       // no argument list
        {R"({"type":1,"arguments":[]})", false},            // no target
        {R"({"type":3,"invocationId":"1","result":9007199254740993})", true},
        {R"({"type":3,"invocationId":"1","error":"boom"})", true},
        {R"({"type":3,"invocationId":"1"})", true},        // a void result
        {R"({"type":3,"result":1})", false},                // no id
        {R"({"type":3,"invocationId":1,"result":1})", false},  // id not a text
        {R"({"type":3,"invocationId":"1","result":1,"error":"x"})", false},
        {R"({"type":6})", true},
        {R"({"type":7,"error":"bye","allowReconnect":true})", true},
        {R"({"type":2,"invocationId":"1","item":5})", true},
        {R"({"type":99})", true},                            // unknown types are the caller's to skip
        {R"({"type":"1"})", false},
        {R"({"type":-1})", false},
        {R"([1,2])", false},
        {R"(not json)", false},
        {"", false},
    };
    for (const auto& c : cases) {
        std::string error;
        auto m = HubProtocol::ParseMessage(c.record, &error);
        EXPECT_EQ(m.has_value(), c.ok) << c.record << " " << error;
        // A refusal without a reason would leave the caller nothing to report, so the text is
        // checked as well.
        if (!c.ok) {
            EXPECT_FALSE(error.empty()) << c.record;
        }
    }
    // The error pointer may be null when the reason is not wanted. The result is 2^53 + 1, which
    // would come back as 9007199254740992 if it passed through a double.
    auto completion = HubProtocol::ParseMessage(R"({"type":3,"invocationId":"1","result":9007199254740993})", nullptr);
    EXPECT_EQ(FromJson<int64_t>(completion->result), 9007199254740993LL);
    auto close = HubProtocol::ParseMessage(R"({"type":7,"error":"bye","allowReconnect":true})", nullptr);
    EXPECT_EQ(close->type, HubMessageType::Close);
    EXPECT_EQ(close->error, "bye");
    EXPECT_TRUE(close->allowReconnect);
}

// Completions as hubs write them are read in place; every other spelling goes through the full
// parser. Both must give the same message, and refuse the same records.
TEST(HubProtocolTest, CompletionsReadTheSameHoweverTheyAreWritten) {
    // The enclosing object adds one level of nesting: 63 lists make 64 levels and are accepted, 64
    // lists make 65 and are refused.
    const std::string deep63 = std::string(63, '[') + std::string(63, ']');
    const std::string deep64 = std::string(64, '[') + std::string(64, ']');
    struct Case {
        std::string record;
        std::optional<std::string> id;  // nothing: refused
        std::string result;             // as dumped; "null" for none
        std::optional<std::string> error = std::nullopt;
    };
    // The text "v}]" holds closing brackets, so finding the end of a result means skipping over
    // texts. Malformed values such as tru, and anything after the closing brace, must be refused
    // even when the id and type have already been read.
    const Case cases[] = {
        {R"({"type":3,"invocationId":"0","result":7})", "0", "7"},
        {R"({"type":3,"invocationId":"12","result":9007199254740993})", "12", "9007199254740993"},
        {R"( { "invocationId" : "a-1" , "result" : [1, {"k": "v}]"}] , "type" : 3 } )", "a-1", R"([1,{"k":"v}]"}])"},
        {R"({"type":3,"invocationId":"1","result":"chào \"x\" \u0041"})", "1", R"("chào \"x\" A")"},
        {R"({"type":3,"invocationId":"1","result":null})", "1", "null"},
        {R"({"type":3,"invocationId":"1","result":-1.5e3})", "1", "-1500.0"},
        {R"({"type":3,"invocationId":"1"})", "1", "null"},
        {R"({"type":3,"invocationId":"1","result":)" + deep63 + "}", "1", deep63},
        // Spellings the in-place reading leaves to the parser: escapes, other keys, other numbers.
        {R"({"type":3,"invocationId":"\u0031","result":1})", "1", "1"},
        {R"({"type":3,"invocationId":"1","resul\u0074":2})", "1", "2"},
        {R"({"type":3,"invocationId":"1","headers":{},"result":3})", "1", "3"},
        {R"({"type":3,"invocationId":"1","error":"boom"})", "1", "null", "boom"},
        {R"({"type":3,"invocationId":"1","error":null,"result":4})", "1", "4"},
        // Refused either way.
        {R"({"type":3,"invocationId":"1","result":tru})", std::nullopt, ""},
        {R"({"type":3,"invocationId":"1","result":})", std::nullopt, ""},
        {R"({"type":3,"invocationId":"1","result":"open})", std::nullopt, ""},
        {R"({"type":3,"invocationId":"1","result":1} x)", std::nullopt, ""},
        {R"({"type":3,"invocationId":"1","result":1)", std::nullopt, ""},
        {R"({"type":3,"invocationId":"1","result":1,"error":"x"})", std::nullopt, ""},
        {R"({"type":03,"invocationId":"1","result":1})", std::nullopt, ""},
        {R"({"type":3.0,"invocationId":"1","result":1})", std::nullopt, ""},
        {R"({"type":3,"invocationId":1,"result":1})", std::nullopt, ""},
        {R"({"type":3,"result":1})", std::nullopt, ""},
        {"{\"type\":3,\"invocationId\":\"1\",\"result\":\"\xff\"}", std::nullopt, ""},
        {R"({"type":3,"invocationId":"1","result":)" + deep64 + "}", std::nullopt, ""},
    };
    for (const Case& c : cases) {
        std::string error;
        auto m = HubProtocol::ParseMessage(c.record, &error);
        // Stops the test on a mismatch, because the lines below either dereference the message or
        // rely on its absence.
        ASSERT_EQ(m.has_value(), c.id.has_value()) << c.record << " " << error;
        if (!m) {
            EXPECT_FALSE(error.empty()) << c.record;
            continue;
        }
        EXPECT_EQ(m->type, HubMessageType::Completion) << c.record;
        EXPECT_EQ(m->invocationId, c.id) << c.record;
        EXPECT_EQ(m->result.dump(), c.result) << c.record;
        EXPECT_EQ(m->error, c.error) << c.record;
    }
    // A repeated key is the parser's to settle, as it always was.
    const char* twice = R"({"type":3,"invocationId":"1","result":1,"result":2})";
    // Comparing with ParseJson avoids fixing here which of the two values wins; only agreement
    // with the parser is required.
    EXPECT_EQ(HubProtocol::ParseMessage(twice, nullptr)->result, ParseJson(twice)["result"]);
}

// Parsing loses how a number was written, for instance 1.900 would dump as 1.9, so the message
// also carries the source text of each argument.
TEST(HubProtocolTest, InvocationsKeepTheTextOfEachArgument) {
    struct Case {
        const char* record;
        std::vector<std::string> texts;
    };
    // Splitting happens only at commas of the outer list: the comma and brackets inside "a,]}\""
    // and the nested [2.50,[]] stay whole, giving four texts. An arguments key inside another
    // object, as under x, does not count.
    const Case cases[] = {
        {R"({"type":1,"target":"r","arguments":[1.900, {"Rate": 0.970, "s": "a,]}\""}, [2.50,[]], null]})",
         {"1.900", R"({"Rate": 0.970, "s": "a,]}\""})", "[2.50,[]]", "null"}},
        {R"( { "target" : "r", "type" : 1, "arguments" : [ "x" ] } )", {R"("x")"}},
        {R"({"type":1,"target":"r","x":{"arguments":[9]},"arguments":[]})", {}},
        // A key written with an escape, or twice: the parsed list counts and no text is kept.
        {R"({"type":1,"target":"r","argument\u0073":[1.0]})", {}},
        {R"({"type":1,"target":"r","arguments":[1.0,2.0],"arguments":[3.0]})", {}},
    };
    for (const auto& c : cases) {
        auto m = HubProtocol::ParseMessage(c.record, nullptr);
        ASSERT_TRUE(m) << c.record;
        EXPECT_EQ(m->argumentTexts, c.texts) << c.record;
    }
}

TEST(HubProtocolTest, WrittenMessagesReadBack) {
    // The first argument is 2^53 + 1 again, so a detour through a double on the way out or back
    // would show.
    const std::string inv = HubProtocol::WriteInvocation("Bet", Arguments(int64_t{9007199254740993}, 2), std::string("7"));
    ASSERT_EQ(inv.back(), HubProtocol::RecordSeparator);
    // ParseMessage takes a record as SplitRecords delivers it, without the separator, so the last
    // byte is cut off first.
    auto m = HubProtocol::ParseMessage(std::string_view(inv).substr(0, inv.size() - 1), nullptr);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->invocationId, "7");
    EXPECT_EQ(m->target, "Bet");
    EXPECT_EQ(m->arguments.dump(), "[9007199254740993,2]");
    // Without an id the key is left out altogether, not written as null.
    const std::string send = HubProtocol::WriteInvocation("Chat", Arguments("hi"), std::nullopt);
    EXPECT_EQ(send.find("invocationId"), std::string::npos);
    EXPECT_EQ(HubProtocol::HandshakeRequest(), std::string("{\"protocol\":\"json\",\"version\":1}\x1e"));
}

TEST(HubProtocolTest, InvocationsAreWrittenWithEscapesWhereNeeded) {
    struct Case {
        std::string target;
        Json arguments;
        std::optional<std::string> id;
        std::string written;
    };
    // An empty id is still written, unlike an absent one. Arguments that are not a list, such as
    // 5, become an empty list. Control characters are escaped, UTF-8 letters pass through as they
    // are, and object keys keep the order they were given in, b before a.
    const Case cases[] = {
        {"Echo", Arguments(0), "0", R"({"type":1,"invocationId":"0","target":"Echo","arguments":[0]})"},
        {"Say \"hi\"\\", Arguments("x", 1.5), std::nullopt, R"({"type":1,"target":"Say \"hi\"\\","arguments":["x",1.5]})"},
        {"chào", Json::array(), "a\nb", R"({"type":1,"invocationId":"a\nb","target":"chào","arguments":[]})"},
        {"Tab\t\x01", Json(5), "~", R"({"type":1,"invocationId":"~","target":"Tab\t\u0001","arguments":[]})"},
        {"", Arguments(Json{{"b", 1}, {"a", nullptr}}), "", R"({"type":1,"invocationId":"","target":"","arguments":[{"b":1,"a":null}]})"},
    };
    // Starts with a record already waiting and grows with each case, so an append that overwrote
    // or reordered earlier bytes would be caught.
    std::string queued = "{\"type\":6}\x1e";
    for (const Case& c : cases) {
        EXPECT_EQ(HubProtocol::WriteInvocation(c.target, c.arguments, c.id), c.written + HubProtocol::RecordSeparator)
            << c.written;
        // Appended to messages waiting to go out, the same record follows them.
        const std::string before = queued;
        HubProtocol::AppendInvocation(queued, c.target, c.arguments, c.id);
        EXPECT_EQ(queued, before + c.written + HubProtocol::RecordSeparator) << c.written;
    }
}

TEST(HubProtocolTest, HandshakeAndNegotiateAnswers) {
    // The return value is the error: empty means the hub accepted the handshake. A list, or an
    // ordinary message such as type 6, is not an accepting answer and must give an error.
    EXPECT_FALSE(HubProtocol::ParseHandshakeResponse("{}"));
    EXPECT_EQ(HubProtocol::ParseHandshakeResponse(R"({"error":"Requested protocol 'x' is not available."})"),
              "Requested protocol 'x' is not available.");
    EXPECT_TRUE(HubProtocol::ParseHandshakeResponse("[]"));
    EXPECT_TRUE(HubProtocol::ParseHandshakeResponse(R"({"type":6})"));

    std::string error;
    // The token differs from the id here, so mixing them up would show. WebSockets stands second
    // in the list, so the search may not stop at the first transport.
    auto v1 = HubProtocol::ParseNegotiateResponse(
        R"({"connectionId":"c","connectionToken":"t","negotiateVersion":1,
            "availableTransports":[{"transport":"ServerSentEvents","transferFormats":["Text"]},
                                   {"transport":"WebSockets","transferFormats":["Text","Binary"]}]})",
        &error);
    ASSERT_TRUE(v1) << error;
    EXPECT_EQ(v1->connectionToken, "t");
    EXPECT_TRUE(v1->webSocketsText);
    // An answer without a token falls back to the connection id, "c". Lacking a WebSockets
    // transport does not fail the parse; it only leaves the flag false for the caller to judge.
    auto v0 = HubProtocol::ParseNegotiateResponse(
        R"({"connectionId":"c","availableTransports":[{"transport":"LongPolling","transferFormats":["Text"]}]})", &error);
    ASSERT_TRUE(v0);
    EXPECT_EQ(v0->connectionToken, "c");
    EXPECT_FALSE(v0->webSocketsText);
    // The server's own error text is handed on unchanged as the reason.
    EXPECT_FALSE(HubProtocol::ParseNegotiateResponse(R"({"error":"Negotiate refused"})", &error));
    EXPECT_EQ(error, "Negotiate refused");
    EXPECT_FALSE(HubProtocol::ParseNegotiateResponse(R"({"negotiateVersion":1})", &error));
    // A redirect needs no connection id, whereas the answer above, with neither an id nor a url,
    // is refused.
    EXPECT_TRUE(HubProtocol::ParseNegotiateResponse(R"({"url":"https://elsewhere/hub","accessToken":"x"})", &error)
                    ->redirectUrl);
}

TEST(ClassicProtocolTest, ServerMessagesOfEveryKind) {
    auto keepAlive = ClassicProtocol::ParseMessage("{}", nullptr);
    ASSERT_TRUE(keepAlive);
    EXPECT_EQ(keepAlive->kind, ClassicMessage::Kind::KeepAlive);

    // S marks the connection as initialized, and C is kept as the message id even though M is
    // empty.
    auto init = ClassicProtocol::ParseMessage(R"({"C":"s-0,1","S":1,"M":[]})", nullptr);
    ASSERT_TRUE(init);
    EXPECT_TRUE(init->initialized);
    EXPECT_EQ(init->messageId, "s-0,1");

    // Entries of M are sorted by shape: the object naming a hub and a method becomes an
    // invocation, while the plain text and {"x":1} are kept apart as non-hub messages, so one of
    // three entries is an invocation.
    auto push = ClassicProtocol::ParseMessage(
        R"({"C":"d-5","G":"g1","M":[{"H":"gameHub","M":"message","A":["hello",3]},"plain text",{"x":1}]})", nullptr);
    ASSERT_TRUE(push);
    EXPECT_EQ(push->kind, ClassicMessage::Kind::Persistent);
    ASSERT_EQ(push->invocations.size(), 1u);
    EXPECT_EQ(push->invocations[0].hub, "gameHub");
    EXPECT_EQ(push->invocations[0].arguments.dump(), R"(["hello",3])");
    ASSERT_EQ(push->nonHubMessages.size(), 2u);
    EXPECT_EQ(push->nonHubMessages[0], "plain text");
    EXPECT_EQ(push->groupsToken, "g1");

    auto result = ClassicProtocol::ParseMessage(R"({"I":"3","R":{"Code":1}})", nullptr);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->kind, ClassicMessage::Kind::HubResult);
    EXPECT_EQ(result->id, "3");
    EXPECT_EQ(result->result["Code"], 1);
    // The id may arrive as a number; 4 is turned into the text "4", so ids compare alike either
    // way.
    auto failure = ClassicProtocol::ParseMessage(R"({"I":4,"E":"no such method","H":true})", nullptr);
    EXPECT_EQ(failure->id, "4");
    EXPECT_EQ(failure->error, "no such method");
    // A P object marks a progress report, which must be told apart from the final result of a
    // call.
    EXPECT_TRUE(ClassicProtocol::ParseMessage(R"({"I":"P|1","P":{"I":"1","D":50}})", nullptr)->progress);
    auto bye = ClassicProtocol::ParseMessage(R"({"C":"d-9","D":1,"M":[]})", nullptr);
    EXPECT_TRUE(bye->disconnect);
    EXPECT_TRUE(ClassicProtocol::ParseMessage(R"({"T":1})", nullptr)->shouldReconnect);

    for (const char* bad : {"[1]", "x", R"({"M":{"H":"a"}})", R"({"I":{"x":1}})"}) {
        std::string error;
        EXPECT_FALSE(ClassicProtocol::ParseMessage(bad, &error)) << bad;
        EXPECT_FALSE(error.empty());
    }
}

TEST(ClassicProtocolTest, NegotiateAnswerAndClientTexts) {
    std::string error;
    // The token is kept exactly as sent, with + / and = in it; percent-encoding belongs to the
    // step that builds the address.
    auto n = ClassicProtocol::ParseNegotiateResponse(
        R"({"Url":"/signalr","ConnectionToken":"tok+/=","ConnectionId":"id","KeepAliveTimeout":20.0,
            "DisconnectTimeout":30.0,"TryWebSockets":true,"ProtocolVersion":"1.5","TransportConnectTimeout":5.0})",
        &error);
    ASSERT_TRUE(n) << error;
    EXPECT_EQ(n->connectionToken, "tok+/=");
    EXPECT_EQ(n->keepAliveTimeout, 20.0);
    EXPECT_TRUE(n->tryWebSockets);
    // A null keep-alive time leaves the value empty, which differs from a time-out of zero
    // seconds.
    auto noKeepAlive = ClassicProtocol::ParseNegotiateResponse(
        R"({"ConnectionToken":"t","KeepAliveTimeout":null,"ProtocolVersion":"1.5"})", &error);
    EXPECT_FALSE(noKeepAlive->keepAliveTimeout);
    // The token is mandatory here: unlike in the HubProtocol answer, the connection id does not
    // stand in for it.
    EXPECT_FALSE(ClassicProtocol::ParseNegotiateResponse(R"({"ConnectionId":"x"})", &error));

    EXPECT_EQ(ClassicProtocol::ConnectionData({"gameHub"}), R"([{"name":"gameHub"}])");
    // A classic message ends at its closing brace; no record separator is appended.
    EXPECT_EQ(ClassicProtocol::WriteInvocation("gameHub", "Spin", Arguments(1, "a"), "0"),
              R"({"H":"gameHub","M":"Spin","A":[1,"a"],"I":"0"})");
}

TEST(UrlTest, AddressesParseAndBuildTheHubEndpoints) {
    auto u = Url::Parse("https://games.example:8443/baccarat/hub?room=1");
    ASSERT_TRUE(u);
    EXPECT_EQ(u->host, "games.example");
    EXPECT_EQ(u->port, "8443");
    // The segment goes onto the path ahead of the existing query, and the new parameter is joined
    // with & because room=1 is already there.
    EXPECT_EQ(u->WithPathSegment("negotiate").WithQuery("negotiateVersion", "1").ToString(),
              "https://games.example:8443/baccarat/hub/negotiate?room=1&negotiateVersion=1");
    // The With calls return new addresses and leave u alone, so negotiateVersion does not reappear
    // here. The value is percent-encoded, since a bare + in a query is often read as a space.
    EXPECT_EQ(u->WithSocketScheme().WithQuery("id", "a+b/c=").ToString(),
              "wss://games.example:8443/baccarat/hub?room=1&id=a%2Bb%2Fc%3D");
    // The log form drops the query, where connection ids and similar values travel.
    EXPECT_EQ(u->ForLog(), "https://games.example:8443/baccarat/hub");
    // A trailing slash on the path does not lead to a double one.
    EXPECT_EQ(Url::Parse("http://h/signalr/")->WithPathSegment("connect").path, "/signalr/connect");
    // The scheme is matched without regard to case, and a default port stays out of the Host
    // header. The next address keeps its port, 81, and the brackets around its IPv6 host.
    EXPECT_EQ(Url::Parse("HTTP://h")->HostHeader(), "h");
    EXPECT_EQ(Url::Parse("ws://[::1]:81/x")->HostHeader(), "[::1]:81");
    // Covers a missing scheme, an unsupported one, user information, ports outside 1 to 65535, an
    // empty host and a raw space. The line break matters because it would otherwise start a new
    // header line in the HTTP request.
    for (const char* bad : {"games/hub", "ftp://h/x", "http://user:pw@h/x", "http://h:0/", "http://h:99999/",
                            "http:///x", "http://h/a b", "http://h/a\r\nX: y"}) {
        std::string error;
        EXPECT_FALSE(Url::Parse(bad, &error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

}  // namespace
}  // namespace Platform::SignalR
