/*
 * Turns the command line and the JSON files of the asset folder into one Options value for the
 * game or the headless driver. parseOptions first lets CLI11 fill plain texts, then loads the app
 * and sandbox defaults, merges the user's override files over them and hands the result to the
 * read functions, which check each value and copy it into typed structs. Inside the unnamed
 * namespace a bad value is reported by throwing OptionError; parseOptions turns it into a one-line
 * message and an exit code. The data folder is settled last, once the rest has been accepted.
 * parseOptionsOrExit wraps this for callers that want either options or the end of the process.
 */
#include "host/desktop/Options.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>

#include "ads/core/AdIdsConfig.h"
#include "platform/device/AppKeys.h"
#include "platform/time/Calendar.h"

namespace host {
namespace {

using Json = nlohmann::ordered_json;
namespace fs = std::filesystem;

constexpr int kMinWindowSide = 120;
constexpr int kMaxWindowSide = 8192;
// Bounds the offset on both sides of UTC, so -840 and 840 minutes are accepted and 841 is refused.
constexpr int kMaxUtcOffsetMinutes = 14 * 60;
// One day, 86,400,000 ms. The delays of the sandbox file share this upper bound.
constexpr int64_t kMaxDelayMillis = 24LL * 3600 * 1000;
constexpr double kMaxAdSeconds = 3600;  // the longest dead close button or reward countdown
constexpr const char* kSecretMask = "***";

// An error that ends parsing with exit code 2; its text is the whole line.
struct OptionError {
    // Holds the message without the program name; parseOptions puts that in front when it catches
    // the error.
    std::string text;
};

// Line breaks become blanks and blanks at the end are dropped, so "a\nb\n" comes out as "a b".
// Error texts from CLI11 and the JSON library may span lines, while callers print one line per
// error.
std::string oneLine(std::string text) {
    for (char& c : text)
        if (c == '\n' || c == '\r') c = ' ';
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

// Reads a file that must hold one JSON object. `what` names it in errors ("--sandbox x.json").
Json loadObject(const fs::path& path, const std::string& what) {
    // A folder opens as a stream but reads as nothing, which would pass for a JSON fault.
    std::error_code ignored;
    std::ifstream in(path, std::ios::binary);
    // The folder test has to come before the read. It uses the error_code form so that a failing
    // lookup does not throw past the OptionError path.
    if (!in || fs::is_directory(path, ignored))
        throw OptionError{fmt::format("{}: cannot read the file", what)};
    std::stringstream buffer;
    buffer << in.rdbuf();
    Json json;
    try {
        json = Json::parse(buffer.str());
    } catch (const Json::parse_error& e) {
        std::string detail = e.what();
        // The JSON library starts its messages with a bracketed exception id. Cutting just after
        // the first "] " leaves the readable part with its line and column; a message without that
        // mark is kept whole.
        if (auto close = detail.find("] "); close != std::string::npos) detail = detail.substr(close + 2);
        throw OptionError{fmt::format("{}: not valid JSON ({})", what, detail)};
    }
    // Valid JSON such as [1] or 3 is refused here, because the callers walk the result by member
    // name.
    if (!json.is_object()) throw OptionError{fmt::format("{}: must hold one JSON object", what)};
    return json;
}

// The test is not symmetric. A default of 1.5 accepts 2, since a whole number is a fine value for
// a fraction, but a default of 2 refuses 1.5.
bool sameKind(const Json& wanted, const Json& given) {
    if (wanted.is_number_float()) return given.is_number();
    // The library gives signed and unsigned whole numbers different types: 5 parses as unsigned
    // and -5 as signed. Comparing type() alone would refuse -5 over a default of 5.
    if (wanted.is_number_integer()) return given.is_number_integer();
    return wanted.type() == given.type();
}

// Words for "must be ..." messages; merge passes the default value, so the text names the kind
// wanted and not the one given. The whole-number test must precede is_number, which is true for
// whole numbers too.
const char* kindName(const Json& value) {
    if (value.is_string()) return "a text";
    if (value.is_boolean()) return "true or false";
    if (value.is_number_integer()) return "a whole number";
    if (value.is_number()) return "a number";
    if (value.is_object()) return "an object";
    if (value.is_array()) return "a list";
    return "null";
}

// Overrides members of `base` with those of `over`. A member must exist in the defaults and keep
// its kind; objects merge member by member, except the `replaced` ones (an object or null), which
// are taken whole.
void merge(Json& base, const Json& over, const std::string& what, const std::string& prefix,
           const std::vector<std::string>& replaced) {
    for (auto& [key, value] : over.items()) {
        // The dotted path, such as "firebase.ready_ms", serves both the error texts and the lookup
        // in `replaced`.
        std::string path = prefix.empty() ? key : prefix + "." + key;
        // This check must come before base[key], because indexing a JSON object with an absent key
        // would add the member as null.
        if (!base.contains(key)) throw OptionError{fmt::format("{}: unknown member '{}'", what, path)};
        Json& target = base[key];
        // Compared by full path, so a name listed in `replaced` matches at the top level and not a
        // nested member that happens to share it.
        if (std::find(replaced.begin(), replaced.end(), path) != replaced.end()) {
            if (!value.is_object() && !value.is_null())
                throw OptionError{fmt::format("{}: member '{}' must be an object or null", what, path)};
            // The default's entries are dropped here, not merged: with {"a":..,"b":..} as default
            // and {"a":..} given, "b" is gone.
            target = value;
        } else if (target.is_null() || (value.is_null() && !target.is_structured())) {
            // A member whose default is null, or a plain one set to null, takes a plain value or
            // null; its reader checks the value.
            if (value.is_structured())
                throw OptionError{fmt::format("{}: member '{}' must be a plain value or null", what, path)};
            target = value;
        } else if (target.is_object() && value.is_object()) {
            // Only an object over an object gets here. Null over an object falls through to
            // sameKind and is refused as not being an object.
            merge(target, value, what, path, replaced);
        } else if (!sameKind(target, value)) {
            throw OptionError{fmt::format("{}: member '{}' must be {}", what, path, kindName(target))};
        } else {
            // A list lands here as well and replaces the default list entirely; elements are not
            // combined.
            target = value;
        }
    }
}

// The defaults from the asset folder, overridden by the file of the option when given.
Json layered(const fs::path& defaults, const std::string& option, const std::string& file,
             const std::vector<std::string>& replaced) {
    Json base = loadObject(defaults, fmt::format("default configuration {}", defaults.filename().string()));
    if (!file.empty()) {
        std::string what = fmt::format("{} {}", option, file);
        // merge changes `base` in place and may throw halfway through. That does no harm, as
        // `base` is local and is dropped with the exception.
        merge(base, loadObject(file, what), what, "", replaced);
    }
    return base;
}

// A text is returned without quotes, and everything else as its JSON spelling: "on" gives on, true
// gives true, {"a":1} gives {"a":1}.
std::string textOf(const Json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

AppConfig readApp(const Json& json, const std::string& what) {
    AppConfig app;
    for (auto& [key, value] : json.items()) {
        // merge lets null replace a text, so an override such as "time_url": null gets this far
        // and is refused here.
        if (!value.is_string()) throw OptionError{fmt::format("{}: member '{}' must be a text", what, key)};
        app.values[key] = value.get<std::string>();
    }
    // The named fields are copies of entries in `values`, taken once all members are in. An absent
    // member gives an empty text. Changing `values` later would not update them.
    app.ingestUrl = app.get("ingest_url");
    app.ingestKey = app.get("ingest_key");
    app.probeUrl = app.get("probe_url");
    app.timeUrl = app.get("time_url");
    app.logUrl = app.get("log_url");
    return app;
}

// Absent and null both give the fallback, which the callers take from the struct's own initial
// value. A null in the user's file has already overwritten the value from the asset folder, so it
// leads back to the built-in value, not to the one in sandbox.json. A value that get cannot
// convert throws a JSON exception, which parseOptions reports as bad configuration.
template <class T>
T member(const Json& json, const char* key, T fallback) {
    auto it = json.find(key);
    return it == json.end() || it->is_null() ? fallback : it->template get<T>();
}

// A member that is a text or null (none); left as it was when absent.
void textOrNull(const Json& json, const char* key, std::optional<std::string>& value,
                const std::string& what) {
    auto it = json.find(key);
    if (it == json.end()) return;
    // Null clears the value, whereas an absent member keeps it. This is why member() cannot be
    // used here: it treats the two alike.
    if (it->is_null())
        value.reset();
    else if (it->is_string())
        value = it->get<std::string>();
    else
        throw OptionError{fmt::format("{}: member '{}' must be a text or null", what, key)};
}

// ---- the AdMob plug-in ----
// The member `admob`: its paid value (billionths, any whole number, so that odd values can be
// tried), currency, ad source, click, and which constructions fail (true: all; N: the N-th).
AdmobPluginBehaviour readAdmobPlugin(const Json& json, const std::string& what) {
    AdmobPluginBehaviour a;
    if (!json.is_object()) throw OptionError{fmt::format("{}: member 'admob' must be an object", what)};
    // Returns the built-in value when the member is absent. Null counts as a wrong kind here and
    // is refused.
    auto text = [&](const char* key, std::string fallback) {
        auto it = json.find(key);
        if (it == json.end()) return fallback;
        if (!it->is_string())
            throw OptionError{fmt::format("{}: member 'admob.{}' must be a text", what, key)};
        return it->get<std::string>();
    };
    if (auto it = json.find("paid"); it != json.end()) {
        if (!it->is_number_integer())
            throw OptionError{
                fmt::format("{}: member 'admob.paid' must be a whole number of billionths", what)};
        a.paid = it->get<int64_t>();
    }
    a.currency = text("currency", a.currency);
    a.adnet = text("adnet", a.adnet);
    if (auto it = json.find("click"); it != json.end()) {
        if (!it->is_boolean())
            throw OptionError{fmt::format("{}: member 'admob.click' must be true or false", what)};
        a.click = it->get<bool>();
    }
    // The value's kind picks the field: true sets createFailsAll, 3 sets createFailsObject to 3,
    // and null or absence leaves both as they were. 0 is refused because objects are counted from
    // 1. The upper bound is tested on 64 bits before get<int>, which would otherwise cut a larger
    // number down to some other one.
    if (auto it = json.find("create_fail"); it != json.end() && !it->is_null()) {
        if (it->is_boolean())
            a.createFailsAll = it->get<bool>();
        else if (it->is_number_integer() && it->get<int64_t>() >= 1 &&
                 it->get<int64_t>() <= std::numeric_limits<int>::max())
            a.createFailsObject = it->get<int>();
        else
            throw OptionError{fmt::format(
                "{}: member 'admob.create_fail' must be true, false, an object's number from 1, or null",
                what)};
    }
    return a;
}

// ---- the ironSource SDK ----
// The member `ironsource`: the start's delay and error, the revenue of an ad (a number of US
// dollars, or null for none), the mediated network and country it names, the banner refresh.
IronSourceBehaviour readIronSource(const Json& json, const std::string& what) {
    IronSourceBehaviour b;
    // Builds the error without throwing it, so that each call site reads `throw bad(...)` and the
    // end of that branch is visible.
    auto bad = [&](const char* key, const char* must) {
        return OptionError{fmt::format("{}: member 'ironsource.{}' must be {}", what, key, must)};
    };
    if (!json.is_object()) throw OptionError{fmt::format("{}: member 'ironsource' must be an object", what)};
    // Walks the members given instead of asking for known ones, so a misspelt name is caught even
    // in the default file, which does not go through the unknown-member check of merge.
    for (auto& [key, value] : json.items()) {
        if (key == "start_delay_ms") {
            if (!value.is_number_integer() || value.get<int64_t>() < 0 ||
                value.get<int64_t>() > kMaxDelayMillis)
                throw bad("start_delay_ms", "a whole number of milliseconds");
            b.startDelayMillis = value.get<int64_t>();
        } else if (key == "start_error") {
            if (value.is_null())
                b.startError.reset();
            else if (value.is_string())
                b.startError = value.get<std::string>();
            else
                throw bad("start_error", "a text or null");
        } else if (key == "revenue") {
            // Null means no revenue, which is kept apart from a revenue of 0: the first empties
            // the optional, the second fills it with 0.
            if (value.is_null())
                b.revenue.reset();
            else if (value.is_number() && value.get<double>() >= 0)
                b.revenue = value.get<double>();
            else
                throw bad("revenue", "a number of US dollars from 0, or null");
        } else if (key == "network" || key == "country") {
            // An empty text is refused with the same message as a wrong kind. `key` can only be
            // one of the two names here, so the choice below needs no third case.
            if (!value.is_string() || value.get<std::string>().empty()) throw bad(key.c_str(), "a text");
            (key == "network" ? b.network : b.country) = value.get<std::string>();
        } else if (key == "banner_refresh_s") {
            if (!value.is_number() || value.get<double>() < 0 || value.get<double>() > kMaxAdSeconds)
                throw bad("banner_refresh_s", "seconds from 0 (never)");
            b.bannerRefreshSeconds = value.get<double>();
        } else {
            throw OptionError{fmt::format("{}: unknown member 'ironsource.{}'", what, key)};
        }
    }
    return b;
}
// ---- end of the ironSource SDK ----

SandboxConfig readSandbox(const Json& json, const std::string& what) {
    // Starts from the struct's initial values; each read passes the current field as its own
    // fallback, so what the JSON leaves out stays as it was.
    SandboxConfig s;
    s.country = member<std::string>(json, "country", s.country);
    s.language = member<std::string>(json, "language", s.language);
    s.memoryMb = member<int>(json, "memory_mb", s.memoryMb);
    s.online = member<bool>(json, "online", s.online);
    s.sdkLevel = member<int>(json, "sdk_level", s.sdkLevel);
    s.navigationBarHeight = member<int>(json, "navigation_bar_height", s.navigationBarHeight);
    s.notificationPermission = member<bool>(json, "notification_permission", s.notificationPermission);
    s.utcOffsetMinutes = member<int>(json, "utc_offset_minutes", s.utcOffsetMinutes);
    s.deviceId = member<std::string>(json, "device_id", s.deviceId);
    textOrNull(json, "ads_id", s.adsId, what);
    // Null or absence leaves isVn untouched, and any whole number is accepted, not just 0 and 1.
    if (auto it = json.find("is_vn"); it != json.end() && !it->is_null()) {
        if (!it->is_number_integer())
            throw OptionError{fmt::format("{}: member 'is_vn' must be a whole number or null", what)};
        s.isVn = it->get<int>();
    }
    s.freeMemMb = member<int>(json, "free_mem", s.freeMemMb);
    s.pluginDelayMillis = member<int64_t>(json, "plugin_delay_ms", s.pluginDelayMillis);
    s.countryMessageMillis = member<int64_t>(json, "country_message_ms", s.countryMessageMillis);
    if (s.pluginDelayMillis < 0 || s.pluginDelayMillis > kMaxDelayMillis)
        throw OptionError{
            fmt::format("{}: member 'plugin_delay_ms' must be a whole number of milliseconds", what)};
    // The lower bound is -1 and not 0, because -1 stands for no message; -2 is refused.
    if (s.countryMessageMillis < -1 || s.countryMessageMillis > kMaxDelayMillis)
        throw OptionError{
            fmt::format("{}: member 'country_message_ms' must be milliseconds, or -1 for none", what)};
    if (auto it = json.find("plugin_failures"); it != json.end() && !it->is_null()) {
        for (const Json& name : *it) {
            if (!name.is_string())
                throw OptionError{fmt::format("{}: member 'plugin_failures' must list method names", what)};
            // Names are kept in file order and duplicates stay in. They are not compared with any
            // list of methods here.
            s.pluginFailures.push_back(name.get<std::string>());
        }
    }
    textOrNull(json, "consent", s.consent, what);  // the consent form's answer, or null for none
    s.pluginOpenAdFill = member<bool>(json, "plugin_open_ad_fill", s.pluginOpenAdFill);
    // ---- audio ads ----
    s.audiomobPresent = member<bool>(json, "audiomob_present", s.audiomobPresent);
    s.audioAdMillis = member<int64_t>(json, "audio_ad_ms", s.audioAdMillis);
    // 0 is refused here, unlike for the delays above.
    if (s.audioAdMillis <= 0 || s.audioAdMillis > kMaxDelayMillis)
        throw OptionError{fmt::format("{}: member 'audio_ad_ms' must be milliseconds above 0", what)};
    // ---- end of audio ads ----
    if (s.country.empty()) throw OptionError{fmt::format("{}: member 'country' is empty", what)};
    if (s.memoryMb <= 0) throw OptionError{fmt::format("{}: member 'memory_mb' must be above 0", what)};
    if (s.utcOffsetMinutes < -kMaxUtcOffsetMinutes || s.utcOffsetMinutes > kMaxUtcOffsetMinutes)
        throw OptionError{
            fmt::format("{}: member 'utc_offset_minutes' must lie within ±{}", what, kMaxUtcOffsetMinutes)};
    // An empty, null or absent start_time leaves startUtcMillis unset by this function; a text
    // that does not parse is an error and does not fall back.
    if (auto start = member<std::string>(json, "start_time", ""); !start.empty()) {
        auto millis = engine::parseUtcMillis(start);
        if (!millis)
            throw OptionError{fmt::format("{}: member 'start_time' must read as 2030-01-01T12:00:00Z", what)};
        s.startUtcMillis = *millis;
    }
    // Kept as JSON text, not as a parsed object. A null or absent member leaves the field as it
    // was.
    if (auto it = json.find("conversion"); it != json.end() && it->is_object()) s.conversion = it->dump();
    s.deviceModel = member<std::string>(json, "device_model", s.deviceModel);
    s.deviceName = member<std::string>(json, "device_name", s.deviceName);
    // `path` does double duty: whole, it names the member in the error, and the part after the
    // first dot is the key looked up in `object`. "firebase.ready_ms" has its dot at index 8, so
    // the key starts at 9 and is "ready_ms". Null is refused; only absence gives the fallback.
    auto delay = [&](const Json& object, const std::string& path, int64_t fallback) {
        auto it = object.find(path.substr(path.find('.') + 1));
        if (it == object.end()) return fallback;
        if (!it->is_number_integer() || it->get<int64_t>() < 0 || it->get<int64_t>() > kMaxDelayMillis)
            throw OptionError{
                fmt::format("{}: member '{}' must be a whole number of milliseconds", what, path)};
        return it->get<int64_t>();
    };
    if (auto it = json.find("attribution"); it != json.end()) {
        if (!it->is_object())
            throw OptionError{fmt::format("{}: member 'attribution' must be an object", what)};
        s.conversionMillis = delay(*it, "attribution.conversion_ms", s.conversionMillis);
    }
    if (auto it = json.find("firebase"); it != json.end()) {
        if (!it->is_object()) throw OptionError{fmt::format("{}: member 'firebase' must be an object", what)};
        // A reference into `s`, so the assignments below need no copying back.
        FirebaseBehaviour& f = s.firebase;
        if (auto status = it->find("dependency_status"); status != it->end()) {
            // A value that is not a text becomes an empty optional, so a wrong kind and an unknown
            // name end in the same message.
            auto known = status->is_string() ? engine::dependencyStatusFromName(status->get<std::string>())
                                             : std::nullopt;
            if (!known)
                throw OptionError{
                    fmt::format("{}: member 'firebase.dependency_status' must be \"Available\" or an "
                                "\"Unavailable...\" status",
                                what)};
            f.dependencyStatus = *known;
        }
        if (auto status = it->find("fetch_status"); status != it->end()) {
            auto known = status->is_string() ? engine::lastFetchStatusFromName(status->get<std::string>())
                                             : std::nullopt;
            if (!known)
                throw OptionError{fmt::format(
                    "{}: member 'firebase.fetch_status' must be \"Success\", \"Failure\" or \"Pending\"",
                    what)};
            f.fetchStatus = *known;
        }
        if (auto completes = it->find("fetch_completes"); completes != it->end()) {
            if (!completes->is_boolean())
                throw OptionError{
                    fmt::format("{}: member 'firebase.fetch_completes' must be true or false", what)};
            f.fetchCompletes = completes->get<bool>();
        }
        f.readyMillis = delay(*it, "firebase.ready_ms", f.readyMillis);
        f.fetchMillis = delay(*it, "firebase.fetch_ms", f.fetchMillis);
        f.tokenMillis = delay(*it, "firebase.token_ms", f.tokenMillis);
    }
    // Reads a member that maps network names to values, such as {"fill": {"x": true}}, and calls
    // `apply` with the network's entry, the value and the path "fill.x". Indexing `networks`
    // creates the entry when a name first turns up, so several members can fill in the same
    // network in turn.
    auto perNetwork = [&](const char* key, auto apply) {
        auto it = json.find(key);
        if (it == json.end()) return;
        for (auto& [network, value] : it->items())
            apply(s.networks[network], value, std::string(key) + "." + network);
    };
    auto requireBool = [&](const Json& value, const std::string& path) {
        if (!value.is_boolean())
            throw OptionError{fmt::format("{}: member '{}' must be true or false", what, path)};
        return value.get<bool>();
    };
    perNetwork("fill",
               [&](NetworkBehaviour& n, const Json& v, const std::string& p) { n.fill = requireBool(v, p); });
    perNetwork("show_failure", [&](NetworkBehaviour& n, const Json& v, const std::string& p) {
        n.showFailure = requireBool(v, p);
    });
    perNetwork("show_refusal", [&](NetworkBehaviour& n, const Json& v, const std::string& p) {
        n.showRefusal = requireBool(v, p);
    });
    perNetwork("delay_ms", [&](NetworkBehaviour& n, const Json& v, const std::string& p) {
        // The range is checked on the 64-bit value before it is stored, so both 0 and a full day
        // are accepted.
        if (!v.is_number_integer() || v.get<int64_t>() < 0 || v.get<int64_t>() > kMaxDelayMillis)
            throw OptionError{fmt::format("{}: member '{}' must be a whole number of milliseconds", what, p)};
        n.delayMillis = v.get<int64_t>();
    });
    perNetwork("reward", [&](NetworkBehaviour& n, const Json& v, const std::string& p) {
        auto timing = v.is_string() ? rewardTimingFromName(v.get<std::string>()) : std::nullopt;
        if (!timing)
            throw OptionError{fmt::format(
                "{}: member '{}' must be \"before_close\", \"after_close\" or \"none\"", what, p)};
        n.reward = *timing;
    });
    // Fractions are accepted, and both ends count: 0 and 3600 pass, 3600.5 does not. Null is
    // refused, unlike in member().
    auto seconds = [&](const char* key, double fallback) {
        auto it = json.find(key);
        if (it == json.end()) return fallback;
        if (!it->is_number() || it->get<double>() < 0 || it->get<double>() > kMaxAdSeconds)
            throw OptionError{
                fmt::format("{}: member '{}' must be seconds from 0 to {}", what, key, kMaxAdSeconds)};
        return it->get<double>();
    };
    s.closeAfterSeconds = seconds("close_after_seconds", s.closeAfterSeconds);
    s.rewardSeconds = seconds("reward_seconds", s.rewardSeconds);
    // Taken whole from the file that gives them: networks as in `fill`, kinds by their record name.
    if (auto it = json.find("fill_by_kind"); it != json.end() && !it->is_null()) {
        for (auto& [network, kinds] : it->items()) {
            const std::string path = "fill_by_kind." + network;
            // Must run after the perNetwork calls above, which put the networks into `s`. It also
            // keeps the indexing further down from creating an entry for a misspelt name.
            if (!s.knowsNetwork(network))
                throw OptionError{fmt::format("{}: member '{}' names no network of 'fill'", what, path)};
            if (!kinds.is_object())
                throw OptionError{
                    fmt::format("{}: member '{}' must map ad kinds to true or false", what, path)};
            // The loop variable hides the function kindName inside this loop.
            for (auto& [kindName, value] : kinds.items()) {
                auto kind = engine::adKindNamed(kindName);
                if (!kind)
                    throw OptionError{
                        fmt::format("{}: member '{}.{}' names no ad kind", what, path, kindName)};
                // Kinds not named in the file get no entry in fillByKind.
                s.networks[network].fillByKind[*kind] = requireBool(value, path + "." + kindName);
            }
        }
    }
    // Unit names are taken as they stand; only the value is checked.
    if (auto it = json.find("fill_by_unit"); it != json.end() && !it->is_null())
        for (auto& [unit, value] : it->items())
            s.fillByUnit[unit] = requireBool(value, "fill_by_unit." + unit);
    if (auto it = json.find("admob"); it != json.end()) s.admob = readAdmobPlugin(*it, what);
    if (auto it = json.find("ironsource"); it != json.end()) s.ironsource = readIronSource(*it, what);
    return s;
}

// The file stands alone: it is not merged over any default, and its member names are not checked.
// The pairs keep the file's order because Json is the ordered variant. Values that are not texts
// are stored as their JSON spelling.
std::vector<std::pair<std::string, std::string>> readRemote(const fs::path& path, const std::string& what) {
    std::vector<std::pair<std::string, std::string>> values;
    const Json json = loadObject(path, what);
    for (auto& [key, value] : json.items()) values.emplace_back(key, textOf(value));
    return values;
}

// A variable that is set but empty counts as unset. With HOME=/home/u and no XDG_DATA_HOME the
// result is /home/u/.local/share/muster; with neither, a folder under the current directory.
// Nothing is created here.
fs::path userDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "muster";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/muster";
    return fs::current_path() / "muster-data";
}

fs::path freshTemporaryDir() {
    std::string pattern = (fs::temp_directory_path() / "muster-drive-XXXXXX").string();
    // mkdtemp replaces the six X in place and creates the folder, so `pattern` must be a writable
    // buffer and holds the real name afterwards.
    if (!mkdtemp(pattern.data())) throw OptionError{"cannot make a temporary data folder"};
    return pattern;
}

void parseSize(const std::string& text, Options& options) {
    int w = 0, h = 0;
    char x = 0, rest = 0;
    // The last %c is there to catch leftovers: "540x960" converts three items, "540x960p" four and
    // "540x" two, and only three is accepted. The sides are then held within 120 to 8192, and
    // `options` is written only after all tests have passed.
    if (std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &rest) != 3 || (x != 'x' && x != 'X') ||
        w < kMinWindowSide || h < kMinWindowSide || w > kMaxWindowSide || h > kMaxWindowSide)
        throw OptionError{fmt::format("--size {}: give the window size as WxH, each side {} to {}", text,
                                      kMinWindowSide, kMaxWindowSide)};
    options.width = w;
    options.height = h;
}

}  // namespace

// The fallback is for an absent name only; a member present with an empty text returns that empty
// text.
std::string AppConfig::get(std::string_view name, std::string_view fallback) const {
    auto it = values.find(name);
    return it == values.end() ? std::string(fallback) : it->second;
}

bool AppConfig::isSecret(std::string_view name) {
    return engine::AppKeys::isKeyName(name);
}

// Wider than isSecret: it also hides one member that is not a key name. Use this one when deciding
// what to print.
bool AppConfig::isMasked(std::string_view name) {
    return isSecret(name) || name == muster::kAudioPlacementMember;
}

std::string AppConfig::describe() const {
    std::string out;
    for (auto& [name, value] : values) {
        if (!out.empty()) out += ' ';
        // Masking goes by the name alone, so an empty value shows as *** too and the output does
        // not tell whether a key is set.
        out += name + "=" + (isMasked(name) ? kSecretMask : value);
    }
    return out;
}

// Works in two stages, each with its own try block: CLI11 reads the arguments, then the values are
// checked and the files loaded. Help ends the call before any file is touched. `options` is filled
// in the result only on success; otherwise the result carries an exit code and a message.
OptionsResult parseOptions(Program program, int argc, const char* const* argv, const fs::path& assetDir) {
    const bool driver = program == Program::Driver;
    const std::string name = driver ? "muster-drive" : "muster";
    Options options;
    // CLI11 keeps references to these variables and writes to them during cli.parse, so they must
    // outlive `cli`'s use. An empty text afterwards means the option was not given.
    std::string dataDir, remoteFile, configFile, sandboxFile, size;
    // Optional, so that an explicit --seed 0 can be told from no seed at all.
    std::optional<uint64_t> seed;

    CLI::App cli(driver ? "Runs the game headless on a simulated clock, driven by a script."
                        : "A portrait crowd-runner and merge-battle game.",
                 name);
    cli.add_option("--data-dir", dataDir,
                   driver ? "Persistent data folder (default: a fresh temporary one)"
                          : "Persistent data folder (default: the user's data folder)");
    cli.add_option("--remote-config", remoteFile,
                   "Remote configuration, one JSON object (default: config/remote.json)");
    cli.add_option("--config", configFile, "Overrides members of config/app.json (addresses and keys)");
    cli.add_option("--sandbox", sandboxFile, "Overrides members of config/sandbox.json (stand-in services)");
    cli.add_option("--size", size, "Window size WxH (540x960)");
    // Checked here: the number parser would wrap a negative or too large seed round.
    cli.add_option("--seed", seed, "Random seed")
        ->check(CLI::Validator(
            [](const std::string& text) {
                uint64_t value = 0;
                auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
                // "12a" stops before the end, "-1" has no digits where an unsigned number should
                // start, and 18446744073709551616 is out of range; all three fail. CLI11 takes an
                // empty return as accepted and any other text as the error.
                bool whole = error == std::errc() && end == text.data() + text.size() && !text.empty();
                return whole ? std::string() : "give a whole number from 0 to 18446744073709551615";
            },
            "N"));
    cli.add_flag("--debug", options.debug, "Debug panels and test keys");
    if (driver) cli.add_option("SCRIPT", options.script, "Script file, or - for standard input")->required();

    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        // Both help types derive from CLI::ParseError, so their handlers must stand before the
        // general one, or --help would end as an error.
        return {std::nullopt, 0, cli.help()};
    } catch (const CLI::CallForAllHelp&) {
        return {std::nullopt, 0, cli.help()};
    } catch (const CLI::ParseError& e) {
        return {std::nullopt, kBadOptionExitCode, oneLine(fmt::format("{}: {}", name, e.what()))};
    }

