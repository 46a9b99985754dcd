/*
 * Turns protobuf messages into framed bytes and received bodies back into messages. EncodeFrame
 * calls Serialize, which works on a copy when required fields are missing or zero numbers must be
 * left out, so the caller's message is not changed. On the way in, NewMessage picks the class by
 * frame type and Parse fills it. The presence rules are applied through protobuf reflection, and
 * HasNoPresence is the one place that tests for particular message and field names.
 */
#include "voice/ControlMessages.h"

#include <google/protobuf/descriptor.h>

namespace Voice {

namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

// Gives every unset required field its default, in nested messages too, so that it is written.
void FillRequired(Message& message) {
    const auto* descriptor = message.GetDescriptor();
    const auto* reflection = message.GetReflection();
    for (int i = 0; i < descriptor->field_count(); ++i) {
        const FieldDescriptor* field = descriptor->field(i);
        if (field->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) {
            if (field->is_repeated()) {
                for (int j = 0; j < reflection->FieldSize(message, field); ++j)
                    FillRequired(*reflection->MutableRepeatedMessage(&message, field, j));
            } else if (reflection->HasField(message, field) || field->is_required()) {
                // MutableMessage creates a missing submessage, so an unset optional one is
                // skipped: touching it would make it appear in the output.
                FillRequired(*reflection->MutableMessage(&message, field));
            }
            continue;
        }
        // The required test comes first because HasField must not be called on a repeated field,
        // and a repeated field is never required. A field that is already set keeps its value.
        if (!field->is_required() || reflection->HasField(message, field)) continue;
        switch (field->cpp_type()) {
            // Setting a field to its default still marks it as present, and presence is what gets
            // it written.
            case FieldDescriptor::CPPTYPE_INT32: reflection->SetInt32(&message, field, field->default_value_int32()); break;
            case FieldDescriptor::CPPTYPE_INT64: reflection->SetInt64(&message, field, field->default_value_int64()); break;
            case FieldDescriptor::CPPTYPE_UINT32: reflection->SetUInt32(&message, field, field->default_value_uint32()); break;
            case FieldDescriptor::CPPTYPE_UINT64: reflection->SetUInt64(&message, field, field->default_value_uint64()); break;
            case FieldDescriptor::CPPTYPE_FLOAT: reflection->SetFloat(&message, field, field->default_value_float()); break;
            case FieldDescriptor::CPPTYPE_DOUBLE: reflection->SetDouble(&message, field, field->default_value_double()); break;
            case FieldDescriptor::CPPTYPE_BOOL: reflection->SetBool(&message, field, field->default_value_bool()); break;
            case FieldDescriptor::CPPTYPE_ENUM: reflection->SetEnum(&message, field, field->default_value_enum()); break;
            case FieldDescriptor::CPPTYPE_STRING: reflection->SetString(&message, field, field->default_value_string()); break;
            case FieldDescriptor::CPPTYPE_MESSAGE: break;
        }
    }
}

// The portal's own fields have no presence: Authenticate.portal_id and the numbers of UserCall
// and FriendRequest are written only when they are not 0.
bool HasNoPresence(const FieldDescriptor* field) {
    if (field->is_repeated() || field->cpp_type() == FieldDescriptor::CPPTYPE_STRING ||
        field->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE)
        return false;
    const std::string& message = field->containing_type()->full_name();
    if (message == "MumbleProto.UserCall" || message == "MumbleProto.FriendRequest") return true;
    return message == "MumbleProto.Authenticate" && field->name() == "portal_id";
}

// The fields without presence that are set to 0, which must not be written.
std::vector<const FieldDescriptor*> SetZeroNumbersWithoutPresence(const Message& message) {
    // The message is const here, so the fields are collected for Serialize to clear in its copy.
    // Only top-level fields are looked at, not those of nested messages.
    std::vector<const FieldDescriptor*> zeros;
    const auto* descriptor = message.GetDescriptor();
    const auto* reflection = message.GetReflection();
    for (int i = 0; i < descriptor->field_count(); ++i) {
        const FieldDescriptor* field = descriptor->field(i);
        // HasNoPresence has already turned away repeated fields, on which HasField must not be
        // called.
        if (!HasNoPresence(field) || !reflection->HasField(message, field)) continue;
        bool zero = false;
        switch (field->cpp_type()) {
            case FieldDescriptor::CPPTYPE_INT32: zero = reflection->GetInt32(message, field) == 0; break;
            case FieldDescriptor::CPPTYPE_INT64: zero = reflection->GetInt64(message, field) == 0; break;
            case FieldDescriptor::CPPTYPE_UINT32: zero = reflection->GetUInt32(message, field) == 0; break;
            case FieldDescriptor::CPPTYPE_UINT64: zero = reflection->GetUInt64(message, field) == 0; break;
            case FieldDescriptor::CPPTYPE_BOOL: zero = !reflection->GetBool(message, field); break;
            case FieldDescriptor::CPPTYPE_ENUM: zero = reflection->GetEnumValue(message, field) == 0; break;
            default: break;
        }
        if (zero) zeros.push_back(field);
    }
    return zeros;
}

// Shifting makes the bytes independent of the machine's own byte order. Type 1 with length 300
// gives 0, 1, 0, 0, 1, 44.
void PutHeader(std::vector<uint8_t>& out, MessageType type, size_t length) {
    auto t = static_cast<uint16_t>(type);
    auto n = static_cast<uint32_t>(length);
    out.push_back(static_cast<uint8_t>(t >> 8));
    out.push_back(static_cast<uint8_t>(t));
    out.push_back(static_cast<uint8_t>(n >> 24));
    out.push_back(static_cast<uint8_t>(n >> 16));
    out.push_back(static_cast<uint8_t>(n >> 8));
    out.push_back(static_cast<uint8_t>(n));
}

}  // namespace

