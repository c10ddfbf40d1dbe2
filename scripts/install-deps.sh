#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
set -euo pipefail

PACKAGES=(
  qt6-base-dev libpugixml-dev libzip-dev libsodium-dev zlib1g-dev
  fonts-liberation2 qt6-translations-l10n libgtest-dev libbenchmark-dev cmake ninja-build poppler-utils
  g++ clang libclang-rt-dev make pkg-config libxcb1-dev desktop-file-utils ccache
  # bench_spoczynek: the game on an X server of its own, driven by keys
  xvfb xdotool dbus-daemon
  # make deb: the package, its dependencies and its checks
  dpkg-dev file lintian appstream
  # make dostepnosc: the accessibility bus and its registry, a Python client
  at-spi2-core python3-gi gir1.2-atspi-2.0 dbus
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
