#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when any is missing.
set -euo pipefail

OVRELUX_PACKAGES=(
  build-essential cmake ninja-build pkg-config git
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libx11-dev
  libssl-dev nlohmann-json3-dev libcurl4-openssl-dev
  libcpp-httplib-dev libsqlite3-dev
  libsystemd-dev dbus-daemon
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core xvfb xauth procps x11-utils
  clang-14 libfuzzer-14-dev libclang-rt-14-dev clang-tidy-14
)

ovrelux_install_deps() {
  local missing=()
  local pkg
  for pkg in "${OVRELUX_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$pkg")
    fi
  done
  if [ "${#missing[@]}" -eq 0 ]; then
    return 0
  fi
  echo "Installing missing packages: ${missing[*]}"
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
  fi
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Configures one build tree: a Release build with warnings as errors, unless the
# options say otherwise: ovrelux_configure DIR [cmake options...]
ovrelux_configure() {
  local dir="$1"
  shift
  cmake -S "$OVRELUX_ROOT" -B "$OVRELUX_ROOT/$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DOVRELUX_WERROR=ON "$@" >/dev/null
}

# Configures and builds one build tree: ovrelux_build DIR [cmake options...]
ovrelux_build() {
  ovrelux_configure "$@"
  cmake --build "$OVRELUX_ROOT/$1" --parallel "$(nproc)"
}
