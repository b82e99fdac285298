# shellcheck shell=bash
# Shared by scripts/run and scripts/test: installs what is missing, then configures and builds.
# Sourced, not run.

repo_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir="$repo_root/build"

missing_packages() {
    local pkg
    grep -v '^[[:space:]]*\(#\|$\)' "$repo_root/scripts/packages.txt" | while read -r pkg; do
        dpkg-query -W -f='${Status}\n' "$pkg" 2>/dev/null | grep -q '^install ok installed$' ||
            echo "$pkg"
    done
}

install_missing_packages() {
    local missing
    missing=$(missing_packages)
    [ -z "$missing" ] && return 0
    local as_root=(env DEBIAN_FRONTEND=noninteractive)
    # sudo resets the environment, so the variable goes through env, after sudo.
    [ "$(id -u)" -ne 0 ] && as_root=(sudo "${as_root[@]}")
    echo "Installing: $(echo "$missing" | tr '\n' ' ')"
    "${as_root[@]}" apt-get update -q
    # shellcheck disable=SC2086 # one word per package
    "${as_root[@]}" apt-get install -y -q --no-install-recommends $missing
}

# Rebuilds of unchanged sources (a fresh clone, the sanitizer and fuzz builds) come from ccache.
export CMAKE_CXX_COMPILER_LAUNCHER=ccache CCACHE_BASEDIR="$repo_root"

configure_and_build() {
    cmake -S "$repo_root" -B "$build_dir" -DCMAKE_BUILD_TYPE=Release
    cmake --build "$build_dir" --parallel "$(nproc)"
}

install_missing_packages
configure_and_build
