#!/usr/bin/env bash
# Builds the Debian package with CPack and checks its control data: the run-time dependencies
# that dpkg-shlibdeps finds in the binary, those it cannot see, and the files that the desktop needs.
set -euo pipefail
cpack=$1 build_dir=$2 out_dir=$3 dpkg_deb=$4 version=$5

rm -rf "$out_dir"
mkdir -p "$out_dir"
"$cpack" -G DEB --config "$build_dir/CPackConfig.cmake" -B "$out_dir" >/dev/null
debs=("$out_dir"/tavolux_*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    echo "FAIL: expected one tavolux_*.deb in $out_dir"
    exit 1
fi
deb=${debs[0]}
"$dpkg_deb" --info "$deb"

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
depends=$("$dpkg_deb" --field "$deb" Depends)
for needed in libqt6widgets6 libc6 emf2svg qt6-image-formats-plugins libqt6svg6 libmagickcore-6.q16-6-extra; do
    grep -Eq "(^|, )$needed( |,|$)" <<<"$depends" || fail "Depends lacks $needed: $depends"
done
recommends=$("$dpkg_deb" --field "$deb" Recommends)
grep -Eq "(^|, )qt6-wayland( |,|$)" <<<"$recommends" || fail "Recommends lacks qt6-wayland: $recommends"
[ "$("$dpkg_deb" --field "$deb" Package)" = tavolux ] || fail "package name"
[ "$("$dpkg_deb" --field "$deb" Version)" = "$version" ] || fail "version"

contents=$("$dpkg_deb" --contents "$deb")
for path in ./usr/bin/tavolux ./usr/share/applications/org.tavolux.Tavolux.desktop \
    ./usr/share/metainfo/org.tavolux.Tavolux.metainfo.xml \
    ./usr/share/icons/hicolor/256x256/apps/org.tavolux.Tavolux.png ./usr/share/doc/tavolux/LICENSE; do
    grep -q " $path\$" <<<"$contents" || fail "package lacks $path"
done
exit "$failures"
