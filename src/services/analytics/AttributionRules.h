#pragma once
// Rules of the attribution component that need nothing but text: the map of media-source short
// codes that the remote ad policy names campaigns by, and the level-milestone rules. Pure
// functions.

#include <string>
#include <string_view>

#include "platform/text/OrderedMap.h"

namespace muster {

// Short code ("gg", "fb", ...) → the attribution service's full media-source name.
using MediaSourceMap = engine::OrderedMap<std::string, std::string>;

// The map as every launch starts with it.
MediaSourceMap baseMediaSources();
// Adds or replaces entries from pairs separated by ";", each a short code and a full name
// separated by ","; a pair without exactly two non-empty parts is skipped.
void mapNewMediaSource(MediaSourceMap& map, std::string_view text);
// Whether the media source ends with the full name of the short code (case-sensitive); an
// unknown code gives false.
bool sameSource(const MediaSourceMap& map, std::string_view shortCode, std::string_view mediaSource);

// Whether a level matches the first rule that applies to it. Rules are separated by ","; each is
// a start level, optionally "-" and an end level, then ":" and a step: the start and end levels
// match, and between them every level that is a multiple of the step (-1: every level; 0: none).
bool isMatchRules(int level, std::string_view rules);

}  // namespace muster
