#!/usr/bin/env bash
# `cmake --install` into an empty prefix puts exactly the expected files there,
# and the desktop entry and the AppStream data pass their validators.
# $1 is the build folder, $2 the application id.
set -uo pipefail
build="${1:?usage: install_tree.sh BUILD_DIR APPLICATION_ID}"
id="${2:?usage: install_tree.sh BUILD_DIR APPLICATION_ID}"
fail() { echo "FAIL: $*"; exit 1; }
for tool in desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null 2>&1 || { echo "skipped: $tool is missing"; exit 77; }
done
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install failed"

expected="bin/Pendulor
share/applications/$id.desktop
share/metainfo/$id.metainfo.xml
share/pendulor/Pendulor.html
share/doc/pendulor/copyright
share/icons/hicolor/scalable/apps/$id.svg"
for size in 16 24 32 48 64 128 256; do
  expected+=$'\n'"share/icons/hicolor/${size}x${size}/apps/$id.png"
done
actual="$(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||' | sort)"
[ "$actual" = "$(sort <<<"$expected")" ] || fail "installed files differ:
$(diff <(sort <<<"$expected") <(echo "$actual"))"
[ -x "$prefix/bin/Pendulor" ] || fail "bin/Pendulor is not executable"

# Clean means without a single hint: both validators pass warnings and hints with status 0.
validated="$(desktop-file-validate "$prefix/share/applications/$id.desktop" 2>&1)" && [ -z "$validated" ] ||
  fail "desktop-file-validate: $validated"
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$id.metainfo.xml" >"$prefix/appstream.txt" 2>&1 &&
  ! grep -q '^[EWIP]: ' "$prefix/appstream.txt" || fail "appstreamcli validate: $(cat "$prefix/appstream.txt")"
# One id everywhere: the entry's icon, the AppStream id and the launchable.
grep -qx "Icon=$id" "$prefix/share/applications/$id.desktop" || fail "the desktop entry's icon is not $id"
grep -q "<id>$id</id>" "$prefix/share/metainfo/$id.metainfo.xml" || fail "the AppStream id is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$prefix/share/metainfo/$id.metainfo.xml" ||
  fail "the AppStream data does not launch $id.desktop"
# Each shipped interface language finds and describes the program in its own words:
# the entry's four texts, and the AppStream summary with every paragraph and list item.
entry="$prefix/share/applications/$id.desktop"
metainfo="$prefix/share/metainfo/$id.metainfo.xml"
paragraphs=$(grep -c '<p>' "$metainfo")
items=$(grep -c '<li>' "$metainfo")
for lang in ja de fr es pt_BR it zh_CN ko ru ar; do
  for key in Name GenericName Comment; do
    grep -q "^$key\[$lang\]=." "$entry" || fail "the desktop entry has no $key[$lang]"
  done
  grep -q "^Keywords\[$lang\]=.*;$" "$entry" || fail "the desktop entry has no Keywords[$lang] ending in ;"
  grep -q "<summary xml:lang=\"$lang\">..*</summary>" "$metainfo" || fail "the AppStream data has no $lang summary"
  [ "$(grep -c "<p xml:lang=\"$lang\">" "$metainfo")" = "$paragraphs" ] ||
    fail "the AppStream description lacks $lang paragraphs"
  [ "$(grep -c "<li xml:lang=\"$lang\">" "$metainfo")" = "$items" ] ||
    fail "the AppStream description lacks $lang list items"
done
# The product's name is Pendulor everywhere but in Japanese.
grep -qx 'Name\[ja\]=ペンデュロル' "$entry" || fail "Name[ja] is not ペンデュロル"
grep -q '<name xml:lang="ja">ペンデュロル</name>' "$metainfo" || fail "the AppStream name in ja is not ペンデュロル"
[ "$(grep '^Name\[' "$entry" | grep -v '^Name\[ja\]=' | grep -cv '=Pendulor$')" = 0 ] ||
  fail "a Name other than Name[ja] is not Pendulor"
echo "PASS: $(wc -l <<<"$expected") files installed, both validators content"
