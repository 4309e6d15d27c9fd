// The world's registry of live drawables lists what a full walk over the scenes finds, in the
// walk's order, whatever happens to the objects in between; and the draw list built from it
// holds the same instances in the same order.

#include <gtest/gtest.h>

#include <random>

#include "platform/engine/Engine.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/LineRenderer.h"
#include "platform/graphics/MeshBuilder.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/NullRenderer.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/graphics/TextMesh.h"
#include "platform/graphics/WorldDraw.h"
#include "platform/graphics/WorldLighting.h"
#include "platform/graphics/WorldRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace engine {
namespace {

// Decides what counts as drawable on the walk's side. The casts also accept derived classes. If
// the registry lists a kind that is not named here, expectSameAsWalk fails as soon as such a
// component is live in a test.
bool drawable(Component* c) {
    return dynamic_cast<MeshRenderer*>(c) || dynamic_cast<BlobShadowCaster*>(c) ||
           dynamic_cast<ParticleSystem*>(c) || dynamic_cast<TextMesh*>(c) || dynamic_cast<LineRenderer*>(c) ||
           dynamic_cast<SpriteRenderer*>(c) || dynamic_cast<WorldLighting*>(c) || dynamic_cast<Camera*>(c);
}

class WorldRegistryTest : public ::testing::Test {
  protected:
    WorldRegistryTest() {
        // High above, looking down with a wide view: every object stands in sight.
        engine.registerScene(0, "s", [](Scene& s) {
            GameObject& eye = s.createRoot("camera");
            // walkedInstances applies no visibility test, so an object left out of the draw list
            // for being out of view would read as a mismatch. The wide angle from 100 units up
            // prevents that for the positions used here, 0 to 8 on x and z.
            eye.addComponent<Camera>().fieldOfView = 150;
            eye.transform().setPosition({0, 100, 0});
            eye.transform().setRotation(lookRotation({0, -1, 0}, {0, 0, 1}));
        });
        engine.loadScene(0);
    }

    // What the walk over every object finds: enabled drawables of active objects, in order.
    std::vector<Component*> walked() const {
        std::vector<Component*> found;
        engine.forEachObject([&](GameObject& o) {
            if (!o.activeInHierarchy()) return;
            for (auto& c : o.components())
                if (c->enabled() && c->alive() && drawable(c.get())) found.push_back(c.get());
        });
        return found;
    }
    // The instances the walk's mesh renderers give, in order.
    std::vector<std::pair<MeshId, Mat4>> walkedInstances() {
        std::vector<std::pair<MeshId, Mat4>> found;
        // A renderer on the UI model layer stays in walked() but gives no world instance. The ids
        // come from the same cache that buildWorldDrawList is given, so they can be compared
        // directly.
        for (Component* c : walked())
            if (auto* r = dynamic_cast<MeshRenderer*>(c); r && c->gameObject().layer() != kUiModelLayer)
                found.emplace_back(meshes.idFor(r->mesh), c->gameObject().transform().localToWorldMatrix());
        return found;
    }
    // Compares order as well as content, working out both sides afresh on each call. ASSERT_EQ
    // returns from this helper only: a mismatch in the first list skips the draw list check, but
    // the calling test carries on.
    void expectSameAsWalk(const std::string& after) {
        std::vector<Component*> listed;
        for (auto& entry : WorldRegistry::of(engine).live()) listed.push_back(entry.component);
        ASSERT_EQ(listed, walked()) << "after " << after;
        WorldDrawList list;
        buildWorldDrawList(engine, list, meshes);
        std::vector<std::pair<MeshId, Mat4>> built;
        for (auto& instance : list.instances) built.emplace_back(instance.mesh, instance.model);
        ASSERT_EQ(built, walkedInstances()) << "after " << after;
    }

    // Adds a drawable of a kind picked by `kind`.
    void addDrawable(GameObject& o, int kind) {
        switch (kind % 5) {
            case 0:
                // Kinds 0 and 5 both land here: 0 is even and takes flat, 5 is odd and takes cube.
                o.addComponent<MeshRenderer>().mesh = kind % 2 ? cube : flat;
                break;
            case 1:
                o.addComponent<TextMesh>().text = "7";
                break;
            case 2:
                o.addComponent<BlobShadowCaster>();
                break;
            case 3:
                o.addComponent<SpriteRenderer>();
                break;
            default:
                o.addComponent<WorldLighting>();
                break;
        }
    }

