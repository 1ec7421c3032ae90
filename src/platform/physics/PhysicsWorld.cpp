#include "platform/physics/PhysicsWorld.h"

// Index of this file:
// [SECTION] Contact records and Box2D callbacks
// [SECTION] World settings, layers and ignored pairs
// [SECTION] Queries
// [SECTION] Stepping and contact delivery

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/Box2DConvert.h"
#include "platform/physics/CircleOverlap.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/RigidBody.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace platform {

// [SECTION] Contact records and Box2D callbacks

/// One contact moment copied out of Box2D, to be delivered once the world is unlocked.
struct PhysicsWorld::Event {
    ContactPhase phase = ContactPhase::Enter;
    bool trigger = false;
    std::array<Collider*, 2> colliders{};
    /// The colliders' objects and the objects carrying their bodies, looked up again at delivery.
    std::array<ObjectHandle, 2> objects{};
    std::array<ObjectHandle, 2> bodyOwners{};
    /// Layers of the body owners, kept for exit hooks that outlive the other object.
    std::array<int, 2> layers{};
    /// Box2D's manifold normal, pointing from the first collider to the second.
    Vec2 normal;
    std::array<Vec2, 2> points{};
    int pointCount = 0;
    std::array<Vec2, 2> velocities{};
};

namespace {

Collider* colliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider*>(fixture->GetUserData().pointer);
}

/// Whether a persisting contact of this collider has anyone to tell, on its object or the one carrying
/// its body: most behaviours only hear contacts begin and end, and walls and grounds have none.
bool hearsStay(const Collider& c, unsigned hook) {
    const RigidBody* body = c.attachedRigidBody();
    return c.gameObject().listensFor(hook) || (body != nullptr && body->gameObject().listensFor(hook));
}

bool hearsStay(b2Contact& contact) {
    b2Fixture* a = contact.GetFixtureA();
    b2Fixture* b = contact.GetFixtureB();
    const unsigned hook = a->IsSensor() || b->IsSensor() ? hooks::kTriggerStay : hooks::kCollisionStay;
    return hearsStay(*colliderOf(a), hook) || hearsStay(*colliderOf(b), hook);
}

} // namespace

class PhysicsWorld::Callbacks : public b2ContactListener, public b2ContactFilter {
public:
    explicit Callbacks(PhysicsWorld& world) : world_(world) {}

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        const Collider* ca = colliderOf(a);
        const Collider* cb = colliderOf(b);
        return world_.layersCollide(ca->gameObject().layer(), cb->gameObject().layer()) && !ca->ignores(*cb);
    }

    // Box2D is mid-step here: only copy, never touch the world or run game code.
    void BeginContact(b2Contact* contact) override {
        pending.push_back(record(contact, ContactPhase::Enter));
        begun.push_back(contact);
    }

    // Also called outside the step, when a fixture or body goes while touching.
    void EndContact(b2Contact* contact) override { pending.push_back(record(contact, ContactPhase::Exit)); }

    static Event record(b2Contact* contact, ContactPhase phase) {
        Event e;
        e.phase = phase;
        const std::array<b2Fixture*, 2> fixtures{contact->GetFixtureA(), contact->GetFixtureB()};
        e.trigger = fixtures[0]->IsSensor() || fixtures[1]->IsSensor();
        for (std::size_t i = 0; i < 2; ++i) {
            Collider* c = colliderOf(fixtures[i]);
            e.colliders[i] = c;
            e.objects[i] = c->gameObject().handle();
            e.bodyOwners[i] = c->bodyOwner_;
            const RigidBody* body = c->attachedRigidBody();
            e.layers[i] = (body != nullptr ? body->gameObject() : c->gameObject()).layer();
        }
        if (phase != ContactPhase::Exit && !e.trigger) {
            b2WorldManifold manifold;
            contact->GetWorldManifold(&manifold);
            e.normal = fromB2(manifold.normal);
            e.pointCount = contact->GetManifold()->pointCount;
            for (int i = 0; i < e.pointCount; ++i) {
                e.points[static_cast<std::size_t>(i)] = fromB2(manifold.points[i]);
            }
            for (std::size_t i = 0; i < 2; ++i) {
                e.velocities[i] = fromB2(fixtures[i]->GetBody()->GetLinearVelocity());
            }
        }
        return e;
    }

    /// Begins and ends in the order Box2D reported them, not yet delivered.
    std::vector<Event> pending;
    /// The batch being delivered (new events raised by hooks go to pending meanwhile).
    std::vector<Event> delivering;
    /// Persisting contacts of the last step, snapshotted before any hook runs.
    std::vector<Event> staying;
    /// Contacts that began during the last step (they get an enter, not a stay).
    std::vector<b2Contact*> begun;

private:
    PhysicsWorld& world_;
};

// [SECTION] World settings, layers and ignored pairs

