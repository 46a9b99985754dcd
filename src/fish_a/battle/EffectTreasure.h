#pragma once
// EffectTreasure: the lucky box. The server has already paid the prize when it opens: four boxes
// show the prizes of the player's room tier, a light makes six random stops and a seventh on the
// won box, 0.5 s each, and then the result is announced and the player's gem balance becomes the
// paid one. Shooting waits while the box is up, until it is closed.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace Vurev {

class EffectTreasure : public Platform::Component {
public:
    // The hidden overlay under `parent`; its coin burst comes from the pool under `burstParent`.
    static EffectTreasure* Build(Platform::GameObject* parent, Platform::GameObject* burstTemplate,
                                 Platform::GameObject* burstParent);

    void Show(int32_t prizeId, int64_t prizeValue, int64_t balance);
    void StartClearEffect();
    void SetListValue(int32_t prizeId, int64_t prizeValue);
    void ShowResult(int64_t prizeValue, const std::array<int64_t, 4>& value);
    void ChangeImgTreasureOpen(Platform::Image* box);
    void ChangeImgTreasureLose(Platform::Image* box);
    void ChangeImgTreasureClose(Platform::Image* box);
    bool SetShow() const { return isShowEffectTreasure; }
    // Takes the overlay down at once; an unfinished show's balance is not applied.
    void Reset();
    // The close button, after the result.
    void CloseEffect();
    std::string Describe() const override;

    Platform::Handle<Platform::GameObject> mermaid, octopus;
    Platform::Handle<Platform::Text> textFinish;
    Platform::Handle<Platform::GameObject> lightTreasure;
    std::vector<Platform::Handle<Platform::Image>> listTreasureImg;
    std::vector<Platform::Handle<Platform::Text>> listValueTreasureText;
    Platform::Handle<Platform::GameObject> coinParticle;  // the burst's holder
    int32_t numRandom = 0;
    int32_t numTurn = 0;
    float progress = 0;
    float timeFerTurn = 0.5f;
    int32_t numberTurnChange = 6;
    Platform::SpritePtr imgTreasureOpen, imgTreasureClose, imgTreasureLose;
    Platform::Handle<Platform::Button> closeBtn;
    bool isShowEffectTreasure = false;
    int32_t numEndTreasure = 0;
    std::array<int64_t, 4> listValue{};
    bool isRundomLight = false;
    int64_t valueWin = 0;
    int64_t newBalance = 0;
    // The light's draws (tests seed their own).
    Platform::RandomSource* random = &Platform::Random::Source();
    // The boxes the light stopped on, for the dump.
    std::vector<int32_t> stops;
    Platform::GameObject* burstTemplate = nullptr;
    Platform::Handle<Platform::GameObject> burstParent;

protected:
    void Update() override;

private:
    void ReturnBurst();
    void StopFigures();
    void Light(int32_t box);
};

}  // namespace Vurev
