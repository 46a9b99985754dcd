#pragma once
// BlockGame: the security window's game-blocking tab. It lists the games the server offers, one
// switch each (two lines a row, reused from load to load), and stores the blocked set with a
// one-time password (SMS service 18). The blocked set comes from the lines of the latest answer
// only: a shown line by its switch, an unnamed game by the server's Enable.

#include <string>
#include <vector>

#include "account/BlockGameLine.h"
#include "account/OtpSelector.h"
#include "net/records/GameInfo.h"
#include "platform/engine/ui/InputField.h"

class BlockGame : public Platform::Component {
public:
    std::vector<Platform::Handle<BlockGameLine>> lsGame;
    Platform::Handle<BlockGameLine> sampleGameBlock;
    Platform::Handle<Platform::GameObject> panelGameBlock;
    Platform::Handle<OtpSelector> kindOTP;  // the kind dropdown with its get-code button and note
    Platform::Handle<Platform::InputField> inputOTP;
    Platform::Handle<Platform::Button> btnConfirm;
    Platform::Handle<Platform::Text> notify;
    std::string lsGameBlock;

    static constexpr float kRowHeight = 60, kPadding = 20;
    static float ContainerHeight(size_t lines) { return static_cast<float>((lines + 1) / 2) * kRowHeight + kPadding; }

    void LoadBlockGame();
    // Shows the answer's games on the lines (adding lines as needed).
    void ShowGames(const std::vector<GameInfo>& games);
    void GameBlock();
    void Confirm();

    std::string TypeName() const override { return "BlockGame"; }
    void OnCloned(const Platform::CloneMap& map) override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<GameInfo> answer_;  // the latest list, in answer order
};
