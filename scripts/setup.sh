# shellcheck shell=bash
# Shared by scripts/run and scripts/test: installing what is missing, configuring and building.
# Sourced, not run.

repo_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir="$repo_root/build"

# shellcheck source=scripts/packages.sh
source "$repo_root/scripts/packages.sh"

# Rebuilds of unchanged sources (a fresh clone, the sanitizer and fuzz builds) come from ccache.
export CMAKE_CXX_COMPILER_LAUNCHER=ccache CCACHE_BASEDIR="$repo_root"

install_packages() {
    install_package_list "$repo_root/scripts/packages.txt"
}

configure_and_build() {
    cmake -S "$repo_root" -B "$build_dir" -DCMAKE_BUILD_TYPE=Release
    cmake --build "$build_dir" --parallel "$(nproc)"
}
