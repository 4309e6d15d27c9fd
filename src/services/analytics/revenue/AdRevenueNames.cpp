/*
 * Turns ad-kind codes and free-form network texts into the fixed names used in revenue reports, by
 * walking two constant tables from the top. A format code must match a row exactly, while a source
 * text is lower-cased once and searched for each row's substrings. The rule set first decides
 * which rows take part and then whether a row's extra spelling counts. Neither lookup fails: an
 * input without a row yields a name built from the input itself.
 */
#include "services/analytics/revenue/AdRevenueNames.h"

#include <array>

#include "platform/text/LetterCase.h"
#include "platform/text/Strings.h"

namespace muster {

namespace {

struct FormatRow {
    int code;
    std::string_view name;
};
// Each row carries its own code, so the order of the rows has no effect. Codes 3 and 9 share a
// name, so a name does not always lead back to one code.
constexpr std::array kFormats{
    FormatRow{0, "banner"},          FormatRow{1, "banner_collapse"}, FormatRow{2, "banner_rect"},
    FormatRow{3, "native_full"},     FormatRow{4, "interstitial"},    FormatRow{5, "rewarded"},
    FormatRow{6, "native_collapse"}, FormatRow{7, "openad"},          FormatRow{8, "native_rect"},
    FormatRow{9, "native_full"},     FormatRow{10, "native_banner"},  FormatRow{11, "rewarded_interstitial"},
    FormatRow{12, "native_custome"},
};

// One normalising rule: the substrings any of which names the network (the ironSource and MAX
// rules know a few more spellings), and which rule sets use it.
struct SourceRow {
    std::string_view result;
    std::array<std::string_view, 2> everywhere;  // tested for every rule set
    std::string_view ironMaxAlso;                // tested for ironSource and MAX only
    bool admob, ironMax, fb;
};
// Order matters here: the first matching row wins, so "Unity AdMob" becomes "unity". The
// substrings must be lower case, because they are compared with lower-cased text.
constexpr std::array kSources{
    SourceRow{"pangle", {"pangle", {}}, {}, true, true, true},
    SourceRow{"applovin", {"applovin", {}}, "applovin_exchange", true, true, true},
    SourceRow{"chartboost", {"chartboost", {}}, {}, true, true, true},
    SourceRow{"facebook", {"facebook", {}}, {}, true, true, true},
    SourceRow{"fyber", {"fyber", {}}, "dt exchange", true, true, true},
    SourceRow{"mytarget", {"mytarget", {}}, "vk ad network", true, true, true},
    SourceRow{"unity", {"unity", {}}, {}, true, true, true},
    SourceRow{"vungle", {"vungle", {}}, "liftoff", true, true, true},
    SourceRow{"ironsource", {"ironsource", {}}, {}, true, true, true},
    SourceRow{"mintegral", {"mintegral", {}}, {}, true, true, true},
    SourceRow{"gam", {"google ad manager", {}}, {}, true, true, false},
    SourceRow{"admob", {"admob", {}}, {}, true, true, false},
    // The dotless i of some keyboards spells it too.
    SourceRow{"bigo", {"bigo", "b\xc4\xb1go"}, {}, false, true, false},
};

bool usedBy(const SourceRow& row, AdSourceRules rules) {
    switch (rules) {
        case AdSourceRules::Admob:
            return row.admob;
        case AdSourceRules::IronMax:
            return row.ironMax;
        case AdSourceRules::Fb:
            return row.fb;
    }
    return false;
}

// "Liftoff Monetize" matches the vungle row for `IronMax` only; under `Admob` no row matches and
// the name stays "liftoff monetize".
bool matches(const SourceRow& row, std::string_view lower, AdSourceRules rules) {
    // An empty slot only fills up the array of a row with one spelling, and is skipped so that it
    // cannot count as a match.
    for (std::string_view part : row.everywhere)
        if (!part.empty() && engine::contains(lower, part)) return true;
    return rules == AdSourceRules::IronMax && !row.ironMaxAlso.empty() &&
           engine::contains(lower, row.ironMaxAlso);
}

}  // namespace

std::string adFormatName(int code) {
    for (const FormatRow& row : kFormats)
        if (row.code == code) return std::string(row.name);
    return "unknow_" + std::to_string(code);
}

std::string adSourceName(std::optional<std::string_view> source, AdSourceRules rules) {
    if (!source) return "adsource_null";
    std::string lower = engine::lowerCaseUtf8(*source);
    for (const SourceRow& row : kSources)
        if (usedBy(row, rules) && matches(row, lower, rules)) return std::string(row.result);
    // A network without a row keeps its whole text, spaces included. An empty source also ends
    // here and stays empty, unlike a missing one, which was answered above.
    return lower;
}

}  // namespace muster
