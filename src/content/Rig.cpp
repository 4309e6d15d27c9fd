/*
 * Builds the low-part figures in two steps: the mesh functions bake coloured shapes into one mesh
 * per part, and buildRig hangs those meshes on a tree of objects. Arms and legs are modelled
 * downwards from their own origin, so turning a part's object swings it from the shoulder or hip.
 * The weapon arms extend armMesh, so a weapon moves with its arm as a single mesh.
 */
#include "content/Rig.h"

#include "platform/graphics/MeshBuilder.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/Palette.h"
#include "platform/scene/GameObject.h"

namespace muster::content {

using namespace engine;

MeshData headMesh(Colour skin, float radius, int segments, Detail detail) {
    MeshData head;
    bool full = detail == Detail::Full;
    // The reduced head ignores `segments` and uses a fixed 5 by 3 sphere.
    mesh::append(head, full ? mesh::sphere(radius, segments, 4, skin) : mesh::sphere(radius, 5, 3, skin));
    for (float side : {-1.0f, 1.0f}) {
        // Eye centres lie about 0.94 radius from the head's centre, so they sit half sunk in its
        // surface.
        Mat4 at =
            mesh::transform({side * radius * 0.36f, radius * 0.15f, radius * 0.86f}, {}, {1, 1.3f, 0.6f});
        mesh::append(head,
                     full ? mesh::sphere(radius * 0.2f, 4, 2, palette::eyeDark)
                          : mesh::box(Vec3(radius * 0.34f), palette::eyeDark),
                     at);
    }
    return head;
}

MeshData armMesh(Colour colour, float length, Detail detail) {
    MeshData arm;
    // Pivot at the shoulder: the arm hangs below it.
    mesh::append(arm,
                 detail == Detail::Full ? mesh::capsule(0.09f, length, 5, 1, colour)
                                        : mesh::box({0.16f, length + 0.1f, 0.16f}, colour),
                 mesh::transform({0, -length / 2 + 0.05f, 0}));
    return arm;
}

MeshData roundedPart(Vec3 size, float radius, Colour colour, Detail detail) {
    return detail == Detail::Full ? mesh::roundedBox(size, radius, colour) : mesh::box(size, colour);
}

MeshData legMesh(Colour colour) {
    MeshData leg;
    // The box spans 0 down to -kHipY, so a leg placed at kHipY ends at the model's y = 0.
    mesh::append(leg, mesh::box({0.17f, kHipY, 0.2f}, colour), mesh::transform({0, -kHipY / 2, 0}));
    return leg;
}

MeshData swordArm(const RigColours& c, Detail detail) {
    MeshData arm = armMesh(c.limbs, 0.5f, detail);
    // With length 0.5 the boxed arm runs from 0.1 to -0.5, which puts the hand just above its
    // lower end.
    Vec3 hand{0, -0.42f, 0.05f};
    mesh::append(arm, mesh::box({0.07f, 0.06f, 0.62f}, c.weapon), mesh::transform(hand + Vec3(0, 0, 0.32f)));
    mesh::append(arm, mesh::box({0.24f, 0.06f, 0.06f}, palette::gold),
                 mesh::transform(hand + Vec3(0, 0, 0.03f)));
    return arm;
}

MeshData bowArm(const RigColours& c, Detail detail) {
    MeshData arm = armMesh(c.limbs, 0.5f, detail);
    Vec3 hand{0, -0.42f, 0.1f};
    mesh::append(arm, mesh::box({0.05f, 0.8f, 0.06f}, palette::wood), mesh::transform(hand, {-15, 0, 0}));
    mesh::append(arm, mesh::box({0.02f, 0.75f, 0.02f}, palette::roadMarking),
                 mesh::transform(hand + Vec3(0, 0, -0.12f)));
    return arm;
}

GameObject& buildRig(GameObject& root, const RigMeshes& m, float scale, const RigMeshes* reduced) {
    GameObject& model = GameObject::create("Model", &root);
    model.transform().setLocalScale(Vec3(scale));
    auto part = [reduced](GameObject& parent, const char* name, const SharedMesh& full,
                          SharedMesh RigMeshes::*which, Vec3 at) -> GameObject& {
        GameObject& o = placeMesh(parent, name, full, at);
        // A part without a reduced mesh, or with the same one in both sets, keeps its full mesh at
        // every size.
        if (reduced && reduced->*which && reduced->*which != full) {
            auto* renderer = o.getComponent<MeshRenderer>();
            renderer->reducedMesh = reduced->*which;
            renderer->figureRadius = kFigureRadius;
            // The threshold comes from the reduced set; standInBelow in `m` is not read here.
            renderer->reducedBelow = reduced->standInBelow;
        }
        return o;
    };
    part(model, "Body", m.body, &RigMeshes::body, {0, kBodyHeight, 0});
    GameObject& head = part(model, "Head", m.head, &RigMeshes::head, {0, kHeadHeight, 0});
    // The hat is a child of the head and follows its turns; its offset counts from the head's
    // origin.
    if (m.hat) part(head, "Hat", m.hat, &RigMeshes::hat, {0, 0.3f, 0});
    part(model, "ArmL", m.armL, &RigMeshes::armL, {-0.37f, kShoulderY, 0});
    part(model, "ArmR", m.armR, &RigMeshes::armR, {0.37f, kShoulderY, 0});
    part(model, "LegL", m.legL, &RigMeshes::legL, {-0.14f, kHipY, 0});
    part(model, "LegR", m.legR, &RigMeshes::legR, {0.14f, kHipY, 0});
    return model;
}

}  // namespace muster::content
