#!/usr/bin/env bash
# The package test: makes the Debian package from the source tree as scripts/package makes it
# (dpkg-buildpackage, then the validators and lintian --pedantic), makes it a second time in
# another folder and compares the two byte for byte, installs it with apt-get, starts the
# installed window offscreen as an unprivileged user with an empty HOME and a file argument
# and waits for it to be idle with values in its rows, checks that checksum lists have their
# type and open in Talvex (xdg-mime), runs the installed talvexsum on a known
# vector, purges the package and checks that none of its files is left. It installs into /usr,
# so it runs only when asked (TALVEX_SYSTEM_TESTS=1) and needs root; it refuses to touch a
# talvex that is installed already, and purges (and removes what the install pulled in) even
# when a check fails.
#
# Usage: TALVEX_SYSTEM_TESTS=1 check_package.sh SOURCE_DIR PROBE_PLUGIN
#   SOURCE_DIR    the source tree (debian/ and scripts/package in it)
#   PROBE_PLUGIN  the window probe plugin (libtalvex_window_probe.so)
# TALVEX_PACKAGE=path.deb takes that package instead of making one.
# Exit status: 0 passed, 1 failed, 77 skipped.
set -euo pipefail

source=$1
probe=$2
skip() {
  echo "SKIPPED: $*"
  exit 77
}
failures=0
fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}

# Before anything else: even the lock below is a file of the machine's.
[ "${TALVEX_SYSTEM_TESTS:-}" = 1 ] ||
  skip "the package test installs into /usr; TALVEX_SYSTEM_TESTS=1 runs it (as root)"
[ "$(id -u)" -eq 0 ] || skip "the package test installs into /usr and needs root"
for tool in apt-get dpkg dpkg-deb flock man runuser; do
  command -v "$tool" >/dev/null || skip "$tool is not available"
done
# What scripts/package needs, so that it has nothing to install: the tools that build and check
# the package and the Build-Depends (.ci/run installs them all).
if [ -z "${TALVEX_PACKAGE:-}" ]; then
  for tool in dpkg-buildpackage dpkg-checkbuilddeps dh lintian desktop-file-validate appstreamcli; do
    command -v "$tool" >/dev/null || skip "$tool is not available (scripts/package installs it)"
  done
  unmet=$(dpkg-checkbuilddeps "$source/debian/control" 2>&1) ||
    skip "the package's build dependencies are missing (scripts/package installs them): $unmet"
fi
# One package test at a time on a machine: several build folders (or checkouts) may run their
# suites at once, and each test installs and purges the same package. The lock is released
# when the test ends, however it ends.
exec 9>/run/lock/talvex-package-test.lock
flock -w 600 9 || skip "another package test has held the machine's lock for ten minutes"
# apt and dpkg wait for each other's lock instead of failing at once.
apt=(apt-get -q -y -o DPkg::Lock::Timeout=300)
export DEBIAN_FRONTEND=noninteractive

# Installed, or removed with its conffiles still there: anything but purged.
installed() {
  dpkg-query -W -f='${Status}\n' talvex 2>/dev/null | grep -qv 'not-installed'
}
if installed; then
  skip "a talvex package is installed on this machine; the test would replace it"
fi
id nobody >/dev/null 2>&1 || skip "there is no user nobody to run the program as"

work=$(mktemp -d /tmp/talvex-package-test.XXXXXX)
chmod 755 "$work"
# The packages the install pulls in, as apt plans them (filled before the install): only those
# are removed again, never a package something else installs on this machine meanwhile.
touch "$work/pulled-in"

