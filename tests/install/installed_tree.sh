#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks the tree as a desktop and a user meet it:
# the menu entry, the metadata, the icons and the manual pages pass their validators, the installed
# karvolint-cli finds its language files, the installed program starts with a fresh data folder and
# shows its window with the texts of its language files, and neither writes into the installed tree.
# Usage: installed_tree.sh CMAKE BUILD_DIR APP_ID   (run inside xvfb-run)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/main_window.sh"
cmake=$1 build=$2 id=$3
work=$(mktemp -d)
program=""
trap '[ -z "$program" ] || kill "$program" 2>/dev/null || true; rm -rf "$work"' EXIT
fail() { echo "$*" >&2; exit 1; }
for tool in desktop-file-validate appstreamcli groff xdotool; do
  command -v "$tool" >/dev/null || fail "$tool is missing: scripts/deps installs it"
done

prefix=$work/prefix
"$cmake" --install "$build" --prefix "$prefix" >"$work/install.log" ||
  { cat "$work/install.log"; fail "cmake --install failed"; }
share=$prefix/share
for file in bin/karvolint bin/karvolint-cli libexec/karvolint/karvolint-cli-render \
            share/karvolint/Language/russian.lng \
            share/karvolint/Language/english.lng share/karvolint/Language/german.lng \
            share/karvolint/Help/karvolint_eng/index.htm share/applications/$id.desktop \
            share/metainfo/$id.metainfo.xml share/icons/hicolor/scalable/apps/$id.svg \
            share/man/man6/karvolint.6.gz share/man/man6/karvolint-cli.6.gz; do
  [ -f "$prefix/$file" ] || fail "not installed: $file"
done

# Every fixed-size icon has the size its folder names: a PNG gives its width and height in its
# header, big-endian, at bytes 16 to 23.
for size in 16 22 24 32 48 64 128 256; do
  picture=$share/icons/hicolor/${size}x${size}/apps/$id.png
  [ -f "$picture" ] || fail "no ${size}x${size} icon"
  measured=$(od -An -tu1 -j16 -N8 "$picture" | awk '{ print $3 * 256 + $4 "x" $7 * 256 + $8 }')
  [ "$measured" = "${size}x${size}" ] || fail "the ${size}x${size} icon is $measured"
done

# The desktop entry and the metadata pass their validators without a remark; validate-tree also
# checks that the metadata's launchable entry and icon are installed beside it.
remarks=$(desktop-file-validate "$share/applications/$id.desktop" 2>&1) || fail "$remarks"
[ -z "$remarks" ] || fail "desktop-file-validate: $remarks"
appstreamcli validate --no-net "$share/metainfo/$id.metainfo.xml" || fail "the metadata is not valid"
appstreamcli validate-tree --no-net "$prefix" || fail "the installed tree is not valid"

# Both manual pages set without a warning, and the tool's page has a section for every command
# its help lists.
for page in karvolint karvolint-cli; do
  warnings=$(zcat "$share/man/man6/$page.6.gz" | groff -man -ww -z 2>&1)
  [ -z "$warnings" ] || fail "$page.6: $warnings"
done
cd "$work"
for command in $("$prefix/bin/karvolint-cli" --help | awk '/^[A-Za-z].*:$/ { listing = ($0 ~ /^[Ss]ubcommands:$/); next }
                                                       listing && /^  [a-z]/ { print $1 }'); do
  zcat "$share/man/man6/karvolint-cli.6.gz" | grep -qx "\.SS $command" || fail "karvolint-cli.6 lacks $command"
done

# Run from elsewhere, the installed tool reads the installed language files.
take=$(sed -n 's/^1=//p' "$share/karvolint/Language/english.lng" | tr -d '\r' | head -1)
[ -n "$take" ] || fail "english.lng has no text 1"
answer=$("$prefix/bin/karvolint-cli" text 1 --lang en)
[ "$answer" = "{\"text\":\"$take\"}" ] || fail "karvolint-cli text 1 --lang en answered $answer"

# The installed tool paints through the painter installed for it, out of PATH.
rendered=$("$prefix/bin/karvolint-cli" render --game 0 --seed 5 --width 800 --height 600 --out "$work/table.png") ||
  fail "karvolint-cli render failed: $rendered"
[ "$(od -An -tx1 -N8 "$work/table.png" | tr -d ' ')" = 89504e470d0a1a0a ] || fail "karvolint-cli render wrote no PNG"

# The program, with a fresh data folder and a temporary folder of its own, from elsewhere.
tree() { (cd "$prefix" && find . -printf '%p %s %T@\n' | sort); }
before=$(tree)
# The real window under the virtual server needs the X platform, whatever the caller's
# environment asks for.
export APPDATA=$work/data TMPDIR=$work/tmp LANG=en_US.UTF-8 QT_QPA_PLATFORM=xcb
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_ENABLE_HIGHDPI_SCALING QT_FONT_DPI
mkdir -p "$TMPDIR"
"$prefix/bin/karvolint" &
program=$!
win=$(wait_for_main_window)
[ -n "$win" ] || fail "the installed program showed no window"

# With a game on the table the title is made of language texts, among them the lead of the
# player's name; without the language files it would be the bare name.
player=$("$prefix/bin/karvolint-cli" text 503 --lang en | sed -n 's/^{"text":"\(.*\)"}$/\1/p')
[ -n "$player" ] || fail "english.lng has no text 503"
title=$(xdotool getwindowname "$win")
[[ $title == *"$player"* ]] || fail "the window's title \"$title\" has no \"$player\" from the language file"

# Closed as a user closes it, the program saves its store into the data folder.
close_with_alt_f4 "$win" "$program" || fail "Alt+F4 did not close the installed program"
program=""
[ -f "$APPDATA/Karvolint 7.2/properties.dat" ] || fail "the data folder holds no properties.dat"
[ "$(tree)" = "$before" ] || fail "the installed tree changed: $(diff <(echo "$before") <(tree))"
echo "installed tree: valid, and both programs run from it"
