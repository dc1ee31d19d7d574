# Shared by the commands in this folder, which source it. They all work from the top of the tree.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# install_packages PURPOSE...: installs what packages.txt lists for these purposes and the machine lacks.
install_packages() {
    local release purpose package wanted=() missing=() as_root=()
    release=$(grep -so '^[0-9]\+' /etc/debian_version || true)
    for purpose in "$@"; do
        read -ra wanted -d '' < <(sed -nE "s#^$purpose(/$release)? ##p" scripts/packages.txt) || true
        for package in "${wanted[@]}"; do
            [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
        done
    done
    ((${#missing[@]})) || return 0

    if ! command -v apt-get >/dev/null; then
        echo "There is no apt here. Please install your system's counterparts of: ${missing[*]}" >&2
        return 0
    fi
    echo "Installing ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq || echo "Some package lists could not be updated; trying anyway." >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build_preset NAME [TARGET]: configures and builds a preset of CMakePresets.json in build/NAME.
build_preset() {
    cmake --preset "$1" --log-level=WARNING >/dev/null
    cmake --build "build/$1" --target "${2:-all}"
}
