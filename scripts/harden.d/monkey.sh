# Sourced by scripts/harden.

harden_monkey() {
    say "monkey: nothing to do yet"
}
