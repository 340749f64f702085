# Sourced by scripts/harden.
#
# Random play from an early, a middle and a late save, some of it under the sanitizers. A run breaks the game when
# the driver crashes, hangs past its limit, answers anything but ok, or when `enter` afterwards cannot bring back a
# level that takes input.

# How many runs go at once; each is one process.
monkey_parallel=${HARDEN_JOBS:-$(job_count)}

# monkey_completed HOME: how many story levels the home has completed in English
monkey_completed() {
    # A database that a clean exit left without a log is read as it lies, creating no -wal and -shm files of its own:
    # other runs copy the same save meanwhile and must not see such files come and go.
    local database=$1/preferences.db
    [[ -s $database-wal ]] || database="file:$database?immutable=1"
    sqlite3 -readonly -json -cmd '.timeout 5000' "$database" \
        "select value from preferences where key like 'en\_loc%' escape '\'" |
        jq -s '[.[][].value | fromjson? | .LevelStates // {} | .[] | select(. == 3)] | length'
}

# monkey_segment DRIVE HOME RUN_SEED ACTIONS SECONDS: one start of the game that plays ACTIONS random actions and
# then goes back to a level; prints what broke, if anything
monkey_segment() {
    local drive=$1 home=$2 run_seed=$3 actions=$4 limit=$5 status=0
    local commands=("monkey $actions" enter level stats)
    printf '%s\n' "${commands[@]}" |
        timeout --signal=KILL "$limit" "$drive" --home "$home" --language en --seed "$run_seed" \
            >"$home.answers" 2>"$home.log" || status=$?

    local answered
    answered=$(grep -c '' "$home.answers" || true)
    if ((status == 137)); then
        echo "hung: no end within $limit s, after $answered of ${#commands[@]} answers"
    elif grep -Eq 'Sanitizer|runtime error:' "$home.log"; then
        echo "the sanitizers complained: $(grep -Em1 'Sanitizer|runtime error:' "$home.log")"
    elif ((answered != ${#commands[@]})); then
        echo "crashed (exit $status) after $answered of ${#commands[@]} answers"
    elif grep -vq '^{"ok":true' "$home.answers"; then
        echo "answered: $(grep -vm1 '^{"ok":true' "$home.answers" | cut -c1-400)"
    elif ! sed -n 3p "$home.answers" | jq -e '.accepts_input == true' >/dev/null; then
        echo "enter did not bring back a level that takes input"
    elif ((status != 0)); then
        echo "the driver exited with $status"
    fi
}

# monkey_run DRIVE SAVE RUN_SEED ACTIONS SECONDS: plays ACTIONS random actions in a copy of SAVE with DRIVE, in
# several starts of the game. A change of language erases the progress, as it should; the next start then goes on
# from the save again, so that the middle and late game get their share. On a fault it writes what broke into the
# run's .failed file and returns 1.
monkey_run() {
    local drive=$1 save=$2 run_seed=$3 actions=$4 limit=$5
    local kind=release segment=5000
    [[ $drive == "$sanitized_bin"/* ]] && kind=sanitize segment=2000
    local home
    home=$work/monkey/$(basename "$save")-$kind-$run_seed
    rm -rf "$home" && cp -a "$save" "$home"

    local saved left=$actions part started=$SECONDS broke errors=0 starts=0 restored=0
    saved=$(monkey_completed "$save")
    while ((left > 0)); do
        part=$((left < segment ? left : segment))
        broke=$(monkey_segment "$drive" "$home" $((run_seed * 1000 + starts)) "$part" "$limit")
        if [[ -n $broke ]]; then
            printf '%s from %s, seed %s, start %d (%d actions in): %s\n' "$kind" "$(basename "$save")" \
                "$run_seed" "$starts" $((actions - left)) "$broke" >"$home.failed"
            cp -a "$home" "$home.kept"
            return 1
        fi
        errors=$((errors + $(tail -n 1 "$home.answers" | jq '.errors | length')))
        left=$((left - part))
        starts=$((starts + 1))
        if (($(monkey_completed "$home") < saved)); then
            rm -rf "$home" && cp -a "$save" "$home"
            restored=$((restored + 1))
        fi
    done
    say "monkey: $kind from $(basename "$save"), seed $run_seed: $actions actions in $starts starts," \
        "$((SECONDS - started)) s; back from the save after $restored language changes; $errors error lines"
    rm -rf "$home"
}

harden_monkey() {
    # save levels, then per save: release runs of so many actions, sanitized runs of so many
    local early=5 middle=120 late=400 runs=6 actions=50000 sanitized_runs=2 sanitized_actions=17000 limit=3600
    if ((short)); then
        early=5 middle=30 late=80 runs=1 actions=3000 sanitized_runs=0 sanitized_actions=0 limit=300
    fi
    build sanitize tallowfern-drive

    mkdir -p "$work/monkey"
    local saves=() started=$SECONDS name levels save
    for name in early middle late; do
        levels=${!name}
        save=$(saved_home "$name" "$levels")
        saves+=("$save")
    done
    say "monkey: saves after $early, $middle and $late levels ready in $((SECONDS - started)) s"

    # One short sanitized run even in the short share: the first save is the quickest to start.
    local plan=() run
    ((short)) && plan+=("$sanitized_bin/tallowfern-drive ${saves[0]} $((seed * 100 + 90)) 400 $limit")
    for save in "${saves[@]}"; do
        for ((run = 0; run < sanitized_runs; ++run)); do
            plan+=("$sanitized_bin/tallowfern-drive $save $((seed * 100 + 50 + run)) $sanitized_actions $limit")
        done
        for ((run = 0; run < runs; ++run)); do
            plan+=("$bin/tallowfern-drive $save $((seed * 100 + run)) $actions $limit")
        done
    done

    local index total=0 ended
    started=$SECONDS
    for index in "${!plan[@]}"; do
        while (($(jobs -rp | wc -l) >= monkey_parallel)); do
            wait -n || true
        done
        # shellcheck disable=SC2086 # the entry is a list of words without spaces
        (monkey_run ${plan[index]} && touch "$work/monkey/$index.ended") &
        total=$((total + $(cut -d' ' -f4 <<<"${plan[index]}")))
    done
    wait || true

    ended=$(compgen -G "$work/monkey/*.ended" | wc -l || true)
    if ((ended < ${#plan[@]})); then
        cat "$work"/monkey/*.failed >&2 || true
        fail "monkey: $((${#plan[@]} - ended)) of ${#plan[@]} runs broke the game"
    fi
    say "monkey: ${#plan[@]} runs, $total actions, in $((SECONDS - started)) s: nothing broke"
}
