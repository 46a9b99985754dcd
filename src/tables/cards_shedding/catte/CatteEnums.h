#pragma once
// The Catte server's codes, as it numbers them: the phase of a hand, how a shown card came out of
// its trick, a hand's standing, the kinds of instant-win hand and the room currencies. The last
// four enumerations are declared by the server and not read by this client.

#include <cstdint>

namespace Catte {

// The phase of a hand; NONE selects no phase step.
enum class CattePhrase : int32_t { NONE = 0, DEAL = 1, KING = 2, SHOWCARD = 3, RESULT = 4 };
// A shown card: plain, won its trick (or belongs to the winning special hand), lost, face down.
enum class CardStatus : int32_t { NORMAL = 0, WINROUND = 1, LOSTROUND = 2, DOWN = 3 };
// A hand still in play, or knocked out (GUCTUNG) or folded out (THOI).
enum class HandStatus : int32_t { DONE = 0, GUCTUNG = 1, THOI = 2 };
enum class ToiTrangType : int32_t { FourOfAKind = 3, SixCardFlush = 2, SixCardSLow = 1, None = 0 };
enum class MoneyType : int32_t { XU = 0, ZUL = 1 };
// Suit bases of a card code (thirteen codes a suit).
enum class Suite : int32_t { BICH = 0, TEP = 13, RO = 26, CO = 39 };
// Not the action codes of a turn: those are plain integers (0 face down, 1 face up).
enum class ActionName : int32_t { START_GAME = 1000, WAIT = -1, HIT = 1, DOWN = 2 };
enum class ConnectionStatus : int32_t { DISCONNECTED = 0, CONNECTED = 1, LEAVING = 2 };
enum class PlayerStatus : int32_t { NOT_IN_GAME = -1, VIEWER = 0, PLAYING = 1, WAITING = 2 };
enum class ResultFamily : int32_t {
    DEN_SAM = -2, CONG_VA_THOI = -1, CONG = 0, THOI_BAI = 1, BET = 2, NORMAL = 3, NHAT = 4, TOI_TRANG = 5, CHAN_SAM = 6, AN_CA_LANG = 7
};

// The open action codes of a turn.
inline constexpr int32_t kActionFaceDown = 0;  // the Fold button
inline constexpr int32_t kActionFaceUp = 1;    // the Fight button

// A card code of 0 or more is the index of its face; a negative code is drawn as the back.
inline constexpr bool IsFaceHidden(int32_t cardCode) { return cardCode < 0; }

}  // namespace Catte
