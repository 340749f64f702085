# Sourced by scripts/harden.
#
# Kills the game at random moments while it plays, buys, opens chests and upgrades, and starts it again each time.
# A kill stops the driver first, so that the database can be read as the kill leaves it, a moment before and at the
# kill itself. The game must then start again on that home, load what was stored without losing any of it, find its
# way back to a level, and show that no completed level, location or upgrade went missing and nothing was paid for
# twice:
#   - levels completed, rewards taken, completed levels and locations and bought upgrades of the story never go;
#   - the counts of the achievements and of the day's tasks never fall, nor do their claims go, and each level won
#     counts towards the achievement of levels finished in the same commit;
#   - stars fall only when an upgrade was bought or a location finished, and rise only with a level won;
#   - coins fall only when the goods were stored too: hints, hint uses, lives, a chest's bundle or a discount.
# The last two hold over the short stretch around a kill; over a longer one goods may be used up, so only the
# first is checked there. The chains play in English, Russian and Spanish, each language on saves of its own.

kills_parallel=${HARDEN_JOBS:-$(job_count)}
kills_languages=(en ru es)
# The language of the chain that runs in this shell; the stored values of a language begin with its code.
kills_language=en

# kills_goods: the stored values that show goods bought, as a JSON list
kills_goods() {
    printf '["_hint_use_total", "%s_special_lives", "_hint_next_letter_discount_seconds",
        "_hint_next_letter_discount_time", "_hint_next_letter_discount_start_time"]' "$kills_language"
}

# kills_watched: the stored values that the checks look at, as a condition on the key
kills_watched() {
    local l=$kills_language
    printf '%s' "key in ('_coins', '_levels_completed_number', '_inventory_items', '${l}_scores',
        '_achievements_tasks', '_daily_tasks',
        $(kills_goods | jq -r 'map("'"'"'\(.)'"'"'") | join(", ")'))
        or key like '${l}\_loc%' escape '\' or key like '${l}\_get\_reward\_for\_level%' escape '\'
        or key like '${l}\_completed\_location%' escape '\'"
}

