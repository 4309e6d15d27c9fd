#include "content/ChestModels.h"

#include <string>

#include "content/Props.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/Log.h"
#include "platform/graphics/MeshBuilder.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/Palette.h"
#include "platform/graphics/WorldDraw.h"
#include "platform/scene/GameObject.h"

namespace muster::content {

namespace {

using namespace engine;

// The chest's measures, in model units: a box 1.2 wide, 0.72 tall and 0.8 deep standing on
// y = 0, its front (the lock) towards -z, and a lid hinged along the box's top back edge.
constexpr float kWidth = 1.2f;
constexpr float kBoxHeight = 0.72f;
constexpr float kDepth = 0.8f;
constexpr float kLidHeight = 0.34f;
constexpr float kBand = 0.1f;
constexpr int kCoins = 6;
constexpr float kLidOpenDegrees = 112;
constexpr float kBurstTop = 2.2f;

constexpr Colour kWoodLight = palette::hex(0xC98A4B);
constexpr Colour kWoodDark = palette::hex(0x8A5A33);
constexpr Colour kBeam = palette::hex(0xFFF2A8, 0.7f);

SharedMesh boxMesh() {
    static SharedMesh made = [] {
        MeshData m;
        mesh::append(m, mesh::roundedBox({kWidth, kBoxHeight, kDepth}, 0.06f, kWoodLight),
                     mesh::transform({0, kBoxHeight / 2, 0}));
        // Dark planks' seams across the front, and gold bands round the sides.
        for (float y : {0.24f, 0.48f})
            mesh::append(m, mesh::box({kWidth * 0.96f, 0.025f, 0.02f}, kWoodDark),
                         mesh::transform({0, y, -kDepth / 2 - 0.005f}));
        for (float x : {-0.42f, 0.42f})
            mesh::append(m,
                         mesh::roundedBox({kBand, kBoxHeight + 0.02f, kDepth + 0.04f}, 0.02f, palette::gold),
                         mesh::transform({x, kBoxHeight / 2, 0}));
        mesh::append(m, mesh::roundedBox({0.22f, 0.26f, 0.06f}, 0.03f, palette::gold),
                     mesh::transform({0, kBoxHeight - 0.12f, -kDepth / 2 - 0.03f}));
        mesh::append(m, mesh::box({0.05f, 0.09f, 0.02f}, palette::textOutline),
                     mesh::transform({0, kBoxHeight - 0.14f, -kDepth / 2 - 0.065f}));
        return share(std::move(m));
    }();
    return made;
}

// The lid, built from its hinge: it reaches forward (towards -z) from the back edge.
SharedMesh lidMesh() {
    static SharedMesh made = [] {
        MeshData m;
        mesh::append(
            m, mesh::roundedBox({kWidth + 0.02f, kLidHeight * 0.55f, kDepth + 0.02f}, 0.05f, kWoodLight),
            mesh::transform({0, kLidHeight * 0.28f, -kDepth / 2}));
        // A rounded top: a half cylinder along x.
        mesh::append(m, mesh::cylinder(kDepth / 2, kDepth / 2, kWidth, 10, kWoodDark),
                     mesh::transform({0, kLidHeight * 0.5f, -kDepth / 2}, {0, 0, 90}, {1, 1, 0.55f}));
        for (float x : {-0.42f, 0.42f})
            mesh::append(m, mesh::cylinder(kDepth / 2 + 0.02f, kDepth / 2 + 0.02f, kBand, 10, palette::gold),
                         mesh::transform({x, kLidHeight * 0.5f, -kDepth / 2}, {0, 0, 90}, {1, 1, 0.6f}));
        mesh::append(m, mesh::roundedBox({0.24f, 0.14f, 0.06f}, 0.03f, palette::gold),
                     mesh::transform({0, 0.06f, -kDepth - 0.02f}));
        return share(std::move(m));
    }();
    return made;
}

SharedMesh beamMesh() {
    static SharedMesh made = share(mesh::cylinder(0.4f, 0.85f, 1.6f, 10, kBeam));
    return made;
}

SharedMesh coinMesh() {
    static SharedMesh made = [] {
        MeshData m;
        mesh::append(m, mesh::cylinder(0.2f, 0.2f, 0.06f, 12, palette::coin),
                     mesh::transform({}, {90, 0, 0}));
        return share(std::move(m));
    }();
    return made;
}

GameObject& part(GameObject& parent, const char* name, const SharedMesh& shape, Vec3 position) {
    GameObject& o = GameObject::create(name, &parent);
    o.transform().setLocalPosition(position);
    auto& renderer = o.addComponent<MeshRenderer>();
    renderer.mesh = shape;
    renderer.sharedMaterial = Material::create();
    return o;
}

// Where each coin comes to rest in the burst, above and around the open box.
Vec3 coinBurst(int i) {
    const float x = -0.75f + float(i) * 0.3f;
    return {x, 1.45f + 0.25f * float((i * 7) % 3), -0.2f - 0.15f * float(i % 2)};
}

std::shared_ptr<AnimationClip> openClip() {
    auto c = std::make_shared<AnimationClip>();
    c->name = "Open";
    c->length = 1.2f;
    // A shake that grows, then the lid springs open.
    auto& shake = c->node("").rotation;
    const float shakeAngles[] = {0, -7, 7, -9, 9, -5, 0};
    for (int i = 0; i < 7; ++i) shake.push_back(eulerKey(0.05f * float(i), {0, 0, shakeAngles[i]}));
    auto& hop = c->node("").position;
    hop = {{0, {0, 0, 0}}, {0.3f, {0, 0, 0}}, {0.4f, {0, 0.12f, 0}}, {0.5f, {0, 0, 0}}};
    auto& lid = c->node("Lid").rotation;
    lid = {eulerKey(0.35f, {0, 0, 0}), eulerKey(0.52f, {kLidOpenDegrees + 10, 0, 0}),
           eulerKey(0.64f, {kLidOpenDegrees, 0, 0})};
    auto& light = c->node("Light").scale;
    light = {{0.4f, Vec3(0)}, {0.6f, {1, 1, 1}}, {0.9f, {1.1f, 1.25f, 1.1f}}, {1.2f, {1, 1.1f, 1}}};
    for (int i = 0; i < kCoins; ++i) {
        std::string path = "Coins/Coin" + std::to_string(i);
        float start = 0.45f + 0.03f * float(i);
        Vec3 rest = coinBurst(i);
        auto& p = c->node(path).position;
        p = {{start, {0, 0.5f, 0}}, {start + 0.3f, rest}, {1.2f, rest + Vec3(0, 0.15f, 0)}};
        auto& s = c->node(path).scale;
        s = {{start, Vec3(0)}, {start + 0.12f, Vec3(1)}};
        auto& r = c->node(path).rotation;
        r = {eulerKey(start, {0, 0, 0}), eulerKey(1.2f, {0, 360.0f * float(1 + i % 2), 0})};
    }
    c->addEvent(kChestRevealTime, "OpenReward");
    return c;
}

std::shared_ptr<AnimationClip> idleClip() {
    auto c = std::make_shared<AnimationClip>();
    c->name = "Idle";
    c->length = 1.6f;
    c->loop = true;
    // A small breathing bob of the lid, as if something inside pushed at it.
    auto& lid = c->node("Lid").rotation;
    lid = {eulerKey(0, {0, 0, 0}), eulerKey(0.8f, {4, 0, 0}), eulerKey(1.6f, {0, 0, 0})};
    return c;
}

// The chest animates while its panel shows, so it stays active: on the UI models' layer the
// world leaves it out and only its model view draws it.
void toUiModelLayer(GameObject& object) {
    object.setLayer(kUiModelLayer);
    for (auto& child : object.children()) toUiModelLayer(*child);
}

}  // namespace

std::shared_ptr<const AnimationClip> chestOpenClip() {
    static std::shared_ptr<const AnimationClip> made = openClip();
    return made;
}

std::shared_ptr<AnimatorController> chestController() {
    static std::shared_ptr<AnimatorController> made = [] {
        auto controller = std::make_shared<AnimatorController>();
        AnimatorLayer base;
        base.name = "Base";
        AnimatorState idle;
        idle.name = "Idle";
        idle.clip = idleClip();
        AnimatorState open;
        open.name = "Open";
        open.clip = chestOpenClip();
        base.states = {idle, open};
        base.defaultState = "Idle";
        controller->layers = {base};
        std::string error;
        if (!controller->prepare(error)) Log::error("content: chest animator: " + error);
        return controller;
    }();
    return made;
}

GameObject& buildChestModel(GameObject& parent, const char* name) {
    GameObject& root = GameObject::create(name, &parent);
    part(root, "Box", boxMesh(), {0, 0, 0});
    part(root, "Lid", lidMesh(), {0, kBoxHeight, kDepth / 2});
    GameObject& light = part(root, "Light", beamMesh(), {0, kBoxHeight + 0.7f, 0});
    light.transform().setLocalScale(Vec3(0));
    auto glowing = Material::create({1, 1, 1, 0.5f});
    glowing->setFloat(Material::kIntensity, 2.2f);
    light.getComponent<MeshRenderer>()->sharedMaterial = glowing;
    GameObject& coins = GameObject::create("Coins", &root);
    for (int i = 0; i < kCoins; ++i) {
        GameObject& coin = part(coins, ("Coin" + std::to_string(i)).c_str(), coinMesh(), {0, 0.5f, 0});
        coin.transform().setLocalScale(Vec3(0));
    }
    // A speck where the burst reaches, so that the model's view frames the open chest's light
    // and coins as well as the closed box.
    static SharedMesh speck = share(mesh::box(Vec3(0.002f), palette::coin));
    part(root, "Reach", speck, {0, kBurstTop, 0});
    auto& animator = root.addComponent<Animator>();
    animator.controller = chestController();
    toUiModelLayer(root);
    return root;
}

}  // namespace muster::content
