#pragma once
// Animates the screen effects (vignette, colour split, bloom) for slow motion and the auto-bounce,
// and applies the performance setting.

#include "platform/core/Behaviour.h"
#include "platform/core/UniqueInstance.h"

class PpController : public platform::Behaviour, public platform::UniqueInstance<PpController> {
public:
    /// Screen effects of slow motion on.
    void StartSlowmo();
    /// Screen effects of slow motion off.
    void StopSlowmo();
    /// Applies the save record's performance flag: frame-rate target and effect settings.
    void UpdateSave();
};
