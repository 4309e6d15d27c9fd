#pragma once
// One of the maker's own full-screen ads: its id, a link, the store id of the advertised app
// (or a web address) and its downloaded picture. Text form: "id:7,link:L" with ",gid:G" when
// there is a game id. Reading wants the id and the link; the game id is optional.

#include <memory>
#include <string>

#include "platform/graphics/Texture2D.h"

namespace muster {

struct MyOpenAdsOb {
    int idOb = 0;
    std::string linkAds;
    std::string gameId;
    std::shared_ptr<engine::Texture2D> texture;  // not part of the text form

    std::string ToString() const;
    // False for a missing or short text, a missing id or link, or an id that is not a number;
    // the record is then unchanged.
    bool fromString(const std::string& data);
};

}  // namespace muster
