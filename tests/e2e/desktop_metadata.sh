#!/usr/bin/env bash
# The desktop entry and the AppStream metadata pass their validators, speak every language the game
# has a catalogue for, and the install puts them and the icons where the desktop looks for them.
set -u
bin="$1"
scratch="$2"
source_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
rm -rf "$scratch"
mkdir -p "$scratch"
fail=0

desktop-file-validate "$source_dir/desktop/skyfling.desktop" || { echo "FAIL: desktop-file-validate"; fail=1; }
appstreamcli validate --no-net "$source_dir/desktop/io.github.skyfling.Skyfling.metainfo.xml" ||
    { echo "FAIL: appstreamcli validate"; fail=1; }

# Each language of po/ names and describes the game in the menus and the software centres.
entry="$source_dir/desktop/skyfling.desktop"
metainfo="$source_dir/desktop/io.github.skyfling.Skyfling.metainfo.xml"
for catalogue in "$source_dir"/po/*.po; do
    lang="$(basename "$catalogue" .po)"
    for key in Name GenericName Comment Keywords; do
        grep -q "^$key\[$lang\]=." "$entry" || { echo "FAIL: the desktop entry has no $key[$lang]"; fail=1; }
    done
    for element in name summary caption; do
        grep -q "<$element xml:lang=\"$lang\">[^<]" "$metainfo" || { echo "FAIL: the metadata has no $element in $lang"; fail=1; }
    done
    [ "$(grep -c "<p xml:lang=\"$lang\">" "$metainfo")" -eq "$(grep -c '<p>' "$metainfo")" ] ||
        { echo "FAIL: the metadata's description is not whole in $lang"; fail=1; }
done

cmake --install "$(dirname "$bin")" --prefix "$scratch/prefix" >"$scratch/install.log" 2>&1 || { echo "FAIL: install"; exit 1; }
for file in share/applications/skyfling.desktop share/metainfo/io.github.skyfling.Skyfling.metainfo.xml; do
    [ -f "$scratch/prefix/$file" ] || { echo "FAIL: $file not installed"; fail=1; }
done
# One icon per size, in the theme folder of that size, and really that many pixels square.
for size in 64 128 256; do
    icon="$scratch/prefix/share/icons/hicolor/${size}x${size}/apps/io.github.skyfling.Skyfling.png"
    [ -f "$icon" ] || { echo "FAIL: no ${size}px icon"; fail=1; continue; }
    read -r w h < <(od -An -tu1 -j16 -N8 "$icon" | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
    [ "$w" = "$size" ] && [ "$h" = "$size" ] || { echo "FAIL: ${size}px icon is ${w}x${h}"; fail=1; }
done
# The entry starts the command the install provides.
exec_name="$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$scratch/prefix/share/applications/skyfling.desktop")"
[ -x "$scratch/prefix/bin/$exec_name" ] || { echo "FAIL: Exec=$exec_name is not an installed program"; fail=1; }
exit $fail
