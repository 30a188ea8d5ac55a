# Shared by ./run, ./check and the scripts in this folder.

project_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# install_packages run|check: installs whatever packages.txt lists for that purpose and the machine lacks.
install_packages() {
    local package missing=() as_root=()
    while read -r package; do
        case $package in
            '' | '#'*) ;;
            '[check]') [ "$1" = check ] || break ;;
            *) [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package") ;;
        esac
    done <"$project_root/packages.txt"
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing ${missing[*]}"
    [ "$(id -u)" = 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    (cd "$project_root" && cmake --preset "$preset" --log-level=WARNING >/dev/null && cmake --build --preset "$preset" ${1:+--target "$@"})
}
