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
    as_root apt-get update -q >&2
    # shellcheck disable=SC2086 # one word per package
    as_root apt-get install -y -q --no-install-recommends $missing >&2
}
