#pragma once
// The sprites the game draws with, all generated at start-up (white, so a colour tint shows as is).

#include <cstdint>

namespace platform {

enum class SpriteId : std::uint8_t {
    None,
    Circle,
    Square,
    Triangle,
    Pentagon,
    Heart,
    Blob,
    Ring,
    Spike,
    GlowDot,
    FaceEyes,
    FaceHappy,
    FaceAngry,
    /// A plain rectangle with square corners, for ground and walls that tile edge to edge.
    Block,
    /// Extra faces the player can wear.
    FaceCool,
    FaceWink,
    FaceSurprised,
    /// A rounded plate for buttons and panels, in its own dark colour with a lighter top edge; it
    /// keeps round corners at any width and height.
    Panel,
    /// The same plate in green, for the button that confirms (buy).
    PanelGo,
    /// A white rounded plate tinted to a button's or a card's colour; its corners, like the Panel's,
    /// are two spacing units of the screen at any size.
    Plate,
    /// The plate's top edge about a pixel deep, drawn over it to light its upper rim.
    PlateEdge,
    /// A plate's soft shadow: solid inside, fading to nothing over its outer three units.
    PlateShadow,
    /// Interface marks: a padlock, a coin, a level pip's ring and its filled dot.
    Lock,
    Coin,
    PipRing,
    PipDot,
    /// Shop icons, one per item that has no shape of its own.
    IconJuice,
    IconSlowmo,
    IconCombo,
    IconSpeed,
    IconMissile,
    IconHitMissile,
    IconSplit,
    IconAutoBounce,
    IconExplosion,
    IconExplosiveMissile,
    IconSuperSpike,
    IconGold,
    /// The outline drawn round the button that the keys or the gamepad will press: a rounded ring
    /// whose stroke is a few pixels wide at any size.
    FocusRing,
    /// The same ring as a circle, for round buttons.
    FocusCircle,
    /// World surfaces, drawn as tiles that repeat without a seam (WorldSprites.h): the ground's
    /// faint pattern, the lava's moving glow, and the heat that rises above lava and runs ahead of
    /// the lava wall. All but the ground's pattern are in their own colours.
    GroundTile,
    LavaTile,
    HeatUp,
    HeatSide,
    /// A tall column of haze for the far scenery: full at its foot, thinning towards its top and soft
    /// at both sides, so that it never shows an edge.
    Haze,
    Count
};

/// Number of sprite ids, None included.
inline constexpr int kSpriteCount = static_cast<int>(SpriteId::Count);

} // namespace platform
