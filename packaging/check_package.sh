#!/usr/bin/env bash
# Checks a built package without installing it:  packaging/check_package.sh FILE.deb
# Its control fields and dependencies, every file it must hold with owner and mode, the
# desktop entry, the level packs' file type, the AppStream metadata and the manual pages; then
# the game and the tools are started from the unpacked tree (through the launcher, from
# another folder, with the game's levels and with a level pack); last, lintian.
set -euo pipefail
deb=$(readlink -f -- "$1")
source_dir=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf -- "$work"' EXIT
failures=0
fail() { echo "check_package: $*" >&2; failures=$((failures + 1)); }

# --- control fields
info=$(dpkg-deb -I "$deb")
field() { dpkg-deb -f "$deb" "$1"; }
[[ $(field Package) == zorblax ]] || fail "Package is $(field Package)"
version=$(sed -n 's/^project(zorblax .*VERSION \([0-9.]*\)).*/\1/p' "$source_dir/CMakeLists.txt")
[[ $(field Version) == "$version" ]] || fail "Version is $(field Version), the project is $version"
[[ $(field Section) == games ]] || fail "Section is $(field Section)"
depends=$(field Depends)
for needed in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libsdl2-2.0-0 libarchive13 libnettle8 \
              fonts-dejavu-core fonts-dejavu-extra fonts-urw-base35 qt6-qpa-plugins; do
  [[ ", $depends," == *", $needed"[\ ,]* ]] || fail "Depends lacks $needed: $depends"
done
recommends=$(field Recommends)
[[ ", $recommends," == *", qt6-wayland"[\ ,]* ]] || fail "Recommends lacks qt6-wayland: $recommends"
grep -qE ' md5sums *$' <<<"$info" || fail "no md5sums"

