# Sourced by scripts/harden.
#
# Damages one thing at a time and starts the game on it: each stored value and each remote value in turn (empty,
# garbage, of the wrong type, at its extremes), a cut database, cut location copies and service files, a full disk
# (also right after a kill) and a clock set back a year. Each time the game must reach a level and play on, say in its
# log what was wrong where the value was plainly unreadable, and keep every other stored value.

damage_clock=2027-01-05T12:00:00Z
damage_later_clock=2027-01-05T13:00:00Z
damage_faults=()
damage_wrap=()

# damage_fault TEXT...: notes one thing that broke; the part fails at its end, naming them all
damage_fault() {
    damage_faults+=("$*")
    printf 'harden: damage: BROKEN: %s\n' "$*" >&2
}

# damage_drive HOME NAME COMMANDS [OPTION...]: one life of the game in HOME; its answers and log go to NAME.out and
# NAME.err in HOME, or in damage_logs where set. Fails when the driver crashes, hangs or a command fails.
damage_drive() {
    local home=$1 name=$2 commands=$3 status=0
    local out=${damage_logs:-$1}/$name.out err=${damage_logs:-$1}/$name.err
    shift 3
    printf '%s\n' "$commands" |
        "${damage_wrap[@]}" timeout --kill-after=10 300 \
            "$bin/tallowfern-drive" --home "$home" --language en --seed "$seed" "$@" >"$out" 2>"$err" || status=$?
    if ((status == 124 || status == 137)); then
        echo "hung"
    elif ((status > 128)); then
        echo "crashed with signal $((status - 128))"
    elif grep -q '"ok":false' "$out"; then
        echo "failed: $(grep -m1 '"ok":false' "$out" | cut -c1-300)"
    elif ((status != 0)); then
        echo "ended with $status: $(grep -m1 -v '^\[' "$err" | cut -c1-300)"
    fi
}

# damage_dump HOME: every stored value, one "key|value" a line, in order
damage_dump() {
    [[ -f $1/preferences.db ]] || return 0
    sqlite3 -readonly "$1/preferences.db" 'SELECT key, quote(value) FROM preferences ORDER BY key'
}

# damage_said BEFORE AFTER: the warnings and errors of the log AFTER that the log BEFORE does not hold
damage_said() {
    grep -E '^\[(Warning|Error|Exception)\]' "$2" | grep -Fvx -f <(cat "$1") || true
}

# damage_lives HOME: the two lives that every case plays, the first to a level, the second on to the next ones
damage_lives() {
    local home=$1 broke
    broke=$(damage_drive "$home" first $'enter\nstats' --clock "$damage_clock")
    if [[ -n $broke ]]; then
        echo "the first start $broke"
        return
    fi
    damage_dump "$home" >"$home/first.dump"
    broke=$(damage_drive "$home" second $'play 2\nenter\nstats' --clock "$damage_later_clock")
    if [[ -n $broke ]]; then
        echo "the second start $broke"
        return
    fi
    damage_dump "$home" >"$home/second.dump"
}

# damage_prepare NAME SOURCE: a copy of the home SOURCE with its undamaged lives played, as the measure of each case
damage_prepare() {
    local base=$work/damage/$1
    rm -rf "$base" && mkdir -p "$work/damage" && cp -a "$2" "$base"
    local broke
    broke=$(damage_lives "$base")
    [[ -z $broke ]] || fail "damage: the undamaged $1 home: $broke"
    cat "$base/first.err" "$base/second.err" >"$base/all.err"
    echo "$base"
}

