# shellcheck shell=bash
# Fetches the Debian source packages the Windows SDK is built from. Sourced, not run; needs
# scripts/packages.sh. Honours APT_CONFIG, so that a test can point it at a scratch configuration.
#
# Nothing here writes to standard output except fetch_source's result, which callers capture; they
# set bash's inherit_errexit, so that a failure inside the capture fails the caller too.

# The machine's own apt configuration: where its source lists are.
apt_source_files() {
    local list parts
    eval "$(apt-config shell list Dir::Etc::sourcelist/f parts Dir::Etc::sourceparts/d)"
    [ -f "$list" ] && echo "$list"
    find "$parts" -maxdepth 1 -type f \( -name '*.list' -o -name '*.sources' \) 2>/dev/null | sort
}

# The machine's binary sources of its release and of the release's updates, turned into
# source-package lines with the same archives, suites, components and signing keys: a mirror, a
# proxy or a local archive is used as the machine already uses it. The pinned versions come from
# those two; the security archive is left out because its index also lists versions whose files it
# does not hold, and apt may take a version from there. Other vendors' archives (which may publish
# no sources) are left out too. Prints deb822 stanzas.
source_lines_from_machine() {
    local codename
    codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
    [ -n "$codename" ] || return 1
    local file
    apt_source_files | while read -r file; do
        case "$file" in
        *.sources) deb822_to_deb_src "^$codename(-updates)?\$" <"$file" ;;
        *) one_line_to_deb_src "^$codename(-updates)?\$" <"$file" ;;
        esac
    done
}

# deb822 stanzas of type deb with suites that match the pattern become deb-src stanzas of those
# suites; every other field (a multi-line Signed-By key included) is kept as it stands.
deb822_to_deb_src() {
    awk -v pattern="$1" '
        function flush() {
            if (is_deb && enabled && suites != "") {
                printf "%s", stanza_head "Types: deb-src\nSuites:" suites "\n" stanza_rest "\n"
            }
            stanza_head = stanza_rest = suites = ""; is_deb = 0; enabled = 1; field = ""
        }
        BEGIN { enabled = 1 }
        /^[[:space:]]*#/ { next }
        /^[[:space:]]*$/ { flush(); next }
        /^[[:space:]]/ { if (field != "Types" && field != "Suites") stanza_rest = stanza_rest $0 "\n"; next }
        {
            field = $0; sub(/:.*/, "", field)
            value = $0; sub(/^[^:]*:[[:space:]]*/, "", value)
            if (tolower(field) == "types") {
                field = "Types"
                n = split(value, types, /[[:space:]]+/)
                for (i = 1; i <= n; i++) if (types[i] == "deb") is_deb = 1
            } else if (tolower(field) == "suites") {
                field = "Suites"
                n = split(value, list, /[[:space:]]+/)
                for (i = 1; i <= n; i++)
                    if (list[i] ~ pattern) suites = suites " " list[i]
            } else if (tolower(field) == "enabled") {
                if (tolower(value) == "no") enabled = 0
            } else if (tolower(field) != "architectures") {
                stanza_rest = stanza_rest $0 "\n"
            }
        }
        END { flush() }'
}

# One-line entries "deb [options] URI SUITE COMPONENTS" whose suite matches the pattern become
# deb822 stanzas.
one_line_to_deb_src() {
    awk -v pattern="$1" '
        $1 != "deb" { next }
        {
            options = ""; first = 2
            if ($2 ~ /^\[/) {
                for (first = 2; first <= NF; first++) {
                    options = options " " $first
                    if ($first ~ /\]$/) { first++; break }
                }
            }
            uri = $(first); suite = $(first + 1)
            if (suite !~ pattern) next
            components = ""
            for (i = first + 2; i <= NF && $i !~ /^#/; i++) components = components " " $i
            print "Types: deb-src"
            print "URIs: " uri
            print "Suites: " suite
            if (components != "") print "Components:" components
            if (match(options, /signed-by=[^] ]+/))
                print "Signed-By: " substr(options, RSTART + 10, RLENGTH - 10)
            print ""
        }'
}

# Adds source-package lines to apt when it has none, from the machine's own sources, and reads
# their lists. Everything goes to standard error: this runs inside fetch_source.
ensure_deb_src() {
    # shellcheck disable=SC2016 # apt's own field syntax
    apt-get indextargets --format '$(CREATED_BY)' 2>/dev/null | grep -q '^Sources$' && return 0
    local parts stanzas
    eval "$(apt-config shell parts Dir::Etc::sourceparts/d)"
    stanzas=$(source_lines_from_machine)
    if [ -z "$stanzas" ]; then
        echo "build-sdk: apt has no sources of this Debian release to take source packages from" >&2
        return 1
    fi
    echo "build-sdk: adding source packages to apt, from its own archives, in ${parts}tavolux-deb-src.sources" >&2
    printf '%s\n' "$stanzas" | as_root tee "${parts}tavolux-deb-src.sources" >/dev/null
    apt_update >&2
}

# Unpacks source package NAME at VERSION, with Debian's patches and then the ones in PATCHES/NAME,
# into DEST/NAME, keeping the downloaded files in DOWNLOADS; prints that folder.
fetch_source() {
    local name=$1 version=$2 downloads=$3 dest=$4 patches=$5
    local dir="$dest/$name"
    if [ ! -f "$dir/.unpacked" ]; then
        mkdir -p "$downloads" "$dest"
        local dsc="$downloads/${name}_${version#*:}.dsc"
        if [ ! -f "$dsc" ]; then
            ensure_deb_src
            (cd "$downloads" && apt-get source -q --download-only "$name=$version") >&2
        fi
        rm -rf "$dir"
        dpkg-source --no-check -x "$dsc" "$dir" >&2
        local patch
        for patch in "$patches/$name"/*.patch; do
            [ -f "$patch" ] && patch -d "$dir" -p1 --forward <"$patch" >&2
        done
        touch "$dir/.unpacked"
    fi
    echo "$dir"
}
