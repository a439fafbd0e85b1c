# The Debian packages the engine needs, and the installer that adds only the missing ones.
# Sourced by tools/sample.sh (the build and the sample job) and .ci/run (every test).
#
#   missing_build_packages     prints the packages the build and the sample job lack
#   missing_test_packages      prints those the tests lack besides
#   install_packages PKG...    apt-get installs them (as root, or through sudo)

missing_build_packages() {
  command -v cmake >/dev/null 2>&1 || echo cmake
  command -v g++ >/dev/null 2>&1 || echo g++
  command -v make >/dev/null 2>&1 || echo make
  command -v pkg-config >/dev/null 2>&1 || echo pkg-config
  pkg-config --exists cairo cairo-ft fontconfig freetype2 2>/dev/null || echo libcairo2-dev
  # The PDF writer deflates its page streams with zlib (libcairo2-dev pulls it in as well).
  pkg-config --exists zlib 2>/dev/null || echo zlib1g-dev
  [ -f /usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf ] || echo fonts-liberation2
}

missing_test_packages() {
  [ -f /usr/include/gtest/gtest.h ] || echo libgtest-dev
  # The printing tests read the PDF sheets back with pdfinfo, pdffonts and pdftotext.
  command -v pdfinfo >/dev/null 2>&1 || echo poppler-utils
}

install_packages() {
  [ $# -gt 0 ] || return 0
  if ! command -v apt-get >/dev/null 2>&1; then
    echo "missing: $* (and no apt-get to install them)" >&2
    return 1
  fi
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null 2>&1; then
      echo "missing: $* (run as root, or install sudo)" >&2
      return 1
    fi
    sudo="sudo"
  fi
  echo "installing: $*" >&2
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "$@"
}
