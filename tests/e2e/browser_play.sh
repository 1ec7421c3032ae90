#!/usr/bin/env bash
# The browser build played in headless Chromium (browser_play.py says what it checks), beside the
# desktop game ($1) for the run both must play alike. scripts/web
# builds the page; its libraries come from the cache their first build made, so later runs build only
# the game. Skipped (77) only where the browser build cannot run at all: its packages missing and no
# way to install them.
set -u
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
scratch="$2"
rm -rf "$scratch" && mkdir -p "$scratch"
source "$root/scripts/common.sh"

mapfile -t wanted < <(web_packages)
missing=()
for pkg in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
done
if [ ${#missing[@]} -gt 0 ] && [ "$(id -u)" -ne 0 ] && ! sudo -n true 2>/dev/null; then
    echo "SKIP: the browser build needs ${missing[*]}, which cannot be installed here (no root, no sudo)"
    exit 77
fi
# Half the processors: the other end-to-end cases run beside it.
if ! WEB_JOBS=$(($(nproc) / 2 + 1)) "$root/scripts/web" >"$scratch/build.txt" 2>&1; then
    echo "FAIL: the browser build did not build"
    tail -n 40 "$scratch/build.txt"
    exit 1
fi
tail -n 1 "$scratch/build.txt"
exec /usr/bin/python3 "$root/tests/e2e/browser_play.py" "${SKYFLING_WEB_DIR:-$root/build-web}" "$scratch" "" "$1"
