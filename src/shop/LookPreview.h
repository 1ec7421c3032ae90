#pragma once
// A small picture of the player's look (shape, colour and face) that follows the save record as it
// changes, for screens that show the player beside other things (the shop's header).

#include "platform/core/Behaviour.h"

namespace platform {
class Image;
}

class LookPreview : public platform::Behaviour {
public:
    platform::Image* shape = nullptr;
    /// Drawn over the shape; hidden while no face is chosen.
    platform::Image* face = nullptr;

protected:
    void onEnable() override { show(); }
    void onUpdate() override { show(); }

private:
    void show();
};
