#pragma once
// Every owner's key list, in one place for the build's check and for the tests and tools that
// walk them all. The build stops when a stored name stands twice on them.

#include <span>
#include <string_view>

#include "foundation/PrefKey.h"

namespace muster {

std::span<const PrefKeyList> allPrefKeyLists();

// The first stored name or family prefix that stands twice on `lists` (on one list or two), or
// that a READ_AS line names without a KEY line on its own list; empty when there is none.
constexpr std::string_view twiceNamed(std::span<const PrefKeyList> lists) {
    using Form = PrefKeyEntry::Form;
    for (size_t a = 0; a < lists.size(); ++a)
        for (size_t i = 0; i < lists[a].entries.size(); ++i) {
            const PrefKeyEntry& e = lists[a].entries[i];
            if (e.form == Form::ReadAs) {
                bool listed = false;
                for (const PrefKeyEntry& other : lists[a].entries)
                    listed = listed || (other.form == Form::Key && other.name == e.name);
                if (!listed) return e.name;
                continue;
            }
            for (size_t b = a; b < lists.size(); ++b)
                for (size_t j = (b == a ? i + 1 : 0); j < lists[b].entries.size(); ++j) {
                    const PrefKeyEntry& f = lists[b].entries[j];
                    if (f.form != Form::ReadAs && f.name == e.name) return e.name;
                }
        }
    return {};
}

}  // namespace muster
