# Shared by scripts/run and scripts/test: installs what the build needs and builds.
# shellcheck shell=bash

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
BUILD_DIR="${LERNWERK_BUILD_DIR:-$ROOT/build}"

# Debian packages for building and running Lernwerk (lld links the many test programs
# faster than the default linker; xdg-utils hands links, help and
# mail to the desktop's programs; Qt's German translations give its own dialogs German
# texts).
BUILD_PACKAGES=(
  cmake ninja-build g++ ccache lld pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev qt6-multimedia-dev
  qtkeychain-qt6-dev libsecret-1-0 qt6-translations-l10n
  fonts-liberation2 fonts-dejavu-core fonts-symbola
  xdg-utils
  libmicrohttpd-dev libqt6sql6-sqlite
)
# Extra packages for the tests: clang with libFuzzer for the reader fuzz run; a session
# bus and a keyring for the secret tests; LibreOffice without a window to read back the
# RTF files we write; the poppler tools to read back printed PDF pages; the Debian
# tools that build, check and install the package in a throw-away root, and gio for
# starting desktop entries from the link fields.
# The exchange server (libmicrohttpd, Qt SQL with SQLite) is built with the program.
# The exchange server's tests also run on a PostgreSQL they start themselves; the
# exchange client's go through a tinyproxy they start themselves.
TEST_PACKAGES=(clang libclang-rt-14-dev dbus-daemon gnome-keyring libreoffice-writer-nogui poppler-utils
  libreoffice-draw-nogui libwmf-bin
  dpkg-dev fakeroot desktop-file-utils lintian shared-mime-info libglib2.0-bin
  postgresql libqt6sql6-psql tinyproxy)
# Google Benchmark for scripts/bench.
BENCH_PACKAGES=(libbenchmark-dev)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

install_packages() {
  local missing=()
  local pkg
  for pkg in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$pkg")
    fi
  done
  if [ "${#missing[@]}" -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    as_root apt-get update
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
  fi
}

# LERNWERK_CXX=clang++ builds with clang instead of the default g++; giving a build
# folder another compiler than it was made with builds it anew.
configure_and_build() {
  local compiler=()
  if [ -n "${LERNWERK_CXX:-}" ]; then
    if [ "$LERNWERK_CXX" = clang++ ]; then install_packages clang; fi
    compiler=(-DCMAKE_CXX_COMPILER="$LERNWERK_CXX")
  fi
  cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja "${compiler[@]}" "$@"
  cmake --build "$BUILD_DIR" --parallel "$(nproc)"
}