    try {
        if (!size.empty()) parseSize(size, options);
        // Without --seed the driver uses 1, so that repeated runs of a script start from the same
        // seed, while the game draws a new one each time.
        options.seed = seed ? *seed : driver ? 1 : std::random_device{}();

        const fs::path configDir = assetDir / "config";
        options.app = readApp(layered(configDir / "app.json", "--config", configFile, {}),
                              configFile.empty() ? "config/app.json" : "--config " + configFile);
        // The three members listed are maps with free-form names. Merged member by member, a new
        // name in the user's file would be refused as unknown, so they are taken whole.
        options.sandbox =
            readSandbox(layered(configDir / "sandbox.json", "--sandbox", sandboxFile,
                                {"conversion", "fill_by_kind", "fill_by_unit"}),
                        sandboxFile.empty() ? "config/sandbox.json" : "--sandbox " + sandboxFile);
        // A file given on the command line replaces remote.json entirely. When neither exists the
        // remote configuration stays empty, which is not an error.
        if (!remoteFile.empty()) {
            options.remoteConfigFile = remoteFile;
            options.remoteConfig = readRemote(remoteFile, "--remote-config " + remoteFile);
        } else if (fs::exists(configDir / "remote.json")) {
            options.remoteConfigFile = configDir / "remote.json";
            options.remoteConfig = readRemote(options.remoteConfigFile, "config/remote.json");
        }

        // Tested before the data folder is chosen, so a mistyped script name does not leave an
        // empty temporary folder behind. "-" is standard input and has no file to test.
        if (driver && options.script != "-" && !fs::is_regular_file(options.script))
            throw OptionError{fmt::format("SCRIPT {}: cannot read the file", options.script)};

        if (!dataDir.empty()) {
            options.dataDir = dataDir;
        } else if (driver) {
            options.dataDir = freshTemporaryDir();
            // Set only for a folder made here, so a folder named with --data-dir is not marked as
            // temporary.
            options.dataDirIsTemporary = true;
        } else {
            options.dataDir = userDataDir();
        }
        std::error_code ec;
        fs::create_directories(options.dataDir, ec);
        // A folder that already exists is no error for create_directories. The second test makes
        // sure that the path really is a folder and not some other kind of file.
        if (ec || !fs::is_directory(options.dataDir))
            throw OptionError{fmt::format("--data-dir {}: cannot make the folder", options.dataDir.string())};
    } catch (const OptionError& e) {
        // Covers the faults found by the checks in this file; the next handler takes those the
        // JSON library raises itself, for example when member() meets a value of the wrong kind.
        return {std::nullopt, kBadOptionExitCode, oneLine(fmt::format("{}: {}", name, e.text))};
    } catch (const Json::exception& e) {
        return {std::nullopt, kBadOptionExitCode,
                oneLine(fmt::format("{}: bad configuration: {}", name, e.what()))};
    }
    return {std::move(options), 0, {}};
}

Options parseOptionsOrExit(Program program, int argc, const char* const* argv, const fs::path& assetDir) {
    auto result = parseOptions(program, argc, argv, assetDir);
    if (result.options) return std::move(*result.options);
    // Exit code 0 without options means help was asked for. That text goes to standard output as
    // it is, while an error goes to standard error with the line end that oneLine removed.
    if (result.exitCode == 0) {
        std::fputs(result.message.c_str(), stdout);
    } else {
        std::fprintf(stderr, "%s\n", result.message.c_str());
    }
    // std::exit does not return, so the function needs no value on this path.
    std::exit(result.exitCode);
}

}  // namespace host
