// The advert integration: one object carrying InitializeAds, set up from data/ads.txt.

#include "ads/AdSettings.h"
#include "ads/InitializeAds.h"
#include "game/SceneParts.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace Game {

void addAdverts(platform::Scene& scene) {
    std::string error;
    const AdSettings settings = AdSettings::Read(AdSettings::DefaultFile(), error);
    if (!error.empty()) {
        platform::log("Advert settings are the defaults: " + error);
    }
    scene.createObject("InitializeAds").addComponent<InitializeAds>(settings.gameId, settings.testMode);
}

} // namespace Game
