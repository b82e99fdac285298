#!/bin/bash
# Each catalogue holds every text of the sources that the update_translations target scans, in
# the contexts the program asks for, and translates all of them: lupdate run on a copy finds no
# new and no obsolete entry and leaves nothing unfinished. A text that lupdate files under a
# context other than the one the program looks up (a class it failed to qualify) shows as new.
# Usage: catalogues_complete.sh LUPDATE SOURCES_LIST INCLUDE_DIR CATALOGUE...
set -euo pipefail
lupdate=$1 sources=$2 include=$3
shift 3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
status=0
for catalogue in "$@"; do
    copy=$scratch/$(basename "$catalogue")
    cp "$catalogue" "$copy"
    report=$("$lupdate" "@$sources" -I "$include" -no-obsolete -locations none -ts "$copy" 2>&1)
    if ! grep -Eq "Found [0-9]+ source text\(s\) \(0 new and [0-9]+ already existing\)" <<<"$report" ||
        grep -q "obsolete entries" <<<"$report"; then
        echo "$(basename "$catalogue") is not up to date with the sources:"
        echo "$report"
        status=1
    fi
    if grep -q 'type="unfinished"' "$copy"; then
        echo "$(basename "$catalogue") leaves texts untranslated:"
        grep -B1 'type="unfinished"' "$copy" | grep "<source>"
        status=1
    fi
done
exit $status