# --- the file list: owner, mode and the files the game and the desktop need
listing=$(dpkg-deb -c "$deb")
while read -r line; do fail "$line"; done < <(awk '$2 != "root/root" { print "owner " $2 ": " $6 }' <<<"$listing")
paths=$(awk '{ print $6 }' <<<"$listing")
expect=(
  ./usr/games/zorblax ./usr/lib/games/zorblax/zorblax
  ./usr/games/zorblax-sim ./usr/games/zorblax-solve ./usr/games/zorblax-preview
  ./usr/games/zorblax-rate ./usr/games/zorblax-edit ./usr/games/zorblax-pack
  ./usr/share/applications/zorblax.desktop ./usr/share/applications/zorblax-edit.desktop
  ./usr/share/mime/packages/zorblax.xml
  ./usr/share/metainfo/org.example.zorblax.metainfo.xml
  ./usr/share/doc/zorblax/copyright ./usr/share/doc/zorblax/changelog.gz
)
for side in 16 32 48 64 128 256; do expect+=("./usr/share/icons/hicolor/${side}x${side}/apps/zorblax.png"); done
for f in "$source_dir"/data/lvl*.txt "$source_dir"/data/*.bmp "$source_dir"/data/*.BMP; do
  expect+=("./usr/share/games/zorblax/$(basename "$f")")
done
for f in "$source_dir"/data/sounds/*.wav; do expect+=("./usr/share/games/zorblax/sounds/$(basename "$f")"); done
for p in "${expect[@]}"; do grep -qxF -- "$p" <<<"$paths" || fail "missing $p"; done
# Nothing but the game's own files in its data folder (no drawings, no build files).
data_count=$(grep -c '^\./usr/share/games/zorblax/.' <<<"$paths" || true)
# the files, and the sounds' folder itself
expected_data=$(( $(ls "$source_dir"/data/lvl*.txt "$source_dir"/data/*.bmp "$source_dir"/data/*.BMP \
  "$source_dir"/data/sounds/*.wav | wc -l) + 1 ))
[[ $data_count -eq $expected_data ]] || fail "data folder holds $data_count files, expected $expected_data"
# Directories 755, commands 755, every other file 644.
while read -r mode _ _ _ _ path _; do
  case "$mode:$path" in
    d*:*) [[ $mode == drwxr-xr-x ]] || fail "$mode $path" ;;
    *:./usr/games/*|*:./usr/lib/games/zorblax/zorblax) [[ $mode == -rwxr-xr-x ]] || fail "$mode $path" ;;
    *) [[ $mode == -rw-r--r-- ]] || fail "$mode $path" ;;
  esac
done <<<"$listing"

# --- the unpacked tree: desktop entry, metadata, manual pages, programs
dpkg-deb -x "$deb" "$work/root"
root=$work/root
desktop-file-validate "$root"/usr/share/applications/zorblax*.desktop || fail "desktop-file-validate"
appstreamcli validate --no-net "$root/usr/share/metainfo/org.example.zorblax.metainfo.xml" >"$work/as.txt" ||
  { cat "$work/as.txt" >&2; fail "appstreamcli validate"; }
# The metadata together with the desktop entry and icons it points at.
appstreamcli validate-tree --no-net "$root" >"$work/tree.txt" ||
  { cat "$work/tree.txt" >&2; fail "appstreamcli validate-tree"; }
# Level packs: the desktop entry opens them, and *.zorblax is their own type with our icon.
grep -qx 'MimeType=application/x-zorblax-pack;' "$root/usr/share/applications/zorblax.desktop" ||
  fail "the desktop entry does not list application/x-zorblax-pack"
grep -qE '^Exec=zorblax %[fF]$' "$root/usr/share/applications/zorblax.desktop" ||
  fail "the desktop entry's Exec takes no file"
mkdir -p "$work/mime/packages"
cp "$root/usr/share/mime/packages/zorblax.xml" "$work/mime/packages/"
XDG_DATA_DIRS=$work update-mime-database "$work/mime" >"$work/mime.txt" 2>&1 || { cat "$work/mime.txt" >&2; fail "update-mime-database"; }
[[ -s $work/mime.txt ]] && { cat "$work/mime.txt" >&2; fail "update-mime-database warned"; }
grep -qx 'application/x-zorblax-pack:\*\.zorblax' "$work/mime/globs" 2>/dev/null ||
  fail "no glob *.zorblax for application/x-zorblax-pack"
grep -qx 'application/x-zorblax-pack:zorblax' "$work/mime/icons" 2>/dev/null ||
  fail "level packs do not show the game's icon"
for command in "$root"/usr/games/*; do
  name=$(basename "$command")
  page="$root/usr/share/man/man6/$name.6.gz"
  [[ -f $page ]] || { fail "no manual page for $name"; continue; }
  warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
  [[ -z $warnings ]] || fail "manual page $name: $warnings"
done
for program in "$root"/usr/games/zorblax-* "$root"/usr/lib/games/zorblax/zorblax; do
  file -b "$program" | grep -q 'not stripped' && fail "not stripped: $program"
done
sh -n "$root/usr/games/zorblax" || fail "the launcher is not a valid shell script"

# Started through the launcher from an unrelated folder, the game finds its levels.
mkdir "$work/elsewhere"
report=$(cd "$work/elsewhere" && QT_QPA_PLATFORM=offscreen ZORBLAX_FIRST_FRAME_REPORT=1 \
         timeout 60 "$root/usr/games/zorblax") || fail "the unpacked game ended with status $?"
[[ $report == "first frame: level 1, no message" ]] || fail "the unpacked game reported: $report"
sim=$("$root/usr/games/zorblax-sim" --level-dir "$root/usr/share/games/zorblax" --level 1 --seed 1 --ticks 64) ||
  fail "zorblax-sim ended with status $?"
[[ $sim == *'"result": "timeout"'* ]] || fail "zorblax-sim printed: $sim"

# A pack of level 1 with its solution, made, checked and played through the launcher, which
# removes the folder it opened the pack into when the game ends.
pack_tool=$root/usr/games/zorblax-pack
mkdir "$work/levels" "$work/tmp"
cp "$source_dir/data/lvl1.txt" "$work/levels/"
cp "$source_dir/tests/solutions/lvl1.txt" "$work/levels/lvl1.proof.txt"
"$pack_tool" make "$work/levels" -o "$work/one.zorblax" --title One --no-solve --no-rate ||
  fail "zorblax-pack make ended with status $?"
checked=$("$pack_tool" check "$work/one.zorblax") || fail "zorblax-pack check ended with status $?"
[[ $checked == 'lvl1.txt "Level 1": proven in '*'; not rated' ]] || fail "zorblax-pack check printed: $checked"
report=$(cd "$work/elsewhere" && TMPDIR=$work/tmp QT_QPA_PLATFORM=offscreen ZORBLAX_FIRST_FRAME_REPORT=1 \
         timeout 60 "$root/usr/games/zorblax" "$work/one.zorblax") || fail "the game with a pack ended with status $?"
[[ $report == "first frame: level 1, no message" ]] || fail "the game with a pack reported: $report"
left=$(find "$work/tmp" -maxdepth 1 -name 'zorblax-pack.*')
[[ -z $left ]] || fail "the launcher left $left behind"
printf 'not a pack' >"$work/bad.zorblax"
status=0
message=$("$root/usr/games/zorblax" "$work/bad.zorblax" 2>&1 >/dev/null) || status=$?
[[ $status -eq 2 && $message == "zorblax-pack: the pack is damaged or is no zip archive: "* ]] ||
  fail "a bad pack gave status $status and: $message"

# --- lintian: no error and no warning
if ! lintian --fail-on error,warning --display-info "$deb"; then
  fail "lintian"
fi

if [[ $failures -gt 0 ]]; then
  echo "check_package: $failures problem(s) in $deb" >&2
  exit 1
fi
echo "check_package: $deb is complete ($(wc -l <<<"$paths") entries)"
