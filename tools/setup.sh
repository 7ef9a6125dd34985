# Set-up shared by ./run and ./check. Sourced from the project's root.

# Prints the packages of the named sections of packages.txt.
list_packages() {
    awk -v wanted=" $* " '
        /^\[/ { on = index(wanted, " " substr($1, 2, length($1) - 2) " "); next }
        on && NF && !/^#/ { print $1 }' packages.txt
}

# Whether a package is unpacked and configured. One whose triggers wait, its own or another package's, is: another
# install may be running them at this very moment, and asking the package manager would wait for its lock.
is_installed() {
    case $(dpkg-query -W -f '${Status}' "$1" 2>/dev/null) in
        *" ok installed" | *" ok triggers-pending" | *" ok triggers-awaited") return 0 ;;
        *) return 1 ;;
    esac
}

# Installs those packages of the named sections that are missing.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system: install what packages.txt names yourself." >&2
        return
    fi
    local package missing=() as_root=()
    for package in $(list_packages "$@"); do
        is_installed "$package" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    ((EUID == 0)) || as_root=(sudo)
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
    cmake --build --preset "$preset" --target "${@:-all}"
}
