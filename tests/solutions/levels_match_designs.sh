#!/bin/sh
# The shipped level files are exactly what their designs make, every design is shipped,
# and the designs have no problems (a melon inside a box, a guard off its box, ...).
# usage: levels_match_designs.sh PYTHON REPO
set -eu
python=$1
repo=$2
made=$(mktemp -d)
trap 'rm -rf "$made"' EXIT
"$python" "$repo/tools/levelgen/make_levels.py" --out "$made"
status=0
for file in "$repo"/data/lvl*.txt; do
    name=$(basename "$file")
    if [ ! -f "$made/$name" ]; then
        echo "$name is shipped but no design makes it"
        status=1
    elif ! cmp -s "$file" "$made/$name"; then
        echo "$name differs from what its design makes: run tools/levelgen/make_levels.py"
        status=1
    fi
done
for file in "$made"/lvl*.txt; do
    [ -f "$repo/data/$(basename "$file")" ] || { echo "$(basename "$file") is designed but not shipped"; status=1; }
done
exit $status
