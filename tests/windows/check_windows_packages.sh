#!/usr/bin/env bash
# Builds what a Windows player downloads, the installer and the portable zip, and tries both under
# Wine on the X display it is given (run by own_display.sh), as a player would:
# - the zip, unpacked anywhere, runs on what it holds alone (nothing else on the DLL path);
# - the installer installs silently for the player alone (no administrator rights needed, into
#   the per-user programs folder, registered in the player's hive only) and for everyone (into
#   Program Files), each with its Start-menu entry and its entry among the installed programs;
#   the installed program starts, begins a game and ends on Exit; the uninstaller removes it all.
set -euo pipefail

cpack=$1
build_dir=$2
packages=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
patience=50
# shellcheck source=tests/e2e/board_on_x11.sh
source "$(dirname "$0")/../e2e/board_on_x11.sh"
# The programs must find every DLL beside them, as they do on a player's computer.
unset WINEPATH

rm -rf "$packages"
"$cpack" --config "$build_dir/CPackConfig.cmake" -B "$packages" -G "NSIS;ZIP" >"$work/cpack.log" ||
    { cat "$work/cpack.log" >&2; fail "CPack did not make the packages"; }
installer=$(find "$packages" -maxdepth 1 -name 'tavolux-*.exe')
zip=$(find "$packages" -maxdepth 1 -name 'tavolux-*.zip')
[ -f "$installer" ] || fail "no installer among the packages"
[ -f "$zip" ] || fail "no zip among the packages"

# A value from Wine's registry, or nothing.
registry_value() {
    wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' | sed -n "s/^ *$2 *REG_[A-Z_]* *//p"
}

# A folder that Windows names by an environment variable, as a name of this machine.
windows_folder() {
    winepath -u "$(wine cmd /c echo "%$1%" | tr -d '\r')"
}

# Starts a program, waits for its window, begins a game and ends the program with Exit.
play() {
    wine "$1" &
    local pid=$! status=0
    window=$(await 300 xdotool search --onlyvisible --name '^Tavolux$') ||
        fail "$1 showed no window titled Tavolux"
    sleep 1
    click 47 26
    eventually one_gap || fail "$1: after New Game the board shows not exactly one gap: '$gap'"
    click 455 26
    wait "$pid" || status=$?
    [ "$status" = 0 ] || fail "$1 ended with status $status"
}

unzip -q "$zip" -d "$work/zip"
play "$(find "$work/zip" -name tavolux.exe)"
echo "the unpacked zip runs on its own DLLs"

settings_key='Software\The Tavolux developers\Tavolux'
uninstall_key='Software\Microsoft\Windows\CurrentVersion\Uninstall\Tavolux'
local_programs="$(windows_folder LOCALAPPDATA)/Programs/Tavolux"
program_files="$(windows_folder ProgramFiles)/Tavolux"
user_menu="$(windows_folder APPDATA)/Microsoft/Windows/Start Menu/Programs/Tavolux.lnk"
common_menu="$(windows_folder ProgramData)/Microsoft/Windows/Start Menu/Programs/Tavolux.lnk"

for mode in CurrentUser AllUsers; do
    case $mode in
    CurrentUser) hive=HKCU other_hive=HKLM folder=$local_programs menu=$user_menu ;;
    AllUsers) hive=HKLM other_hive=HKCU folder=$program_files menu=$common_menu ;;
    esac
    wine "$installer" /S "/$mode" || fail "the installer for $mode failed"
    installed=$(registry_value "$hive\\$settings_key" InstallDir)
    [ -n "$installed" ] || fail "$mode: the installer recorded no folder in $hive"
    [ "$(winepath -u "$installed")" -ef "$folder" ] ||
        fail "$mode: installed into $installed, not $folder"
    [ -z "$(registry_value "$other_hive\\$settings_key" InstallDir)" ] ||
        fail "$mode: the installer wrote to $other_hive too"
    [ "$(registry_value "$hive\\$uninstall_key" DisplayName)" = Tavolux ] ||
        fail "$mode: Tavolux is not among the installed programs"
    [ -f "$menu" ] || fail "$mode: no Start-menu entry at $menu"
    for file in bin/tavolux.exe bin/Qt6Widgets.dll bin/platforms/qwindows.dll bin/policy.xml; do
        [ -f "$folder/$file" ] || fail "$mode: $file was not installed"
    done
    [ "$(ls "$folder/bin/platforms")" = qwindows.dll ] ||
        fail "$mode: platform plugins besides Windows' own were installed"

    play "$folder/bin/tavolux.exe"

    # The uninstaller copies itself away and goes on from there, so its removal is awaited.
    wine "$folder/Uninstall.exe" /S "/$mode"
    gone() { [ ! -e "$folder" ] && [ ! -e "$menu" ] && echo gone; }
    await 300 gone >/dev/null || fail "$mode: the uninstaller left $folder or $menu behind"
    [ -z "$(registry_value "$hive\\$uninstall_key" DisplayName)" ] ||
        fail "$mode: Tavolux is still among the installed programs"
    echo "installed for $mode into $installed, played, uninstalled"
done
