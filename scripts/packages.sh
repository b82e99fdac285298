# shellcheck shell=bash
# Installs the Debian packages of a list that are missing. Sourced, not run.

# Runs a command as root, through sudo when needed; sudo resets the environment, so the
# variable goes through env, after sudo.
as_root() {
    if [ "$(id -u)" -ne 0 ]; then
        sudo env DEBIAN_FRONTEND=noninteractive "$@"
    else
        env DEBIAN_FRONTEND=noninteractive "$@"
    fi
}

# apt-get that waits, up to ten minutes, while another package manager (a software centre,
# unattended upgrades) holds dpkg's lock, instead of failing at once; apt says that it waits.
apt_lock_wait_seconds=600
apt_get() {
    as_root apt-get -o DPkg::Lock::Timeout="$apt_lock_wait_seconds" "$@"
}

# apt-get update, waiting as long for the package lists' lock, which apt's timeout does not cover.
apt_update() {
    local errors deadline=$((SECONDS + apt_lock_wait_seconds)) said=
    errors=$(mktemp)
    until apt_get update -q 2>"$errors"; do
        if ! grep -q 'Could not get lock' "$errors" || [ "$SECONDS" -ge "$deadline" ]; then
            cat "$errors" >&2
            rm -f "$errors"
            return 1
        fi
        [ -n "$said" ] || echo "Waiting for another program to finish updating the package lists..." >&2
        said=yes
        sleep 5
    done
    cat "$errors" >&2
    rm -f "$errors"
}

missing_packages() {
    local pkg
    grep -v '^[[:space:]]*\(#\|$\)' "$1" | while read -r pkg; do
        dpkg-query -W -f='${Status}\n' "$pkg" 2>/dev/null | grep -q '^install ok installed$' ||
            echo "$pkg"
    done
}

install_package_list() {
    local missing
    missing=$(missing_packages "$1")
    [ -z "$missing" ] && return 0
    echo "Installing: $(echo "$missing" | tr '\n' ' ')" >&2
    echo "(If another program is installing packages, this waits for it, up to $((apt_lock_wait_seconds / 60)) minutes.)" >&2
    apt_update >&2
    # shellcheck disable=SC2086 # one word per package
    apt_get install -y -q --no-install-recommends $missing >&2
}
