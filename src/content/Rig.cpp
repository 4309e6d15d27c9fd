#include "content/Rig.h"

#include "platform/graphics/MeshBuilder.h"
#include "platform/graphics/Palette.h"
#include "platform/scene/GameObject.h"

namespace muster::content {

using namespace engine;

MeshData headMesh(Colour skin, float radius, int segments) {
    MeshData head;
    mesh::append(head, mesh::sphere(radius, segments, 4, skin));
    for (float side : {-1.0f, 1.0f})
        mesh::append(
            head, mesh::sphere(radius * 0.2f, 4, 2, palette::eyeDark),
            mesh::transform({side * radius * 0.36f, radius * 0.15f, radius * 0.86f}, {}, {1, 1.3f, 0.6f}));
    return head;
}

MeshData armMesh(Colour colour, float length) {
    MeshData arm;
    // Pivot at the shoulder: the arm hangs below it.
    mesh::append(arm, mesh::capsule(0.09f, length, 5, 1, colour),
                 mesh::transform({0, -length / 2 + 0.05f, 0}));
    return arm;
}

MeshData legMesh(Colour colour) {
    MeshData leg;
    mesh::append(leg, mesh::box({0.17f, kHipY, 0.2f}, colour), mesh::transform({0, -kHipY / 2, 0}));
    return leg;
}

MeshData swordArm(const RigColours& c) {
    MeshData arm = armMesh(c.limbs, 0.5f);
    Vec3 hand{0, -0.42f, 0.05f};
    mesh::append(arm, mesh::box({0.07f, 0.06f, 0.62f}, c.weapon), mesh::transform(hand + Vec3(0, 0, 0.32f)));
    mesh::append(arm, mesh::box({0.24f, 0.06f, 0.06f}, palette::gold),
                 mesh::transform(hand + Vec3(0, 0, 0.03f)));
    return arm;
}

MeshData bowArm(const RigColours& c) {
    MeshData arm = armMesh(c.limbs, 0.5f);
    Vec3 hand{0, -0.42f, 0.1f};
    mesh::append(arm, mesh::box({0.05f, 0.8f, 0.06f}, palette::wood), mesh::transform(hand, {-15, 0, 0}));
    mesh::append(arm, mesh::box({0.02f, 0.75f, 0.02f}, palette::roadMarking),
                 mesh::transform(hand + Vec3(0, 0, -0.12f)));
    return arm;
}

GameObject& buildRig(GameObject& root, const RigMeshes& m, float scale) {
    GameObject& model = GameObject::create("Model", &root);
    model.transform().setLocalScale(Vec3(scale));
    placeMesh(model, "Body", m.body, {0, kBodyHeight, 0});
    GameObject& head = placeMesh(model, "Head", m.head, {0, kHeadHeight, 0});
    if (m.hat) placeMesh(head, "Hat", m.hat, {0, 0.3f, 0});
    placeMesh(model, "ArmL", m.armL, {-0.37f, kShoulderY, 0});
    placeMesh(model, "ArmR", m.armR, {0.37f, kShoulderY, 0});
    placeMesh(model, "LegL", m.legL, {-0.14f, kHipY, 0});
    placeMesh(model, "LegR", m.legR, {0.14f, kHipY, 0});
    return model;
}

}  // namespace muster::content
