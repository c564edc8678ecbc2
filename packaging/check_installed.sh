#!/usr/bin/env bash
# Installs the package, starts the installed game as a player would (`zorblax` from some
# other folder, here on the offscreen platform), removes the package again and checks that
# nothing of it is left. Needs root and a machine the game may be installed on:
#   packaging/check_installed.sh FILE.deb
set -euo pipefail
deb=$(readlink -f -- "$1")
export DEBIAN_FRONTEND=noninteractive
if dpkg-query -W -f='${Status}' zorblax 2>/dev/null | grep -q "ok installed"; then
  echo "check_installed: zorblax is installed already; remove it first" >&2
  exit 1
fi

# What the package holds, and which of those paths the machine had before (shared folders).
mapfile -t paths < <(dpkg-deb -c "$deb" | awk '{ sub(/^\./, "", $6); sub(/\/$/, "", $6); if ($6 != "") print $6 }')
before=()
for p in "${paths[@]}"; do [[ -e $p ]] && before+=("$p"); done

apt-get install -y -qq "$deb" >/dev/null
installed=1
trap '[[ $installed -eq 0 ]] || apt-get remove -y -qq zorblax >/dev/null' EXIT

# The PATH that Debian gives every user's login shell and desktop session.
user_path=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games
folder=$(mktemp -d)
found=$(PATH=$user_path command -v zorblax)
[[ $found == /usr/games/zorblax ]] || { echo "check_installed: zorblax is $found" >&2; exit 1; }
status=0
report=$(cd "$folder" && PATH=$user_path QT_QPA_PLATFORM=offscreen ZORBLAX_FIRST_FRAME_REPORT=1 \
         timeout 60 zorblax) || status=$?
rmdir "$folder"
echo "installed game: $report (status $status)"
if [[ $status -ne 0 || $report != "first frame: level 1, no message" ]]; then
  echo "check_installed: the installed game did not start cleanly" >&2
  exit 1
fi

apt-get remove -y -qq zorblax >/dev/null
installed=0
state=$(dpkg-query -W -f='${db:Status-Abbrev}' zorblax 2>/dev/null || true)
[[ -z $state || $state == un* ]] || { echo "check_installed: after removal dpkg says '$state'" >&2; exit 1; }
left=()
for p in "${paths[@]}"; do
  [[ -e $p || -L $p ]] || continue
  printf '%s\n' "${before[@]}" | grep -qxF -- "$p" || left+=("$p")
done
if [[ ${#left[@]} -gt 0 ]]; then
  printf 'check_installed: left behind: %s\n' "${left[@]}" >&2
  exit 1
fi
echo "check_installed: installed, started from $folder, removed; nothing left of ${#paths[@]} paths"
