#!/usr/bin/env bash
# Installs the game as a desktop program, and plays the installed copy from another folder:
# install_test.sh CMAKE BUILD_FOLDER.
set -euo pipefail
cmake=$1 build=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAILED: $1"
    exit 1
}

# A space, since the desktop entry must quote the path that it starts.
prefix="$work/a prefix"
"$cmake" --install "$build" --prefix "$prefix" >/dev/null
[[ $(ls "$prefix/bin") == dogear ]] || fail "bin holds more than the game: $(ls "$prefix/bin")"

entry="$prefix/share/applications/dogear.desktop"
desktop-file-validate "$entry" || fail "the desktop entry is not valid"
for line in 'Name=Dogear' 'Comment=Stories that you steer' 'Categories=Game;AdventureGame;' 'Icon=dogear' \
    "Exec=\"$prefix/bin/dogear\""; do
    grep -qxF "$line" "$entry" || fail "the desktop entry lacks $line"
done
for size in 16 24 32 48 64 128 256; do
    icon="$prefix/share/icons/hicolor/${size}x$size/apps/dogear.png"
    [[ $(file -b "$icon") == "PNG image data, $size x $size,"* ]] || fail "no $size pixel icon: $(file -b "$icon")"
done
for font in "$build"/assets/fonts/*.ttf; do
    cmp "$font" "$prefix/share/dogear/assets/fonts/${font##*/}" || fail "the game's typefaces were not installed"
done

# From elsewhere, as a desktop starts it, the game finds its stories where it was installed.
mkdir "$work/elsewhere"
cd "$work/elsewhere"
[[ $("$prefix/bin/dogear" --check) == "2 stories, 5 chapters, "*" nodes: no mistakes" ]] ||
    fail "the installed stories have mistakes, or were not found"
echo '[' >>"$prefix/share/dogear/content/catalogue.yaml"
! "$prefix/bin/dogear" --check >/dev/null || fail "the installed game checked other stories than its own"

# The pilot plays the installed stories, art and typefaces, as the game would: past the content warning to a line.
rm -rf "$prefix"
"$cmake" --install "$build" --prefix "$prefix" >/dev/null
"$cmake" --install "$build" --prefix "$prefix" --component pilot >/dev/null
printf '%s\n' 'wait 12' settle draw 'tap I understand' settle draw | "$prefix/bin/dogear-pilot" >"$work/answers" ||
    fail "the installed pilot did not play"
! grep -E '"ok":false|"level":"(warning|error)"' "$work/answers" || fail "the installed game had complaints"
texts() { sed -n "$1s/.*\"texts\":\(\[[^]]*\]\).*/\1/p" "$work/answers"; }
[[ $(texts 1) == *[a-z]* && $(texts 6) == *[a-z]* && $(texts 1) != "$(texts 6)" ]] ||
    fail "the installed game did not lead on from its first line"

# Staged, the game lies under DESTDIR, and its entry names where it will be.
DESTDIR="$work/stage" "$cmake" --install "$build" --prefix "$work/final" >/dev/null
[[ ! -e $work/final ]] || fail "the staged install wrote outside DESTDIR"
grep -qxF "Exec=\"$work/final/bin/dogear\"" "$work/stage$work/final/share/applications/dogear.desktop" ||
    fail "the staged desktop entry does not name where the game will be"
[[ $("$work/stage$work/final/bin/dogear" --check) == "2 stories, 5 chapters, "*" nodes: no mistakes" ]] ||
    fail "the staged game did not find its stories"
