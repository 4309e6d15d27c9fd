// Figures as rigs of rigid parts: 500 runners of ten parts each, moved and animated every frame,
// then every part's world pose read as the draw reads it. Once through the transforms' cached
// world matrices, once computing each from the local poses up the chain (what every read cost
// before the cache), and once building the whole world draw list.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/MeshBuilder.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/NullRenderer.h"
#include "platform/graphics/WorldDraw.h"
#include "platform/scene/GameObject.h"

using namespace engine;

namespace {

constexpr int kFigures = 500;

struct Figure {
    Transform* root;
    Transform* limbs[4];  // arms and legs swing
    std::vector<Transform*> parts;
};

// The crowd: each figure a root with a body, a head, arms with forearms and legs with shins,
// every part drawn.
struct Crowd {
    Engine engine;
    std::shared_ptr<MeshData> mesh =
        std::make_shared<MeshData>(engine::mesh::box({0.2f, 0.3f, 0.2f}, {1, 1, 1, 1}));
    std::vector<Figure> figures;

    Crowd() {
        GameObject& camera = GameObject::create("Camera");
        camera.setTag(Camera::kMainTag);
        camera.addComponent<Camera>();
        camera.transform().setPosition({0, 12, -14});
        camera.transform().setEulerAngles({35, 0, 0});
        GameObject& crowd = GameObject::create("Crowd");
        for (int i = 0; i < kFigures; ++i) {
            Figure f;
            GameObject& root = GameObject::create("Runner", &crowd);
            f.root = &root.transform();
            auto part = [&](const char* name, GameObject& parent, Vec3 at) -> GameObject& {
                GameObject& o = GameObject::create(name, &parent);
                o.transform().setLocalPosition(at);
                o.addComponent<MeshRenderer>().mesh = mesh;
                f.parts.push_back(&o.transform());
                return o;
            };
            GameObject& body = part("Body", root, {0, 1.0f, 0});
            part("Head", body, {0, 0.55f, 0});
            GameObject& armL = part("ArmL", body, {-0.3f, 0.35f, 0});
            GameObject& armR = part("ArmR", body, {0.3f, 0.35f, 0});
            part("ForearmL", armL, {0, -0.3f, 0});
            part("ForearmR", armR, {0, -0.3f, 0});
            GameObject& legL = part("LegL", root, {-0.12f, 0.5f, 0});
            GameObject& legR = part("LegR", root, {0.12f, 0.5f, 0});
            part("ShinL", legL, {0, -0.25f, 0});
            part("ShinR", legR, {0, -0.25f, 0});
            f.limbs[0] = &armL.transform();
            f.limbs[1] = &armR.transform();
            f.limbs[2] = &legL.transform();
            f.limbs[3] = &legR.transform();
            figures.push_back(std::move(f));
        }
    }
    // A frame of running: every figure moves on and swings its limbs.
    void animate(int frame) {
        for (int i = 0; i < kFigures; ++i) {
            Figure& f = figures[size_t(i)];
            float phase = float(frame) * 0.25f + float(i);
            float r = 0.4f * std::sqrt(float(i));
            f.root->setLocalPosition({r * std::cos(float(i) * 2.4f), 0,
                                      float(frame % 120) * 0.28f + r * std::sin(float(i) * 2.4f)});
            float swing = 40 * std::sin(phase);
            f.limbs[0]->setLocalEulerAngles({swing, 0, 0});
            f.limbs[1]->setLocalEulerAngles({-swing, 0, 0});
            f.limbs[2]->setLocalEulerAngles({-swing, 0, 0});
            f.limbs[3]->setLocalEulerAngles({swing, 0, 0});
        }
    }
};

// The world matrix from the local poses up the chain, as each read computed it without a cache.
Mat4 fromLocals(const Transform& t) {
    Mat4 m = t.localMatrix();
    for (const Transform* p = t.parent(); p; p = p->parent()) m = p->localMatrix() * m;
    return m;
}

enum class Reads { None, FromLocals, Cached };

void runPoses(benchmark::State& state, Reads reads) {
    Log::setQuiet(true);
    Crowd crowd;
    int frame = 0;
    float sum = 0;
    for (auto _ : state) {
        crowd.animate(frame++);
        if (reads == Reads::FromLocals)
            for (Figure& f : crowd.figures)
                for (Transform* part : f.parts) sum += fromLocals(*part)[3].x;
        if (reads == Reads::Cached)
            for (Figure& f : crowd.figures)
                for (Transform* part : f.parts) sum += part->localToWorldMatrix()[3].x;
        benchmark::DoNotOptimize(sum);
    }
    state.counters["parts"] = double(kFigures) * 10;
    Log::reset();
}

// The motion alone, so that the cost of the reads shows as the difference.
void BM_RigFiguresMove(benchmark::State& state) {
    runPoses(state, Reads::None);
}
BENCHMARK(BM_RigFiguresMove)->Unit(benchmark::kMicrosecond);

void BM_RigFiguresPosesFromLocals(benchmark::State& state) {
    runPoses(state, Reads::FromLocals);
}
BENCHMARK(BM_RigFiguresPosesFromLocals)->Unit(benchmark::kMicrosecond);

void BM_RigFiguresPosesCached(benchmark::State& state) {
    runPoses(state, Reads::Cached);
}
BENCHMARK(BM_RigFiguresPosesCached)->Unit(benchmark::kMicrosecond);

// The world draw list of the moving crowd: 5000 mesh instances a frame.
void BM_RigFiguresDrawList(benchmark::State& state) {
    Log::setQuiet(true);
    Crowd crowd;
    WorldDrawList list;
    NullRenderer renderer;
    MeshCache meshes(renderer);
    int frame = 0;
    for (auto _ : state) {
        crowd.animate(frame++);
        buildWorldDrawList(crowd.engine, list, meshes);
        benchmark::DoNotOptimize(list.instances.data());
    }
    state.counters["instances"] = double(list.instances.size());
    Log::reset();
}
BENCHMARK(BM_RigFiguresDrawList)->Unit(benchmark::kMicrosecond);

}  // namespace
