#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a desktop needs:
# the executable, the menu entry, the icon in every size, the software centre's
# description, and that the desktop's own validators accept them.
#   installed_tree.sh <build dir> <source dir> tree
#   installed_tree.sh <build dir> <source dir> package   (the .deb holds the same files)
set -u
build=$1
source=$2
mode=$3
id=ro.dhivoro.Dhivoro
sizes="16 22 24 32 48 64 128 256"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }

expected_files() {
    echo usr/bin/dhivoro
    echo usr/bin/dhivoro-reminder
    echo usr/share/applications/$id.desktop
    echo usr/share/metainfo/$id.metainfo.xml
    echo usr/share/icons/hicolor/scalable/apps/$id.svg
    for s in $sizes; do echo usr/share/icons/hicolor/${s}x${s}/apps/$id.png; done
}

if ! DESTDIR="$work/stage" cmake --install "$build" --prefix /usr >"$work/install.log" 2>&1; then
    cat "$work/install.log"; echo "FAIL: cmake --install"; exit 1
fi
(cd "$work/stage" && find . -type f -o -type l | sed 's|^\./||' | sort) >"$work/installed"
expected_files | sort >"$work/expected"

if [ "$mode" = tree ]; then
    diff -u "$work/expected" "$work/installed" >"$work/diff" || { cat "$work/diff"; fail "installed files differ"; }
    stage=$work/stage/usr
    [ -x "$stage/bin/dhivoro" ] || fail "the executable is not executable"
    [ -x "$stage/bin/dhivoro-reminder" ] || fail "the reminder is not executable"

    entry=$stage/share/applications/$id.desktop
    desktop-file-validate "$entry" || fail "desktop-file-validate refused the menu entry"
    for line in "Name=Dhivoro" "Exec=dhivoro" "Icon=$id" "Type=Application"; do
        grep -qx "$line" "$entry" || fail "the menu entry lacks $line"
    done
    for key in Comment Categories Keywords; do
        grep -q "^$key=." "$entry" || fail "the menu entry has no $key"
    done
    # The comment is for Romanian readers: it carries Romanian letters.
    grep -q '^Comment=.*[ăâîșț]' "$entry" || fail "the comment is not Romanian"

    metainfo=$stage/share/metainfo/$id.metainfo.xml
    appstreamcli validate --no-net "$metainfo" || fail "appstreamcli refused the metainfo"
    grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" \
        || fail "the metainfo does not launch the menu entry"
    shots=$(grep -o '<image>[^<]*</image>' "$metainfo" | sed 's|</image>||; s|.*/||')
    [ -n "$shots" ] || fail "the metainfo shows no screenshot"
    for shot in $shots; do
        [ -f "$source/docs/screenshots/$shot" ] || fail "screenshot $shot is not in docs/screenshots"
    done

    for s in $sizes; do
        icon=$stage/share/icons/hicolor/${s}x${s}/apps/$id.png
        file "$icon" | grep -q "PNG image data, $s x $s," || fail "icon ${s}x${s}: $(file -b "$icon")"
    done
    grep -q '<svg' "$stage/share/icons/hicolor/scalable/apps/$id.svg" || fail "the scalable icon is not SVG"
else
    if ! cpack --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1; then
        cat "$work/cpack.log"; echo "FAIL: cpack"; exit 1
    fi
    deb=$(ls "$work"/package/*.deb 2>/dev/null | head -n 1)
    [ -n "$deb" ] || { echo "FAIL: no .deb made"; exit 1; }
    echo "package: $(basename "$deb")"
    dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\./||' | sort >"$work/packaged"
    diff -u "$work/installed" "$work/packaged" >"$work/diff" || { cat "$work/diff"; fail "the package holds other files than the install"; }
    depends=$(dpkg-deb -f "$deb" Depends)
    echo "Depends: $depends"
    for needed in sound-theme-freedesktop libcanberra-pulse libqt6svg6 libqt6widgets6 libqt6network6 libcanberra0; do
        echo "$depends" | grep -Eq "(^|, )$needed( |,|$)" || fail "Depends lacks $needed"
    done
fi
[ "$failed" -eq 0 ] && echo "ok: $mode"
exit "$failed"
