# Shared by starten.sh and testen.sh: installs the Debian packages that are
# missing (and only those), as root or through sudo.
pakete_sicherstellen() {
  fehlend=""
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || fehlend="$fehlend $p"
  done
  if [ -z "$fehlend" ]; then
    echo "Pakete: alle da."
    return 0
  fi
  echo "Pakete: installiere$fehlend"
  als_root=""
  [ "$(id -u)" = 0 ] || als_root="sudo"
  $als_root env DEBIAN_FRONTEND=noninteractive apt-get update -q &&
    $als_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $fehlend
}

# What building the program needs.
PAKETE_BAU="g++ make cmake pkg-config libsdl2-dev libpng-dev zlib1g-dev libcairo2-dev fonts-dejavu-core console-data
  hershey-fonts-data"
# What the tests and benchmarks need on top (the Debian package is built with
# dpkg-dev and file, its file association checked with the next three; the
# fuzz targets with clang and its libFuzzer).
PAKETE_TEST="libgtest-dev libbenchmark-dev xvfb xdotool x11-apps dpkg-dev file shared-mime-info desktop-file-utils libglib2.0-bin clang-14 libclang-rt-14-dev
  poppler-utils tidy python3 python3-jsonschema"

kerne() { nproc 2>/dev/null || echo 2; }
