/*
 * Picks the promoted game to show, from a list that remote configuration delivers and preferences
 * keep as one JSON text. Each new pick decodes that text and passes over clicked games where it
 * can. The button and panel share one held pick and the native slots have another, each with its
 * own click record and its own preferred next package. A click is recorded first, then the held
 * pick is renewed if it was the clicked game, and last the game's link or store page is opened.
 */
#include "services/promotion/PromoSelection.h"

#include <charconv>

#include <fmt/format.h>

#include "app/promo/PromoGameOb.h"
#include "foundation/GameHelper.h"
#include "foundation/PerEngine.h"
#include "foundation/PlayerPrefsBase.h"
#include "foundation/SdkUtil.h"
#include "foundation/device/StoreLinks.h"
#include "foundation/web/DownLoadUtil.h"
#include "foundation/web/ImageLoader.h"
#include "platform/analytics/Attribution.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/files/Files.h"
#include "platform/text/Json.h"
#include "platform/text/Strings.h"
#include "services/ServiceKeys.h"
#include "services/analytics/FIRhelper.h"
#include "services/remote_config/RemoteValues.h"

namespace muster {

namespace {
namespace keys = service_keys;
namespace rv = remote_values;

constexpr int kPictureType = 1;
constexpr size_t kShortestList = 10;        // a stored text this short is no list
constexpr size_t kShortestPreferred = 4;    // a preferred package this short prefers nothing
constexpr size_t kShortestCardPicture = 3;  // card pictures this short are not written
constexpr size_t kShortestLink = 10;
constexpr size_t kPreDownloads = 5;
constexpr int kPreDownloadSize = 100;
constexpr int64_t kNativePickKeptMillis = 10'000;
// 24 hours: 24 × 60 × 60 × 1000 milliseconds.
constexpr int64_t kClickExpiresMillis = 86'400'000;
constexpr const char* kPromoCampaign = "cross_promo_campaign";

const PlayerPrefsBase& prefs() {
    return PlayerPrefsBase::Instance();
}

// The stored list, decoded; `games` is null when the text is too short, does not decode or has
// no "games" list.
struct Stored {
    bool tooShort = true;
    engine::Json doc;
    // Points into `doc`, so it is good only as long as this object; `recordOf` copies what has to
    // outlive it.
    const engine::Json::List* games = nullptr;
};

Stored readStored() {
    Stored stored;
    const std::string text = prefs().get(keys::kPromoList);
    // An empty list is stored as {"games":[]}, 12 characters, so it passes this test and yields a
    // list without elements, not a null one.
    if (text.size() <= kShortestList) return stored;
    stored.tooShort = false;
    stored.doc = engine::Json::parseOr(text);
    stored.games = stored.doc["games"].asList();
    return stored;
}

const std::string& pkgOf(const engine::Json& game) {
    return game["pkg"].text();
}

// A record from a stored element, which this selection wrote itself.
PromoSelection::Game recordOf(const engine::Json& game, bool cardPictures) {
    auto record = std::make_shared<PromoGameOb>();
    record->name = game["name"].text();
    record->pkg = game["pkg"].text();
    record->appid = game["appid"].text();
    record->setImg(game["icon"].text());
    record->link = game["link"].text();
    record->des = game["des"].text();
    // When not asked for, the two card pictures stay unset in the record even if the stored
    // element has them.
    if (cardPictures) {
        record->imgH = game["ad_h"].text();
        record->imgV = game["ad_v"].text();
    }
    return record;
}

// The icon member may name several pictures separated by commas: "a.png,b.png" gives "a.png", and
// a text without a comma comes back whole.
std::string firstPicture(std::string_view icons) {
    return std::string(icons.substr(0, icons.find(',')));
}

// Also false without a files service, so a caller then treats the picture as not downloaded.
bool isCached(const std::string& picture) {
    auto* files = engine::Engine::current().service<engine::Files>();
    return files && !picture.empty() &&
           files->exists(DownLoadUtil::pathCache() + "/" + ImageLoader::url2nameData(picture, kPictureType));
}

// Key and value both go through the JSON writer, which escapes quotes and backslashes in a name or
// description that would otherwise break the stored text.
void writeText(std::string& out, std::string_view key, std::string_view value) {
    out += engine::Json(key).dump();
    out += ':';
    out += engine::Json(value).dump();
}
}  // namespace

PromoSelection& PromoSelection::current() {
    return perEngine<PromoSelection>();
}

// ---- the stored list ----

std::string PromoSelection::storedText(const std::vector<Game>& games) {
    std::string out = "{\"games\":[";
    bool first = true;
    for (const Game& game : games) {
        if (!game) continue;
        // The flag, not the position, decides on the comma, as a skipped null record at the front
        // would otherwise leave a leading one.
        if (!first) out += ',';
        first = false;
        out += '{';
        writeText(out, "name", game->name);
        out += ',';
        writeText(out, "pkg", game->pkg);
        out += ',';
        writeText(out, "appid", game->appid);
        out += ',';
        writeText(out, "icon", game->icons);
        out += ',';
        writeText(out, "link", game->link);
        // Leaving the member out matters to `getGame4Native`, which takes the mere presence of
        // "ad_h" or "ad_v" as proof that the game has a card picture.
        if (game->imgH.size() > kShortestCardPicture) {
            out += ',';
            writeText(out, "ad_h", game->imgH);
        }
        if (game->imgV.size() > kShortestCardPicture) {
            out += ',';
            writeText(out, "ad_v", game->imgV);
        }
        out += ',';
        writeText(out, "des", game->des);
        out += '}';
    }
    out += "]}";
    return out;
}

void PromoSelection::store(const std::vector<Game>& games) {
    prefs().set(keys::kPromoList, storedText(games));
    // The held pick came from the old list; without this `getGamePromo` would go on returning it.
    gamePromoCurr_.reset();
}

// Stricter than `recordOf`, since this text comes from outside: the main members go through
// `required`, and a null game throws.
PromoSelection::Game PromoSelection::getGameObFromData(const engine::Json& gameData) {
    if (!rv::toObject(gameData, "a promoted game")) throw RemoteValueError("a promoted game is null");
    auto text = [&](std::string_view key) {
        return rv::toText(rv::required(gameData, key), key).value_or("");
    };
    auto record = std::make_shared<PromoGameOb>();
    record->pkg = text("pkg");
    record->name = text("name");
    record->appid = text("appid");
    record->setImg(text("icon"));
    record->link = text("link");
    record->des = text("des");
    // The card pictures are optional, so each is looked for before it is read as a required
    // member.
    if (rv::member(gameData, "ad_h")) record->imgH = text("ad_h");
    if (rv::member(gameData, "ad_v")) record->imgV = text("ad_v");
    return record;
}

void PromoSelection::parserPromo(std::string_view remote) {
    if (remote.empty()) return;
    engine::Log::info("mysdk: fir cf_game_promo");
    const engine::Json doc = rv::decodeObject(remote, "cf_game_promo_android");
    const int ver = rv::intOr(doc, "ver", 0);
    // With version 3 stored, a remote 4 empties the list and both preferred packages; the click
    // records stay, so clicked games remain clicked in the new list.
    if (prefs().get(keys::kPromoListVersion) < ver) {
        gamePromoCurr_.reset();
        prefs().set(keys::kPromoListVersion, ver);
        prefs().set(keys::kPromoList, "");
        prefs().set(keys::kPromoNext, "");
        prefs().set(keys::kPromoNextNative, "");
    }
    // Read after the possible clearing above: under a newer version there is no old list, and the
    // first game already counts as new.
    const Stored old = readStored();
    std::vector<Game> games;
    bool anyNew = false;
    if (const engine::Json* list = rv::member(doc, "games")) {
        if (const engine::Json::List* elements = rv::toList(*list, "games")) {
            for (const engine::Json& element : *elements) {
                games.push_back(getGameObFromData(element));
                // One new package is enough to replace the list, but the remaining games must
                // still be decoded because the list is stored whole.
                if (anyNew) continue;
                const std::string& pkg = games.back()->pkg;
                anyNew = !old.games || old.games->empty() ||
                         std::none_of(old.games->begin(), old.games->end(),
                                      [&](const engine::Json& g) { return pkgOf(g) == pkg; });
            }
        }
    }
    // Under an unchanged version, a list that only renames, reorders or drops known packages is
    // not stored; a higher "ver" is needed for that.
    if (!anyNew) return;
    prefs().set(keys::kPromoList, storedText(games));
    gamePromoCurr_.reset();
    // Picks at once, which also starts the download of the icons.
    getGamePromo();
}

// ---- the button and the panel ----

bool PromoSelection::wasClicked(std::string_view clicks, std::string_view pkg) {
    // Framed by the record's separators, so that one package's clicks never mark another whose
    // name it begins or ends with.
    const size_t at = clicks.find(pkg);
    // In ";com.a.b,17" the package "com.a" is found at 1 after a ";", but a "." follows it and not
    // a ",", so it does not count; "com.a.b" does. The search goes on after a failed hit, as a
    // later click may match.
    for (size_t from = at; from != std::string_view::npos; from = clicks.find(pkg, from + 1))
        if (from > 0 && clicks[from - 1] == ';' && from + pkg.size() < clicks.size() &&
            clicks[from + pkg.size()] == ',')
            return true;
    return false;
}

PromoSelection::Game PromoSelection::getGamePromo() {
    // The pick stays the same from call to call until something resets it, so the button and the
    // panel show the same game.
    if (gamePromoCurr_) return gamePromoCurr_;
    const Stored stored = readStored();
    if (stored.tooShort) return gamePromoCurr_ = nullptr;
    // The held pick is null here, or the first line would have returned it, so this and the later
    // early return both give null.
    if (!stored.games) return gamePromoCurr_;
    const engine::Json::List& games = *stored.games;
    const std::string preferred = prefs().get(keys::kPromoNext);
    const std::string clicks = prefs().get(keys::kPromoClicks);
    const size_t count = games.size();
    size_t fallback = count;
    size_t picked = count;
    for (size_t i = 0; i < count; ++i) {
        const std::string& pkg = pkgOf(games[i]);
        if (wasClicked(clicks, pkg)) continue;
        // Without a preferred package the first unclicked game wins; with one, the loop goes on
        // looking for it and keeps the first unclicked game as a fallback.
        if (preferred.size() <= kShortestPreferred || preferred == pkg) {
            picked = i;
            if (count >= 2) {
                // Finds the unclicked game to prefer next, wrapping round. With A picked, B
                // clicked and C not, step 1 passes over B and step 2 stores C. The last step comes
                // back to the pick itself, which is stored when no other is left.
                for (size_t step = 1; step <= count; ++step) {
                    const std::string& next = pkgOf(games[(i + step) % count]);
                    if (!wasClicked(clicks, next)) {
                        prefs().set(keys::kPromoNext, next);
                        break;
                    }
                }
            }
            break;
        }
        if (fallback == count) fallback = i;
    }
    // Reached without a pick when the preferred package is clicked or no longer listed.
    if (picked == count) picked = fallback;
    if (picked == count) return gamePromoCurr_;
    gamePromoCurr_ = recordOf(games[picked], true);
    // The downloads begin at the picked game, so its own icon is asked for first.
    downLoadIconPromoGame(stored.doc["games"], gamePromoCurr_->pkg);
    return gamePromoCurr_;
}

PromoSelection::Game PromoSelection::nextGamePromo() {
    // `getGamePromo` returns a held pick unchanged, so it has to be dropped before another can be
    // chosen.
    gamePromoCurr_.reset();
    return getGamePromo();
}

// Looks only at games whose first icon is already on disk: the first unclicked one, else the first
// clicked one, else null. The held pick and the preferred package are left alone.
PromoSelection::Game PromoSelection::getGameHasIcon() const {
    const Stored stored = readStored();
    if (!stored.games || stored.games->empty()) return nullptr;
    const std::string clicks = prefs().get(keys::kPromoClicks);
    const engine::Json* anyCached = nullptr;
    for (const engine::Json& game : *stored.games) {
        if (!isCached(firstPicture(game["icon"].text()))) continue;
        if (!wasClicked(clicks, pkgOf(game))) return recordOf(game, true);
        if (!anyCached) anyCached = &game;
    }
    return anyCached ? recordOf(*anyCached, true) : nullptr;
}

std::vector<PromoSelection::Game> PromoSelection::getListGamePromo(int num) {
    std::vector<Game> result;
    const Stored stored = readStored();
    if (!stored.games) return result;
    const engine::Json::List& games = *stored.games;
    const size_t count = games.size();
    int start = prefs().get(keys::kPromoListStart);
    // The start was saved by an earlier call, perhaps for a longer list; an index outside this one
    // falls back to 0.
    if (start < 0 || size_t(start) >= count) start = 0;
    engine::Log::info(fmt::format("mysdk: fir getListGamePromo idxproed={}", start));
    const std::string clicks = prefs().get(keys::kPromoClicks);
    std::vector<Game> spare;
    size_t at = size_t(start);
    // An empty list must not get into the loop, where the index is taken modulo `count`.
    if (count > 0) {
        size_t visited = 0;
        do {
            const engine::Json& game = games[at];
            (wasClicked(clicks, pkgOf(game)) ? spare : result).push_back(recordOf(game, false));
            // Goes round at most once. With 4 games, start 3, `num` 2 and no clicks, it takes
            // games 3 and 0 and leaves 1 as the start for the next call.
            at = (at + 1) % count;
            ++visited;
        } while (int(result.size()) < num && visited < count);
    }
    prefs().set(keys::kPromoListStart, int(at));
    // Clicked games fill the places still free, in the order they were passed; a list shorter than
    // `num` gives a shorter result.
    for (size_t i = 0; int(result.size()) < num && i < spare.size(); ++i) result.push_back(spare[i]);
    if (!result.empty()) downLoadIconPromoGame(stored.doc["games"], result.back()->pkg);
    return result;
}

void PromoSelection::appendClick(bool native, const std::string& pkg) {
    const TextKey key = native ? keys::kPromoClicksNative : keys::kPromoClicks;
    // Each click is added as ";package,milliseconds". The leading ";" is written for the first one
    // too, because `wasClicked` requires it.
    prefs().set(key, prefs().get(key) + ";" + pkg + "," + std::to_string(GameHelper::CurrentTimeMilisReal()));
}

void PromoSelection::reportClick(const PromoGameOb& game, const char* event) {
    FIRhelper::logEvent(event);
    // Without an attribution service the click is still logged as an analytics event.
    if (auto* attribution = engine::Attribution::currentOrNull())
        attribution->openStoreAttributed(game.appid, kPromoCampaign,
                                         {{"af_promo_appid", StoreLinks::packageId()}});
}

void PromoSelection::openGame(const PromoGameOb& game) {
    GameHelper* device = GameHelper::Instance();
    if (!device) return;
    // A link of up to 10 characters counts as none, and the store page of the package is opened
    // instead.
    if (game.link.size() > kShortestLink)
        device->gotoLink(game.link);
    else
        device->gotoStore(game.pkg);
}

void PromoSelection::onClickPromoGame(const Game& game) {
    if (!game) return;
    const Game keep = game;  // the caller's record may be the pick dropped below
    // Recorded before a new pick is made, so that `getGamePromo` already sees this game as clicked
    // and passes over it.
    appendClick(false, keep->pkg);
    reportClick(*keep, "click_promo");
    // A click on some other game, for instance one from the list, leaves the held pick as it is.
    if (!gamePromoCurr_ || keep->name == gamePromoCurr_->name) {
        gamePromoCurr_.reset();
        getGamePromo();
    }
    openGame(*keep);
}

void PromoSelection::checkOvertimePromoClick() {
    const std::string clicks = prefs().get(keys::kPromoClicks);
    const int64_t now = GameHelper::CurrentTimeMilisReal();
    std::string kept;
    bool expired = false;
    for (const std::string& piece : engine::split(clicks, ';')) {
        std::vector<std::string> parts = engine::split(piece, ',');
        // Pieces that are not exactly a package and a time are not carried into `kept`.
        if (parts.size() != 2) continue;
        int64_t at = 0;
        const std::string& time = parts[1];
        auto [end, error] = std::from_chars(time.data(), time.data() + time.size(), at);
        // The whole text must be a number: "12x" parses as 12 but stops before the end, and is
        // left out.
        if (error != std::errc() || end != time.data() + time.size()) continue;
        // A click exactly 24 hours old is still kept; one millisecond more and it goes, and the
        // game can be picked as unclicked again.
        if (now - at > kClickExpiresMillis) {
            expired = true;
            continue;
        }
        // Each kept click keeps its leading ";", the form every click is found by.
        kept += ";" + piece;
    }
    // Written only when a click has expired, so malformed pieces stay stored until then. The
    // native click record is not touched here; `getGame4Native` empties it by its own rule.
    if (expired) prefs().set(keys::kPromoClicks, kept);
}

// ---- native slots ----

PromoSelection::Game PromoSelection::getGame4Native(Orient orient) {
    const int64_t now = SdkUtil::CurrentTimeMilis();
    if (tMemPromo4Native_ < 0) tMemPromo4Native_ = now;
    if (gameNtPromoCurr_ && now - tMemPromo4Native_ < kNativePickKeptMillis) return gameNtPromoCurr_;
    const Stored stored = readStored();
    // A list that cannot be read leaves the earlier native pick in use; the pick is dropped only
    // below, once there is a list to choose from.
    if (!stored.games) return gameNtPromoCurr_;
    const engine::Json::List& games = *stored.games;
    const std::string preferred = prefs().get(keys::kPromoNextNative);
    gameNtPromoCurr_.reset();
    if (games.empty()) {
        prefs().set(keys::kPromoClicksNative, "");
        prefs().set(keys::kPromoNextNative, "");
        return nullptr;
    }
    const std::string_view picture = orient == Orient::Horizontal ? "ad_h" : "ad_v";
    const std::string clicks = prefs().get(keys::kPromoClicksNative);
    const size_t count = games.size();
    size_t eligible = 0, clickedEligible = 0;
    size_t firstClicked = count, fallback = count, picked = count;
    for (size_t i = 0; i < count; ++i) {
        const engine::Json& game = games[i];
        // Games without a picture for this orientation take no part, neither as a pick nor in the
        // counts.
        if (!game.contains(picture)) continue;
        ++eligible;
        if (wasClicked(clicks, pkgOf(game))) {
            ++clickedEligible;
            if (firstClicked == count) firstClicked = i;
            continue;
        }
        if (preferred.size() <= kShortestPreferred || preferred == pkgOf(game)) {
            picked = i;
            break;
        }
        if (fallback == count) fallback = i;
    }
    // The two counts are complete only when the loop ran to its end, hence the test on `picked`.
    // With 3 eligible games and all 3 clicked, the record is emptied and a new round begins.
    if (picked == count && clickedEligible == eligible) {
        prefs().set(keys::kPromoClicksNative, "");
        prefs().set(keys::kPromoNextNative, "");
    }
    // An unclicked fallback comes first; the first clicked game serves when there is none, so a
    // slot is still filled after all have been clicked.
    if (picked == count) picked = fallback != count ? fallback : firstClicked;
    if (picked == count) return nullptr;
    // Simply the following game, wrapping: after index 2 of 3 comes 0. It may be clicked or lack
    // the picture; the next choice finds that out and uses its fallback. This also replaces the
    // empty value written when a round ends.
    prefs().set(keys::kPromoNextNative, pkgOf(games[(picked + 1) % count]));
    gameNtPromoCurr_ = recordOf(games[picked], true);
    return gameNtPromoCurr_;
}

PromoSelection::Game PromoSelection::nextPromo4Native() {
    gameNtPromoCurr_.reset();
    return getGame4Native(Orient::Horizontal);
}

void PromoSelection::onclickNativePromo(const Game& game) {
    if (!game) return;
    // Holds the record through the reset below, which may release the pick's own reference to it.
    const Game keep = game;
    appendClick(true, keep->pkg);
    reportClick(*keep, "click_promont");
    if (!gameNtPromoCurr_ || keep->name == gameNtPromoCurr_->name) {
        gameNtPromoCurr_.reset();
        getGame4Native(Orient::Horizontal);
    }
    openGame(*keep);
}

// ---- pictures ----

std::string PromoSelection::cachedIconPath(const PromoGameOb& game) {
    // Built with the same picture type as in `isCached`; with a different one the two would look
    // for the picture under different names.
    return DownLoadUtil::pathCache() + "/" + ImageLoader::url2nameData(game.getImg(0), kPictureType);
}

void PromoSelection::downLoadIconPromoGame(const engine::Json& games, std::string_view pkgstart) const {
    const engine::Json::List* list = games.asList();
    if (!list || list->empty()) return;
    const size_t count = list->size();
    // An empty or unlisted `pkgstart` leaves the start at the first game.
    size_t start = 0;
    for (size_t i = 0; i < count && !pkgstart.empty(); ++i)
        if (pkgOf((*list)[i]) == pkgstart) {
            start = i;
            break;
        }
    // Five games from the start, wrapping, through the image loader's queue; a shorter list asks
    // again for its games, which the loader then finds cached.
    for (size_t k = 0; k < kPreDownloads; ++k) {
        // With 3 games and start 2, the indexes are 2, 0, 1, 2, 0.
        const std::string picture = firstPicture((*list)[(start + k) % count]["icon"].text());
        if (!picture.empty() && !isCached(picture))
            ImageLoader::loadImageTexture(picture, kPreDownloadSize, kPreDownloadSize, nullptr);
    }
}

}  // namespace muster
