# Sourced by scripts/harden.

harden_damage() {
    say "damage: nothing to do yet"
}