PhysicsWorld::PhysicsWorld(Engine& engine)
    : engine_(engine), world_(std::make_unique<b2World>(b2Vec2(0.0f, -9.81f))),
      callbacks_(std::make_unique<Callbacks>(*this)) {
    layerMatrix_.fill(~0u);
    world_->SetContactListener(callbacks_.get());
    world_->SetContactFilter(callbacks_.get());
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::setGravity(Vec2 gravity) {
    world_->SetGravity(toB2(gravity));
}

Vec2 PhysicsWorld::gravity() const {
    return fromB2(world_->GetGravity());
}

void PhysicsWorld::setLayersCollide(int a, int b, bool collide) {
    assert(a >= 0 && a < 32 && b >= 0 && b < 32 && "collision layers are numbered 0 to 31");
    const auto ua = static_cast<std::size_t>(a);
    const auto ub = static_cast<std::size_t>(b);
    if (collide) {
        layerMatrix_[ua] |= 1u << ub;
        layerMatrix_[ub] |= 1u << ua;
    } else {
        layerMatrix_[ua] &= ~(1u << ub);
        layerMatrix_[ub] &= ~(1u << ua);
    }
    // Existing contacts are filtered again at the next step; pairs now allowed are found again.
    for (b2Body* body = world_->GetBodyList(); body != nullptr; body = body->GetNext()) {
        for (b2Fixture* f = body->GetFixtureList(); f != nullptr; f = f->GetNext()) {
            f->Refilter();
        }
    }
}

bool PhysicsWorld::layersCollide(int a, int b) const {
    return ((layerMatrix_[static_cast<std::size_t>(a)] >> static_cast<unsigned>(b)) & 1u) != 0;
}

void PhysicsWorld::ignoreCollision(Collider& a, Collider& b, bool ignore) {
    const auto update = [ignore](Collider& self, Collider& other) {
        std::erase(self.ignored_, &other);
        if (ignore) {
            self.ignored_.push_back(&other);
        }
        // Box2D filters the pair again at the next step: a touching contact ends, a restored pair
        // is found again.
        for (b2Fixture* f : self.fixtures_) {
            f->Refilter();
        }
    };
    update(a, b);
    update(b, a);
}

bool PhysicsWorld::isIgnoringCollision(const Collider& a, const Collider& b) const {
    return a.ignores(b);
}

// [SECTION] Queries

namespace {

class OverlapQuery : public b2QueryCallback {
public:
    OverlapQuery(Vec2 centre, float radius, std::uint32_t layerMask, bool firstOnly,
                 std::vector<Collider*>& found)
        : found_(found), layerMask_(layerMask), firstOnly_(firstOnly) {
        circle_.m_p = toB2(centre);
        circle_.m_radius = radius;
    }

    bool ReportFixture(b2Fixture* fixture) override {
        Collider* c = colliderOf(fixture);
        const auto layer = static_cast<unsigned>(c->gameObject().layer());
        if (((layerMask_ >> layer) & 1u) == 0) {
            return true;
        }
        // Only a collider made of several parts can be reported twice.
        if (c->partCount() > 1 && std::find(found_.begin(), found_.end(), c) != found_.end()) {
            return true;
        }
        if (!fixtureOverlapsCircle(*fixture, circle_)) {
            return true;
        }
        found_.push_back(c);
        return !firstOnly_;
    }

    b2AABB bounds() const {
        b2AABB box;
        box.lowerBound = circle_.m_p - b2Vec2(circle_.m_radius, circle_.m_radius);
        box.upperBound = circle_.m_p + b2Vec2(circle_.m_radius, circle_.m_radius);
        return box;
    }

private:
    std::vector<Collider*>& found_;
    b2CircleShape circle_;
    std::uint32_t layerMask_;
    bool firstOnly_;
};

} // namespace

Collider* PhysicsWorld::overlapCircle(Vec2 centre, float radius, std::uint32_t layerMask) const {
    std::vector<Collider*> found;
    OverlapQuery query(centre, radius, layerMask, true, found);
    world_->QueryAABB(&query, query.bounds());
    return found.empty() ? nullptr : found.front();
}

std::vector<Collider*> PhysicsWorld::overlapCircleAll(Vec2 centre, float radius,
                                                      std::uint32_t layerMask) const {
    std::vector<Collider*> found;
    overlapCircleAll(centre, radius, layerMask, found);
    return found;
}

void PhysicsWorld::overlapCircleAll(Vec2 centre, float radius, std::uint32_t layerMask,
                                    std::vector<Collider*>& found) const {
    found.clear();
    OverlapQuery query(centre, radius, layerMask, false, found);
    world_->QueryAABB(&query, query.bounds());
}

// [SECTION] Stepping and contact delivery

void PhysicsWorld::addSimulated(RigidBody& body) {
    if (body.listIndex_ != RigidBody::kNotListed) {
        return;
    }
    body.listIndex_ = simulated_.size();
    simulated_.push_back(&body);
}

void PhysicsWorld::removeSimulated(RigidBody& body) {
    if (body.listIndex_ == RigidBody::kNotListed) {
        return;
    }
    RigidBody* last = simulated_.back();
    simulated_[body.listIndex_] = last;
    last->listIndex_ = body.listIndex_;
    simulated_.pop_back();
    body.listIndex_ = RigidBody::kNotListed;
}

void PhysicsWorld::step(float dt) {
    callbacks_->begun.clear();
    world_->Step(dt, 8, 3);
    // No point of a watched collider's shapes moved farther than the farthest move of a body's
    // centre plus the longest arc of a body's turn (kept apart, so that no body needs a square root).
    float farthestMoveSquared = 0.0f;
    float longestArc = 0.0f;
    // Box2D runs no game code while it steps, so the pose before the step is still the synced one:
    // it becomes the pose the frame is drawn from.
    for (RigidBody* body : simulated_) {
        const b2Body& b = *body->body_;
        const Vec2 was = body->syncedPosition_;
        body->gameObject().setPreviousPose(was, body->syncedRotation_);
        body->syncedPosition_ = fromB2(b.GetPosition());
        // A body that does not turn keeps the rotation game code gave it, told to Box2D or not.
        if (!body->freezeRotation_) {
            const float turnedFrom = body->syncedRotation_;
            body->syncedRotation_ = toDegrees(b.GetAngle());
            if (body->carriesWatched_) {
                longestArc =
                    std::max(longestArc,
                             body->watchedExtent_ * std::abs(toRadians(body->syncedRotation_ - turnedFrom)));
            }
        }
        if (body->carriesWatched_) {
            farthestMoveSquared =
                std::max(farthestMoveSquared, (body->syncedPosition_ - was).lengthSquared());
        }
        body->gameObject().setPoseFromPhysics(body->syncedPosition_, body->syncedRotation_);
    }
    watchedTravel_ += std::sqrt(farthestMoveSquared) + longestArc;
}

void PhysicsWorld::noteLayerChange(GameObject& object, int from) {
    if (!isWatched(from) && !isWatched(object.layer())) {
        return;
    }
    ++watchedChanges_;
    for (Collider* c : object.getComponents<Collider>()) {
        if (c->inWorld()) {
            c->noteWatchedBody();
        }
    }
}

void PhysicsWorld::watchLayers(std::uint32_t layerMask) {
    if ((layerMask & ~watchedLayers_) == 0) {
        return;
    }
    watchedLayers_ |= layerMask;
    ++watchedChanges_;
    // Bodies already carrying colliders on the new layers start counting their travel.
    for (b2Body* body = world_->GetBodyList(); body != nullptr; body = body->GetNext()) {
        for (b2Fixture* f = body->GetFixtureList(); f != nullptr; f = f->GetNext()) {
            colliderOf(f)->noteWatchedBody();
        }
    }
}

void PhysicsWorld::dispatchContacts() {
    Callbacks& cb = *callbacks_;
    // Persisting contacts are read before any hook runs: hooks may add or remove shapes, which
    // changes Box2D's contact list.
    cb.staying.clear();
    if (engine_.scene().hasStayListeners()) {
        std::sort(cb.begun.begin(), cb.begun.end());
        for (b2Contact* c = world_->GetContactList(); c != nullptr; c = c->GetNext()) {
            if (c->IsTouching() && hearsStay(*c) &&
                !std::binary_search(cb.begun.begin(), cb.begun.end(), c)) {
                cb.staying.push_back(Callbacks::record(c, ContactPhase::Stay));
            }
        }
    }
    cb.begun.clear();
    cb.delivering.clear();
    cb.delivering.swap(cb.pending);
    for (const Event& e : cb.delivering) {
        deliver(e);
    }
    for (const Event& e : cb.staying) {
        deliver(e);
    }
}

void PhysicsWorld::deliver(const Event& e) {
    Scene& scene = engine_.scene();
    for (std::size_t self = 0; self < 2; ++self) {
        const std::size_t other = 1 - self;
        // Each side is looked up again: an earlier hook may have destroyed either object, or loaded a
        // scene that swept them.
        const auto deliverTo = [&](ObjectHandle receiver) {
            GameObject* target = scene.get(receiver);
            if (target == nullptr) {
                return;
            }
            Collider* otherCollider = scene.get(e.objects[other]) != nullptr ? e.colliders[other] : nullptr;
            if (e.trigger) {
                if (otherCollider != nullptr) {
                    scene.dispatchTrigger(*target, e.phase, *otherCollider);
                }
                return;
            }
            Collision c;
            c.other = scene.get(e.bodyOwners[other]);
            c.otherHandle = e.bodyOwners[other];
            c.otherLayer = e.layers[other];
            c.otherCollider = otherCollider;
            c.thisCollider = scene.get(e.objects[self]) != nullptr ? e.colliders[self] : nullptr;
            c.normal = self == 0 ? -e.normal : e.normal;
            c.points = e.points;
            c.pointCount = e.pointCount;
            c.relativeVelocity = e.velocities[other] - e.velocities[self];
            scene.dispatchCollision(*target, e.phase, c);
        };
        deliverTo(e.objects[self]);
        // A collider on a child also reports to the object carrying its body.
        if (e.bodyOwners[self] != e.objects[self]) {
            deliverTo(e.bodyOwners[self]);
        }
    }
}

} // namespace platform
