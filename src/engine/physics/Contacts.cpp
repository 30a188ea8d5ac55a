/*
 * Each `Contacts` phase lists the active colliders, grouped into bodies by top object, and narrows
 * the pairs from body bounds to collider bounds to the exact overlap test. Comparing the pairs
 * found with those already entered gives the exits, which are reported first, then the enters and
 * stays. Callbacks may destroy colliders in the middle of this, so contacts hold handles that are
 * checked again before use.
 */
#include "engine/physics/Contacts.h"

#include <algorithm>

#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

template <class A, class B>
bool BoundsMeet(const A& a, const B& b) {
    // Bounds that only share a face still meet.
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.z <= b.max.z && b.min.z <= a.max.z && a.min.y <= b.max.y &&
           b.min.y <= a.max.y;
}

template <class T>
bool Holds(const std::vector<T>& list, const T& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

Contacts::Contacts() {
    constexpr std::size_t usualMost = 256;
    found_.reserve(usualMost);
    entered_.reserve(usualMost);
}

template <class Test>
void Contacts::EndContacts(Test ended) {
    // Searched anew each time, since a report may destroy colliders and so end other contacts.
    while (true) {
        const auto at = std::find_if(entered_.begin(), entered_.end(), ended);
        if (at == entered_.end()) return;
        const Contact contact = *at;
        // Erased before the report, so that a callback which ends contacts itself can't report
        // this one twice.
        entered_.erase(at);
        Report(contact, &Component::OnTriggerExit);
    }
}

void Contacts::Run(Phase phase) {
    if (phase != Phase::Contacts) return;
    GatherBodies();
    found_.clear();
    // Pairs are ordered: when both sides listen, each is found once as the listener and gets its
    // own report.
    for (const Body& listening : bodies_) {
        if (!listening.listens) continue;
        for (const Body& other : bodies_) {
            if (BoundsMeet(listening, other)) FindContacts(listening, other);
        }
    }

    // A collider that was disabled is no longer gathered, so its contacts end here as well.
    EndContacts([this](const Contact& contact) { return !Holds(found_, contact); });
    for (const Contact& contact : found_) {
        // An earlier report in this loop may have destroyed either side.
        if (!contact.listener || !contact.other) continue;
        const bool staying = Holds(entered_, contact);
        // Entered before the report: if the callback destroys a side, `EndContactsOf` finds the
        // contact and sends its exit.
        if (!staying) entered_.push_back(contact);
        Report(contact, staying ? &Component::OnTriggerStay : &Component::OnTriggerEnter);
    }
}

void Contacts::GatherBodies() {
    candidates_.clear();
    bodies_.clear();
    ForEachComponent<Collider>([this](Collider& collider) {
        if (collider.raysOnly || !collider.IsActiveAndEnabled()) return;
        const auto& placed = collider.Placed();
        const GameObject* root = &collider.Object().Root();
        // Only neighbours in the list are joined, so one top object may own several bodies.
        // `FindContacts` therefore compares top objects, which also rules out a body paired with
        // itself.
        if (candidates_.empty() || candidates_.back().body != root) {
            bodies_.push_back({placed.min, placed.max, candidates_.size(), 0, false});
        }
        candidates_.push_back({placed.min, placed.max, &collider, root});

        Body& body = bodies_.back();
        body.min = glm::min(body.min, placed.min);
        body.max = glm::max(body.max, placed.max);
        body.end = candidates_.size();
        body.listens = body.listens || collider.Object().ListensForTriggers();
    });
}

void Contacts::FindContacts(const Body& listening, const Body& other) {
    if (candidates_[listening.first].body == candidates_[other.first].body) return;
    for (std::size_t o = other.first; o < other.end; ++o) {
        const Candidate& touched = candidates_[o];
        // One test against the whole listening body spares testing each of its colliders.
        if (!BoundsMeet(listening, touched)) continue;
        for (std::size_t l = listening.first; l < listening.end; ++l) {
            Collider& listener = *candidates_[l].collider;
            // Cheapest test first, with the exact overlap last.
            if (BoundsMeet(candidates_[l], touched) && listener.Object().ListensForTriggers() &&
                Physics::Overlap(listener, *touched.collider)) {
                found_.push_back({listener, touched.collider});
            }
        }
    }
}

void Contacts::EndContactsOf(Collider& collider) {
    EndContacts([&](const Contact& contact) {
        return contact.listener.Get() == &collider || contact.other.Get() == &collider;
    });
}

void Contacts::Report(const Contact& contact, void (Component::*event)(Collider&)) {
    for (std::size_t i = 0; contact.listener && contact.other; ++i) {
        // Fetched anew each round, since the callback just made may have changed the components or
        // destroyed a collider.
        const auto components = contact.listener->Object().Components();
        if (i == components.size()) break;
        if (components[i]->IsEnabled()) (*components[i].*event)(*contact.other);
    }
}

}  // namespace engine
