/*
 * Supplies the last boss's log lines, its two drops and its portal to the steps of the shared
 * boss. The drops and the portal appear at the point passed in, and a missing template or Warp
 * instance skips just that part.
 */
#include "bosses/FinalBoss.h"

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/physics/RigidBody.h"
#include "world/Warp.h"

#include <sstream>
#include <string>

namespace {

// The drops tumble away from where the boss died.
constexpr float kDropTorque = 50.0f;

} // namespace

void FinalBoss::onHealthScaled() {
    std::ostringstream line;
    line << health;
    platform::log(line.str());
}

void FinalBoss::onNewList(int previous) {
    // The list is printed as it stands at the call: a previous phase of 2 with 1 and 3 left gives
    // three log lines.
    platform::log("made a new list. previous phase was: " + std::to_string(previous) +
                  ", new list of phases: ");
    PrintPhases();
}

void FinalBoss::PrintPhases() const {
    for (int p : phases) {
        platform::log(std::to_string(p));
    }
}

void FinalBoss::dropLoot(platform::Vec2 at) {
    // The list holds pointers, so the template names are not copied.
    for (const std::string* drop : {&key, &pentagon}) {
        if (platform::GameObject* o = scene().instantiate(*drop, at)) {
            if (auto* body = o->getComponent<platform::RigidBody>()) {
                body->addTorque(kDropTorque);
            }
        }
    }
}

void FinalBoss::afterKill(platform::Vec2 at) {
    if (Warp::Instance != nullptr) {
        Warp::Instance->OpenHomePortal(at);
    }
}
