#include "ads/core/second/SecondAdRules.h"

#include <array>

namespace muster::second {

namespace {
constexpr std::string_view kGift = "gift_";
constexpr std::string_view kFull = "full_";
constexpr std::string_view kFull2 = "full_2_";

std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::string lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return out;
}

using Words = std::array<std::string_view, 3>;  // unused places stay empty

bool containsAny(const std::string& text, const Words& words) {
    for (std::string_view w : words)
        if (!w.empty() && text.find(w) != std::string::npos) return true;
    return false;
}

// One network family: the words that find it in the second name, a word that alone decides a
// match in the first name, and the family words looked for in the first name.
struct Family {
    Words marks;
    std::string_view decisive;  // empty: none
    bool decisiveOnly;          // the decisive word alone decides, either way
    Words words;
};
}  // namespace

std::string full2Name(const std::string& placement) {
    if (placement.starts_with(kGift)) return replaceAll(placement, kGift, kFull2);
    if (placement.starts_with(kFull2)) return placement;
    if (placement.starts_with(kFull)) return replaceAll(placement, kFull, kFull2);
    return std::string(kFull2) + placement;
}

bool checkAdShowIsSame(std::string_view namefg1, std::string_view fullgiftadnet) {
    if (namefg1.size() <= 1 || fullgiftadnet.size() <= 1) return false;
    const std::string first = lower(namefg1);
    const std::string second = lower(fullgiftadnet);
    static constexpr std::array<Family, 6> kFamilies = {{
        {{"google", "admob", "admanager"}, "google", false, {"admob", "admanager"}},
        {{"applovin", "max"}, "", false, {"applovin", "max"}},
        {{"fb", "facebook", "meta"}, "fb", false, {"facebook", "meta"}},
        {{"mintegral"}, "mintegral", true, {}},
        {{"pangle", "bytedance"}, "", false, {"pangle", "bytedance"}},
        {{"vungle", "liftoff"}, "", false, {"vungle", "liftoff"}},
    }};
    for (const Family& family : kFamilies) {
        if (!containsAny(second, family.marks)) continue;
        if (!family.decisive.empty() && first.find(family.decisive) != std::string::npos) return true;
        if (family.decisiveOnly) return false;
        return containsAny(first, family.words);
    }
    return false;
}

}  // namespace muster::second
