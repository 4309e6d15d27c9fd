#pragma once
// Which of the AdMob bridge's static events feed which handler of the banner engine, and which
// kind of paid impression each strip kind's paid event is. The adapter joins them when it starts,
// through whatever keeps its subscriptions (`join(event, handler)`): 30 events, the banner,
// rectangle and banner-native with five each (their open and close reports are not heard), the
// collapsible banner with seven and the collapsible native with eight.

#include "ads/admob/banner/AdmobBannerEngine.h"
#include "ads/admob/bridge/AdsAdmobMyEvents.h"
#include "ads/admob/full/AdmobPaid.h"

namespace muster {

template <class Joiner>
void joinAdmobBannerEvents(Joiner& joiner, AdsAdmobMyEvents& events, AdmobBannerEngine& engine,
                           AdsBase& adapter) {
    using Text = const std::string&;
    using Ad = AdmobAdEvent AdsAdmobMyEvents::*;
    AdmobBannerEngine* e = &engine;
    auto paid = [&joiner, &events, a = &adapter](AdmobPaidEvent AdsAdmobMyEvents::*event,
                                                 AdmobPaidKind kind) {
        joiner.join(events.*event, [a, kind](Text p, Text id, Text net, int, Text currency, int64_t value) {
            reportAdmobPaid(
                kind,
                {.placement = p, .adUnitId = id, .adNetwork = net, .currencyCode = currency, .value = value},
                *a);
        });
    };
    // The four reports every strip kind has.
    auto strip = [&](AdmobStrip kind, Ad loaded, Ad loadFail, Ad impression, Ad click) {
        joiner.join(events.*loaded, [e, kind](Text p, Text id, Text net) { e->onLoaded(kind, p, id, net); });
        joiner.join(events.*loadFail,
                    [e, kind](Text p, Text id, Text err) { e->onLoadFailed(kind, p, id, err); });
        joiner.join(events.*impression, [e, kind](Text p, Text, Text) { e->onImpression(kind, p); });
        joiner.join(events.*click, [e, kind](Text p, Text id, Text net) { e->onClick(kind, p, id, net); });
    };
    using E = AdsAdmobMyEvents;
    strip(AdmobStrip::Banner, &E::onBNLoaded, &E::onBNLoadFail, &E::onBNImpression, &E::onBNClick);
    paid(&E::onBNPaid, AdmobPaidKind::Banner);
    strip(AdmobStrip::Collapse, &E::onBNClLoaded, &E::onBNClLoadFail, &E::onBNClImpression, &E::onBNClClick);
    joiner.join(events.onBNClOpen, [e](Text p, Text, Text) { e->onCollapseOpen(p); });
    joiner.join(events.onBNClClose, [e](Text p, Text, Text) { e->onCollapseClose(p); });
    paid(&E::onBNClPaid, AdmobPaidKind::BannerCl);
    strip(AdmobStrip::Rect, &E::onBNRectLoaded, &E::onBNRectLoadFail, &E::onBNRectImpression,
          &E::onBNRectClick);
    paid(&E::onBNRectPaid, AdmobPaidKind::BannerRect);
    strip(AdmobStrip::BannerNative, &E::onBNNativeLoaded, &E::onBNNativeLoadFail, &E::onBNNativeImpression,
          &E::onBNNativeClick);
    paid(&E::onBNNativePaid, AdmobPaidKind::BnNt);
    strip(AdmobStrip::NativeCollapse, &E::onNativeClLoaded, &E::onNativeClLoadFail, &E::onNativeClImpresstion,
          &E::onNativeClClick);
    joiner.join(events.onNativeClShowed, [e](Text p, Text, Text) { e->onNativeClShown(p); });
    joiner.join(events.onNativeClFailedToShow,
                [e](Text p, Text, Text, Text) { e->onNativeClFailedToShow(p); });
    joiner.join(events.onNativeClDismissed, [e](Text p, Text, Text) { e->onNativeClDismissed(p); });
    paid(&E::onNativeClPaid, AdmobPaidKind::NativeCl);
}

}  // namespace muster
