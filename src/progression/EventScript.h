#pragma once
// The lobby's kill-event panel: the event's count of hits over all runs as a bar and as "count/target",
// marked " (UNLOCKED)" once the target is reached (the hint about the prize then hides).

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/UniqueInstance.h"
#include "platform/core/Vec2.h"

namespace platform {
class TextLabel;
}

class EventScript : public platform::Behaviour, public platform::UniqueInstance<EventScript> {
public:
    platform::TextLabel* progress = nullptr;
    platform::ObjectHandle progressBar;
    /// The hint shown while the event is still open.
    platform::ObjectHandle unlockText;

    /// Refreshes the panel from the save record.
    void UpdateProgress();

protected:
    void onStart() override;
    void onDestroy() override;

private:
    platform::Vec2 fullScale;
    int desiredKills = 0;
    int currentKills = 0;
};
