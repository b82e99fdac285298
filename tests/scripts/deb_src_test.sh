#!/usr/bin/env bash
# The Windows SDK's source-package step on a machine with no source line: against a scratch apt
# configuration holding the machine's own archives (once in deb822 form, once as one-line entries)
# and an unreachable vendor archive, fetch_source adds deb-src lines for the release's archives
# and their updates only, reads them, and prints the unpacked source folder, and nothing else, on
# standard output.
set -euo pipefail
shopt -s inherit_errexit
repo_root=$(cd "$(dirname "$0")/../.." && pwd)
# shellcheck source=scripts/packages.sh
source "$repo_root/scripts/packages.sh"
# shellcheck source=scripts/windows/sdk-sources.sh
source "$repo_root/scripts/windows/sdk-sources.sh"

scratch=$(mktemp -d)
chmod 755 "$scratch" # apt downloads as its own user
trap 'rm -rf "$scratch"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The machine's binary archives of its release, one "URI SUITE COMPONENT" a line, from apt itself.
codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
# shellcheck disable=SC2016 # apt's own field syntax
machine_archives=$(apt-get indextargets --format '$(REPO_URI) $(CODENAME) $(COMPONENT) $(TARGET_OF)' |
    awk -v c="$codename" '$4 == "deb" && index($2 "-", c "-") == 1 { print $1, $2, $3 }' |
    sort -u)
[ -n "$machine_archives" ] || fail "this machine has no $codename archives to test with"
keyring=/usr/share/keyrings/debian-archive-keyring.gpg

# A scratch apt: its own source lists, package lists and caches; the machine's dpkg state.
new_scratch_apt() {
    local dir=$1
    mkdir -p "$dir/sources.list.d" "$dir/lists/partial" "$dir/cache/archives/partial"
    cat >"$dir/apt.conf" <<CONF
Dir::Etc::sourcelist "$dir/sources.list";
Dir::Etc::sourceparts "$dir/sources.list.d";
Dir::State::lists "$dir/lists";
Dir::Cache "$dir/cache";
CONF
    : >"$dir/sources.list"
}

check_fetch() {
    local dir=$1 form=$2
    local out
    out=$(APT_CONFIG="$dir/apt.conf" fetch_source zlib 1:1.2.13.dfsg-1 "$dir/downloads" "$dir/src" \
        "$repo_root/scripts/windows/patches")
    [ "$out" = "$dir/src/zlib" ] || fail "$form: fetch_source printed '$out', not the folder"
    [ -f "$out/zlib.h" ] && [ -f "$out/CMakeLists.txt" ] || fail "$form: $out holds no zlib source"
    local written="$dir/sources.list.d/tavolux-deb-src.sources"
    grep -q '^Types: deb-src$' "$written" || fail "$form: no deb-src stanza in $written"
    local uri suite
    while read -r uri suite _; do
        case "$suite" in
        "$codename" | "$codename-updates")
            grep -q "^URIs: ${uri%/}/\?$" "$written" || fail "$form: the machine's $uri is missing"
            grep -q "^Suites:.* $suite\b" "$written" || fail "$form: the machine's $suite is missing"
            ;;
        *) ! grep -q "^Suites:.* $suite\b" "$written" || fail "$form: $suite was added" ;;
        esac
    done <<<"$machine_archives"
    ! grep -q 'vendor.invalid\|nodistro' "$written" || fail "$form: another vendor's archive was added"
    # A second call finds the folder without asking apt again.
    out=$(APT_CONFIG=/nonexistent fetch_source zlib 1:1.2.13.dfsg-1 "$dir/downloads" "$dir/src" \
        "$repo_root/scripts/windows/patches")
    [ "$out" = "$dir/src/zlib" ] || fail "$form: second call printed '$out'"
    echo "ok: $form"
}

# deb822: the machine's stanzas as they are, less any deb-src, beside another vendor's.
new_scratch_apt "$scratch/deb822"
APT_CONFIG= apt_source_files | while read -r file; do
    case "$file" in
    */tavolux-deb-src.sources) ;;
    *.sources) cp "$file" "$scratch/deb822/sources.list.d/" ;;
    esac
done
cat >"$scratch/deb822/sources.list.d/vendor.sources" <<SRC
Types: deb
URIs: http://vendor.invalid/apt
Suites: nodistro
Components: main
Signed-By: $keyring
SRC
if ! ls "$scratch"/deb822/sources.list.d/*.sources | grep -vq vendor.sources; then
    # This machine lists its archives in one-line form only: write them in deb822 form.
    echo "$machine_archives" | while read -r uri suite component; do
        printf 'Types: deb\nURIs: %s\nSuites: %s\nComponents: %s\nSigned-By: %s\n\n' \
            "$uri" "$suite" "$component" "$keyring"
    done >"$scratch/deb822/sources.list.d/machine.sources"
fi
check_fetch "$scratch/deb822" deb822

# One-line entries with options and a trailing comment.
new_scratch_apt "$scratch/one-line"
{
    echo "# the machine's archives"
    echo "$machine_archives" | while read -r uri suite component; do
        echo "deb [arch=amd64 signed-by=$keyring] $uri $suite $component # kept"
    done
    echo "deb [signed-by=$keyring] http://vendor.invalid/apt nodistro main"
} >"$scratch/one-line/sources.list"
check_fetch "$scratch/one-line" one-line
