/*
 * Compares a body's enabled colliders with the enabled ones elsewhere, pushes its object out of
 * solid obstacles and collects the pairs that involve a trigger. Report then sets these pairs
 * against those of the previous run and signals only the differences.
 */
#include "engine/physics/Body.h"

#include "engine/physics/Shape.h"
#include "engine/scene/Schema.h"

namespace qs {
namespace {
const Registration<Body> registration("Body");
}

void Body::Animate()
{
    std::vector<Ref<Collider>> own, others;
    for (const Ref<Collider>& collider : FindAll<Collider>()) {
        if (collider->IsEnabled()) (collider->Object()->IsWithin(Object()) ? own : others).push_back(collider);
    }

    std::vector<Contact> touching;
    for (const Ref<Collider>& other : others) {
        const Shape obstacle = other->WorldShape();
        for (const Ref<Collider>& collider : own) {
            // The own shape is made anew for each pair, since an earlier push may have moved the
            // object.
            const auto wayOut = collider->WorldShape().WayOutOf(obstacle);
            if (!wayOut) continue;
            // Two bodies share the move between them.
            const float share = other->FindInParents<Body>() ? 0.5f : 1;
            if (collider->isTrigger || other->isTrigger) touching.emplace_back(collider, other);
            else Object()->SetPosition(Object()->Position2D() + *wayOut * share);
        }
    }
    Report(touching);
}

void Body::Report(const std::vector<Contact>& touching)
{
    // The new list is stored before any signal goes out. Going from A and B to B and C raises an
    // exit for A, then an entry for C, and nothing for B.
    const std::vector<Contact> before = std::exchange(contacts, touching);
    for (const Contact& contact : before) {
        if (!Contains(touching, contact)) triggerExited.Raise(contact.first, contact.second);
    }
    for (const Contact& contact : touching) {
        if (!Contains(before, contact)) triggerEntered.Raise(contact.first, contact.second);
    }
}

} // namespace qs
