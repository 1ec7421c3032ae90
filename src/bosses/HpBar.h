#pragma once
// A boss's health bar: the green bar shrinks with the health left, and the empty bar fades away.

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Vec2.h"

class HpBar : public platform::Behaviour {
public:
    /// The bar that shrinks.
    platform::ObjectHandle greenBar;
    /// The green bar's full scale, recorded before its first frame.
    platform::Vec2 defaultScale{1.0f, 1.0f};
    /// 0 until the boss sets it.
    float maxHp = 0.0f;

    void SetStartHP(int hp);
    /// Shows the health left; nothing until the start health is known.
    void UpdateHp(int hp);

protected:
    void onStart() override;

private:
    static void fadeOut(platform::GameObject& part);
};
