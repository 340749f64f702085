# Sourced by scripts/harden.

harden_kills() {
    say "kills: nothing to do yet"
}
