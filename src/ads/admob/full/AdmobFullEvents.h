#pragma once
// Which of the AdMob bridge's static events feed which handler of the full-screen kind engine,
// and which kind of paid impression each kind's paid event is: one row per kind. The adapter
// joins them when it starts, through whatever keeps its subscriptions (`join(event, handler)`).

#include <array>

#include "ads/admob/bridge/AdsAdmobMyEvents.h"
#include "ads/admob/full/AdmobFullEngine.h"
#include "ads/admob/full/AdmobPaid.h"

namespace muster {

struct AdmobFullEventRow {
    using Ad = AdmobAdEvent AdsAdmobMyEvents::*;
    AdmobFullKind kind;
    Ad loaded, loadFail, showed, impression, click, dismissed;
    AdmobShowFailEvent AdsAdmobMyEvents::*failedToShow;
    Ad finishShow, reward;  // null where the kind has none
    AdmobPaidEvent AdsAdmobMyEvents::*paid;
    AdmobPaidKind paidKind;
};

const std::array<AdmobFullEventRow, kAdmobFullKindCount>& admobFullEventRows();

// Joins every full-screen event to `engine`, and the paid events to the adapter's revenue report.
template <class Joiner>
void joinAdmobFullEvents(Joiner& joiner, AdsAdmobMyEvents& events, AdmobFullEngine& engine,
                         AdsBase& adapter) {
    using Text = const std::string&;
    for (const AdmobFullEventRow& row : admobFullEventRows()) {
        const AdmobFullKind kind = row.kind;
        AdmobFullEngine* e = &engine;
        joiner.join(events.*row.loaded,
                    [e, kind](Text p, Text id, Text net) { e->onLoaded(kind, p, id, net); });
        joiner.join(events.*row.loadFail,
                    [e, kind](Text p, Text id, Text err) { e->onLoadFailed(kind, p, id, err); });
        joiner.join(events.*row.showed,
                    [e, kind](Text p, Text id, Text net) { e->onShown(kind, p, id, net); });
        joiner.join(events.*row.impression,
                    [e, kind](Text p, Text id, Text net) { e->onImpression(kind, p, id, net); });
        joiner.join(events.*row.click,
                    [e, kind](Text p, Text id, Text net) { e->onClick(kind, p, id, net); });
        joiner.join(events.*row.dismissed,
                    [e, kind](Text p, Text id, Text net) { e->onDismissed(kind, p, id, net); });
        joiner.join(events.*row.failedToShow, [e, kind](Text p, Text id, Text net, Text err) {
            e->onFailedToShow(kind, p, id, net, err);
        });
        if (row.finishShow)
            joiner.join(events.*row.finishShow,
                        [e, kind](Text p, Text id, Text err) { e->onFinishShow(kind, p, id, err); });
        if (row.reward)
            joiner.join(events.*row.reward,
                        [e, kind](Text p, Text id, Text net) { e->onRewarded(kind, p, id, net); });
        joiner.join(events.*row.paid, [a = &adapter, paidKind = row.paidKind](Text p, Text id, Text net, int,
                                                                              Text currency, int64_t value) {
            reportAdmobPaid(
                paidKind,
                {.placement = p, .adUnitId = id, .adNetwork = net, .currencyCode = currency, .value = value},
                *a);
        });
    }
}

}  // namespace muster
