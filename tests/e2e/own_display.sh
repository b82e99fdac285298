#!/usr/bin/env bash
# Runs a command on an X server of its own: own_display.sh WIDTHxHEIGHTxDEPTH COMMAND ARGS...
# Xvfb picks a free display number itself and tells it (-displayfd), so that tests started at the
# same moment never land on one server, as xvfb-run -a's search of lock files lets them.
set -euo pipefail
screen=$1
shift
work=$(mktemp -d)
mkfifo "$work/display"
# Xvfb reports each number it finds taken; only a server that did not start is worth its log.
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$work/display" 2>"$work/server.log" &
server=$!
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; rm -rf "$work"' EXIT
number=
read -r number <"$work/display" || true
if [ -z "$number" ]; then
    echo "Xvfb did not start:" >&2
    cat "$work/server.log" >&2
    exit 1
fi
export DISPLAY=:$number
"$@"
