/*
 * Turns an object tree into a small scene of its own, with camera, light and mesh instances, and
 * adds it to the UI draw list as one command. The tree's vertices are measured once into a box
 * relative to its root, and the result is kept until the model changes or reframe is called. Each
 * draw then fits the camera to that box for the current angles and rectangle. Measuring and
 * drawing use the same tree walk, so the same renderers count for both.
 */
#include "platform/ui/ModelView.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/Engine.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/WorldDraw.h"

namespace engine {

namespace {
// A fill of zero would make the view's tangents zero, and the distance below divides by them.
constexpr float kMinFill = 0.05f;
// Keeps distance, reach and near plane above zero even when the model's box is a single point.
constexpr float kMinExtent = 1e-4f;
// The depth range around the model, as shares of the camera's distance.
constexpr float kNearShare = 0.05f;
constexpr float kFarShare = 4;
// No fog in a model view: it starts far beyond any camera.
constexpr float kNoFog = 1e6f;

// An inactive child hides its whole subtree, while the root's own flag is ignored so that a
// sleeping model can be drawn. Objects waiting to be destroyed are left out, the root included.
void visitTree(GameObject& object, const Mat4& toRoot, bool isRoot, auto& visit) {
    if (!isRoot && !object.activeSelf()) return;
    if (object.destroyPending()) return;
    for (auto& owned : object.components())
        if (auto* renderer = dynamic_cast<MeshRenderer*>(owned.get());
            renderer && renderer->alive() && renderer->enabled() && renderer->mesh)
            visit(*renderer, toRoot * object.transform().localToWorldMatrix());
    for (auto& child : object.children()) visitTree(*child, toRoot, false, visit);
}
}  // namespace

WorldLight ModelView::defaultLight() {
    WorldLight light;
    // From the upper left, in front of the model.
    light.sunDirection = glm::normalize(Vec3(0.45f, -0.8f, 0.55f));
    light.sunColour = {0.95f, 0.92f, 0.85f, 1};
    light.ambient = {0.5f, 0.52f, 0.6f, 1};
    light.fogStart = kNoFog;
    light.fogEnd = kNoFog * 2;
    return light;
}

void ModelView::setModel(GameObject* root) {
    // Setting the same root again keeps the measured box; a different one is measured at the next
    // build.
    if (root != model_.get()) framed_ = false;
    model_ = Handle<GameObject>(root);
    if (!root) templatePath_.clear();
}

void ModelView::moveToUiLayer(GameObject& root) {
    root.setLayer(kUiModelLayer);
    for (auto& child : root.children()) moveToUiLayer(*child);
}

GameObject* ModelView::showTemplate(std::string_view path, bool live) {
    // Path and live flag must both match for the copy to be kept, and the copy must still exist.
    if (path == templatePath_ && live == live_ && model_) return model_.get();
    if (GameObject* old = model_.get(); old && !templatePath_.empty()) GameObject::destroy(old);
    setModel(nullptr);
    Engine& engine = Engine::current();
    if (!engine.hasTemplate(path)) return nullptr;
    Handle<GameObject>& slot = live ? liveHolder_ : holder_;
    GameObject* holder = slot.get();
    if (!holder) {
        // A hidden holder keeps its copy asleep: no creation steps run for it, and neither the
        // world nor the UI walk sees it.
        holder = &GameObject::create(live ? "LiveModelHolder" : "ModelHolder", &gameObject());
        // The active flag is set before the copy is made, so a sleeping copy is under an inactive
        // parent from the start.
        holder->setActive(live);
        slot = Handle<GameObject>(holder);
    }
    GameObject* copy = engine.instantiate(path, holder);
    if (!copy) return nullptr;
    if (live) moveToUiLayer(*copy);
    setModel(copy);
    // Recorded only on success. setModel(nullptr) above cleared the path, so after a failed copy
    // the same call tries again.
    templatePath_ = std::string(path);
    live_ = live;
    return copy;
}

template <class Visit>
void ModelView::forEachPart(Visit&& visit) const {
    GameObject* root = model_.get();
    if (!root) return;
    // Undoing the root's world placement makes parts relative to it: with the root at x = 5, a
    // part at x = 7 is visited at x = 2, wherever the holder sits.
    Mat4 toRoot = glm::inverse(root->transform().localToWorldMatrix());
    visitTree(*root, toRoot, true, visit);
}

void ModelView::measure() {
    // The box starts inside out so that the first vertex sets both corners. If no vertex is
    // visited it stays that way, which the test after the walk turns into a box at the origin.
    Vec3 low(std::numeric_limits<float>::max()), high(-std::numeric_limits<float>::max());
    forEachPart([&](const MeshRenderer& renderer, const Mat4& place) {
        for (const MeshVertex& v : renderer.mesh->vertices) {
            Vec3 p(place * Vec4(v.position, 1));
            low = glm::min(low, p);
            high = glm::max(high, p);
        }
    });
    if (low.x > high.x) low = high = Vec3(0);
    boundsLow_ = low;
    boundsHigh_ = high;
    framed_ = true;
}

std::shared_ptr<const UiModel> ModelView::build(const LayoutFrame& frame, float alpha,
                                                const UiResources& resources) {
    if (!model_ || frame.rect.w <= 0 || frame.rect.h <= 0) return nullptr;
    if (!framed_) measure();
    // The last frame's list has let go of the scratch scene by now; reuse it then.
    if (!scratch_ || scratch_.use_count() > 1) scratch_ = std::make_shared<UiModel>();
    // A scene that someone else still holds is not touched, because the test above made a new one
    // in that case.
    UiModel& scene = *scratch_;
    scene.instances.clear();
    scene.light = light;

    const Vec3 centre = (boundsLow_ + boundsHigh_) * 0.5f;
    const Quat turn = angleAxis(yawDegrees, vec3::up);
    const Quat look = quatFromEuler({pitchDegrees, 0, 0});
    // For a unit quaternion the conjugate is the inverse, so this takes directions from the
    // model's space into the camera's.
    const Quat toCamera = glm::conjugate(look);
    // The distance at which every corner of the turned box lies inside the view, with margin.
    const float share = std::max(fill, kMinFill);
    const float tanV = std::tan(0.5f * fieldOfView * kDeg2Rad) * share;
    const float tanH = tanV * frame.rect.w / frame.rect.h;
    float distance = kMinExtent;
    float reach = kMinExtent;
    // The bits of corner choose low or high per axis: 5 is high x, low y, high z.
    for (int corner = 0; corner < 8; ++corner) {
        Vec3 p{corner & 1 ? boundsHigh_.x : boundsLow_.x, corner & 2 ? boundsHigh_.y : boundsLow_.y,
               corner & 4 ? boundsHigh_.z : boundsLow_.z};
        Vec3 q = toCamera * (turn * (p - centre));
        // The camera sits at -distance looking along +z, so a corner at depth q.z is distance +
        // q.z away and fits when |q.y| <= (distance + q.z) * tanV. With a field of view of 30 and
        // fill 0.9, tanV is about 0.241, and a corner at y = 1, z = -1 needs about 4.15 + 1 =
        // 5.15.
        distance = std::max({distance, std::fabs(q.x) / tanH - q.z, std::fabs(q.y) / tanV - q.z});
        reach = std::max(reach, glm::length(q));
    }
    scene.camera.position = look * Vec3(0, 0, -distance);
    scene.camera.rotation = look;
    scene.camera.verticalFovDegrees = fieldOfView;
    // The near plane moves up to the model's sphere for better depth precision: distance 10 and
    // reach 3 give 7. If the sphere reaches the camera, the share of the distance decides instead.
    scene.camera.nearPlane = std::max({kMinExtent, distance * kNearShare, distance - reach});
    scene.camera.farPlane = distance * kFarShare + reach;

    if (!resources.meshId) return scratch_;
    const Colour tint = finalColour(colour, alpha);
    // Read from right to left: the box's centre moves to the origin first, so the model turns
    // about its middle and not about its root.
    const Mat4 placeModel = glm::mat4_cast(turn) * glm::translate(Mat4(1), -centre);
    forEachPart([&](const MeshRenderer& renderer, const Mat4& place) {
        MeshId id = resources.meshId(renderer.mesh);
        if (id) scene.instances.push_back({id, placeModel * place, renderer.drawTint() * tint});
    });
    return scratch_;
}

void ModelView::emit(UiDrawList& out, const LayoutFrame& frame, float alpha, const UiResources& resources) {
    std::shared_ptr<const UiModel> scene = build(frame, alpha, resources);
    // A scene whose meshes gave no instance adds no command.
    if (!scene || scene->instances.empty()) return;
    UiCommand c;
    c.kind = UiCommand::Kind::Model;
    c.rect = frame.rect;
    c.colour = finalColour(colour, alpha);
    c.model = std::move(scene);
    out.commands.push_back(std::move(c));
}

}  // namespace engine
