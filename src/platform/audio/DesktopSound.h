#pragma once
// The sound of a windowed run: opens the machine's playback device and makes it the sound device
// of the program (the voice chat's streams) and the sink of the engine's audio mixer (the game
// sounds), at the device's rate. A machine without a playback device runs silent, said once in the
// log; the mixer then keeps its recording sink.

#include <string>

namespace Platform {
class Engine;
}

namespace Platform::Audio {

// True when sound plays through a device.
bool StartDesktopSound(Engine& engine);

}  // namespace Platform::Audio
