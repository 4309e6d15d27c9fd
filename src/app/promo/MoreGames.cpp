/*
 * Turns the stored setting into records and back, and requests the files that the records name.
 * load and save share one key and the ";" separator, so a change to either must be made in both.
 */
#include "app/promo/MoreGames.h"

#include "app/ShellKeys.h"
#include "foundation/PlayerPrefsBase.h"
#include "foundation/web/DownLoadUtil.h"
#include "foundation/web/ImageLoader.h"
#include "platform/core/Log.h"
#include "platform/text/Strings.h"

namespace muster::MoreGames {

namespace {
constexpr size_t kShortestAddress = 10;
constexpr int kIconSize = 100;

// Into the image cache; nobody waits for it.
void cachePicture(const std::string& url) {
    ImageLoader::loadImageTexture(url, kIconSize, kIconSize, nullptr);
}
}  // namespace

void load(std::vector<MoreGameOb>& list) {
    engine::Log::info("mysdk: Sdkmanager loadMoreGame");
    const std::string stored = PlayerPrefsBase::Instance().get(shell_keys::kMoreGames);
    for (const std::string& part : engine::split(stored, ';')) {
        MoreGameOb entry;
        // The list is not cleared first, so loading twice into the same one doubles its entries.
        if (entry.fromString(part)) list.push_back(std::move(entry));
    }
}

void save(const std::vector<MoreGameOb>& list) {
    engine::Log::info("mysdk: Sdkmanager saveMoreGame");
    std::vector<std::string> parts;
    parts.reserve(list.size());
    for (const MoreGameOb& entry : list) parts.push_back(entry.ToString());
    PlayerPrefsBase::Instance().set(shell_keys::kMoreGames, engine::join(parts, ";"));
}

void download(const std::vector<MoreGameOb>& list) {
    engine::Log::info("mysdk: Sdkmanager downMoreGame");
    const std::string button = PlayerPrefsBase::Instance().get(shell_keys::kMoreGamesButton);
    // An empty setting, or one of up to 10 characters, requests no picture.
    if (button.size() > kShortestAddress) cachePicture(button);
    for (const MoreGameOb& entry : list) {
        // isStatic is tested first, so an entry with both flags at 1 is fetched as an image. With
        // neither at 1, only its icon is requested.
        if (entry.isStatic == 1)
            DownLoadUtil::downloadImg(entry.playAbleAds, "", nullptr);
        else if (entry.playOnClient == 1)
            DownLoadUtil::downloadText(entry.playAbleAds, "", nullptr);
        cachePicture(entry.icon);
    }
}

}  // namespace muster::MoreGames
