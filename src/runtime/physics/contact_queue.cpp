/*
 * Turns solver callbacks into queued reports and hands them out one at a time, oldest first.
 * Reports hold handles, not pointers, and `take` resolves them only when called, so what one
 * listener removes is already gone from the reports that still wait.
 */
#include "runtime/physics/contact_queue.h"

#include <numeric>

#include "runtime/physics/user_data.h"

namespace tw::inline runtime {

void ContactQueue::PreSolve(b2Contact* contact, const b2Manifold*) {
    if (notePreSolve) note(CollisionPhase::PreSolve, *contact);
}

void ContactQueue::PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) {
    if (!notePostSolve) return;
    const float* pushes = impulse->normalImpulses;
    // Sums the push at each touching point: two points with 2 and 3 newton seconds give 5.
    note(CollisionPhase::PostSolve, *contact, std::accumulate(pushes, pushes + impulse->count, 0.0));
}

void ContactQueue::note(CollisionPhase phase, b2Contact& contact, double impulse) {
    const auto sideOf = [](b2Fixture* fixture) {
        return Side{objectOf(*fixture), ownerOf(*fixture->GetBody()), elementOf(*fixture)};
    };
    reports_.push_back({phase, &contact, sideOf(contact.GetFixtureA()), sideOf(contact.GetFixtureB()), impulse});
}

std::optional<Collision> ContactQueue::take() {
    while (!reports_.empty()) {
        Report report = std::move(reports_.front());
        reports_.pop_front();
        // An end passes this test even when a body has gone, so that a beginning already delivered
        // still gets its end.
        if (report.phase != CollisionPhase::Ended && !(report.a.body && report.b.body)) {
            // An earlier listener took one of the bodies away: this contact never was.
            if (report.phase == CollisionPhase::Began) dropEndOf(report);
            continue;
        }
        // `self` must not be null, so a lone survivor on side b changes places, taking its element
        // number along.
        if (!report.a.object) std::swap(report.a, report.b);
        if (!report.a.object) continue;
        return Collision{report.phase,     report.a.object.get(), report.b.object.get(),
                         report.a.element, report.b.element,      report.impulse};
    }
    return std::nullopt;
}

void ContactQueue::dropEndOf(const Report& began) {
    // The solver can reuse a contact's address, so only the first matching end belongs to this
    // beginning; later ones must stay.
    const auto end = std::ranges::find_if(reports_, [&](const Report& report) {
        return report.phase == CollisionPhase::Ended && report.contact == began.contact;
    });
    if (end != reports_.end()) reports_.erase(end);
}

}  // namespace tw::inline runtime
