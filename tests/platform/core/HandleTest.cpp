// Handles to destroyed objects: null from get(), and a caught fault when dereferenced.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"

using namespace engine;

TEST(HandleDeathTest, DereferencingAHandleToADestroyedObjectIsCaughtNotUndefined) {
    Engine e;
    auto& o = GameObject::create("o");
    Handle<GameObject> h(&o);
    EXPECT_EQ(h->name(), "o");
    // Immediate destruction lets the handle be checked at once, with no frame step in between.
    GameObject::destroyImmediate(&o);
    EXPECT_FALSE(h);
    EXPECT_EQ(h.get(), nullptr);
#ifdef NDEBUG
    // With NDEBUG the fault arrives as an exception, so both forms of dereference can be tried in
    // this same process.
    EXPECT_THROW((void)h->name(), std::logic_error);
    EXPECT_THROW((void)*h, std::logic_error);
#else
    // Without NDEBUG the fault ends the process, so each dereference runs in a death test's child
    // process and is matched by its message.
    EXPECT_DEATH((void)h->name(), "destroyed object");
    EXPECT_DEATH((void)*h, "destroyed object");
#endif
}
