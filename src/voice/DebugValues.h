#pragma once
// Test switches of the voice client; all off in normal use.

namespace Voice {

struct DebugValues {
    bool UseRandomUsername = false;   // read by the voice-chat manager only
    bool UseLocalLoopback = false;    // our own voice is also played back to us
    bool UseSyntheticSource = false;  // the microphone sends its test clip instead of the recording
    bool EnableEditorIOGraph = false; // no effect
};

}  // namespace Voice
