# Shared by the scripts beside it: installs what a preset needs, and builds it.

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

readonly PRESETS=(release asan tsan arm64 libutils)

as_root() {
    if [[ $EUID -eq 0 ]]; then "$@"; else sudo "$@"; fi
}

# installed PACKAGE[:ARCHITECTURE]
installed() {
    local architecture="(all|$(dpkg --print-architecture))"
    [[ $1 != *:* ]] || architecture=${1#*:}
    [[ $(dpkg-query -W -f='<${Architecture} ${db:Status-Status}>' "${1%:*}" 2>/dev/null) =~ \<$architecture\ installed\> ]]
}

# need PACKAGE...: installs those of the Debian packages that are missing.
need() {
    local package missing=()
    for package in "$@"; do
        installed "$package" || missing+=("$package")
    done
    [[ ${#missing[@]} -gt 0 ]] || return 0

    # The package tools' progress goes to a log, which is shown only when the install fails.
    local log=build/install.log start
    mkdir -p build
    touch "$log"
    start=$(($(wc -l <"$log") + 1))
    echo "Installing ${missing[*]}"
    if ! install_packages "${missing[@]}" >>"$log" 2>&1; then
        tail -n "+$start" "$log" >&2
        echo "Installing ${missing[*]} failed. What the package tools said is kept in $log." >&2
        return 1
    fi
}

# install_packages PACKAGE...
install_packages() {
    if [[ $* == *:arm64* ]]; then
        as_root dpkg --add-architecture arm64 || return
    fi
    as_root apt-get update -qq || return
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$@"
}

# configure PRESET [CMAKE OPTION...]
configure() {
    local packages=(cmake ninja-build g++ googletest libtinyxml2-dev libjpeg62-turbo-dev)
    local android=(android-libutils-dev android-liblog-dev android-libcutils-dev)
    # Shows where each thread of a case that runs out of time stands.
    local debugger=gdb
    case $1 in
    release) packages+=(libbenchmark-dev "$debugger") ;;
    asan) packages+=(clang lld llvm libclang-rt-dev libc++-dev libc++abi-dev "$debugger") ;;
    tsan) packages+=(clang lld llvm libclang-rt-dev "$debugger") ;;
    arm64) packages+=(clang lld g++-aarch64-linux-gnu qemu-user libtinyxml2-dev:arm64 libjpeg62-turbo-dev:arm64) ;;
    libutils) packages+=("${android[@]}" "$debugger") ;;
    phone-gcc) packages+=("${android[@]}") ;;
    phone-clang) packages+=("${android[@]}" clang libc++-dev libc++abi-dev) ;;
    *)
        echo "Unknown preset '$1'. The presets are: ${PRESETS[*]}" >&2
        exit 2
        ;;
    esac
    need "${packages[@]}"
    cmake --preset "$@" --log-level=WARNING >/dev/null
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    configure "$preset"
    cmake --build "build/$preset" --target "${@:-all}"
}
