#pragma once
// The best score in the run's HUD: "BEST: " and the record, filled in each time the HUD appears
// (every run start), so the player always sees what there is to beat. Once the run is over the
// record counter at the top right says it (with "NEW BEST!" when beaten), so this line steps aside.

#include "platform/core/Behaviour.h"

namespace Menus {

class BestScoreLabel : public platform::Behaviour {
protected:
    void onEnable() override;
    void onUpdate() override;
};

} // namespace Menus
