#pragma once
// A short side-to-side shake of a tile, the answer to a press that cannot be taken (a locked shape
// or face). It moves the tile's own position, which the layout never sets, so a new layout during
// the shake keeps its place; the tile is back where the layout put it once the shake ends.

#include "platform/core/Behaviour.h"

class TileShake : public platform::Behaviour {
public:
    static constexpr float kLength = 0.3f;

    /// Starts the shake again from its full swing.
    void Shake();
    bool shaking() const { return left_ > 0.0f; }

protected:
    void onUpdate() override;
    void onDisable() override;

private:
    void settle();

    float left_ = 0.0f;
};
