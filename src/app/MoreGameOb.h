#pragma once
// One entry of the more-games list that remote configuration fills: a game of the maker's with
// its picture, store link and playable ad. Its text form is how the list is kept in the setting
// "my_more_game_data_mem": "name:..,icon:..,gid:..,play:N,stic:N,ads:.." and ",link:.." when
// there is a link.

#include <string>

namespace muster {

struct MoreGameOb {
    std::string gameName;
    std::string icon;
    std::string gameId;
    int playOnClient = 0;  // 1: the playable ad is a text document
    int isStatic = 0;      // 1: the playable ad is a picture
    std::string playAbleAds;
    std::string linkStore;

    std::string ToString() const;
    // Reads the text form; false (the record then holds what was read so far) for a text of 10
    // characters or fewer, fewer than five parts, or a number that does not parse.
    bool fromString(const std::string& data);
};

}  // namespace muster
