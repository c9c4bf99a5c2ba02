# What the scripts share; sourced, not run:
#   source "$(dirname "$0")/lib.sh"
# Every function here works from the project's root, where the scripts cd.

# Runs a command as root: directly when the script runs as root, through
# sudo otherwise.
as_root() {
  if [[ $(id -u) -eq 0 ]]; then
    "$@"
  else
    sudo "$@"
  fi
}

# Installs what the project needs (scripts/setup.sh), once for a whole run of
# scripts: a script started by another that has done so skips it.
#   ensure_setup           the workshop: everything
#   ensure_setup program   only what the two programs need to build and run
ensure_setup() {
  local scope="${1:-workshop}"
  if [[ "${QUORVEL_SETUP_DONE:-}" == workshop || "${QUORVEL_SETUP_DONE:-}" == "$scope" ]]; then
    return
  fi
  bash scripts/setup.sh "$scope"
  export QUORVEL_SETUP_DONE="$scope"
}

# Runs a command in a virtual X display (Xvfb) with Qt's X11 platform, where
# windows, key presses and dialogs behave as on a player's desktop.
#   in_x_display WIDTHxHEIGHT COMMAND...
in_x_display() {
  local screen="$1"
  shift
  QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 ${screen}x24" "$@"
}

# The web page's tools come from the machine's node (20, from nodesource),
# not from Debian's older nodejs and npm: says so and stops when it is missing.
require_node() {
  local major
  if ! command -v node > /dev/null || ! command -v npm > /dev/null; then
    echo "node and npm are needed for the web page (node 20 from nodesource)" >&2
    exit 1
  fi
  major=$(node -p 'process.versions.node.split(".")[0]')
  if ((major < 18)); then
    echo "node $(node --version) is too old for the web page: node 20 is needed" >&2
    exit 1
  fi
}