# damage_case SOURCE BASE LABEL CHANGE-COMMAND...: copies SOURCE, runs the command in the copy to damage it, then plays
# the lives. Leaves in damage_said what the game's log says that the log of BASE's lives does not.
damage_case() {
    local source=$1 base=$2 label=$3
    shift 3
    local home=$work/damage/case broke
    rm -rf "$home" && cp -a "$source" "$home"
    rm -f "$home"/*.out "$home"/*.err "$home"/*.dump
    (cd "$home" && "$@") || fail "damage: could not damage the home for $label"

    damage_said=
    broke=$(damage_lives "$home")
    if [[ -n $broke ]]; then
        damage_fault "$label: $broke"
        damage_keep "$home" "$label"
        return 1
    fi
    damage_said=$(cat "$home/first.err" "$home/second.err" | damage_said "$base/all.err" /dev/stdin)
    if [[ -n ${DAMAGE_VERBOSE:-} ]]; then
        printf 'harden: damage: %s\n' "$label" >&2
        [[ -z $damage_said ]] || printf '    %.300s\n' "${damage_said//$'\n'/$'\n'    }" >&2
    fi
    return 0
}

# damage_unsaid LABEL: notes a fault where the game said nothing of a damage that it must report
damage_unsaid() {
    if [[ -z $damage_said ]]; then
        damage_fault "$1: the game said nothing of it"
        damage_keep "$work/damage/case" "$1"
    fi
}

# damage_keep HOME LABEL: keeps a broken case's home for a look
damage_keep() {
    local kept=$work/damage/broken/${2//[^A-Za-z0-9_.-]/_}
    mkdir -p "$work/damage/broken" && rm -rf "$kept" && cp -a "$1" "$kept"
}

# damage_others_kept BASE LABEL KEY...: whether every stored value but those named is as it is after the undamaged
# first life
damage_others_kept() {
    local base=$1 label=$2 home=$work/damage/case lost
    shift 2
    local skip=("$@") pattern
    pattern=$(printf '%s\n' "${skip[@]}" | sed 's/[][\.*^$]/\\&/g; s/.*/^&|/' | paste -sd'|' -)
    lost=$(diff <(grep -Ev "${pattern:-^$}" "$base/first.dump") <(grep -Ev "${pattern:-^$}" "$home/first.dump") |
        grep '^<' | cut -c3- | cut -d'|' -f1 | paste -sd' ' - || true)
    [[ -z $lost ]] || damage_fault "$label: other values changed: $lost"
}

# damage_key_types: "stored-key type" for each key that the game declares, its language prefix included; the postfixed
# keys are left to the stored ones
damage_key_types() {
    sed -n '/VELKO_ENUM(EPlayerPrefsKey/,/);/p' "$root/src/app/preferences/EPlayerPrefsKey.h" |
        sed -nE 's/^ +([A-Za-z0-9_]+),? +\/\/ (.*)$/\1|\2/p' |
        while IFS='|' read -r name remark; do
            local type=${remark%%[,;(]*} prefix=_
            type=${type%% *}
            [[ $remark == *"per language"* ]] && prefix=en_
            [[ $remark == *postfix* ]] && type=$type+postfix
            echo "$prefix$name $type"
        done
}

# damage_type_of KEY TYPES-FILE: the declared type of a stored key, by the longest declared name it starts with
damage_type_of() {
    local key=$1 best= best_type=unknown name type
    while read -r name type; do
        if [[ $key == "$name"* && ${#name} -gt ${#best} ]]; then
            best=$name
            best_type=${type%+postfix}
        fi
    done <"$2"
    echo "$best_type"
}

# damage_stored_values TYPE: "label|expect-line|SQL value" for each damage of a stored value of that type
damage_stored_values() {
    local long="printf('%.*c', 1000000, 'x')"
    case $1 in
    int | bool)
        printf '%s\n' "empty|1|''" "garbage|1|'x7#'" "text|1|'12'" "real|1|2.5" "zero|0|0" "minus one|0|-1" \
            "largest|0|2147483647" "smallest|0|-2147483648" "beyond an int|1|9223372036854775807" ;;
    float)
        printf '%s\n' "empty|1|''" "garbage|1|'x7#'" "whole number|0|12" "zero|0|0.0" "negative|0|-1.0e30" \
            "huge|0|1.0e308" ;;
    date-time)
        printf '%s\n' "empty|1|''" "garbage|1|'2027x0105'" "number|1|20270105120000000" \
            "first day|0|'00010101000000000'" "last day|0|'99991231235959999'" "a year back|0|'20260105120000000'" \
            "long|1|$long" ;;
    JSON)
        printf '%s\n' "empty|0|''" "garbage|1|'{\"cut'" "number|1|12" "other kind|1|'\"text\"'" "null|1|'null'" \
            "empty object|0|'{}'" "empty list|0|'[]'" "deep|1|printf('%.*c', 100000, '[')" "long|1|$long" ;;
    level)
        printf '%s\n' "empty|0|''" "garbage|1|'x_y'" "number|1|12" "far|0|'999999_999999'" "negative|0|'-1_-1'" \
            "zero|0|'0_0'" "long|1|$long" ;;
    *)
        printf '%s\n' "empty|0|''" "garbage|0|CAST(x'c328ff00e282' AS TEXT)" "number|1|12" "long|0|$long" ;;
    esac
}

