// Random callback sequences against the AdMob bridge over a fake plug-in: stray codes and names,
// nulls, wrong types and argument counts, from the plug-in's thread. Every callback raises at
// most one event, the one its routing row names, on the main thread, in the plug-in's order;
// nothing throws. Run under the sanitizers too.
#include <random>

#include "ads/admob/AdmobBridgeFixture.h"

using namespace muster;
using engine::JavaArgs;
using engine::JavaValue;

namespace {

class AdmobBridgeFuzzTest : public admobtest::AdmobBridgeFixture {};

const char* const kMethods[] = {"onLoaded",      "onLoadFail",  "onShowFail",  "onShowed",
                                "onImpresstion", "onClick",     "onDismissed", "onRewarded",
                                "onPaidEvent",   "onDesTroyAd", "onStray",     ""};
const int kCodes[] = {-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 30, 31, 1 << 30};

// The event a callback should raise, from the routing table; empty when it is dropped.
std::string expectedEvent(std::string_view method, const JavaArgs& args) {
    using T = JavaValue::Type;
    auto text = [&](size_t i) { return args[i].isNull() || args[i].type() == T::Text; };
    auto shaped = [&](size_t n) {
        if (args.size() != n || args[0].type() != T::Int) return false;
        for (size_t i = 1; i < n; ++i)
            if (n == 7 && i == 4   ? args[i].type() != T::Int
                : n == 7 && i == 6 ? args[i].type() != T::Long
                                   : !text(i))
                return false;
        return true;
    };
    const std::array<std::string_view, 9> columns{"onLoaded",    "onLoadFail",    "onShowFail",
                                                  "onShowed",    "onImpresstion", "onClick",
                                                  "onDismissed", "onRewarded",    "onPaidEvent"};
    auto column = std::find(columns.begin(), columns.end(), method);
    if (column == columns.end()) return "";
    size_t n = method == "onShowFail" ? 5 : method == "onPaidEvent" ? 7 : 4;
    if (!shaped(n)) return "";
    const AdmobKindRoutes* kind = admobRoutesOf(args[0].intValue());
    if (!kind) return "";
    auto& events = AdsAdmobMyBridge::Events();
    auto nameOf = [&](const auto& route) { return route ? (events.*route.event).name() : std::string(); };
    const std::array<std::string, 9> names{
        nameOf(kind->onLoaded),    nameOf(kind->onLoadFail),    nameOf(kind->onShowFail),
        nameOf(kind->onShowed),    nameOf(kind->onImpresstion), nameOf(kind->onClick),
        nameOf(kind->onDismissed), nameOf(kind->onRewarded),    nameOf(kind->onPaidEvent)};
    return names[size_t(column - columns.begin())];
}

TEST_F(AdmobBridgeFuzzTest, RandomCallbacksRaiseAtMostTheirOwnEventInOrder) {
    makeBridge();
    hearAll();
    std::mt19937 random(20261230);
    auto pick = [&](int n) { return int(random() % unsigned(n)); };
    // Mostly texts, as the plug-in sends; now and then a null or a value of another type.
    auto value = [&](int slot) -> JavaValue {
        if (pick(6) != 0) return fmt::format("v{}_{}", slot, pick(1000));
        switch (pick(5)) {
            case 0:
                return nullptr;
            case 1:
                return int32_t(pick(40) - 5);
            case 2:
                return int64_t(random()) << 20;
            case 3:
                return pick(2) == 0;
            default:
                return 0.5f;
        }
    };
    size_t routed = 0;
    for (int round = 0; round < 40; ++round) {
        std::vector<std::pair<std::string, JavaArgs>> sent;
        std::vector<std::string> expected;
        for (int i = 0; i < 50; ++i) {
            std::string method = kMethods[pick(std::size(kMethods))];
            JavaArgs args;
            int count = pick(4) == 0 ? pick(9)
                                     : (method == "onShowFail"    ? 5
                                        : method == "onPaidEvent" ? 7
                                                                  : 4);
            for (int a = 0; a < count; ++a)
                args.push_back(a == 0 && pick(8) ? JavaValue(kCodes[pick(std::size(kCodes))]) : value(a));
            if (method == "onPaidEvent" && count == 7 && pick(2)) {
                args[4] = int32_t(pick(4));
                args[6] = int64_t(random()) * 1'000'003 - (int64_t(1) << 40);
            }
            std::string event = expectedEvent(method, args);
            if (!event.empty()) expected.push_back(event.substr(event.find('.') + 1));
            sent.emplace_back(method, std::move(args));
        }
        raised.clear();
        // All of a round from one object's thread, in order.
        auto proxy = plugin.objects.at(0)->callback;
        std::thread([&] {
            for (auto& [method, args] : sent) proxy->call(method, args);
        }).join();
        EXPECT_TRUE(raised.empty()) << "nothing raised on the plug-in's thread";
        app->step();
        std::vector<std::string> names;
        for (auto& r : raised) names.push_back(r.substr(0, r.find('(')));
        ASSERT_EQ(names, expected) << "round " << round;
        routed += expected.size();
    }
    EXPECT_GT(routed, 200u) << "the sequences reach the events, not only the drops";
    EXPECT_FALSE(offMainThread);
    EXPECT_TRUE(exceptions.empty());
}

}  // namespace