cleanup() {
  local status=$?
  if installed; then
    "${apt[@]}" purge talvex >/dev/null 2>&1 ||
      echo "FAILED: could not purge talvex; remove it with: apt-get purge talvex"
  fi
  local added=()
  local name
  while read -r name; do
    dpkg-query -W -f='${Status}\n' "$name" 2>/dev/null | grep -q 'install ok installed' &&
      added+=("$name")
  done <"$work/pulled-in"
  if ((${#added[@]})); then
    "${apt[@]}" purge "${added[@]}" >/dev/null 2>&1 ||
      echo "FAILED: could not remove the packages the install pulled in: ${added[*]}"
  fi
  rm -rf "$work"
  exit "$status"
}
trap cleanup EXIT
# An interrupted test cleans up too.
trap 'exit 1' INT TERM HUP

# 1. The package, made as scripts/package makes it. Making it must write nothing into HOME.
#    A second build in another folder must give the same bytes: the packages depend on the
#    sources alone, not on the folder or the hour they are built in.
if [ -n "${TALVEX_PACKAGE:-}" ]; then
  deb=$(realpath "$TALVEX_PACKAGE")
else
  for run in first second; do
    mkdir "$work/$run" "$work/$run-home"
    if ! env -u XDG_CONFIG_HOME -u TALVEX_REGISTRY HOME="$work/$run-home" \
      "$source/scripts/package" "$work/$run" >"$work/$run.log" 2>&1; then
      cat "$work/$run.log"
      echo "FAILED: scripts/package ($run build)"
      exit 1
    fi
    [ -z "$(ls -A "$work/$run-home")" ] ||
      fail "making the package wrote into HOME: $(ls -A "$work/$run-home")"
  done
  [ "$(cd "$work/first" && ls -- *.deb)" = "$(cd "$work/second" && ls -- *.deb)" ] ||
    fail "both builds make the same packages: $(ls "$work/first") and $(ls "$work/second")"
  for first in "$work"/first/*.deb; do
    cmp -s "$first" "$work/second/${first##*/}" || fail "a second build gives the same ${first##*/}"
  done
  deb=$(echo "$work"/first/talvex_*.deb)
fi
[ -f "$deb" ] || {
  echo "FAILED: no package $deb"
  exit 1
}
echo "package: $deb"
version=$(dpkg-deb -f "$deb" Version)
depends=$(dpkg-deb -f "$deb" Depends)
for library in libqt6widgets6 libcrypto++8 libc6; do
  [[ $depends == *"$library"* ]] || fail "Depends names $library: $depends"
done

# Files of an install made some other way (cmake --install --prefix /usr) would be replaced
# by the package and then purged with it.
while read -r entry; do
  path=${entry#.}
  if [ -e "$path" ] && [ ! -d "$path" ]; then
    skip "$path exists already (an install not made from the package); the test would remove it"
  fi
done < <(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$')

# 2. Install it as a user would.
# "Inst NAME (VERSION ...)" is a new package; an upgrade reads "Inst NAME [OLD] (...)".
apt-get install -s -q "$deb" 2>/dev/null | sed -n 's/^Inst \([^ ]*\) (.*/\1/p' |
  grep -vx talvex >"$work/pulled-in" || true
if ! "${apt[@]}" install "$deb" >"$work/install.log" 2>&1; then
  cat "$work/install.log"
  echo "FAILED: apt-get install"
  exit 1
fi
dpkg-query -L talvex | sort >"$work/installed"
for path in /usr/bin/talvex /usr/bin/talvexsum /usr/share/man/man1/talvex.1.gz \
  /usr/share/man/man1/talvexsum.1.gz /usr/share/applications/org.talvex.Talvex.desktop \
  /usr/share/metainfo/org.talvex.Talvex.metainfo.xml \
  /usr/share/icons/hicolor/scalable/apps/talvex.svg \
  /usr/share/icons/hicolor/48x48/apps/talvex.png /usr/share/doc/talvex/copyright \
  /usr/share/doc/talvex/changelog.Debian.gz /usr/share/doc/talvex/changelog.gz \
  /usr/share/lintian/overrides/talvex /usr/share/talvex/help/user-guide.html \
  /etc/xdg/talvex/registry.ini /usr/share/mime/packages/org.talvex.Talvex.xml \
  /usr/share/nautilus-python/extensions/talvex_checksums.py \
  /usr/share/nemo/actions/talvex-compute.nemo_action \
  /usr/share/nemo/actions/talvex-verify.nemo_action \
  /usr/share/kservices5/ServiceMenus/org.talvex.Talvex.compute.desktop \
  /usr/share/kio/servicemenus/org.talvex.Talvex.verify.desktop \
  /usr/share/file-manager/actions/org.talvex.Talvex.compute.desktop \
  /usr/share/talvex/thunar-actions.py; do
  grep -qx "$path" "$work/installed" || fail "the package installs $path"
done
# Not the default program for every text or every file: the cache the desktops read (updated by
# desktop-file-utils when the package went in) names talvex for neither, and neither does
# xdg-mime where it is installed.
if grep -Eq '^(text/plain|application/octet-stream)=(.*;)?org\.talvex\.Talvex\.desktop;' \
  /usr/share/applications/mimeinfo.cache 2>/dev/null; then
  fail "the desktop's cache offers talvex for every text or every file"
fi
if command -v xdg-mime >/dev/null; then
  for type in text/plain application/octet-stream; do
    default=$(runuser -u nobody -- env -i HOME="$work" PATH=/usr/bin:/bin \
      xdg-mime query default "$type" 2>/dev/null) || true
    [[ $default != *org.talvex.Talvex* ]] || fail "talvex is the default program for $type"
  done
fi
# Checksum lists: shared-mime-info's trigger built the type into the database when the package
# went in, the desktop's cache offers Talvex for it, and xdg-mime (where installed) names it
# for SHA256SUMS and Talvex as its default.
[ -f /usr/share/mime/text/x-checksum-list.xml ] ||
  fail "the MIME database has the checksum list type after the install"
grep -Eq '^text/x-checksum-list=(.*;)?org\.talvex\.Talvex\.desktop;' \
  /usr/share/applications/mimeinfo.cache 2>/dev/null ||
  fail "the desktop's cache offers talvex for checksum lists"
if command -v xdg-mime >/dev/null; then
  printf 'ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad  input file.txt\n' \
    >"$work/SHA256SUMS"
  chmod a+r "$work/SHA256SUMS"
  type=$(runuser -u nobody -- env -i HOME="$work" PATH=/usr/bin:/bin \
    xdg-mime query filetype "$work/SHA256SUMS" 2>/dev/null) || true
  [ "$type" = text/x-checksum-list ] || fail "xdg-mime gives SHA256SUMS the type [$type]"
  default=$(runuser -u nobody -- env -i HOME="$work" PATH=/usr/bin:/bin \
    xdg-mime query default text/x-checksum-list 2>/dev/null) || true
  [ "$default" = org.talvex.Talvex.desktop ] ||
    fail "xdg-mime names [$default] as the default program for checksum lists"
fi
# The file managers' entries as installed, read by what reads them and each one's command run
# as its file manager runs it, as nobody: talvex (a stand-in that records its arguments) gets
# exactly the selection. Where GLib's Python bindings or python3-nautilus are missing, that
# part says it is skipped.
cp "$source/packaging/tests/check_file_manager_entries.py" \
  "$source/packaging/tests/entry_harness.py" "$work/"
chmod a+r "$work/check_file_manager_entries.py" "$work/entry_harness.py"
for part in entries nautilus; do
  set +e
  (cd /tmp && runuser -u nobody -- env -i PATH=/usr/bin:/bin LANG=C.UTF-8 /usr/bin/python3 \
    "$work/check_file_manager_entries.py" --installed /usr "$part" >"$work/$part.log" 2>&1)
  entries_status=$?
  set -e
  case $entries_status in
  0) ;;
  77) sed -n "s/^SKIPPED: /the installed file managers' entries ($part), skipped: /p" "$work/$part.log" ;;
  *)
    cat "$work/$part.log"
    fail "the installed file managers' entries ($part) start talvex with the selection"
    ;;
  esac
done
cmp -s /usr/share/doc/talvex/copyright "$source/debian/copyright" ||
  fail "the copyright file is debian/copyright"
grep -qx 'License: GPL-3+' /usr/share/doc/talvex/copyright ||
  fail "the copyright file licenses the program under the GPL 3 or later"
dpkg-query -W -f='${Conffiles}\n' talvex | grep -q '^ /etc/xdg/talvex/registry.ini ' ||
  fail "the registration is a conffile"
# shellcheck disable=SC2016 # the file holds the variable's name, for the program to expand
grep -qx 'Install_Dir=$XDG_CONFIG_HOME/talvex' /etc/xdg/talvex/registry.ini ||
  fail "the registration names each user's folder"
for page in talvex talvexsum; do
  warnings=$(man --warnings -l "/usr/share/man/man1/$page.1.gz" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "man $page renders cleanly: $warnings"
done
upstream=${version%-*}
for program in talvex talvexsum; do
  shown=$(runuser -u nobody -- "/usr/bin/$program" --version)
  [ "$shown" = "$program $upstream" ] || fail "$program --version shows [$shown], not [$program $upstream]"
done

# 3. The window, as nobody with an empty HOME: no registry file of its own, so the system-wide
#    one must lead it to ~/.config/talvex, where the only file given is a saved configuration
#    that selects three types. The file argument has a blank in its name.
home=$work/home
mkdir -p "$home/.config/talvex" "$work/data" "$work/runtime"
chown nobody: "$work/runtime"
chmod 700 "$work/runtime"
cat >"$home/.config/talvex/config.xml" <<'EOF'
<?xml version="1.0" encoding="UTF-8"?>
<sections>
  <section name="md5"><item key="checked" value="True"/></section>
  <section name="sha-1"><item key="checked" value="True"/></section>
  <section name="sha-256"><item key="checked" value="True"/></section>
</sections>
EOF
chown -R nobody: "$home"
printf 'abc' >"$work/data/input file.txt"
chmod -R a+rX "$work/data"
mkdir -p "$work/plugins/generic"
cp "$probe" "$work/plugins/generic/"
chmod -R a+rX "$work/plugins"
set +e
(cd "$work/data" && timeout 120 runuser -u nobody -- env -i HOME="$home" PATH=/usr/bin:/bin \
  LANG=C.UTF-8 XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=offscreen QT_PLUGIN_PATH="$work/plugins" \
  QT_QPA_GENERIC_PLUGINS=talvexwindowprobe:60000 \
  talvex "$work/data/input file.txt" >"$work/window.out" 2>"$work/window.err")
window_status=$?
set -e
if [ "$window_status" -ne 0 ]; then
  cat "$work/window.out" "$work/window.err"
  fail "the installed window ended with status $window_status"
fi
# FIPS 180-2 and RFC 1321 values of "abc".
for line in "ROW MD5Panel 900150983cd24fb0d6963f7d28e17f72" \
  "ROW SHA1Panel a9993e364706816aba3e25717850c26c9cd0d89d" \
  "ROW SHA256Panel ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad" \
  "STATUS IDLE"; do
  grep -qxF "$line" "$work/window.out" || fail "the window shows $line"
done
[ ! -e "$home/.config/talvex/registry.ini" ] || fail "starting the window registered the user"

# 4. The command line, as nobody.
sum=$(cd "$work/data" && runuser -u nobody -- env -i HOME="$home" PATH=/usr/bin:/bin \
  talvexsum --sum -a md5 "input file.txt")
[ "$sum" = "900150983cd24fb0d6963f7d28e17f72  input file.txt" ] ||
  fail "talvexsum gives the MD5 of abc: [$sum]"

# 5. Purge: nothing of the package is left.
if ! "${apt[@]}" purge talvex >"$work/purge.log" 2>&1; then
  cat "$work/purge.log"
  fail "apt-get purge"
fi
! installed || fail "talvex is fully purged"
while read -r path; do
  if [ -e "$path" ] && [ ! -d "$path" ]; then
    fail "purge left $path"
  fi
done <"$work/installed"
# The type leaves the database with the package (the same trigger).
[ ! -e /usr/share/mime/text/x-checksum-list.xml ] || fail "purge left the checksum list type"
for folder in /etc/xdg/talvex /usr/share/doc/talvex /usr/share/talvex; do
  [ ! -e "$folder" ] || fail "purge left $folder"
done

if [ "$failures" -gt 0 ]; then
  echo "$failures package check(s) failed"
  exit 1
fi
echo "package checks passed"
