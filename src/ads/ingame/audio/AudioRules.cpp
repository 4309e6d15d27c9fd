/*
 * Turns a rotation text into a list of network types, and walks such a list from a cursor by
 * asking a predicate about each entry. Neither function keeps state, so the caller has to store
 * the returned cursor and pass it back for the rotation to advance.
 */
#include "ads/ingame/audio/AudioRules.h"

#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"

namespace muster {

std::vector<int> audioRotation(std::string_view text, const std::function<bool(int)>& registered,
                               std::span<const int> sceneTypes) {
    const std::vector<std::string> pieces = engine::split(text, ',', engine::SplitMode::DropEmpty);
    if (pieces.empty()) return {sceneTypes.begin(), sceneTypes.end()};
    std::vector<int> out;
    for (const std::string& piece : pieces) {
        const std::optional<int32_t> type = engine::tryParseInt(piece);
        if (type && registered(*type)) out.push_back(*type);
    }
    return out;
}

AudioChoice chooseAudio(std::span<const int> rotation, int cursor, const std::function<bool(int)>& accepts) {
    const int n = int(rotation.size());
    if (cursor < 0 || cursor >= n) cursor = 0;
    for (int tries = 0; tries < n; ++tries) {
        const int type = rotation[size_t(cursor)];
        // The cursor moves before the answer is known: with three entries and cursor 2, refusing
        // entry 2 wraps to 0, and accepting entry 0 returns cursor 1.
        cursor = cursor + 1 >= n ? 0 : cursor + 1;
        if (accepts(type)) return {type, cursor};
    }
    return {-1, cursor};
}

}  // namespace muster
