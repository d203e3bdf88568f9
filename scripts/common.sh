# Shared by scripts/play and scripts/test.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# install_packages [test]: installs what scripts/packages.txt names and this machine lacks.
install_packages() {
    local package purpose missing=()
    while read -r package purpose; do
        [[ -z $package || $package == \#* ]] && continue
        [[ -z $purpose || $purpose == "${1:-}" ]] || continue
        dpkg-query -W -f '${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done <"$root/scripts/packages.txt"
    ((${#missing[@]})) || return 0

    if ! command -v apt-get >/dev/null; then
        echo "Ostrevan needs your system's equivalents of these Debian packages: ${missing[*]}" >&2
        return 0
    fi
    local as_root=()
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Install these packages as root, then try again: ${missing[*]}" >&2
            return 1
        fi
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [[ -f $root/build/$preset/build.ninja ]] || cmake -S "$root" --preset "$preset" --log-level=WARNING
    cmake --build "$root/build/$preset" --parallel "$(nproc)" --target "${@:-all}"
}
