#include "game/track/EnvironmentController.h"

#include <algorithm>
#include <cmath>

#include "foundation/PlayerPrefsUtil.h"
#include "game/flow/GameManager.h"
#include "game/track/SceneryClearance.h"
#include "platform/engine/Engine.h"
#include "platform/graphics/WorldLighting.h"
#include "platform/scene/GameObject.h"

namespace muster {

namespace {
constexpr float kPiece = 25;
constexpr float kPair = 50;
constexpr float kGround = -0.1f;
constexpr int kThemes = 4;

bool startsWith(const std::string& name, const char* prefix) {
    return name.rfind(prefix, 0) == 0;
}
}  // namespace

std::vector<PiecePlacement> sceneryFor(float xSpawn, float zSpawn) {
    using K = PiecePlacement::Kind;
    std::vector<PiecePlacement> out;
    auto pair = [&](K kind, engine::Vec3 p) {
        out.push_back({kind, p, 0});
        out.push_back({kind, p, 180});
    };
    float z = 0;
    if (std::fmod(zSpawn, kPair) != 0) {
        pair(K::Half, {0, kGround, kPiece / 2});
        z = kPiece;
    }
    int steps = int(zSpawn / kPair);
    for (int i = 0; i < steps; ++i) {
        pair(K::Ordinary, {0, kGround, z + kPiece});
        z += kPair;
    }
    if (xSpawn == 0) return out;
    for (int c = 1; float(c) < std::fabs(xSpawn) / kPiece + 1; ++c) {
        float x = float(c) * kPiece + kPiece / 2;
        if (xSpawn < 0) x = -x;
        K kind = c % 2 == 1 ? K::Ordinary : K::Empty;
        out.push_back({kind, {x, kGround, z}, 90});
        out.push_back({kind, {x, kGround, z}, -90});
    }
    return out;
}

int EnvironmentPooling::randomOrdinary() const {
    int n = int(environmentTemplates.size());
    if (n <= 2) return n - 1;
    return engine::Engine::current().random().range(2, n);
}

engine::GameObject* EnvironmentPooling::SpawnNewElement(int elementIndex, engine::Vec3 spawnPos) {
    if (elementIndex < 0 || elementIndex >= int(environmentTemplates.size())) return nullptr;
    engine::GameObject* made =
        engine::Engine::current().instantiate(environmentTemplates[size_t(elementIndex)], &gameObject());
    if (!made) return nullptr;
    made->transform().setPosition(spawnPos + engine::Vec3(0, kGround, 0));
    made->transform().setRotation(engine::identityQuat());
    made->setActive(false);
    return made;
}

void EnvironmentPooling::Preload() {
    if (preloaded) return;
    preloaded = true;
    int n = int(environmentTemplates.size());
    if (n <= 2) return;
    for (int i = 0, t = 2; i < preloadNumb; ++i, t = t + 1 >= n ? 2 : t + 1)
        if (engine::GameObject* piece = SpawnNewElement(t, engine::vec3::zero))
            freeElements.emplace_back(piece);
}

engine::GameObject* EnvironmentPooling::DisplayElement(engine::Vec3 position, engine::Quat rotation,
                                                       bool isEmpty, bool isHalf) {
    ++count;
    Preload();
    std::erase_if(freeElements, [](const auto& h) { return !h; });
    engine::GameObject* piece = nullptr;
    auto takeFree = [&](auto matches) -> engine::GameObject* {
        for (auto it = freeElements.begin(); it != freeElements.end(); ++it)
            if (matches((*it)->name())) {
                engine::GameObject* found = it->get();
                freeElements.erase(it);
                return found;
            }
        return nullptr;
    };
    if (freeElements.empty()) {
        piece = SpawnNewElement(randomOrdinary(), engine::vec3::zero);
    } else if (isHalf) {
        piece = takeFree([](const std::string& n) { return startsWith(n, kHalfPrefix); });
        if (!piece) piece = SpawnNewElement(0, engine::vec3::zero);
    } else if (isEmpty) {
        piece = takeFree([](const std::string& n) { return startsWith(n, kEmptyPrefix); });
        if (!piece) piece = SpawnNewElement(1, engine::vec3::zero);
    } else {
        piece = takeFree(
            [](const std::string& n) { return !startsWith(n, kHalfPrefix) && !startsWith(n, kEmptyPrefix); });
        if (!piece) piece = SpawnNewElement(randomOrdinary(), engine::vec3::zero);
    }
    if (!piece) return nullptr;
    usedElements.emplace_back(piece);
    piece->transform().setPosition(position);
    piece->transform().setRotation(rotation);
    piece->setActive(true);
    return piece;
}

void EnvironmentPooling::HideElement(engine::GameObject* element) {
    if (!element) return;
    element->setActive(false);
    freeElements.emplace_back(element);
    std::erase_if(usedElements, [&](const auto& h) { return h.get() == element || !h; });
}

void EnvironmentPooling::HideAllElements() {
    auto used = usedElements;
    for (auto it = used.rbegin(); it != used.rend(); ++it) HideElement(it->get());
}

namespace {
// The ground plane as the scene builds it: its size and the z of its centre, and the ground it
// keeps beyond either end of a level.
constexpr float kPlaneSize = 900;
constexpr float kPlaneCentreZ = 100;
constexpr float kPlaneMargin = 250;
}  // namespace

int EnvironmentController::currentTheme() {
    int t = PlayerPrefsUtil::countTheme();
    return t >= 0 && t < kThemes ? t : 0;
}

void EnvironmentController::applyTheme() {
    int t = currentTheme();
    if (auto* light = lighting.get()) {
        if (t < int(fogColors.size())) light->light.fogColour = fogColors[size_t(t)];
        if (t < int(skyBoxs.size())) {
            light->light.skyTop = skyBoxs[size_t(t)].top;
            light->light.skyHorizon = skyBoxs[size_t(t)].horizon;
        }
    }
    if (plane) plane->setActive(t == 0);
    if (auto* pool = environmentPooling.get()) pool->HideAllElements();
}

void EnvironmentController::DisplayElements(float xSpawn, float zSpawn) {
    applyTheme();
    // The ground plane lies under the whole level, from the start to well beyond the board, so
    // that the board's camera never looks past its edge.
    if (engine::GameObject* ground = plane.get()) {
        float scale = std::max(1.0f, (std::abs(zSpawn) + 2 * kPlaneMargin) / kPlaneSize);
        ground->transform().setLocalScale({scale, 1, scale});
        ground->transform().setPosition({xSpawn / 2, 0, zSpawn / 2 - kPlaneCentreZ * scale});
    }
    if (GameManager::GameMode == GAMEMODE::BACKWARD) return;
    auto* pool = environmentPooling.get();
    if (!pool) return;
    for (const PiecePlacement& p : sceneryFor(xSpawn, zSpawn))
        pool->DisplayElement(p.position, engine::quatFromEuler({0, p.yaw, 0}),
                             p.kind == PiecePlacement::Kind::Empty, p.kind == PiecePlacement::Kind::Half);
    // The pieces by the track's end reach over the board: their props there would stand among
    // the units.
    std::vector<engine::GameObject*> shown;
    for (auto& h : pool->usedElements)
        if (h) shown.push_back(h.get());
    clearScenery(shown);
}

void ThemeController::onEnable() {
    int t = EnvironmentController::currentTheme();
    for (size_t i = 0; i < themes.size(); ++i)
        if (themes[i]) themes[i]->setActive(int(i) == t);
}

}  // namespace muster