# damage_remote_values TYPE: "label|expect-line|JSON value" for each damage of a remote value of that type
damage_remote_values() {
    local long deep other empty
    long=$(printf '"%0100000d"' 0)
    deep=$(printf '%.0s[' {1..20000})
    [[ $1 == object ]] && other='[1]' empty='{}' || other='{"a":1}' empty='[]'
    case $1 in
    number)
        printf '%s\n' 'empty|1|""' 'garbage|1|"x7#"' 'list|1|[1,2]' 'zero|0|0' 'minus one|0|-1' 'largest|0|2147483647' \
            'smallest|0|-2147483648' 'beyond an int|1|99999999999999999999' 'fraction|0|0.5' ;;
    boolean)
        printf '%s\n' 'empty|1|""' 'garbage|1|"maybe"' 'number|1|7' 'object|1|{"a":1}' ;;
    object | array)
        printf '%s\n' 'empty|0|""' 'garbage|1|"{\"cut"' 'number|1|12' 'text|1|"text"' "other kind|1|$other" \
            "empty one|0|$empty" "deep|1|\"$deep\"" ;;
    level)
        printf '%s\n' 'empty|0|""' 'garbage|1|"x_y"' 'far|0|"999999_999999"' 'negative|0|"-1_-1"' 'zero|0|"0_0"' \
            "long|0|$long" ;;
    *)
        printf '%s\n' 'empty|0|""' 'garbage|0|"\u0000<%s%n>{}"' 'number|0|12' "long|0|$long" ;;
    esac
}

# damage_stored_cases BASE: "stored|key|type|label|expect-line|SQL value" for each damage of each key, those that a
# played home holds and those that the game declares
damage_stored_cases() {
    local base=$1 types=$work/damage/types key type
    damage_key_types >"$types"
    (cut -d'|' -f1 "$base/first.dump" && grep -v '+postfix' "$types" | cut -d' ' -f1) | sort -u |
        while read -r key; do
            type=$(damage_type_of "$key" "$types")
            [[ $type == unused ]] && continue
            damage_stored_values "$type" | sed "s/^/stored|$key|$type|/"
        done
}

# damage_remote_cases: "remote|key|type|label|expect-line|JSON value" for each damage of each remote key
damage_remote_cases() {
    local defaults=$root/content/configs/RemoteConfig.json key type
    jq -r 'to_entries[] | "\(.key) \(.value | type)"' "$defaults" |
        while read -r key type; do
            [[ $type == string && $(jq -r --arg k "$key" '.[$k]' "$defaults") =~ ^[0-9]+_[0-9]+$ ]] && type=level
            damage_remote_values "$type" | sed "s/^/remote|$key|$type|/"
        done
}

# damage_sample COUNT: passes its lines on, all of them in the full run and a seeded sample of COUNT in the short one
damage_sample() {
    if ((short)); then
        shuf -n "$1" --random-source=<(yes "$seed")
    else
        cat
    fi
}

# damage_unread KEY SQL-VALUE: whether the damaged value is still stored as it was damaged
damage_unread() {
    sqlite3 -readonly "$work/damage/case/preferences.db" "SELECT 1 FROM preferences WHERE key = '$1' AND value IS $2" |
        grep -q 1
}

