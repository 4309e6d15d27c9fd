#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/java/JavaCallLog.h"
#include "platform/java/JavaException.h"
#include "platform/java/JavaObject.h"
#include "platform/java/JavaPlayer.h"
#include "platform/java/JavaRegistry.h"

namespace {

using namespace engine;
using Type = JavaValue::Type;

// A small stand-in plug-in: a counter object built with (activity, String name), one static
// utility method and a clock that is counted, not recorded.
class JavaBridgeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        JavaRegistry::reset();
        JavaCallLog::reset();
        struct Activity final : JavaStandInObject {
            Activity() : JavaStandInObject("test.Activity") {}
            bool isActivity() const override { return true; }
        };
        activity_ = std::make_shared<Activity>();
        // The lambda reads activity_ through this whenever the field is asked for, so the
        // definition must not be used after the fixture is gone. TearDown resets the registry
        // while activity_ still exists.
        JavaRegistry::define(
            JavaClassDefinition(JavaPlayer::kClassName).staticField(JavaPlayer::kActivityField, [this] {
                return JavaValue(activity_);
            }));
        JavaRegistry::define(
            JavaClassDefinition("test.Counter")
                .constructor(
                    {Type::Object, Type::Text},
                    [](const JavaArgs& a) {
                        auto counter = std::make_shared<JavaStandInObject>("test.Counter");
                        // Held by shared pointer because the lambdas below run after this
                        // constructor has returned. Each constructed counter gets a total of its
                        // own.
                        auto total = std::make_shared<int64_t>(0);
                        // Copied out of the arguments, as the lambda that returns it runs in a
                        // later call.
                        std::string name = a[1].text();
                        counter->define("add", {Type::Int}, [total](const JavaArgs& x) {
                            *total += x[0].intValue();
                            return JavaValue();
                        });
                        // Shares its name with the int version and is told apart by the argument
                        // type alone; both add to the same total.
                        counter->define("add", {Type::Long}, [total](const JavaArgs& x) {
                            *total += x[0].longValue();
                            return JavaValue();
                        });
                        counter->define("total", {}, [total](const JavaArgs&) { return JavaValue(*total); });
                        counter->define("name", {}, [name](const JavaArgs&) { return JavaValue(name); });
                        counter->define("nothing", {}, [](const JavaArgs&) { return JavaValue(); });
                        counter->define("isBig", {Type::Float}, [total](const JavaArgs& x) {
                            return JavaValue(*total > x[0].floatValue());
                        });
                        return counter;
                    })
                .staticMethod("twice", {Type::Int},
                              [](const JavaArgs& a) { return JavaValue(a[0].intValue() * 2); })
                .staticMethod("now", {},
                              [](const JavaArgs&) { return JavaValue(int64_t{1'893'499'200'000}); })
                .staticField("LIMIT", [] { return JavaValue(int32_t{99}); })
                .countedOnly("now"));
        listener_ = JavaCallLog::addListener([this](const JavaCallRecord& r) { records_.push_back(r); });
    }
    void TearDown() override {
        JavaCallLog::reset();
        JavaRegistry::reset();
    }

    std::shared_ptr<JavaStandInObject> activity_;
    std::vector<JavaCallRecord> records_;
    int listener_ = 0;
};

