/*
 * Turns a rotation list and a fallback list into the order in which codes are tried. A show gets
 * its whole order at once, while a load takes one code per call and keeps its place in KindWalk.
 * beginLoadWalk sets that place and must run before the first nextLoadCode of a walk.
 */
#include "ads/core/orchestrator/StepWalk.h"

namespace muster {

namespace {
constexpr int kRotationList = 0;
constexpr int kFallbackList = 1;
}  // namespace

StepOrder showOrder(const std::vector<int>& circle, int start, const std::vector<int>& re) {
    StepOrder order;
    order.rotationLength = circle.size();
    order.codes.reserve(circle.size() + re.size());
    // A start outside the list, negative included, reads as the front. An empty rotation also
    // gives 0, and the loop below then does not run.
    const size_t from = start >= 0 && size_t(start) < circle.size() ? size_t(start) : 0;
    // With codes 3, 0, 6 and a start of 1 the order is 0, 6, 3.
    for (size_t k = 0; k < circle.size(); ++k) order.codes.push_back(circle[(from + k) % circle.size()]);
    order.codes.insert(order.codes.end(), re.begin(), re.end());
    return order;
}

void beginLoadWalk(KindWalk& walk, const std::vector<int>& circle, const std::vector<int>& re) {
    walk.fitRotation(circle.size());
    if (!circle.empty()) {
        walk.loadStep = kRotationList;
        walk.loadIdx = walk.rotation;
        walk.loadCount = int(circle.size());
    } else {
        walk.loadStep = kFallbackList;
        walk.loadIdx = 0;
        walk.loadCount = int(re.size());
    }
}

std::optional<int> nextLoadCode(KindWalk& walk, const std::vector<int>& circle, const std::vector<int>& re) {
    if (walk.loadCount < 1) return std::nullopt;
    const int i = walk.loadIdx;
    walk.loadIdx = i + 1;
    const std::vector<int>& list = walk.loadStep == kFallbackList ? re : circle;
    if (size_t(i) + 1 >= list.size()) walk.loadIdx = 0;
    const int countBefore = walk.loadCount;
    walk.loadCount -= 1;
    // The last rotation position sets up the fallback list for the next call, while `list` still
    // refers to the rotation list for this one. With rotation 3, 0 from position 1 and fallback
    // 10, the calls give 0, 3, 10 and then none.
    if (walk.loadStep == kRotationList && countBefore <= 1) {
        walk.loadIdx = 0;
        walk.loadStep = kFallbackList;
        walk.loadCount = int(re.size());
    }
    if (i < 0 || size_t(i) >= list.size()) return std::nullopt;
    return list[size_t(i)];
}

}  // namespace muster