# damage_values NAME SOURCE BASE: plays each case of the input on a copy of SOURCE
damage_values() {
    local name=$1 source=$2 base=$3 kind key type label expect value count=0 untouched=0
    while IFS='|' read -r kind key type label expect value; do
        count=$((count + 1))
        if [[ $kind == stored ]]; then
            label="$name $key ($type) $label"
            damage_case "$source" "$base" "$label" sqlite3 preferences.db "INSERT INTO preferences(key, value)
                VALUES('$key', $value) ON CONFLICT(key) DO UPDATE SET value = excluded.value" || continue
            damage_others_kept "$base" "$label" "$key"
            ((expect)) || continue
            # A value that these lives never read, or only replaced as they would have replaced a sound one, may
            # rightly go unmentioned; one that made the game do otherwise may not.
            if [[ -z $damage_said ]] && { damage_unread "$key" "$value" ||
                cmp -s <(grep "^$key|" "$base/second.dump") <(grep "^$key|" "$work/damage/case/second.dump"); }; then
                untouched=$((untouched + 1))
                continue
            fi
            damage_unsaid "$label"
        else
            label="$name remote $key ($type) $label"
            printf '{"%s": %s}' "$key" "$value" >"$work/damage/remote.json"
            damage_case "$source" "$base" "$label" \
                install -D "$work/damage/remote.json" services/remote-config.json || continue
            damage_progress_kept "$source" "$work/damage/case" "$label" keys-only
            ((expect)) && damage_unsaid "$label"
        fi
    done
    say "damage: $count damaged values in the $name home ($untouched of them unread or replaced unread)"
}

# damage_cut FILE BYTES: cuts FILE to BYTES, or to half its size for "half"
damage_cut() {
    local size
    size=$(stat -c %s "$1")
    truncate -s "$([[ $2 == half ]] && echo $((size / 2)) || echo "$2")" "$1"
}