TEST_F(JavaBridgeTest, CreatesObjectsCallsMethodsAndReadsStaticsWithTypedResults) {
    JavaObject activity = JavaPlayer::currentActivity();
    ASSERT_FALSE(activity.isNull());
    JavaObject counter("test.Counter", {activity, "first"});
    counter.call("add", {int32_t{40}});
    counter.call("add", {int64_t{5'000'000'000}});  // the long overload, not the int one
    // 40 + 5,000,000,000 is beyond the 32-bit range, so the result shows that both overloads fed
    // one 64-bit total.
    EXPECT_EQ(counter.call<int64_t>("total"), 5'000'000'040);
    EXPECT_EQ(counter.call<std::string>("name"), "first");
    EXPECT_TRUE(counter.call<bool>("isBig", {1.5f}));
    EXPECT_EQ(counter.call<std::string>("nothing"), "");  // a null String reads as empty
    // Asked for as an optional, the same null stays distinct from an empty string.
    EXPECT_EQ(counter.call<std::optional<std::string>>("nothing"), std::nullopt);
    EXPECT_EQ(counter.callStatic<int32_t>("twice", {int32_t{21}}), 42);
    EXPECT_EQ(JavaClass("test.Counter").getStatic<int32_t>("LIMIT"), 99);
    EXPECT_EQ(counter.className(), "test.Counter");
}

TEST_F(JavaBridgeTest, FailuresSurfaceAsJavaExceptionsNamingTheClassAndMember) {
    JavaObject counter("test.Counter", {JavaPlayer::currentActivity(), "c"});
    // The what text labels the case in failure output. The mentions text is a piece that the
    // exception's message must contain, not the whole message.
    struct Case {
        const char* what;
        std::function<void()> call;
        const char* javaClass;
        const char* mentions;
    };
    const std::vector<Case> cases = {
        {"unknown class", [] { JavaObject("test.Missing"); }, kClassNotFound, "test.Missing"},
        {"no such constructor", [] { JavaObject("test.Counter", {int32_t{1}}); }, kNoSuchMethod,
         "test.Counter.<init>(int)"},
        {"unknown method", [&] { counter.call("reset"); }, kNoSuchMethod, "test.Counter.reset()"},
        {"wrong argument type", [&] { counter.call("add", {"7"}); }, kNoSuchMethod,
         "test.Counter.add(String)"},
        {"wrong result type", [&] { (void)counter.call<bool>("total"); }, kNoSuchMethod,
         "total answers long, not boolean"},
        {"unknown static", [] { JavaClass("test.Counter").callStatic("thrice", {int32_t{1}}); },
         kNoSuchMethod, "thrice(int)"},
        {"unknown field", [] { (void)JavaClass("test.Counter").getStatic<int32_t>("MAX"); }, kNoSuchField,
         "test.Counter.MAX"},
        {"null reference", [] { JavaObject().call("add", {int32_t{1}}); }, kNullPointer, "add"},
    };
    for (auto& c : cases) {
        // A call that does not throw reaches ADD_FAILURE, which records the failure and lets the
        // next case run. An exception of another type is not caught here and ends the test.
        try {
            c.call();
            ADD_FAILURE() << c.what << ": no exception";
        } catch (const JavaException& e) {
            EXPECT_EQ(e.javaClass(), c.javaClass) << c.what;
            EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos)
                << c.what << ": " << e.what();
        }
    }
}

TEST_F(JavaBridgeTest, EveryCallOutIsRecordedWithItsInstanceAndArgumentsWithoutTheActivity) {
    auto activity = JavaPlayer::currentActivity();
    JavaObject first("test.Counter", {activity, "a"});
    JavaObject second("test.Counter", {activity, "b"});
    second.call("add", {int32_t{3}});
    first.callStatic<int32_t>("twice", {int32_t{4}});
    for (int i = 0; i < 3; ++i) (void)JavaClass("test.Counter").callStatic<int64_t>("now");

    // The four are two constructors, add and twice; reading the activity from its static field
    // adds none. The assertion also stops the test before the indexing below could run past the
    // end.
    ASSERT_EQ(records_.size(), 4u);
    EXPECT_EQ(records_[0].method, "<init>");
    // Instances are numbered from 1 in order of construction. The numbering has to restart with
    // the fixture's resets, since other tests in the same process create counters too.
    EXPECT_EQ(records_[0].instance, 1);
    EXPECT_EQ(records_[0].args, (JavaArgs{"a"}));  // the activity is left out
    EXPECT_EQ(records_[1].instance, 2);
    EXPECT_EQ(records_[2].className, "test.Counter");
    EXPECT_EQ(records_[2].method, "add");
    EXPECT_EQ(records_[2].instance, 2);
    EXPECT_EQ(records_[2].args, (JavaArgs{int32_t{3}}));
    EXPECT_EQ(records_[3].method, "twice");
    // The call went through first, yet a static call carries 0 in place of an instance number.
    EXPECT_EQ(records_[3].instance, 0);
    EXPECT_EQ(JavaCallLog::countedCalls(), 3);  // clock reads are counted, not recorded
}

}  // namespace
