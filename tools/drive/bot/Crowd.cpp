#include "bot/Crowd.h"

#include <algorithm>
#include <cmath>

namespace muster::bot {

namespace {

engine::Vec3 flat(engine::Vec3 v) {
    v.y = 0;
    float length = glm::length(v);
    return length > 1e-5f ? v / length : engine::Vec3(0);
}

}  // namespace

float Crowd::ahead(engine::Vec3 p) const {
    return glm::dot(p - centre, forward);
}

float Crowd::side(engine::Vec3 p) const {
    return glm::dot(p - centre, right);
}

Crowd CrowdWatch::see(const engine::SightView& view) {
    Crowd crowd;
    if (glm::length(flat(view.forward)) > 0) crowd.forward = flat(view.forward);
    if (heading_ == Heading::TowardsCamera) crowd.forward = -crowd.forward;
    if (glm::length(flat(view.right)) > 0) crowd.right = flat(view.right);
    std::vector<const engine::Sighting*> runners;
    for (auto& m : view.marks)
        if (m.kind == "runner") runners.push_back(&m);

    std::vector<char> in(runners.size(), 0);
    for (size_t i = 0; i < runners.size(); ++i) {
        auto before = last_.find(runners[i]->id);
        if (before != last_.end() && glm::dot(runners[i]->world - before->second, crowd.forward) > kRunStep)
            in[i] = 1;
    }
    if (std::find(in.begin(), in.end(), 1) == in.end() && !runners.empty()) {
        // The crowd starts at the near end of the road it runs along: nearest the camera when
        // it runs away from it, farthest when it runs towards it.
        const float sign = heading_ == Heading::AwayFromCamera ? 1.0f : -1.0f;
        size_t first = 0;
        for (size_t i = 1; i < runners.size(); ++i)
            if (sign * runners[i]->depth < sign * runners[first]->depth) first = i;
        in[first] = 1;
    }
    // Grows the crowd by every runner packed against one of it.
    for (bool grew = true; grew;) {
        grew = false;
        for (size_t i = 0; i < runners.size(); ++i) {
            if (in[i]) continue;
            for (size_t j = 0; j < runners.size(); ++j)
                if (in[j] && glm::distance(runners[i]->world, runners[j]->world) <= kPacked) {
                    in[i] = 1;
                    grew = true;
                    break;
                }
        }
    }

    last_.clear();
    for (size_t i = 0; i < runners.size(); ++i) {
        last_[runners[i]->id] = runners[i]->world;
        (in[i] ? crowd.members : crowd.waiting).push_back(runners[i]);
    }
    crowd.count = int(crowd.members.size());
    if (crowd.count == 0) return crowd;
    engine::Vec3 sum{0};
    for (auto* m : crowd.members) sum += m->world;
    crowd.centre = sum / float(crowd.count);
    // The spread across the road, and how it shows on the screen (a least-squares slope).
    float sx = 0, ss = 0, sss = 0, ssx = 0;
    for (auto* m : crowd.members) {
        float s = crowd.side(m->world);
        crowd.halfWidth = std::max(crowd.halfWidth, std::fabs(s));
        sx += m->screen.x;
        ss += s;
        sss += s * s;
        ssx += s * m->screen.x;
    }
    float n = float(crowd.count);
    float variance = sss / n - (ss / n) * (ss / n);
    if (variance > 0.05f) crowd.pixelsPerUnit = (ssx / n - (ss / n) * (sx / n)) / variance;
    return crowd;
}

}  // namespace muster::bot
