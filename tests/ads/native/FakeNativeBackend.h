#pragma once
// The client library's native backend under a test's hand: loads are noted and answered only when
// the test says so (on the test's thread), registrations, taps and destroys are noted, and a
// destroyed ad refuses registration.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/admob/NativeAds.h"

namespace muster::adtest {

class FakeNativeBackend final : public engine::admob::NativeAdBackend {
  public:
    using Event = engine::admob::NativeAdBackendEvent;
    struct Load {
        std::string unit;
        Listener listener;
        engine::admob::NativeAdId id = 0;
    };

    engine::admob::NativeAdId load(std::string_view unit, Listener listener) override {
        loads.push_back({std::string(unit), std::move(listener), ++next_});
        return next_;
    }
    bool registerClickArea(engine::admob::NativeAdId ad) override {
        registered.push_back(ad);
        return !isDestroyed(ad);
    }
    void click(engine::admob::NativeAdId ad) override { clicks.push_back(ad); }
    void destroy(engine::admob::NativeAdId ad) override { destroyed.push_back(ad); }
    bool isDestroyed(engine::admob::NativeAdId ad) const {
        return std::find(destroyed.begin(), destroyed.end(), ad) != destroyed.end();
    }

    // A test native: "Headline <n>", rated 4.5, with a 2x2 icon and a 4x2 picture.
    static std::shared_ptr<const engine::admob::NativeAdContent> content(int n) {
        auto c = std::make_shared<engine::admob::NativeAdContent>();
        c->headline = "Headline " + std::to_string(n);
        c->body = "Body";
        c->callToAction = "GET";
        c->advertiser = "Maker";
        c->starRating = 4.5;
        c->icon = engine::DecodedImage{2, 2, std::vector<uint8_t>(16, 255)};
        c->images.push_back(engine::DecodedImage{4, 2, std::vector<uint8_t>(32, 128)});
        c->mediationAdapterClassName = "test.mediation.admob.Adapter";
        return c;
    }
    void answerLoaded(size_t i) {
        Event e;
        e.type = Event::Type::Loaded;
        e.ad = loads.at(i).id;
        e.content = content(int(i));
        loads.at(i).listener(e);
    }
    void answerFailed(size_t i) {
        Event e;
        e.type = Event::Type::LoadFailed;
        e.ad = loads.at(i).id;
        e.error = "no fill";
        loads.at(i).listener(e);
    }
    void report(size_t i, Event::Type type) {
        Event e;
        e.type = type;
        e.ad = loads.at(i).id;
        e.paid = {1200, "USD", 3};
        loads.at(i).listener(e);
    }

    std::vector<Load> loads;
    std::vector<engine::admob::NativeAdId> registered, clicks, destroyed;

  private:
    engine::admob::NativeAdId next_ = 0;
};

}  // namespace muster::adtest
