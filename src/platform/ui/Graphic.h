#pragma once
// What images and text labels share: a colour, a draw order, an alpha multiplier that can
// cross-fade, and a tint set by a button to show its state.

#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/render/DrawRegistration.h"
#include "platform/ui/AlphaFade.h"

namespace platform {

class Graphic : public Behaviour {
public:
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    /// Lower orders are drawn first; equal orders in the order the elements were enabled.
    int sortOrder() const { return sortOrder_; }
    void setSortOrder(int order) { sortOrder_ = order; }

    /// Fades the alpha multiplier (not the colour) to target over duration seconds, of real time
    /// when ignoreTimeScale is set and of game time otherwise.
    void crossFadeAlpha(float target, float duration, bool ignoreTimeScale = true);
    /// The alpha multiplier now (1 unless faded).
    float fadeAlpha() const { return fade_.value(); }
    /// Sets the alpha multiplier at once, ending any fade.
    void setFadeAlpha(float alpha) { fade_.set(alpha); }

    /// Multiplied into the colour by a button to show pressed or disabled.
    Color stateTint() const { return stateTint_; }
    void setStateTint(Color tint) { stateTint_ = tint; }

    /// How much smaller than its rectangle a button draws it to show pressed, about its middle; the
    /// rectangle itself, which takes the pointer, stays as it is.
    float stateScale() const { return stateScale_; }
    void setStateScale(float scale) { stateScale_ = scale; }

    /// The colour as drawn: colour × state tint, alpha × fade.
    Color drawColor() const;
    /// Another colour of this graphic (an image's edge) as drawn: × state tint, alpha × fade.
    Color shown(Color color) const;

protected:
    /// Registers for drawing in the given list while enabled.
    void enableDrawing(DrawLayer layer, DrawKind kind);
    void onDisable() override;
    void onUpdate() override;

private:
    Color color_;
    Color stateTint_;
    float stateScale_ = 1.0f;
    int sortOrder_ = 0;
    AlphaFade fade_;
    bool fadeIgnoresTimeScale_ = true;
    DrawRegistration registration_;
};

} // namespace platform
