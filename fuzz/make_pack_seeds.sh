#!/usr/bin/env bash
# Makes the pack fuzzer's seeds in fuzz/seeds/pack/ with zorblax-pack from shipped levels
# and their solutions: packed files as the tool writes them, and the same packs as entry
# lists (name, a zero byte, its bytes, a zero byte), the fuzzer's other form of input.
#
#   fuzz/make_pack_seeds.sh [BUILD_DIR]      (default build; needs zorblax-pack built)
set -euo pipefail
cd "$(dirname "$0")/.."
pack_tool=${1:-build}/tools/pack/zorblax-pack
seeds=fuzz/seeds/pack
work=$(mktemp -d)
trap 'rm -rf -- "$work"' EXIT
mkdir -p "$seeds"

folder() {  # name, levels...: a folder of those shipped levels as 1, 2, ... with their solutions
  local dir=$work/$1 n=1
  shift
  mkdir -p "$dir"
  for level in "$@"; do
    cp "data/lvl$level.txt" "$dir/lvl$n.txt"
    cp "tests/solutions/lvl$level.txt" "$dir/lvl$n.proof.txt"
    n=$((n + 1))
  done
  echo "$dir"
}

# entries FILE.zorblax OUT: the pack's entries as the fuzzer's entry list
entries() {
  python3 - "$1" "$2" <<'PY'
import sys, zipfile
with zipfile.ZipFile(sys.argv[1]) as z, open(sys.argv[2], "wb") as out:
    out.write(b"".join(info.filename.encode() + b"\0" + z.read(info) + b"\0" for info in z.infolist()))
PY
}

"$pack_tool" make "$(folder three 2 13 61)" -o "$seeds/three_levels.zorblax" --title Three --author Seeds
melon=$(folder melon 2)
cp data/melon.bmp "$melon/"
"$pack_tool" make "$melon" -o "$seeds/with_melon.zorblax" --title Melon --no-rate
"$pack_tool" make "$(folder first 1)" -o "$seeds/one_level.zorblax" --title One --no-rate
entries "$seeds/three_levels.zorblax" "$seeds/three_levels.entries"
entries "$seeds/one_level.zorblax" "$seeds/one_level.entries"
ls -l "$seeds"
