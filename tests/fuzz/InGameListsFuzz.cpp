// Fuzz target: the in-game ads' remote texts of any content. The billboard rotation, the video
// slots, the default creatives and the id groups, and the audio rotation and its choice, read
// without fault; every list keeps only what it may hold (registered networks, pieces of the
// text, one record per "#" piece), and a cursor always lands inside its list.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "ads/ingame/audio/AudioRules.h"
#include "ads/ingame/billboard/BillboardLists.h"

namespace {
void check(bool holds) {
    if (!holds) std::abort();
}

size_t countOf(std::string_view text, char c) {
    return size_t(std::count(text.begin(), text.end(), c));
}

bool isRegistered(int type) {
    return type >= 0 && type <= 4;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace muster;
    using namespace muster::billboard;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<int> registered{0, 1, 2, 3, 4}, sceneOrder{0, 1, 2, 3, 4};

    const std::vector<int> values = parseIntList(text);
    check(values.size() <= countOf(text, ',') + 1);
    for (int v : values) check(text.find(std::to_string(v).substr(v < 0 ? 1 : 0)) != std::string_view::npos);

    const std::vector<int> rotation = parseRotation(text, registered, sceneOrder);
    for (int type : rotation) check(isRegistered(type));
    check(rotation.size() <= std::max(values.size(), sceneOrder.size()));

    const std::vector<CreativeText> creatives = parseDefaults(text);
    check(creatives.size() == (text.empty() ? 0 : countOf(text, '#') + 1));
    size_t addresses = 0;
    for (const CreativeText& creative : creatives) {
        check(!creative.urlImgs.empty());
        addresses += creative.urlImgs.size();
        for (const std::string& address : creative.urlImgs)
            check(address.find_first_of("#;,") == std::string::npos);
        check(creative.urlStore.find_first_of("#;") == std::string::npos);
    }
    check(addresses <= countOf(text, ',') + creatives.size());

    const std::vector<std::vector<std::string>> groups = parseIdGroups(text);
    check(groups.size() == countOf(text, '#') + 1);
    size_t ids = 0;
    for (const auto& group : groups) ids += group.size();
    check(ids == countOf(text, ';') + groups.size());

    const int stored = values.empty() ? 0 : values.front();
    const int at = cursorInRange(stored, int(creatives.size()));
    check(at == 0 || (at >= 0 && at < int(creatives.size())));

    const std::vector<int> audio = audioRotation(text, isRegistered, sceneOrder);
    for (int type : audio) check(isRegistered(type));
    // Accept only the last listed network: the choice either finds it or uses up every entry.
    const int wanted = audio.empty() ? -1 : audio.back();
    const AudioChoice choice = chooseAudio(audio, stored, [wanted](int type) { return type == wanted; });
    check(choice.type == wanted);
    check(audio.empty() ? choice.cursor == 0 : (choice.cursor >= 0 && choice.cursor < int(audio.size())));
    return 0;
}
