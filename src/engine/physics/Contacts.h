#pragma once

#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"

namespace engine {

/// Finds which colliders touch after each physics step, and reports enter, stay and exit.
class Contacts final : public System {
public:
    Contacts();

    void Run(Phase phase) override;
    /// Reports the exits of a collider that is about to be destroyed, while both sides can still be asked who they are.
    void EndContactsOf(Collider& collider);

private:
    struct Contact {
        Handle<Collider> listener, other;
        bool operator==(const Contact&) const = default;
    };
    struct Candidate {
        Vec3 min, max;
        Collider* collider;
        const GameObject* body;
    };
    /// A run of candidates of one top object. Most pairs are ruled out body against body.
    struct Body {
        Vec3 min, max;
        std::size_t first, end;
        bool listens;
    };

    void GatherBodies();
    void FindContacts(const Body& listening, const Body& other);
    template <class Test>
    void EndContacts(Test ended);
    static void Report(const Contact& contact, void (Component::*event)(Collider&));

    std::vector<Candidate> candidates_;
    std::vector<Body> bodies_;
    std::vector<Contact> found_;
    std::vector<Contact> entered_;  ///< whose enter was reported, and whose exit was not yet
};

}  // namespace engine
