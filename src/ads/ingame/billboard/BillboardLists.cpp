/*
 * Turns the manager's setting texts into lists. Everything is cut by split, which keeps empty
 * pieces, and each parser decides what an empty piece means: the integer lists drop it, while
 * creatives and id groups keep it as an empty string.
 */
#include "ads/ingame/billboard/BillboardLists.h"

#include <algorithm>
#include <charconv>

namespace muster::billboard {

namespace {
// Every piece between separators, empty ones kept.
std::vector<std::string> split(std::string_view text, char separator) {
    // The result has at least one piece, even for empty text, so parseDefaults may read parts[0]
    // unchecked.
    std::vector<std::string> pieces;
    size_t from = 0;
    for (;;) {
        size_t at = text.find(separator, from);
        pieces.emplace_back(
            text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
        if (at == std::string_view::npos) return pieces;
        from = at + 1;
    }
}

bool parseInt(std::string_view text, int& value) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    // from_chars accepts no leading plus, so one is removed first. The end check then rejects
    // "12x", and an overflowing number fails through the error code.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}
}  // namespace

std::vector<int> parseIntList(std::string_view text) {
    std::vector<int> values;
    for (const auto& piece : split(text, ','))
        if (int v = 0; !piece.empty() && parseInt(piece, v)) values.push_back(v);
    return values;
}

std::vector<int> parseRotation(std::string_view text, const std::vector<int>& registered,
                               const std::vector<int>& sceneOrder) {
    auto pieces = split(text, ',');
    // Both "" and ",," give the scene order, but "x" counts as an entry and leaves the rotation
    // empty. Repeated networks stay repeated.
    if (std::all_of(pieces.begin(), pieces.end(), [](const auto& p) { return p.empty(); })) return sceneOrder;
    std::vector<int> rotation;
    for (int v : parseIntList(text))
        if (std::find(registered.begin(), registered.end(), v) != registered.end()) rotation.push_back(v);
    return rotation;
}

std::vector<CreativeText> parseDefaults(std::string_view text) {
    std::vector<CreativeText> creatives;
    // Without this, empty text would yield one creative with one empty address.
    if (text.empty()) return creatives;
    for (const auto& record : split(text, '#')) {
        auto parts = split(record, ';');
        CreativeText creative;
        creative.urlImgs = split(parts[0], ',');
        // A record with a second ";" keeps its images but gets no link.
        if (parts.size() == 2) creative.urlStore = parts[1];
        creatives.push_back(std::move(creative));
    }
    return creatives;
}

std::vector<std::vector<std::string>> parseIdGroups(std::string_view text) {
    std::vector<std::vector<std::string>> groups;
    for (const auto& group : split(text, '#')) groups.push_back(split(group, ';'));
    return groups;
}

int cursorInRange(int stored, int count) {
    // Out of range restarts at 0 instead of clamping: 5 of 3 gives 0. A count of 0 also gives 0,
    // so callers must check for an empty list before indexing.
    return stored >= 0 && stored < count ? stored : 0;
}

}  // namespace muster::billboard
