#pragma once
// The holder of the world's portals: the standard portals come back at every new run, and the home
// portal stays hidden until the final boss opens it where it dies.
//
// For the boss: `Warp::Instance->OpenHomePortal(bossPosition)` shows the home portal at that (x, y).

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/UniqueInstance.h"
#include "platform/core/Vec2.h"

#include <vector>

class Warp : public platform::Behaviour, public platform::UniqueInstance<Warp> {
public:
    platform::ObjectHandle homeWarp;
    std::vector<platform::ObjectHandle> standardWarps;

    /// Hides the home portal and brings back every standard portal, in order.
    void Restart();
    /// Shows the home portal at pos (z 0).
    void OpenHomePortal(platform::Vec2 pos);

protected:
    void onCreate() override;
    void onDestroy() override;
};
