#include "services/promotion/PromoSelection.h"

#include <algorithm>

#include "app/promo/PromoGameOb.h"
#include "foundation/PerEngine.h"
#include "foundation/web/DownLoadUtil.h"
#include "foundation/web/ImageLoader.h"
#include "platform/engine/Engine.h"
#include "platform/files/Files.h"

namespace muster {

namespace {
constexpr int kPictureType = 1;
}

PromoSelection& PromoSelection::current() {
    return perEngine<PromoSelection>();
}

void PromoSelection::store(std::vector<Game> games) {
    std::erase(games, nullptr);
    games_ = std::move(games);
    start_ = 0;
    current_.reset();
}

std::string PromoSelection::keyOf(const PromoGameOb& game) {
    return game.pkg + "|" + game.appid;
}

bool PromoSelection::wasClicked(const PromoGameOb& game) const {
    return clicked_.count(keyOf(game)) > 0;
}

std::vector<PromoSelection::Game> PromoSelection::list(int num) {
    std::vector<Game> chosen;
    if (games_.empty() || num <= 0) return chosen;
    const size_t count = games_.size();
    const size_t from = start_ % count;
    start_ = (from + 1) % count;
    std::vector<Game> later;
    for (size_t i = 0; i < count; ++i) {
        const Game& game = games_[(from + i) % count];
        (wasClicked(*game) ? later : chosen).push_back(game);
    }
    chosen.insert(chosen.end(), later.begin(), later.end());
    if (chosen.size() > size_t(num)) chosen.resize(size_t(num));
    for (const Game& game : chosen) downloadPictures(*game);
    return chosen;
}

PromoSelection::Game PromoSelection::pick() {
    for (const Game& game : games_)
        if (!wasClicked(*game)) return game;
    return games_.empty() ? nullptr : games_.front();
}

PromoSelection::Game PromoSelection::currentGame() {
    if (!current_) current_ = pick();
    if (current_) downloadPictures(*current_);
    return current_;
}

PromoSelection::Game PromoSelection::nextGame() {
    if (games_.empty()) return nullptr;
    // The game after the current one that is not yet clicked, so the button moves on.
    size_t from = 0;
    if (current_) {
        auto at = std::find(games_.begin(), games_.end(), current_);
        if (at != games_.end()) from = size_t(at - games_.begin()) + 1;
    }
    current_.reset();
    for (size_t i = 0; i < games_.size(); ++i) {
        const Game& game = games_[(from + i) % games_.size()];
        if (!wasClicked(*game)) {
            current_ = game;
            break;
        }
    }
    if (!current_) current_ = games_[from % games_.size()];
    downloadPictures(*current_);
    return current_;
}

std::string PromoSelection::cachedIconPath(const PromoGameOb& game) {
    return DownLoadUtil::pathCache() + "/" + ImageLoader::url2nameData(game.getImg(0), kPictureType);
}

PromoSelection::Game PromoSelection::gameWithCachedIcon() const {
    auto* files = engine::Engine::current().service<engine::Files>();
    if (!files) return nullptr;
    auto cached = [&](const Game& game) {
        return !game->getImg(0).empty() && files->exists(cachedIconPath(*game));
    };
    for (const Game& game : games_)
        if (!wasClicked(*game) && cached(game)) return game;
    for (const Game& game : games_)
        if (cached(game)) return game;
    return nullptr;
}

void PromoSelection::clicked(const Game& game) {
    if (!game) return;
    clicked_.insert(keyOf(*game));
    if (current_ == game) nextGame();
}

void PromoSelection::downloadPictures(const PromoGameOb& game) const {
    for (const std::string& url : game.listImgs)
        if (!url.empty()) DownLoadUtil::downloadImg(url, "", nullptr);
}

}  // namespace muster
