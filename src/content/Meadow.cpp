/*
 * Fills a scene with a roadside setting out of generated meshes, fixed numbers and tints, with no
 * random input. buildMeadow runs four builders, each of which creates its own root objects and
 * reads nothing the others made. Most visible objects pass through one helper that sets the local
 * transform and attaches a renderer to a shared, read-only mesh, so a repeated shape is built once
 * per call. The only motion is an endless tween on each crowd figure. Nothing checks for an
 * earlier meadow, so a second call adds another set.
 */
#include "content/Meadow.h"

#include <cmath>
#include <memory>

#include "platform/graphics/Camera.h"
#include "platform/graphics/MeshBuilder.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/Palette.h"
#include "platform/graphics/ReferenceFigure.h"
#include "platform/graphics/WorldLighting.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"

namespace muster::content {

namespace {

using namespace engine;

// The surface spans x from -7 to 7; edges, markings, scenery and the start line all derive from
// this.
constexpr float kRoadHalfWidth = 7;
constexpr float kRoadLength = 240;
// The road runs from z -30 to 210, so it begins 17 units behind the camera at z -13.
constexpr float kRoadStart = -30;
constexpr int kCrowdSize = 24;
constexpr float kCrowdSpacing = 0.95f;
constexpr int kScenerySlots = 16;
constexpr float kScenerySpacing = 14;

using SharedMesh = std::shared_ptr<const MeshData>;

// Moves the mesh into shared const storage, so that many renderers can hold it and none can change
// it.
SharedMesh share(MeshData mesh) {
    return std::make_shared<const MeshData>(std::move(mesh));
}

MeshData bushMesh() {
    MeshData bush;
    mesh::append(bush, mesh::icosphere(0.8f, 1, palette::grassDark), mesh::transform({0, 0.5f, 0}));
    mesh::append(bush, mesh::icosphere(0.6f, 1, palette::leaf), mesh::transform({0.7f, 0.4f, 0.2f}));
    return bush;
}

GameObject& place(GameObject& parent, const char* name, const SharedMesh& mesh, Vec3 position,
                  Vec3 scale = Vec3(1), float yawDegrees = 0, Colour tint = {1, 1, 1, 1}) {
    GameObject& object = GameObject::create(name, &parent);
    object.transform().setLocalPosition(position);
    object.transform().setLocalEulerAngles({0, yawDegrees, 0});
    object.transform().setLocalScale(scale);
    auto& renderer = object.addComponent<MeshRenderer>();
    renderer.mesh = mesh;
    renderer.tint = tint;
    return object;
}

void addShadow(GameObject& object, float radius, float opacity = 0.35f) {
    auto& shadow = object.addComponent<BlobShadowCaster>();
    shadow.radius = radius;
    shadow.opacity = opacity;
}

void buildLightAndCamera(Scene& scene) {
    GameObject& lighting = scene.createRoot("Lighting");
    WorldLight& light = lighting.addComponent<WorldLighting>().light;
    light.skyTop = palette::meadowSkyTop;
    light.skyHorizon = palette::meadowSkyHorizon;
    light.fogColour = palette::meadowSkyHorizon;
    // The fog takes the horizon's colour and ends at 150, while the road's far end is over 220
    // units from the camera, so the end melts into the sky.
    light.fogStart = 40;
    light.fogEnd = 150;

    GameObject& cameraObject = scene.createRoot("Main Camera");
    cameraObject.setTag(Camera::kMainTag);
    cameraObject.addComponent<Camera>().fieldOfView = 55;
    cameraObject.transform().setPosition({0, 11, -13});
    // Must follow setPosition, because the direction is worked out from where the camera stands.
    cameraObject.transform().lookAt({0, 0, 9});
}

void buildRoad(Scene& scene) {
    SharedMesh block = share(mesh::box({1, 1, 1}, {1, 1, 1, 1}));
    GameObject& road = scene.createRoot("Road");
    float middle = kRoadStart + kRoadLength / 2;
    // The tops are stepped to avoid flicker between coplanar faces: ground at 0, surface at 0.05,
    // markings at 0.07, start line at 0.08 and edges at 0.2.
    place(road, "Ground", block, {0, -0.5f, middle}, {400, 1, kRoadLength + 200}, 0, palette::grass);
    place(road, "Surface", block, {0, -0.45f, middle}, {2 * kRoadHalfWidth, 1, kRoadLength}, 0,
          palette::road);
    for (float side : {-1.0f, 1.0f})
        place(road, "Edge", block, {side * (kRoadHalfWidth + 0.3f), -0.3f, middle}, {0.6f, 1, kRoadLength}, 0,
              palette::roadEdge);
    for (float z = kRoadStart + 10; z < kRoadStart + kRoadLength; z += 8)
        for (float lane : {-kRoadHalfWidth / 3, kRoadHalfWidth / 3})
            place(road, "Marking", block, {lane, 0.02f, z}, {0.25f, 0.1f, 3}, 0, palette::roadMarking);
    // The start line the crowd waits behind.
    place(road, "StartLine", block, {0, 0.03f, 8}, {2 * kRoadHalfWidth, 0.1f, 0.8f}, 0, palette::roadMarking);
}

void buildScenery(Scene& scene) {
    SharedMesh tree = share(treeMesh());
    SharedMesh bush = share(bushMesh());
    SharedMesh rock = share(mesh::icosphere(0.9f, 1, palette::rock));
    GameObject& scenery = scene.createRoot("Scenery");
    for (int i = 0; i < kScenerySlots; ++i)
        for (float side : {-1.0f, 1.0f}) {
            // A fixed scatter, so that every launch shows the same meadow.
            int variant = (i * 5 + (side > 0 ? 3 : 0)) % 7;
            // The right side is shifted by 6, so trees do not face each other in pairs. The last
            // slot lands at 198, still short of the road's end at 210.
            float z = kRoadStart + 12 + float(i) * kScenerySpacing + (side > 0 ? 6 : 0);
            // Gives 11 to 15 units from the centre line, clear of the edge strip that ends at 7.6.
            float x = side * (kRoadHalfWidth + 4 + float((i * 7) % 5));
            float size = 0.9f + float((i * 3) % 4) * 0.15f;
            if (variant < 4) {
                addShadow(place(scenery, "Tree", tree, {x, 0, z}, Vec3(size), float(i * 40)), 1.6f * size,
                          0.3f);
            } else if (variant < 6) {
                addShadow(place(scenery, "Bush", bush, {x, 0, z}, Vec3(size), float(i * 65)), 1.2f * size,
                          0.3f);
            } else {
                place(scenery, "Rock", rock, {x, 0.2f, z}, {size, 0.7f * size, size}, float(i * 30));
            }
        }
}

void buildCrowd(Scene& scene) {
    SharedMesh figure = share(mesh::referenceFigure());
    GameObject& crowd = scene.createRoot("Crowd");
    for (int i = 0; i < kCrowdSize; ++i) {
        // Rings around the centre, spread evenly by the golden angle.
        float radius = kCrowdSpacing * std::sqrt(float(i));
        float angle = float(i) * 2.39996f;
        Vec3 spot{std::cos(angle) * radius, 0, 2 + std::sin(angle) * radius * 0.8f};
        GameObject& runner = GameObject::create("Runner", &crowd);
        runner.transform().setLocalPosition(spot);
        // The shadow belongs to the runner, which stays put; only the child body hops, so the
        // shadow remains on the ground.
        addShadow(runner, 0.5f);
        GameObject& body = place(runner, "Body", figure, Vec3(0), Vec3(1), std::sin(float(i) * 1.7f) * 20);
        // A little hop on the spot, out of step with the neighbours.
        tweens::localMoveY(body.transform(), 0.22f, 0.32f)
            .setEase(Ease::OutQuad)
            .setLoops(-1, LoopType::Yoyo)
            .setDelay(float((i * 7) % 10) * 0.06f);
    }
}

}  // namespace

MeshData treeMesh() {
    MeshData tree;
    // The trunk covers heights 0 to 1.4 and the cones 1.1 to 3.3 and 2.3 to 4.1; the overlaps hide
    // the joints.
    mesh::append(tree, mesh::cylinder(0.25f, 0.2f, 1.4f, 6, palette::trunk), mesh::transform({0, 0.7f, 0}));
    mesh::append(tree, mesh::cylinder(1.3f, 0, 2.2f, 7, palette::leaf), mesh::transform({0, 2.2f, 0}));
    mesh::append(tree, mesh::cylinder(1.0f, 0, 1.8f, 7, palette::leaf), mesh::transform({0, 3.2f, 0}));
    return tree;
}

void buildMeadow(Scene& scene) {
    buildLightAndCamera(scene);
    buildRoad(scene);
    buildScenery(scene);
    buildCrowd(scene);
}

}  // namespace muster::content
