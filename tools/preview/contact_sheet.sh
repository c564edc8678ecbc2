#!/usr/bin/env bash
# Draws every level with zorblax-preview and puts them on one sheet, numbered, eight
# to a row: docs/levels.png by default.
#
#   tools/preview/contact_sheet.sh [BUILD_DIR] [OUT.png]
#
# BUILD_DIR is a configured build tree (default: build); zorblax-preview is built in it
# if it is not there yet. Needs ImageMagick's montage, which is installed if missing.
set -euo pipefail
repo="$(cd "$(dirname "$0")/../.." && pwd)"
build="${1:-$repo/build}"
out="${2:-$repo/docs/levels.png}"
levels=80
columns=8
thumb=292x229   # a third of the window's 875 x 688 pixels

if ! command -v montage >/dev/null 2>&1; then
    echo "montage not found: installing ImageMagick" >&2
    if [ "$(id -u)" -eq 0 ]; then sudo_cmd=(); else sudo_cmd=(sudo); fi
    "${sudo_cmd[@]}" apt-get update -qq >/dev/null
    "${sudo_cmd[@]}" apt-get install -y -qq imagemagick >/dev/null
fi

preview="$build/tools/preview/zorblax-preview"
if [ ! -x "$preview" ]; then
    cmake --build "$build" --target zorblax-preview -j2
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="$work"

tiles=()
for n in $(seq 1 "$levels"); do
    tile="$work/$(printf 'lvl%02d' "$n").png"
    if "$preview" --level-dir "$repo/data" --level "$n" --out "$tile"; then
        tiles+=(-label "Level $n" "$tile")
    else
        echo "level $n could not be drawn" >&2
        exit 1
    fi
done

mkdir -p "$(dirname "$out")"
montage "${tiles[@]}" -tile "${columns}x" -geometry "$thumb+6+6" -pointsize 18 \
    -background white -depth 8 "$out"
echo "wrote $out"
