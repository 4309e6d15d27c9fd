#!/usr/bin/env bash
# Checks that every include points down the layers, lowest first:
#   platform  <  services layer (foundation, ui, app, services, ads)  <  game  <  content  <  host
# An include names its target by its first folder ("game/..." is the game layer). A file may
# include its own layer and those below it; the driver (tools/drive) and the benchmarks (bench)
# stand above host and may include every layer; the tests may include anything and are not
# checked. Includes without a layer folder (system headers, a tool's own files) are not checked.
# The driver's bot (tools/drive/bot) plays as a player does and includes the platform alone.
#
# Three rules more, which one include root per layer cannot hold:
# - Facade includes. The services layer's folders are subsystems. foundation/ (settings,
#   utilities, events, shared types) and ui/ (the popup and screen framework) are its ground,
#   which every subsystem builds on, also in its headers. app/, services/ and ads/ hold the
#   facades (SDKManager, FIRhelper, AdsHelper, ...), which call each other by design. A facade
#   include is an include, in a header (.h) of the services layer, of a header of app/,
#   services/ or ads/ from another of its folders; such includes belong in .cpp files, so that
#   the facades' headers never form a web.
# - platform/core is the platform's ground (handles, log, dispatcher): it includes no other
#   platform folder.
# - The platform's folders include each other without a cycle: an include from one platform
#   folder to another is a fault when the other reaches the first again through its includes.
#
# It runs tools/check_keys.sh too, which checks that every stored settings key is named once.
#
# Prints one line per fault, as FILE:LINE: what is wrong, and exits 1 when there is any.
set -euo pipefail
cd "$(dirname "$0")/.."

sources=$(git ls-files 'src/*.h' 'src/*.cpp' 'tools/drive/*.h' 'tools/drive/*.cpp' 'bench/*.h' 'bench/*.cpp')
[ -z "$sources" ] && exit 0

# FILE:LINE:#include "PATH" for every quoted include.
includes=$(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]+"' $sources || true)

faults=$(awk '
function layerOf(folder) {
    if (folder == "platform") return 0
    if (folder in services) return 1
    if (folder == "game") return 2
    if (folder == "content") return 3
    if (folder == "host") return 4
    return -1
}
function layerName(n) {
    return n == 0 ? "platform" : n == 1 ? "services layer" : n == 2 ? "game" : n == 3 ? "content" : n == 4 ? "host" : "tools"
}
function named(folder, n) {
    return n == 1 ? layerName(n) " (" folder ")" : layerName(n)
}
BEGIN {
    split("foundation ui app services ads", list, " ")
    for (i in list) services[list[i]] = 1
    split("app services ads", list, " ")
    for (i in list) facades[list[i]] = 1
}
# FILE:LINE:#include "PATH"
NF > 0 {
        file = $0; sub(/:.*/, "", file)
        rest = substr($0, length(file) + 2)
        line = rest; sub(/:.*/, "", line)
        target = rest; sub(/^[^"]*"/, "", target); sub(/".*$/, "", target)
        split(target, parts, "/")
        to = parts[1]
        toLayer = layerOf(to)
        if (toLayer < 0) next

        split(file, path, "/")
        if (path[1] == "src") {
            from = path[2]
            fromLayer = layerOf(from)
        } else {
            from = path[1]
            fromLayer = 5  # tools/drive and bench stand above host
        }
        if (fromLayer < 0) next

        if (file ~ /^tools\/drive\/bot\// && toLayer > 0) {
            printf "%s:%s: the bot includes \"%s\": it sees the platform alone (includes point down: host → content → game → services layer → platform)\n", \
                file, line, target
            next
        }
        if (toLayer > fromLayer) {
            printf "%s:%s: upward include of \"%s\": %s may not include %s (includes point down: host → content → game → services layer → platform)\n", \
                file, line, target, named(from, fromLayer), named(to, toLayer)
            next
        }
        if (fromLayer == 1 && toLayer == 1 && file ~ /\.h$/ && from != to && (to in facades)) {
            printf "%s:%s: facade include of \"%s\" in a header: %s/ reaches the facades of %s/ from its .cpp files only\n", \
                file, line, target, from, to
        }
        if (from == "platform" && to == "platform") {
            fromFolder = path[3]
            toFolder = parts[2]
            if (fromFolder != toFolder && index(toFolder, ".") == 0) {
                if (fromFolder == "core")
                    printf "%s:%s: platform/core includes \"%s\": the ground (handles, log, dispatcher) includes no other platform folder\n", \
                        file, line, target
                if (!((fromFolder, toFolder) in edge)) edge[fromFolder, toFolder] = file ":" line
                folders[fromFolder] = 1
                folders[toFolder] = 1
            }
        }
}
# An include between two platform folders closes a cycle when the included folder reaches the
# including one again.
END {
    for (a in folders)
        for (b in folders) reach[a, b] = ((a, b) in edge)
    for (k in folders)
        for (a in folders)
            if (reach[a, k])
                for (b in folders)
                    if (reach[k, b]) reach[a, b] = 1
    for (key in edge) {
        split(key, ends, SUBSEP)
        if (reach[ends[2], ends[1]])
            printf "%s: platform/%s includes platform/%s, whose includes lead back to platform/%s: a cycle among the platform folders\n", \
                edge[key], ends[1], ends[2], ends[1]
    }
}' <<<"$includes" | sort)

faults=$(sed '/^$/d' <<<"$faults")
status=0
if [ -n "$faults" ]; then
  echo "$faults"
  echo "layers: $(wc -l <<<"$faults") fault(s)"
  status=1
else
  echo "layers: clean"
fi
# Stored settings keys are named once, on their owners' key lists.
tools/check_keys.sh || status=1
exit $status
