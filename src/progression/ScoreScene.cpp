/*
 * Builds the score's objects for a scene: two pop-up templates that share one builder and differ
 * only in name and colour, and one object carrying `Score`. A pop-up's text starts empty and is
 * written later through `ScorePop::ShowOn`. `Score` gets labels that already exist.
 */
#include "progression/ScoreScene.h"

#include "platform/core/Scene.h"
#include "platform/ui/TextLabel.h"
#include "progression/Score.h"
#include "progression/ScorePop.h"

#include <string>

namespace {

// A pop-up root whose first child rises, shrinks and fades with the text.
void registerPopUp(platform::Scene& scene, const std::string& name, platform::Color color, float height) {
    scene.registerTemplate(name, [color, height](platform::GameObject& root) {
        // The text has to be the root's first child, because `ScorePop::ShowOn` looks for the
        // component on child 0.
        platform::GameObject& shown = root.scene().createObject("Text", &root);
        auto& label = shown.addComponent<platform::TextLabel>("", height);
        label.setWorldSpace(true);
        label.setBold(true);
        label.setColor(color);
        label.setSortOrder(40);
        auto& pop = shown.addComponent<ScorePop>();
        pop.score = shown.handle();
        pop.textMesh = &label;
        // `ScorePop` destroys this handle's object at the end, so the whole pop-up goes and not
        // just its text.
        pop.parent = root.handle();
    });
}

} // namespace

void registerPopUps(platform::Scene& scene) {
    registerPopUp(scene, "ScorePop", {1.0f, 1.0f, 1.0f, 1.0f}, 1.1f);
    registerPopUp(scene, "MoneyPop", {0.45f, 1.0f, 0.45f, 1.0f}, 1.1f);
}

void addScore(platform::Scene& scene, const Entities::EntitySceneRefs& refs) {
    platform::GameObject& object = scene.createObject("Score");
    auto& score = object.addComponent<Score>();
    score.textMeshScore = refs.scoreLabel;
    score.textMeshCombo = refs.comboLabel;
    score.textMeshHigh = refs.highScoreLabel;
    if (refs.scoreLabel != nullptr) {
        score.scoreText = refs.scoreLabel->gameObject().handle();
    }
    if (refs.comboLabel != nullptr) {
        score.comboText = refs.comboLabel->gameObject().handle();
    }
    if (refs.highScoreLabel != nullptr) {
        score.highText = refs.highScoreLabel->gameObject().handle();
    }
    if (refs.newScoreMarker != nullptr) {
        score.newScore = refs.newScoreMarker->handle();
    }
    // Awakened last, when the labels and handles are already in place.
    scene.awaken(object);
}
