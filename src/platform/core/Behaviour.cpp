/*
 * Forwards a behaviour's delayed calls to the engine's one queue, identified by the object's
 * handle together with this pointer, so each behaviour reaches just its own.
 */
#include "platform/core/Behaviour.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace platform {

void Behaviour::invoke(const std::string& name, float delay, std::function<void()> fn) {
    Engine& e = engine();
    // The due time is absolute: a delay of 2 asked at time 10 is stored as 12.
    e.delayedCalls().schedule(gameObject().handle(), this, name, e.time().time + delay, std::move(fn));
}

void Behaviour::cancelInvoke() {
    engine().delayedCalls().cancelAll(gameObject().handle(), this);
}

void Behaviour::cancelInvoke(const std::string& name) {
    engine().delayedCalls().cancel(gameObject().handle(), this, name);
}

bool Behaviour::isInvoking(const std::string& name) const {
    return engine().delayedCalls().pending(gameObject().handle(), this, name);
}

} // namespace platform
