#pragma once
// Which remote users the voice client gives a jitter buffer and an audio output.

namespace Voice {

enum class SpeakerCreationMode {
    ALL = 0,                       // every remote user
    IN_ROOM = 1,                   // users in our channel
    IN_ROOM_NOT_ROOT = 2,          // users in our channel when it is not the root channel (0)
    IN_ROOM_NOT_SERVER_MUTED = 3,  // users in our channel whom the server has not muted
    IN_ROOM_NO_MUTE = 4,           // users in our channel muted neither by the server nor by themselves
};

}  // namespace Voice
