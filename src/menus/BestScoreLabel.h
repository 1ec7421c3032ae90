#pragma once
// The best score in the run's HUD: "BEST: " and the record. The HUD lives from run to run, so the
// label follows the record itself: it is filled in when it appears and again whenever the record
// changes (a run that beat it), and the player always sees what there is to beat. Once the run is
// over the record counter at the top right says it (with "NEW BEST!" when beaten), so this line
// steps aside until the next run.

#include "platform/core/Behaviour.h"

namespace Menus {

class BestScoreLabel : public platform::Behaviour {
protected:
    void onEnable() override { refresh(); }
    void onUpdate() override;

private:
    /// Shows the record's best score.
    void refresh();

    /// The best score the label shows.
    int shown_ = 0;
};

} // namespace Menus