# Finds what a later state $after lost of an earlier one $before, one line each.
# shellcheck disable=SC2016 # jq's own variables
kills_rules='
def int($k): (.[$k] // 0) | if type == "string" then (tonumber? // 0) else . end;
def record($k): (.[$k] // "{}") | if type == "string" then (fromjson? // {}) else . end;
def count($state): [.LevelStates // {} | .[] | select(. == $state)] | length;
def upgrades: [.UpgradeStates // {} | .[]] | add // 0;
def items: [(.items // {})[] | .count // 0] | add // 0;
def story: select(test("^" + $lang + "_loc[0-9]+$")) | select((.[6:] | tonumber) as $i | $i >= 1 and $i < 1000);
def tasks($k): record($k) | .tasks // [] | map({key: .achievement_uid, value: .}) | from_entries;
# An achievement climbs from step to step under uids that differ in their last number only.
def kinds: with_entries(.key |= sub("_[0-9]+$"; ""));
def finished: to_entries | map(select(.key | test("^finish_n_levels_[0-9]+$")) | .value.count) | first;
$before[0] as $b | $after[0] as $a |
($b | record($lang + "_scores")) as $starsBefore | ($a | record($lang + "_scores")) as $starsAfter |
($b | tasks("_achievements_tasks")) as $achievementsBefore | ($a | tasks("_achievements_tasks")) as $achievementsAfter |
($b | record("_daily_tasks")) as $dailyBefore | ($a | record("_daily_tasks")) as $dailyAfter |
[
  (if ($a | int("_levels_completed_number")) < ($b | int("_levels_completed_number"))
   then "levels completed fell from \($b | int("_levels_completed_number")) to \($a | int("_levels_completed_number"))"
   else empty end),
  ($b | keys[] | select(test("^" + $lang + "_(get_reward_for_level|completed_location)")) | select($a[.] == null)
   | "\(.) was lost"),
  ($b | keys[] | select(. == "_achievements_tasks" or . == "_daily_tasks") | select($a[.] == null) | "\(.) was lost"),
  (($achievementsAfter | kinds) as $kindsAfter | $achievementsBefore | kinds | to_entries[]
   | select($kindsAfter[.key] != null and $kindsAfter[.key].count < .value.count)
   | "achievement \(.key): its count fell from \(.value.count) to \($kindsAfter[.key].count)"),
  ($achievementsBefore | to_entries[] | select(.value.collect == true and $achievementsAfter[.key].collect == false)
   | "achievement \(.key): its claim was lost"),
  (select($oneClock and $dailyBefore.expiration_date != null
          and $dailyBefore.expiration_date == $dailyAfter.expiration_date)
   | ($dailyAfter | .tasks // [] | map({key: .achievement_uid, value: .}) | from_entries) as $drawn
   | $dailyBefore.tasks // [] | .[] | . as $task | $drawn[$task.achievement_uid] | select(. != null)
   | (if .count < $task.count
      then "daily task \($task.achievement_uid): its count fell from \($task.count) to \(.count)" else empty end),
     (if $task.collect == true and .collect == false
      then "daily task \($task.achievement_uid): its claim was lost" else empty end)),
  (($achievementsBefore | finished) as $f0 | ($achievementsAfter | finished) as $f1 | select($f0 != null and $f1 != null)
   | (($a | int("_levels_completed_number")) - ($b | int("_levels_completed_number"))) as $won
   | select($f1 - $f0 < $won)
   | "the achievement of levels finished rose by \($f1 - $f0), and the levels completed by \($won)"),
  ($b | keys[] | story | . as $k | ($b | record($k)) as $was | ($a | record($k)) as $is |
    (if $was.LocationState == 3 and $is.LocationState != 3 then "\($k): the finished location was reopened"
     else empty end),
    ($was.LevelStates // {} | to_entries[] | select(.value == 3 and ($is.LevelStates[.key] // 0) != 3)
     | "\($k): completed level \(.key) was lost"),
    ($was.UpgradeStates // {} | to_entries[] | select(.value > ($is.UpgradeStates[.key] // 0))
     | "\($k): upgrade \(.key) fell from \(.value) to \($is.UpgradeStates[.key] // 0)"),
    (select($priced) | ($starsBefore[$k[6:]] // 0) as $s0 | ($starsAfter[$k[6:]] // 0) as $s1 |
     if $s1 < $s0 and ($is | upgrades) == ($was | upgrades) and $is.LocationState == $was.LocationState
     then "\($k): stars fell from \($s0) to \($s1) with no upgrade bought"
     elif $s1 > $s0 and ($is | count(3)) == ($was | count(3)) and ($is | count(3)) < ($is.LevelStates | length)
     then "\($k): stars rose from \($s0) to \($s1) with no level won"
     else empty end)),
  (select($priced) | ($b | int("_coins")) as $c0 | ($a | int("_coins")) as $c1 |
   if $c1 < $c0 and ($a | record("_inventory_items") | items) <= ($b | record("_inventory_items") | items)
      and all($goods[]; $a[.] == $b[.])
   then "coins fell from \($c0) to \($c1) with no goods stored"
   else empty end)
] | .[]'

# kills_snapshot HOME [PID]: the watched values as one JSON object. A database that is busy or locked, or whose log
# is in the middle of a change, is read again, with the stopped game PID let on for a moment in between; one that
# cannot be read at all gives no snapshot, says why on standard error and fails.
kills_snapshot() {
    local home=$1 pid=${2:-} rows try
    [[ -f $home/preferences.db ]] || { echo '{}' && return; }
    for ((try = 1; try <= 30; ++try)); do
        if rows=$(sqlite3 -json -cmd '.timeout 1000' "$home/preferences.db" \
            "select key, value from preferences where $(kills_watched)" 2>"$home.read-error") &&
            [[ ! -s $home.read-error ]]; then
            jq -c 'map({(.key): .value}) | add // {}' <<<"${rows:-[]}"
            return
        fi
        if [[ -n $pid ]] && kill -CONT "$pid" 2>/dev/null; then
            sleep 0.02
            kill -STOP "$pid" 2>/dev/null || true
        else
            sleep 0.1
        fi
    done
    printf 'the database could not be read %d times: %s\n' $((try - 1)) "$(head -c 300 "$home.read-error")" >&2
    return 1
}

# kills_unreadable NAME KILL HOME REPORT [PID]: reports a database that could not be read, and ends the stopped game
kills_unreadable() {
    [[ -n ${5:-} ]] && kill -KILL "$5" 2>/dev/null
    printf '%s, kill %d: the database could not be read: %s\n' "$1" "$2" "$(head -c 300 "$3.read-error")" >"$4.failed"
    cp -a "$3" "$4.home"
}

# kills_compare WHAT BEFORE AFTER [PRICED [ONE_CLOCK]]: the rules on two snapshots, those of prices too when PRICED is
# true, and those of one draw of the daily tasks unless ONE_CLOCK is false;
# prints the faults
kills_compare() {
    jq -nr --argjson goods "$(kills_goods)" --argjson priced "${4:-false}" --argjson oneClock "${5:-true}" \
        --arg lang "$kills_language" \
        --slurpfile before <(echo "$2") --slurpfile after <(echo "$3") \
        "$kills_rules" | sed "s/^/$1: /"
}

# kills_restart HOME BEFORE RUN_SEED: starts the game again; it must load all of BEFORE and reach a level. Prints
# what broke
kills_restart() {
    local home=$1 before=$2 run_seed=$3 status=0
    local commands
    commands=$(jq -r 'keys[] | "pref \(.)"' <<<"$before")
    printf '%s\nenter\nlevel\n' "$commands" |
        timeout --signal=KILL 300 "$bin/tallowfern-drive" --home "$home" --language "$kills_language" --seed "$run_seed" \
            >"$home.answers" 2>"$home.log" || status=$?
    if ((status == 137)); then
        echo "the restart hung after $(grep -c '' "$home.answers") answers"
    elif ((status != 0)); then
        echo "the restart ended with $status: $(grep -vm1 '^{"ok":true' "$home.answers" | cut -c1-300)"
    elif ! tail -n 1 "$home.answers" | jq -e '.accepts_input == true' >/dev/null; then
        echo "the restart did not reach a level that takes input"
    else
        # The values as the game loaded them, asked in the order of the keys. It may mend some on loading, such as
        # opening the level after one that a kill left won, but it must lose none.
        local loaded
        loaded=$(jq -c --argjson before "$before" --slurpfile answers <(head -n -2 "$home.answers") -n '
            [$before | keys | to_entries[] | select($answers[.key].value != null) |
             {(.value): $answers[.key].value}] | add // {}')
        kills_compare "as the game loaded it" "$before" "$loaded" true
    fi
}

# kills_workload: one random stretch of play, as driver commands
kills_workload() {
    case $((RANDOM % 4)) in
    0) printf 'enter\ntap Coins\nwait 1\ntap Toggler_2\nwait 1\ntap Chest%d/Buy\nwait 1\ntap Take\nwait 1\ntap Close\nplay 1000\n' \
        $((RANDOM % 3 + 1)) ;;
    *) printf 'play 1000\n' ;;
    esac
}

# kills_chain NAME HOME KILLS CHAIN LANGUAGE: kills the game KILLS times on one home in LANGUAGE, with the chances of
# chain number CHAIN; writes what broke into NAME.failed
kills_chain() {
    local name=$1 home=$2 kills=$3 chain=$4
    local report=$work/kills/$name
    kills_language=$5
    RANDOM=$((seed * 1000 + chain))
    local before near after kill delay pid status=0 faults started=$SECONDS
    before=$(kills_snapshot "$home") || { kills_unreadable "$name" 0 "$home" "$report" && return 1; }
    near=$before
    after=$before
    for ((kill = 1; kill <= kills; ++kill)); do
        faults=$(kills_restart "$home" "$before" $(((seed * 100 + chain) * 10000 + kill)))
        if [[ -z $faults ]]; then
            after=$(kills_snapshot "$home") || { kills_unreadable "$name" $((kill - 1)) "$home" "$report" && return 1; }
            faults=$(kills_compare "from a moment before the kill to the restart" "$near" "$after" true)
        fi
        if [[ -n $faults ]]; then
            printf '%s, kill %d:\n%s\n' "$name" $((kill - 1)) "$faults" >"$report.failed"
            printf '%s\n' "$near" "$before" >"$report.snapshots"
            cp -a "$home" "$report.home"
            return 1
        fi

        # Play, and be killed: a moment before the kill is read too, to see what was underway.
        kills_workload >"$home.commands"
        "$bin/tallowfern-drive" --home "$home" --language "$kills_language" \
            --seed $(((seed * 100 + chain) * 10000 + kill)) \
            <"$home.commands" >"$home.answers" 2>"$home.log" &
        pid=$!
        delay=$(printf '0.%03d' $((RANDOM % 1000)))
        ((RANDOM % 3 == 0)) && delay=$((RANDOM % 3)).${delay#0.}
        sleep "$delay"
        if kill -STOP "$pid" 2>/dev/null; then
            near=$(kills_snapshot "$home" "$pid") || { kills_unreadable "$name" "$kill" "$home" "$report" "$pid" && return 1; }
            kill -CONT "$pid"
            sleep "0.0$((RANDOM % 10))"
            kill -STOP "$pid" 2>/dev/null || true
            before=$(kills_snapshot "$home" "$pid") ||
                { kills_unreadable "$name" "$kill" "$home" "$report" "$pid" && return 1; }
            kill -KILL "$pid" 2>/dev/null || true
        else
            # It ended on its own before the kill.
            near=$(kills_snapshot "$home") || { kills_unreadable "$name" "$kill" "$home" "$report" && return 1; }
            before=$near
        fi
        status=0
        wait "$pid" 2>/dev/null || status=$?
        if grep -q '"error":"stuck' "$home.answers"; then
            printf '%s, kill %d: the player got stuck before the kill: %s\n' "$name" "$kill" \
                "$(grep -m1 '"error":"stuck' "$home.answers" | cut -c1-400)" >"$report.failed"
            cp -a "$home" "$report.home"
            return 1
        fi
        if ((status != 0 && status != 1 && status != 137)) || grep -q 'terminate called\|Sanitizer' "$home.log"; then
            printf '%s, kill %d: the game broke before the kill (exit %d): %s\n' "$name" "$kill" "$status" \
                "$(grep -m1 'terminate called\|Sanitizer' "$home.log")" >"$report.failed"
            cp -a "$home" "$report.home"
            return 1
        fi
        faults=$(kills_compare "while playing" "$after" "$near")
        if [[ -n $faults ]]; then
            printf '%s, kill %d:\n%s\n' "$name" "$kill" "$faults" >"$report.failed"
            cp -a "$home" "$report.home"
            return 1
        fi
    done
    say "kills: $name: $kills kills in $((SECONDS - started)) s, $(jq '._levels_completed_number // 0' <<<"$before")" \
        "levels completed"
}

# kills_of_the_game HOME KILLS LANGUAGE: starts the game itself in a window KILLS times, kills it while it boots, loads
# and shows the menu, and starts it again with the driver; writes what broke into game.failed
kills_of_the_game() {
    local home=$1 kills=$2 report=$work/kills/game
    kills_language=$3
    local display_file=$work/kills/display xvfb before near after kill pid faults
    Xvfb -displayfd 3 -screen 0 1024x1400x24 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
    xvfb=$!
    # This runs in a subshell of its own, so the trap stops only the display.
    # shellcheck disable=SC2064 # the display's process, as it is now
    trap "kill $xvfb 2>/dev/null || true" EXIT
    for ((kill = 0; kill < 50; ++kill)); do
        [[ -s $display_file ]] && break
        sleep 0.1
    done
    RANDOM=$((seed * 1000 + 99))
    before=$(kills_snapshot "$home") || { kills_unreadable "the game itself" 0 "$home" "$report" && return 1; }
    for ((kill = 1; kill <= kills; ++kill)); do
        DISPLAY=:$(cat "$display_file") "$bin/tallowfern" --home "$home" --size 540x960 --language "$kills_language" \
            >"$home.log" 2>&1 &
        pid=$!
        sleep "$((RANDOM % 4)).$((RANDOM % 10))"
        near=$before
        if kill -STOP "$pid" 2>/dev/null; then
            before=$(kills_snapshot "$home" "$pid") ||
                { kills_unreadable "the game itself" "$kill" "$home" "$report" "$pid" && return 1; }
            kill -KILL "$pid" 2>/dev/null || true
        fi
        wait "$pid" 2>/dev/null || true
        faults=$(kills_restart "$home" "$before" $((seed * 10000 + kill)))
        if [[ -z $faults ]]; then
            after=$(kills_snapshot "$home") || { kills_unreadable "the game itself" "$kill" "$home" "$report" && return 1; }
            # The game runs on the real clock and its restart on the driver's, days apart: each may draw the daily
            # tasks anew, and the second draw can end on the first one's expiry, so an expiry tells no draw here.
            faults=$(kills_compare "from before the game started to the restart" "$near" "$after" true false)
        fi
        if [[ -n $faults ]]; then
            printf 'the game itself, kill %d:\n%s\n' "$kill" "$faults" >"$report.failed"
            cp -a "$home" "$report.home"
            return 1
        fi
        before=$after
    done
    say "kills: the game itself in $kills_language: $kills kills while it started, each followed by a restart"
}

# kills_save PLACE LEVELS LANGUAGE: the folder of the save of LEVELS levels that the chains of PLACE (early, middle,
# late) start from; the English ones are those of the other parts
kills_save() {
    local name=$1
    [[ $3 == en ]] || name+=-$3
    saved_home "$name" "$2" "$3"
}

harden_kills() {
    local kills=1000 game_kills=40
    local -A levels=([early]=5 [middle]=120 [late]=400)
    ((short)) && kills=60 game_kills=3 levels=([early]=5 [middle]=30 [late]=80)
    command -v sqlite3 >/dev/null || fail "kills: sqlite3 is needed to read the database as a kill leaves it"

    # In the full run every language plays on every home, KILLS kills a language; the short one takes the languages
    # in turn, one home each, KILLS kills in all.
    mkdir -p "$work/kills"
    local places=(fresh early middle late) chains=() index language name started=$SECONDS
    for index in "${!places[@]}"; do
        if ((short)); then
            chains+=("${places[index]}-${kills_languages[index % ${#kills_languages[@]}]}")
        else
            for language in "${kills_languages[@]}"; do
                chains+=("${places[index]}-$language")
            done
        fi
    done
    for name in "${chains[@]}"; do
        if [[ ${name%-*} == fresh ]]; then
            mkdir -p "$work/kills/$name-home"
        else
            cp -a "$(kills_save "${name%-*}" "${levels[${name%-*}]}" "${name##*-}")" "$work/kills/$name-home"
        fi
    done
    local game_language=${kills_languages[seed % ${#kills_languages[@]}]}
    cp -a "$(kills_save middle "${levels[middle]}" "$game_language")" "$work/kills/game-home"

    local chain per=$((kills / ${#places[@]})) total=0 count
    for ((chain = 0; chain < ${#chains[@]}; ++chain)); do
        while (($(jobs -rp | wc -l) >= kills_parallel)); do
            wait -n || true
        done
        count=$((chain == 0 ? kills - per * (${#places[@]} - 1) : per))
        total=$((total + count))
        (kills_chain "${chains[chain]}" "$work/kills/${chains[chain]}-home" "$count" "$chain" "${chains[chain]##*-}" &&
            touch "$work/kills/$chain.ended") &
    done
    local ends=${#chains[@]}
    if command -v Xvfb >/dev/null; then
        (kills_of_the_game "$work/kills/game-home" "$game_kills" "$game_language" &&
            touch "$work/kills/game.ended") &
        ends=$((ends + 1))
    else
        say "kills: Xvfb is missing, so only the driver is killed"
    fi
    wait || true

    local ended
    ended=$(compgen -G "$work/kills/*.ended" | wc -l || true)
    if ((ended < ends)); then
        cat "$work"/kills/*.failed >&2 || true
        fail "kills: $((ends - ended)) of $ends homes lost something or broke"
    fi
    say "kills: $total of the driver on ${#chains[@]} homes in ${#kills_languages[@]} languages and $game_kills of" \
        "the game itself, in $((SECONDS - started)) s: nothing lost, nothing paid twice"
}
