/*
 * Builds low-poly meshes from primitives and hangs them on scene objects. The mesh functions
 * return fresh data by value, with colours set per part; share() turns such data into a constant,
 * reference-counted mesh that many renderers can use. placeMesh builds on child() and varies a
 * shared mesh per object through scale and tint. The unit shapes, the sharedBox cache and the
 * burst cube live in function statics until the program ends, so the references handed out stay
 * valid.
 */
#include "content/Props.h"

#include <array>
#include <map>

#include "platform/graphics/MeshBuilder.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/Palette.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/scene/GameObject.h"

namespace muster::content {

using namespace engine;

// Takes the data by value and moves it on, so a temporary costs no vertex copy. A second call
// makes a second mesh: sharing comes from keeping the returned pointer.
SharedMesh share(MeshData mesh) {
    return std::make_shared<const MeshData>(std::move(mesh));
}

// Cylinders are centred on their offset, so the trunk's 1.4 height at y 0.7 stands on the ground.
// The cones span 1.1 to 3.3 and 2.3 to 4.1, overlapping so that no gap shows.
MeshData treeMesh() {
    MeshData tree;
    mesh::append(tree, mesh::cylinder(0.25f, 0.2f, 1.4f, 6, palette::trunk), mesh::transform({0, 0.7f, 0}));
    mesh::append(tree, mesh::cylinder(1.3f, 0, 2.2f, 7, palette::leaf), mesh::transform({0, 2.2f, 0}));
    mesh::append(tree, mesh::cylinder(1.0f, 0, 1.8f, 7, palette::leaf), mesh::transform({0, 3.2f, 0}));
    return tree;
}

// Both balls reach below y 0 (0.5 - 0.8 = -0.3 and 0.4 - 0.6 = -0.2), so the bush looks rooted in
// the ground.
MeshData bushMesh() {
    MeshData bush;
    mesh::append(bush, mesh::icosphere(0.8f, 1, palette::grassDark), mesh::transform({0, 0.5f, 0}));
    mesh::append(bush, mesh::icosphere(0.6f, 1, palette::leaf), mesh::transform({0.7f, 0.4f, 0.2f}));
    return bush;
}

// Centred on the origin, unlike the tree: placed at ground height, its lower half is buried.
MeshData rockMesh() {
    return mesh::icosphere(0.9f, 1, palette::rock);
}

MeshData cactusMesh() {
    MeshData c;
    Colour green = palette::hex(0x4E9F3D);
    mesh::append(c, mesh::capsule(0.35f, 3.0f, 6, 1, green), mesh::transform({0, 1.5f, 0}));
    mesh::append(c, mesh::capsule(0.22f, 1.2f, 5, 1, green), mesh::transform({0.55f, 1.7f, 0}, {0, 0, -30}));
    mesh::append(c, mesh::capsule(0.2f, 1.0f, 5, 1, green), mesh::transform({-0.5f, 1.3f, 0}, {0, 0, 35}));
    return c;
}

// The snow parts are wider than the green they cover, or the cones would hide them. At the cap's
// foot, y 3.1, the upper cone's radius is about 0.44 against the cap's 0.5, and the cap's tip at
// 3.9 clears the cone's 3.85.
MeshData snowPineMesh() {
    MeshData tree;
    Colour pine = palette::hex(0x2F7D5B);
    mesh::append(tree, mesh::cylinder(0.25f, 0.2f, 1.2f, 6, palette::trunk), mesh::transform({0, 0.6f, 0}));
    mesh::append(tree, mesh::cylinder(1.4f, 0, 2.0f, 7, pine), mesh::transform({0, 1.9f, 0}));
    mesh::append(tree, mesh::cylinder(1.05f, 0.3f, 0.5f, 7, palette::snow), mesh::transform({0, 2.3f, 0}));
    mesh::append(tree, mesh::cylinder(1.0f, 0, 1.7f, 7, pine), mesh::transform({0, 3.0f, 0}));
    mesh::append(tree, mesh::cylinder(0.5f, 0, 0.8f, 7, palette::snow), mesh::transform({0, 3.5f, 0}));
    return tree;
}

// The globe's underside is at 3.4, so it swallows the top 0.2 of the 3.6-high pole.
MeshData lampMesh() {
    MeshData lamp;
    mesh::append(lamp, mesh::cylinder(0.12f, 0.1f, 3.6f, 6, palette::metalDark),
                 mesh::transform({0, 1.8f, 0}));
    mesh::append(lamp, mesh::icosphere(0.4f, 1, palette::hex(0xFFF2A8)), mesh::transform({0, 3.8f, 0}));
    return lamp;
}

// The cap is a sphere flattened to 0.55 of its height: it spans about 0.47 to 1.24 and hides the
// stem's top at 0.8.
MeshData mushroomMesh() {
    MeshData m;
    mesh::append(m, mesh::cylinder(0.2f, 0.25f, 0.8f, 6, palette::hex(0xE8E2FF)),
                 mesh::transform({0, 0.4f, 0}));
    mesh::append(m, mesh::sphere(0.7f, 8, 4, palette::hex(0x8F6BFF)),
                 mesh::transform({0, 0.85f, 0}, {}, {1, 0.55f, 1}));
    return m;
}

// A full sphere around the origin; any flattening or sinking into the ground is left to the
// placement.
MeshData duneMesh() {
    return mesh::sphere(3, 8, 4, palette::sandDark);
}

GameObject& child(GameObject& parent, const char* name, Vec3 position, Vec3 euler) {
    GameObject& object = GameObject::create(name, &parent);
    object.transform().setLocalPosition(position);
    object.transform().setLocalEulerAngles(euler);
    return object;
}

GameObject& placeMesh(GameObject& parent, const char* name, const SharedMesh& mesh, Vec3 position, Vec3 euler,
                      Vec3 scale, Colour tint) {
    GameObject& object = child(parent, name, position, euler);
    object.transform().setLocalScale(scale);
    auto& renderer = object.addComponent<MeshRenderer>();
    renderer.mesh = mesh;
    renderer.tint = tint;
    return object;
}

void addShadow(GameObject& object, float radius, float opacity) {
    auto& shadow = object.addComponent<BlobShadowCaster>();
    shadow.radius = radius;
    shadow.opacity = opacity;
}

// Everything is thrown out at time 0. Lifetime, speed and size are ranges whose upper end is the
// style's value: the defaults give 0.42 to 0.6 seconds, speeds of 2.4 to 4 and sizes of 0.21 to
// 0.3.
ParticleSystem& addBurst(GameObject& object, const BurstStyle& style) {
    // One white cube serves all bursts, so the particles' colour comes from the start colours.
    static const SharedMesh cube = share(mesh::box({1, 1, 1}, {1, 1, 1, 1}));
    auto& p = object.addComponent<ParticleSystem>();
    p.duration = style.lifetime;
    p.bursts = {{0, style.count, 1, 0}};
    p.shape = ParticleShape::Sphere;
    p.radius = 0.3f;
    p.startLifetime = {style.lifetime * 0.7f, style.lifetime};
    p.startSpeed = {style.speed * 0.6f, style.speed};
    p.startSize = {style.size * 0.7f, style.size};
    p.spinSpeed = {-360, 360};
    p.startColour = style.colour;
    p.startColourOther = style.colourOther;
    p.gravity = style.gravity;
    p.sizeAtDeath = 0.2f;
    p.colourAtDeath = {1, 1, 1, 0.6f};
    if (style.cubes) p.mesh = cube;
    return p;
}

const SharedMesh& unitBox() {
    static const SharedMesh box = share(mesh::roundedBox({1, 1, 1}, 0.06f, {1, 1, 1, 1}));
    return box;
}
// The key compares floats exactly, so sizes that differ by a rounding error make separate meshes.
// Entries are never dropped; use it for a limited set of sizes, not for values that change each
// frame.
const SharedMesh& sharedBox(Vec3 size, Colour colour) {
    static std::map<std::array<float, 7>, SharedMesh> made;
    std::array<float, 7> key{size.x, size.y, size.z, colour.r, colour.g, colour.b, colour.a};
    // operator[] adds an empty pointer for a new key, which the next line fills. Map nodes do not
    // move on later inserts, so the returned reference holds.
    SharedMesh& mesh = made[key];
    if (!mesh) mesh = share(mesh::box(size, colour));
    return mesh;
}

// Radius 0.5 makes it one unit across, so an object's scale is its size; the same holds for the
// cylinder.
const SharedMesh& unitSphere() {
    static const SharedMesh sphere = share(mesh::icosphere(0.5f, 1, {1, 1, 1, 1}));
    return sphere;
}
const SharedMesh& unitCylinder() {
    static const SharedMesh cylinder = share(mesh::cylinder(0.5f, 0.5f, 1, 10, {1, 1, 1, 1}));
    return cylinder;
}

}  // namespace muster::content