    Engine engine;
    NullRenderer renderer;
    // Must stay declared after renderer, because members are initialised in declaration order and
    // this one is built from it.
    MeshCache meshes{renderer};
    std::shared_ptr<const MeshData> cube =
        std::make_shared<const MeshData>(mesh::box({1, 1, 1}, {1, 1, 1, 1}));
    std::shared_ptr<const MeshData> flat =
        std::make_shared<const MeshData>(mesh::box({2, 0.1f, 2}, {1, 0, 0, 1}));
};

TEST_F(WorldRegistryTest, ListsWhatAWalkFindsInItsOrderThroughEveryChange) {
    // The seed is fixed and the standard defines the sequence of mt19937, so a step number in a
    // failure message leads to the same change on the next run.
    std::mt19937 random(7);
    // Gives 0 to n - 1. n must not be 0, as the remainder would divide by zero, so callers check
    // for empty lists first.
    auto pick = [&](int n) { return int(random() % uint32_t(n)); };
    std::vector<Handle<GameObject>> objects;
    // Handles whose object is gone test false and are dropped before the pick, so the steps that
    // destroy objects need not update the list. Null means no object is left.
    auto anyObject = [&]() -> GameObject* {
        std::erase_if(objects, [](const Handle<GameObject>& h) { return !h; });
        return objects.empty() ? nullptr : objects[size_t(pick(int(objects.size())))].get();
    };
    // Made before the registry exists: it takes in what is live already.
    for (int i = 0; i < 6; ++i) {
        GameObject& o = GameObject::create("early" + std::to_string(i));
        addDrawable(o, i);
        objects.emplace_back(&o);
    }
    expectSameAsWalk("the start");

    for (int step = 0; step < 400; ++step) {
        GameObject* o = anyObject();
        std::string what;
        // With no object left the step is forced to create one, so o is not null in the other
        // cases. pick(11) gives 0 to 10, and 10 falls to the default.
        switch (o ? pick(11) : 0) {
            case 0: {  // a new object, as a root or under another, with a drawable or two
                GameObject& made = GameObject::create("o" + std::to_string(step), pick(3) ? o : nullptr);
                addDrawable(made, pick(10));
                if (pick(2)) addDrawable(made, pick(10));
                objects.emplace_back(&made);
                what = "create";
                break;
            }
            case 1:
                o->setActive(!o->activeSelf());
                what = "setActive";
                break;
            case 2:
                if (!o->components().empty()) {
                    Component& c = *o->components()[size_t(pick(int(o->components().size())))];
                    c.setEnabled(!c.enabled());
                }
                what = "setEnabled";
                break;
            case 3: {
                // A pick of 0 makes o a root. Otherwise the target may even be o itself or an
                // object below it, since nothing here excludes them.
                GameObject* to = pick(4) ? anyObject() : nullptr;
                o->transform().setParent(to ? &to->transform() : nullptr, pick(2) == 0);
                what = "setParent";
                break;
            }
            case 4:
                o->transform().setSiblingIndex(pick(4));
                what = "setSiblingIndex";
                break;
            case 5:
                // Switching the layer leaves the expected registry list as it was, but adds or
                // removes the object's meshes among the expected instances.
                o->setLayer(o->layer() == kUiModelLayer ? 0 : kUiModelLayer);
                what = "setLayer";
                break;
            case 6:
                GameObject::destroy(o);
                // Here a whole frame runs before the comparison, while destroyImmediate below is
                // compared at once.
                engine.step();
                what = "destroy";
                break;
            case 7:
                GameObject::destroyImmediate(o);
                what = "destroyImmediate";
                break;
            case 8:
                if (!o->components().empty()) GameObject::destroy(o->components().back().get());
                engine.step();
                what = "destroy a component";
                break;
            case 9:
                addDrawable(*o, pick(10));
                what = "addComponent";
                break;
            default:
                o->transform().setPosition({float(pick(9)), 0, float(pick(9))});
                engine.dontDestroyOnLoad(*o);
                what = "dontDestroyOnLoad";
                break;
        }
        expectSameAsWalk(what + " at step " + std::to_string(step));
        if (step == 200) {
            // Done once, midway, when earlier steps may have marked objects with
            // dontDestroyOnLoad. Handles emptied by the load are dropped at the next anyObject
            // call.
            engine.loadScene(0);  // the active scene's objects go; the surviving ones stay
            expectSameAsWalk("a scene load");
        }
    }
}

// r is the only mesh renderer in the engine: the scene holds just a camera, and the builder of T
// adds none. An empty instance list therefore means that r itself was left out. The reference
// captured by the builder stays valid because o is not destroyed during the test.
TEST_F(WorldRegistryTest, AComponentSwitchedOffWhileATreeIsBuiltIsNotDrawn) {
    GameObject& o = GameObject::create("o");
    MeshRenderer& r = o.addComponent<MeshRenderer>();
    r.mesh = cube;
    engine.registerTemplate("T", [&r](GameObject&) { r.setEnabled(false); });
    engine.instantiate("T");
    WorldDrawList list;
    buildWorldDrawList(engine, list, meshes);
    EXPECT_TRUE(list.instances.empty());
}

}  // namespace
}  // namespace engine
