#pragma once
// The build's own ad-unit ids: the plug-in's app-open unit, AdMob's default placement entries of
// every kind and one further AdMob unit, the myTarget and Yandex floor lists, highest floor
// first, and ironSource's banner, interstitial and rewarded units. The ids are made up and live in one
// authored table (assets/config/ad_ids.json) that a designer edits; the entry shapes around them (placement
// names, the high-priority index -1) are fixed here. A mistake in the table names file and entry
// and stops the load (see `content::contentErrors`). The partner
// keys of the billboard and audio networks are secrets: they come from the app configuration, the
// keys through the key reader, never from code.
//
//   {"plugin": {"app_open": "..."},
//    "admob": {"banner": ["ca-app-pub-..."], ...},
//    "mytarget": {"banner": ["...", "...", "..."], ...}, "yandex": {...},
//    "ironsource": {"banner": ["...", "...", "..."], "full": [...], "gift": [...]}}

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/TableReader.h"

namespace engine {
class Engine;
}

namespace muster {

inline constexpr const char* kAdIdsFile = "config/ad_ids.json";
// The app configuration's members of the partner keys and the audio placement id.
inline constexpr const char* kBillboardKeyMember = "billboard_api_key";
inline constexpr const char* kAudioKeyMember = "audio_app_key";
inline constexpr const char* kAudioPlacementMember = "audio_placement_id";
// ---- ironSource ----
// The app configuration's member of ironSource's app key.
inline constexpr const char* kIronSourceKeyMember = "ironsource_app_key";
// ---- end of ironSource ----

// An app id and the banner, interstitial and rewarded ad-unit ids of each platform; nothing fills
// or reads it.
struct AdsId {
    std::string andAppId, andBannerId, andFullId, andRewardId;
    std::string iosAppId, iosBannerId, iosFullId, iosRewardId;
};

class AdIdsConfig {
  public:
    // The AdMob kinds of the table, in the order of its "admob" members.
    enum class Admob {
        OpenAd,
        Banner,
        Collapse,
        Rect,
        BannerNative,
        NativeCollapse,
        Native,
        NativeFull,
        NativeIconFull,
        FullImage,
        FullAll,
        FullRwInter,
        FullRwRw,
        Gift,
        Count
    };
    // The floor lists, three ids each.
    enum class Floor { TargetBanner, TargetFull, TargetGift, YandexBanner, YandexFull, YandexGift, Count };
    // ironSource's units, three per kind.
    enum class Unit { IronBanner, IronFull, IronGift, Count };

    // Reads the table's text; each mistake goes to `errors`, and a table with any keeps no ids.
    static AdIdsConfig parse(std::string_view text, const std::string& file, engine::TableErrors& errors);
    // Reads the shipped table from the resources, logging each mistake as an error. The engine
    // keeps what it read as its `shipped()` table.
    static AdIdsConfig load(engine::Engine& engine, engine::TableErrors& errors);
    // The table the running engine last loaded; one without ids while none was loaded.
    static const AdIdsConfig& shipped();

    // The plug-in's own app-open ad unit (the orchestrator's `OpenAdIdAndroid`).
    const std::string& pluginOpenAd() const { return pluginOpenAd_; }

    // AdMob's built-in placement entries, "names,-1,ids".
    std::string AdmobPlOpenAd() const { return entry(Admob::OpenAd); }
    std::string AdmobPlBanner() const { return entry(Admob::Banner); }
    std::string AdmobPlCl() const { return entry(Admob::Collapse); }
    std::string AdmobPlRect() const { return entry(Admob::Rect); }
    std::string AdmobPlBnNt() const { return entry(Admob::BannerNative); }
    std::string AdmobPlBnNativeCl() const { return entry(Admob::NativeCollapse); }
    std::string AdmobPlNative() const { return entry(Admob::Native); }
    std::string AdmobPlNtFull() const { return entry(Admob::NativeFull); }
    std::string AdmobPlNtIcFull() const { return entry(Admob::NativeIconFull); }
    std::string AdmobPlFullImg() const { return entry(Admob::FullImage); }
    std::string AdmobPlFullAll() const { return entry(Admob::FullAll); }
    std::string AdmobPlFullRwInter() const { return entry(Admob::FullRwInter); }
    std::string AdmobPlFullRwRw() const { return entry(Admob::FullRwRw); }
    std::string AdmobPlGift() const { return entry(Admob::Gift); }
    // One further built-in AdMob ad-unit id, outside the placement entries.
    const std::string& AdmobImmirsive() const { return admobImmersive_; }

    // The floor lists, ";"-joined.
    const std::string& TargetBnFloor() const { return floor(Floor::TargetBanner); }
    const std::string& TargetFullFloor() const { return floor(Floor::TargetFull); }
    const std::string& TargetGiftFloor() const { return floor(Floor::TargetGift); }
    const std::string& YandexBnFloor() const { return floor(Floor::YandexBanner); }
    const std::string& YandexFullFloor() const { return floor(Floor::YandexFull); }
    const std::string& YandexGiftFloor() const { return floor(Floor::YandexGift); }

    // ironSource's units, ";"-joined.
    const std::string& IronBannerId() const { return unit(Unit::IronBanner); }
    const std::string& IronFullId() const { return unit(Unit::IronFull); }
    const std::string& IronGiftId() const { return unit(Unit::IronGift); }

    // The partner keys and placement id of the running app's configuration; empty when it has
    // none.
    static std::string AdvertyApiKey();
    static std::string OdeeoAppkey();
    static std::string OdeeoPlacementId();
    static std::string IronSourceAppKey();

    std::string entry(Admob kind) const;
    const std::string& floor(Floor list) const { return floors_[size_t(list)]; }
    const std::string& unit(Unit kind) const { return units_[size_t(kind)]; }

  private:
    std::string pluginOpenAd_;
    std::array<std::string, size_t(Admob::Count)> admobIds_;  // ";"-joined
    std::string admobImmersive_;
    std::array<std::string, size_t(Floor::Count)> floors_;
    std::array<std::string, size_t(Unit::Count)> units_;
};

}  // namespace muster