# damage_files NAME SOURCE BASE: cut and garbled files of the home. LABEL|expect-line|keeps-all|command
damage_files() {
    local name=$1 source=$2 base=$3 label expect keeps command count=0
    local location
    location=$(cd "$source" && ls files/Locations/Configs/English/*.json | sort -V | tail -1)
    while IFS='|' read -r label expect keeps command; do
        count=$((count + 1))
        label="$name $label"
        damage_case "$source" "$base" "$label" eval "$command" || continue
        ((keeps)) && damage_others_kept "$base" "$label"
        ((expect)) && damage_unsaid "$label"
    done <<EOF2
the database cut in half|1|1|damage_cut preferences.db half
the database cut to a page|1|1|damage_cut preferences.db 4096
the database cut to nothing|0|1|damage_cut preferences.db 0
the database overwritten with garbage|1|1|head -c 60000 /dev/urandom >preferences.db
the database and its good copy cut|1|0|damage_cut preferences.db half && damage_cut preferences.db.good 100
the last location copy cut in half|1|1|damage_cut $location half
the last location copy cut to nothing|1|1|damage_cut $location 0
the first location copy garbled|1|1|printf '{"cut' >files/Locations/Configs/English/1.json
the leaderboard database cut|1|1|damage_cut services/backend.db half
the notification state cut|1|1|damage_cut services/notifications.json half
the device id emptied|0|1|damage_cut services/device-id 0
the record of calls cut|0|1|damage_cut services/calls.jsonl half
the remote values cut|1|1|printf '{"start_coins_count": "7", ' >services/remote-config.json
the service behaviour garbled|1|1|printf '{"backend": [' >services/behaviour.json
EOF2
    say "damage: $count damaged files in the $name home"
}

# damage_progress_kept SOURCE HOME LABEL [KEYS-ONLY]: whether HOME still stores every key of SOURCE, with no fewer coins
# or levels unless KEYS-ONLY, and never a debt of coins
damage_progress_kept() {
    local before=$work/damage/before.dump after lost key
    damage_dump "$1" >"$before"
    after=$(damage_dump "$2")
    lost=$(comm -23 <(cut -d'|' -f1 "$before" | sort) <(cut -d'|' -f1 <<<"$after" | sort) | paste -sd' ' -)
    [[ -z $lost ]] || damage_fault "$3: values lost: $lost"
    if (($(grep "^_coins|" <<<"$after" | cut -d'|' -f2 || echo 0) < 0)); then
        damage_fault "$3: the coins turned into a debt"
    fi
    [[ -z ${4:-} ]] || return 0
    for key in _coins _levels_completed_number; do
        if (($(grep "^$key|" <<<"$after" | cut -d'|' -f2) < $(grep "^$key|" "$before" | cut -d'|' -f2))); then
            damage_fault "$3: $key fell from $(grep "^$key|" "$before" | cut -d'|' -f2)"
        fi
    done
}

# damage_full_disk NAME SOURCE: plays on a disk with no room left, then again once there is room
damage_full_disk() {
    local label="$1 a full disk" disk=$work/damage/disk home=$work/damage/case broke
    rm -rf "$home" && mkdir -p "$disk" "$home"
    if ((EUID == 0)) && mount -t tmpfs -o size=$(($(du -sk "$2" | cut -f1) + 2048))k tmpfs "$disk" 2>/dev/null; then
        cp -a "$2/." "$disk"
        head -c 1G /dev/zero >"$disk/filler" 2>/dev/null || true
        say "damage: a full disk from a small file system"
        # The answers and the log go beside the home, where there is room for them.
        broke=$(damage_logs=$home damage_drive "$disk" first $'enter\nplay 1\nstats' --clock "$damage_clock")
        cp -a "$disk/." "$home"
        umount "$disk"
    else
        cp -a "$2/." "$home"
        # Without the rights to mount one, no file may be written past 8 kB, which the game meets as a full disk; its
        # short log stays below that.
        damage_wrap=(bash -c 'ulimit -f 8 && trap "" XFSZ && exec "$@"' -)
        say "damage: a full disk from a limit on file sizes"
        broke=$(damage_drive "$home" first $'enter\nplay 1\nstats' --clock "$damage_clock")
        damage_wrap=()
    fi
    rm -f "$home/filler"

    if [[ -n $broke ]]; then
        damage_fault "$label: the start $broke"
    elif ! grep -Eq '^\[Error\] Preferences: (cannot save|cannot open the database to write)' "$home/first.err"; then
        damage_fault "$label: the game said nothing of it"
    fi
    broke=$(damage_drive "$home" second $'enter\nplay 1\nstats' --clock "$damage_later_clock")
    [[ -z $broke ]] || damage_fault "$label: the start with room again $broke"
    damage_progress_kept "$2" "$home" "$label"
}

# damage_killed_home SOURCE: a copy of SOURCE killed while it played, so that its last commits are in the database's
# log alone. The log's index beside it goes too, as a copy of the home may leave it out: on a full disk it must then be
# made anew, where the one that a kill leaves would reuse its own room.
damage_killed_home() {
    local home=$work/saves/damage-killed pid tries
    rm -rf "$home" && cp -a "$1" "$home"
    for ((tries = 0; tries < 5; ++tries)); do
        printf 'play 1000\n' | "$bin/tallowfern-drive" --home "$home" --language en --seed "$seed" \
            --clock "$damage_clock" >/dev/null 2>&1 &
        pid=$!
        sleep 2
        kill -KILL "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
        [[ ! -s $home/preferences.db-wal ]] || break
    done
    [[ -s $home/preferences.db-wal ]] || fail "damage: no kill left commits in the database's log"
    rm -f "$home/preferences.db-shm"
    echo "$home"
}

# damage_clock_back NAME SOURCE: plays with the clock set back a year
damage_clock_back() {
    local label="$1 the clock set back a year" home=$work/damage/case broke
    rm -rf "$home" && cp -a "$2" "$home"
    broke=$(damage_drive "$home" first $'enter\nplay 2\nstats' --clock 2026-01-05T12:00:00Z)
    if [[ -n $broke ]]; then
        damage_fault "$label: the start $broke"
    elif ! grep -q 'behind the last session' "$home/first.err"; then
        damage_fault "$label: the game said nothing of it"
    fi
    damage_progress_kept "$2" "$home" "$label"
}

harden_damage() {
    command -v sqlite3 >/dev/null || fail "damage: sqlite3 is needed to damage the stored values"
    local played fresh played_base fresh_base
    played=$(saved_home damage-played 150)
    mkdir -p "$work/saves/damage-fresh"
    fresh=$work/saves/damage-fresh
    played_base=$(damage_prepare played-base "$played")
    fresh_base=$(damage_prepare fresh-base "$fresh")

    damage_values played "$played" "$played_base" \
        < <((damage_stored_cases "$played_base" && damage_remote_cases) | damage_sample 110)
    damage_values fresh "$fresh" "$fresh_base" < <(damage_remote_cases | damage_sample 40)
    damage_files played "$played" "$played_base"
    damage_full_disk played "$played"
    damage_full_disk "played, killed while saving, then" "$(damage_killed_home "$played")"
    damage_clock_back played "$played"

    if ((${#damage_faults[@]})); then
        fail "damage: ${#damage_faults[@]} cases broke the game, the first: ${damage_faults[0]}"
    fi
    say "damage: nothing broke"
}
