#pragma once
// A drawn benchmark's frame beside its floor: after each timed frame, the same world is drawn
// again through the simplest pass the renderer has (one instanced draw per mesh, flat colour,
// no fog, no lighting) and timed too, so that the frame can be printed as a multiple of what
// the machine needs at the least for the same triangles. Both are medians over the same
// frames, taken in turn, so that machine load weighs on both alike.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "host/desktop/GlRenderer.h"

namespace bench {

class FloorTimes {
  public:
    using Clock = std::chrono::steady_clock;

    // One frame of ours that took `ms`, then its floor, drawn and waited for.
    void add(double ms, host::GlRenderer& renderer, const engine::WorldDrawList& world) {
        ours_.push_back(ms);
        triangles_ = std::max(triangles_, renderer.stats().triangles);
        drawCalls_ = std::max(drawCalls_, renderer.stats().drawCalls);
        Clock::time_point begun = Clock::now();
        renderer.drawFloor(world);
        renderer.finish();
        floor_.push_back(std::chrono::duration<double, std::milli>(Clock::now() - begun).count());
        floorTriangles_ = std::max(floorTriangles_, renderer.stats().triangles);
    }
    // The counters `median_ms`, `floor_ms`, `over_floor` (ours over the floor's), and the most
    // `triangles` and `draw_calls` of our frames and the most triangles of the floor's.
    void report(benchmark::State& state) const {
        double ours = median(ours_), floor = median(floor_);
        state.counters["median_ms"] = ours;
        state.counters["floor_ms"] = floor;
        state.counters["triangles"] = double(triangles_);
        state.counters["draw_calls"] = drawCalls_;
        state.counters["floor_triangles"] = double(floorTriangles_);
        state.counters["over_floor"] = floor > 0 ? ours / floor : 0;
    }
    bool empty() const { return ours_.empty(); }
    static double median(std::vector<double> v) {
        if (v.empty()) return 0;
        std::nth_element(v.begin(), v.begin() + std::ptrdiff_t(v.size() / 2), v.end());
        return v[v.size() / 2];
    }

  private:
    std::vector<double> ours_, floor_;
    long triangles_ = 0, floorTriangles_ = 0;
    int drawCalls_ = 0;
};

}  // namespace bench
