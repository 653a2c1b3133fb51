#!/usr/bin/env bash
# The desktop files as the ecosystem's validators see them: stages an install into /usr (which
# registers nobody) and runs desktop-file-validate on the desktop entry and appstreamcli on
# the AppStream metainfo, whose newest release must be the project's version. The entry and
# the metainfo must also hold what menus and software centres show (categories, keywords,
# the launchable entry, a screenshot, the content rating, the licence), in English and in the
# window's other languages.
# Usage: check_metadata.sh BUILD_DIR VERSION     Exit status: 0 passed, 1 failed, 77 skipped.
set -euo pipefail

build=$1
version=$2
for tool in desktop-file-validate:desktop-file-utils appstreamcli:appstream; do
  if ! command -v "${tool%%:*}" >/dev/null; then
    echo "SKIPPED: ${tool%%:*} is missing (Debian package ${tool#*:}; scripts/test installs it)"
    exit 77
  fi
done

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
env -u TALVEX_REGISTRY DESTDIR="$stage" HOME="$stage/home" \
  cmake --install "$build" --prefix /usr >/dev/null

status=0
desktop-file-validate "$stage/usr/share/applications/org.talvex.Talvex.desktop" || status=1
metainfo=$stage/usr/share/metainfo/org.talvex.Talvex.metainfo.xml
appstreamcli validate --pedantic --no-net "$metainfo" || status=1
# The tree as installed: the metainfo's launchable entry is there.
appstreamcli validate-tree --no-net "$stage" || status=1
release=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$metainfo" | head -n 1)
if [ "$release" != "$version" ]; then
  echo "FAILED: the newest release in the metainfo is [$release], not [$version]"
  status=1
fi
# What software centres and menus read beyond the validators' rules.
entry=$stage/usr/share/applications/org.talvex.Talvex.desktop
for line in 'Exec=talvex %F' 'TryExec=talvex' 'Categories=Utility;Security;Qt;' \
  'MimeType=text/x-checksum-list;'; do
  grep -qxF "$line" "$entry" || {
    echo "FAILED: the desktop entry has no line [$line]"
    status=1
  }
done
for key in GenericName Comment Keywords; do
  grep -q "^$key=." "$entry" || {
    echo "FAILED: the desktop entry has no $key"
    status=1
  }
done
# The words menus and software centres show, in each language the window speaks: the entry's
# texts, the metainfo's summary and every paragraph of its description, and the languages.
paragraphs=$(grep -c '^    <p>$' "$metainfo")
for lang in de es fr ru; do
  for key in GenericName Comment Keywords; do
    grep -q "^$key\[$lang\]=." "$entry" || {
      echo "FAILED: the desktop entry has no ${key}[$lang]"
      status=1
    }
  done
  for pattern in "<summary xml:lang=\"$lang\">." "<lang percentage=\"100\">$lang</lang>"; do
    grep -q "$pattern" "$metainfo" || {
      echo "FAILED: the metainfo has no $pattern"
      status=1
    }
  done
  translated=$(grep -c "^    <p xml:lang=\"$lang\">$" "$metainfo" || true)
  if [ "$translated" != "$paragraphs" ]; then
    echo "FAILED: the metainfo's description has $translated of $paragraphs paragraphs in $lang"
    status=1
  fi
done
# Launchable is the desktop entry the package installs; the id is the entry's name.
for pattern in '<id>org\.talvex\.Talvex</id>' \
  '<launchable type="desktop-id">org\.talvex\.Talvex\.desktop</launchable>' \
  '^  <description>$' '<screenshot type="default">' '<image>https://[^<]*</image>' \
  '<content_rating type="oars-1\.1"' \
  '<project_license>GPL-3\.0-or-later</project_license>' \
  '<mediatype>text/x-checksum-list</mediatype>'; do
  grep -q "$pattern" "$metainfo" || {
    echo "FAILED: the metainfo has no $pattern"
    status=1
  }
done
if [ -e "$stage/home" ]; then
  echo "FAILED: a staged install wrote into HOME"
  status=1
fi
exit "$status"
