#!/usr/bin/env bash
# Checks that every stored settings key in src/ is spelled once, on its owner's key list (a header
# that expands MUSTER_PREF_KEY_LIST; see src/foundation/PrefKey.h). Outside the lists, and apart
# from comments, a fault is
# - a text literal equal to a listed stored name or family prefix, or starting with a prefix;
# - a text literal as the first argument of a settings read or write by name: getInt, setInt,
#   getString, setString, HasKey, hasKey or deleteKey on anything, and get, set, getFloat or
#   setFloat on the settings store or PlayerPrefsBase (`prefs`, `settings`, `store()`,
#   `Instance()`). Animator and material parameters, which share the float operations' names, are
#   no stored keys.
# Names that come from outside (the driver's `setting` and `get` commands, tests) are not checked.
#
# Prints one line per fault, as FILE:LINE: what is wrong, and exits 1 when there is any.
set -euo pipefail
cd "$(dirname "$0")/.."

sources=$(git ls-files 'src/*.h' 'src/*.cpp')
[ -z "$sources" ] && exit 0
lists=$(grep -l 'MUSTER_PREF_KEY_LIST(k' $sources || true)

# NAME<TAB>FORM for every KEY and FAMILY line of the lists.
names=$(awk '
/^[[:space:]]*(KEY|FAMILY)\(/ {
    form = $0; sub(/^[[:space:]]*/, "", form); sub(/\(.*/, "", form)
    if (match($0, /"[^"]*"/)) print substr($0, RSTART + 1, RLENGTH - 2) "\t" form
}' $lists)

# FILE<TAB>LINE<TAB>LITERAL<TAB>CODE BEFORE IT for every text literal outside comments, in files
# that are not lists.
others=$(grep -vxF -f <(printf '%s\n' $lists) <<<"$sources" || true)
literals=$(awk '
FNR == 1 { inBlock = 0 }
{
    line = $0; code = ""; i = 1; n = length(line)
    while (i <= n) {
        c = substr(line, i, 1)
        if (inBlock) {
            if (substr(line, i, 2) == "*/") { inBlock = 0; i += 2 } else i++
            continue
        }
        if (inRaw) {
            end = index(substr(line, i), rawEnd)
            if (end == 0) { i = n + 1; continue }
            inRaw = 0; i += end - 1 + length(rawEnd); continue
        }
        two = substr(line, i, 2)
        if (two == "//") break
        if (two == "/*") { inBlock = 1; i += 2; continue }
        if (c == "R" && substr(line, i + 1, 1) == "\"" && substr(line, i - 1, 1) !~ /[A-Za-z0-9_]/) {
            open = index(substr(line, i + 2), "(")
            rawEnd = ")" substr(line, i + 2, open - 1) "\""
            inRaw = 1; i += 2 + open; continue
        }
        if (c == "\x27") {
            j = i + 1
            while (j <= n && substr(line, j, 1) != "\x27") j += (substr(line, j, 1) == "\\") ? 2 : 1
            code = code "?"; i = j + 1; continue
        }
        if (c == "\"") {
            j = i + 1; text = ""
            while (j <= n && substr(line, j, 1) != "\"") {
                if (substr(line, j, 1) == "\\") { text = text substr(line, j, 2); j += 2 }
                else { text = text substr(line, j, 1); j++ }
            }
            printf "%s\t%d\t%s\t%s\n", FILENAME, FNR, text, code
            code = code "\"\""; i = j + 1; continue
        }
        code = code c; i++
    }
}' $others)

faults=$(awk -F'\t' '
# A family pattern with the id inside ("mem_df{}_full_id") is checked by its part before the id;
# one with the id first ("{}_status", keys named after a package) by its part after the id, as
# the whole literal (a text that is only that suffix).
function familyPrefix(name,    at) { at = index(name, "{}"); return at ? substr(name, 1, at - 1) : name }
function familyMatches(text, name,    prefix) {
    prefix = familyPrefix(name)
    if (prefix != "") return index(text, prefix) == 1
    return text == substr(name, 3)
}
NR == FNR { form[$1] = $2; next }
{
    file = $1; line = $2; text = $3; before = $4
    if (text in form) {
        printf "%s:%s: the stored key \"%s\" is spelled outside its key list: use the list'"'"'s key\n", file, line, text
        next
    }
    for (name in form)
        if (form[name] == "FAMILY" && familyMatches(text, name)) {
            printf "%s:%s: \"%s\" spells a key of the family \"%s\" outside its key list: use the family\n", file, line, text, name
            next
        }
    if (before ~ /(getInt|setInt|getString|setString|HasKey|hasKey|deleteKey)[[:space:]]*\([[:space:]]*$/ ||
        before ~ /(prefs|prefs\(\)|settings|store\(\)|Instance\(\))[[:space:]]*(\.|->)[[:space:]]*(get|set|getFloat|setFloat)[[:space:]]*\([[:space:]]*$/)
        printf "%s:%s: the stored key \"%s\" is named in the call: add it to its owner'"'"'s key list (foundation/PrefKey.h)\n", file, line, text
}' <(printf '%s\n' "$names") <(printf '%s\n' "$literals") | sort)

faults=$(sed '/^$/d' <<<"$faults")
if [ -n "$faults" ]; then
  echo "$faults"
  echo "keys: $(wc -l <<<"$faults") fault(s)"
  exit 1
fi
echo "keys: clean ($(wc -l <<<"$names") names on $(wc -w <<<"$lists") lists)"
