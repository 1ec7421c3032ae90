/*
 * Switches portals on and off through the scene by handle; Warp::Instance is registered from
 * onCreate to onDestroy, and a home portal already gone is skipped.
 */
#include "world/Warp.h"

#include "platform/core/Scene.h"

void Warp::onCreate() {
    registerInstance(this);
}

void Warp::onDestroy() {
    clearInstance(this);
}

void Warp::Restart() {
    scene().setActive(homeWarp, false);
    for (platform::ObjectHandle portal : standardWarps) {
        scene().setActive(portal, true);
    }
}

void Warp::OpenHomePortal(platform::Vec2 pos) {
    if (platform::GameObject* home = scene().get(homeWarp)) {
        home->setActive(true);
        home->setPosition(pos);
    }
}