std::string ControlMessages::Serialize(const Message& message) {
    const auto zeros = SetZeroNumbersWithoutPresence(message);
    // The common case needs no copy. IsInitialized also checks nested messages, so true means
    // FillRequired would have nothing to add.
    if (message.IsInitialized() && zeros.empty()) return message.SerializePartialAsString();

    std::unique_ptr<Message> copy(message.New());
    copy->CopyFrom(message);
    FillRequired(*copy);
    // Clearing has to follow filling: a required field cleared first would look unset to
    // FillRequired and get its default again. The descriptors belong to the message class, not to
    // one object, so those found in the original also fit the copy.
    for (const FieldDescriptor* field : zeros) copy->GetReflection()->ClearField(copy.get(), field);
    return copy->SerializePartialAsString();
}

std::vector<uint8_t> ControlMessages::EncodeFrame(MessageType type, const Message& message) {
    // The body is built first because its length goes into the header.
    std::string body = Serialize(message);
    std::vector<uint8_t> out;
    out.reserve(kFrameHeaderSize + body.size());
    PutHeader(out, type, body.size());
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

// The packet is copied as it is, without protobuf encoding; an empty one gives just a header with
// length 0.
std::vector<uint8_t> ControlMessages::EncodeTunnelFrame(std::span<const uint8_t> packet) {
    std::vector<uint8_t> out;
    out.reserve(kFrameHeaderSize + packet.size());
    PutHeader(out, MessageType::UDPTunnel, packet.size());
    out.insert(out.end(), packet.begin(), packet.end());
    return out;
}

// The caller owns the result and has to check it for null before passing it to Parse, which takes
// a reference.
std::unique_ptr<Message> ControlMessages::NewMessage(MessageType type) {
    using namespace MumbleProto;
    switch (type) {
        case MessageType::Version: return std::make_unique<Version>();
        // This null looks the same as the one from default, so a caller that wants the voice
        // packet must test the type itself.
        case MessageType::UDPTunnel: return nullptr;
        case MessageType::Authenticate: return std::make_unique<Authenticate>();
        case MessageType::Ping: return std::make_unique<Ping>();
        case MessageType::Reject: return std::make_unique<Reject>();
        case MessageType::ServerSync: return std::make_unique<ServerSync>();
        case MessageType::ChannelRemove: return std::make_unique<ChannelRemove>();
        case MessageType::ChannelState: return std::make_unique<ChannelState>();
        case MessageType::UserRemove: return std::make_unique<UserRemove>();
        case MessageType::UserState: return std::make_unique<UserState>();
        case MessageType::BanList: return std::make_unique<BanList>();
        case MessageType::TextMessage: return std::make_unique<TextMessage>();
        case MessageType::PermissionDenied: return std::make_unique<PermissionDenied>();
        case MessageType::ACL: return std::make_unique<Acl>();
        case MessageType::QueryUsers: return std::make_unique<QueryUsers>();
        case MessageType::CryptSetup: return std::make_unique<CryptSetup>();
        case MessageType::ContextActionModify: return std::make_unique<ContextActionModify>();
        case MessageType::ContextAction: return std::make_unique<ContextAction>();
        case MessageType::UserList: return std::make_unique<UserList>();
        case MessageType::VoiceTarget: return std::make_unique<VoiceTarget>();
        case MessageType::PermissionQuery: return std::make_unique<PermissionQuery>();
        case MessageType::CodecVersion: return std::make_unique<CodecVersion>();
        case MessageType::UserStats: return std::make_unique<UserStats>();
        case MessageType::RequestBlob: return std::make_unique<RequestBlob>();
        case MessageType::ServerConfig: return std::make_unique<ServerConfig>();
        case MessageType::SuggestConfig: return std::make_unique<SuggestConfig>();
        case MessageType::UserCall: return std::make_unique<UserCall>();
        case MessageType::FriendRequest: return std::make_unique<FriendRequest>();
        // ControlFrameReader passes any 16-bit type through, so a number without an enumerator can
        // end up here.
        default: return nullptr;
    }
}

bool ControlMessages::Parse(std::span<const uint8_t> body, Message& message) {
    message.Clear();
    // ParsePartialFromArray takes an int, and a larger size would not survive the cast.
    if (body.size() > static_cast<size_t>(INT32_MAX)) return false;
    // The partial variant accepts missing required fields. An empty body decodes as an empty
    // message and returns true.
    if (!message.ParsePartialFromArray(body.data(), static_cast<int>(body.size()))) {
        // A failed parse may already have stored the fields that came before the bad bytes.
        message.Clear();
        return false;
    }
    // Protobuf keeps fields it does not know and would write them out again if the message were
    // serialized.
    message.DiscardUnknownFields();
    return true;
}

}  // namespace Voice
