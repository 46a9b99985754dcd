#pragma once
// InGameLayer: builds the table's HUD (InGameUI with its title, button bar, chat, notices,
// settings box and the unused button group and fish values) on the stand-in table's node, and
// makes it the table's screen and the table handler's screen contract.

namespace Vurev {

class HeadlessTable;
class InGameUI;
class ScreenManager;

class InGameLayer {
public:
    static InGameUI* Build(ScreenManager& screens, HeadlessTable& table);
};

}  // namespace Vurev
