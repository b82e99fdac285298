# shellcheck shell=bash
# Times the phases of a run: `phase NAME COMMAND...` runs the command and notes its wall time. The
# script that starts a run prints every phase's time and the total when it ends, a failed run
# included; scripts it starts note their phases in the same table. Sourced, not run.

if [ -z "${TAVOLUX_PHASE_FILE:-}" ]; then
    TAVOLUX_PHASE_FILE=$(mktemp)
    export TAVOLUX_PHASE_FILE
    phase_run_started=$SECONDS
    trap print_phases EXIT
fi

phase() {
    local name=$1 started=$SECONDS
    shift
    echo "== $name" >&2
    "$@"
    echo "$((SECONDS - started)) $name" >>"$TAVOLUX_PHASE_FILE"
}

print_phases() {
    local status=$? seconds name
    echo
    echo "Wall time of each phase:"
    while read -r seconds name; do
        printf '  %-36s %4d min %02d s\n' "$name" $((seconds / 60)) $((seconds % 60))
    done <"$TAVOLUX_PHASE_FILE"
    seconds=$((SECONDS - phase_run_started))
    printf '  %-36s %4d min %02d s%s\n' total $((seconds / 60)) $((seconds % 60)) \
        "$([ "$status" -eq 0 ] || echo ", failed")"
    rm -f "$TAVOLUX_PHASE_FILE"
}
