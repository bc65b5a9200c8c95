#!/usr/bin/env bash
# The game's words and their English are one table, data/glossary.tsv (the Latin as the
# screens show it, a tab, the English); everything else that lists them is written from it:
#   glossary.sh [SOURCE_DIR]          rewrites the glossaries of README.md and doc/vortan.6
#   glossary.sh --check [SOURCE_DIR]  says how they differ from what it would write; fails then
#   glossary.sh --cpp TABLE OUT       writes the table as C++ initialisers, for the game's build
# In the table, "## " begins the heading of the entries below it, "#" a comment.
set -euo pipefail

fail() {
    echo "glossary.sh: $*" >&2
    exit 1
}

# The entries, one "latin<TAB>english" line each in the table's order ("<TAB>heading" for a
# heading), once every entry is
# one the outputs can carry: the Latin begins with a letter and ends without a blank (entries
# are matched against the screens' text in UTF-8, word for word), and no field holds a
# character that a Markdown table, a roff request or a C++ string would read otherwise.
entries() {
    LC_ALL=C awk -F '\t' '
        /^## / { print "\t" substr($0, 4); next }
        /^#/ || /^[[:space:]]*$/ { next }
        {
            where = FILENAME ":" FNR ": "
            if (NF != 2 || $1 == "" || $2 == "") { print where "not one Latin and one English" > "/dev/stderr"; bad = 1; next }
            if ($1 !~ /^[A-Za-z\200-\377]/ || $1 ~ / $/ || $0 ~ /[\001-\010\013-\037\177]/) { print where "the Latin must begin with a letter and end without a blank, and no control character" > "/dev/stderr"; bad = 1 }
            if ($0 ~ /[|\\"*_`]/) { print where "no | \\ \" * _ or ` in an entry" > "/dev/stderr"; bad = 1 }
            if ($1 in seen) { print where "\"" $1 "\" is entered twice" > "/dev/stderr"; bad = 1 }
            seen[$1] = 1
            print $1 "\t" $2
        }
        END { exit bad }' "$1"
}

readme_section() {
    echo '<!-- Written by scripts/glossary.sh from data/glossary.tsv: edit the table, not this. -->'
    awk -F '\t' '
        $1 == "" { print ""; print "#### " $2; print ""; print "| Latin | English |"; print "|---|---|"; next }
        { print "| " $1 " | " $2 " |" }'
    echo '<!-- The end of the glossary. -->'
}

# roff: a line of text that begins with a dot or an apostrophe would be a request.
manual_section() {
    echo '.\" Written by scripts/glossary.sh from data/glossary.tsv: edit the table, not this.'
    awk -F '\t' '
    $1 == "" { print ".SS \"" $2 "\""; next }
    {
        english = $2
        if (english ~ /^[.\047]/) english = "\\&" english
        print ".TP"
        print ".B \"" $1 "\""
        print english
    }'
    echo '.\" The end of the glossary.'
}

# The file with the section between its first and last marker lines replaced.
replaced() {
    local file=$1 first=$2 last=$3 section=$4
    grep -qF -- "$first" "$file" || fail "$file has no line with \"$first\""
    grep -qF -- "$last" "$file" || fail "$file has no line with \"$last\""
    FIRST=$first LAST=$last SECTION=$section awk '
        !inside && index($0, ENVIRON["FIRST"]) {
            while ((getline line < ENVIRON["SECTION"]) > 0) print line
            inside = 1
            next
        }
        inside && index($0, ENVIRON["LAST"]) { inside = 0; next }
        !inside { print }' "$file"
}

if [ "${1:-}" = "--cpp" ]; then
    [ $# = 3 ] || fail "usage: glossary.sh --cpp TABLE OUT"
    list=$(entries "$2")
    {
        echo "// Written by scripts/glossary.sh from data/glossary.tsv."
        awk -F '\t' '$1 != "" { print "{\"" $1 "\", \"" $2 "\"}," }' <<<"$list"
    } >"$3.new"
    mv "$3.new" "$3"
    exit 0
fi

check=0
if [ "${1:-}" = "--check" ]; then
    check=1
    shift
fi
source_dir=${1:-$(dirname "$0")/..}
list=$(entries "$source_dir/data/glossary.tsv")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
readme_section <<<"$list" >"$work/readme"
manual_section <<<"$list" >"$work/manual"
status=0
for pair in "README.md:readme:<!-- Written by scripts/glossary.sh:<!-- The end of the glossary. -->" \
            "doc/vortan.6:manual:.\\\" Written by scripts/glossary.sh:.\\\" The end of the glossary."; do
    IFS=: read -r file section first last <<<"$pair"
    replaced "$source_dir/$file" "$first" "$last" "$work/$section" >"$work/new"
    if [ "$check" = 1 ]; then
        if ! diff -u --label "$file" --label "$file as scripts/glossary.sh writes it" \
                "$source_dir/$file" "$work/new"; then
            status=1
        fi
    elif ! cmp -s "$source_dir/$file" "$work/new"; then
        cp "$work/new" "$source_dir/$file"
        echo "glossary.sh: wrote the glossary of $file"
    fi
done
[ "$status" = 0 ] || echo "glossary.sh: run scripts/glossary.sh to write the glossaries from data/glossary.tsv" >&2
exit "$status"
