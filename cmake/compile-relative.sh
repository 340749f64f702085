#!/usr/bin/env bash
# compile-relative.sh ROOT RELATIVE COMMAND...: runs COMMAND (a compile, from the build folder) with every path into
# ROOT spelled through RELATIVE, the way from the build folder to ROOT.
#
# The compiler cache hands results to every checkout, and what the compiler keeps of a path is the spelling it was
# given: the line table of a precompiled header, and with it every __FILE__ of a header inside it, and the sanitizers'
# places of a fault, which no prefix map rewrites. Spelled relative, they are the same in every checkout.
root=$1
relative=$2
shift 2

arguments=()
for argument; do
    case $argument in
    "$root"/*) argument=$relative/${argument#"$root"/} ;;
    -I"$root"/*) argument=-I$relative/${argument#-I"$root"/} ;;
    esac
    arguments+=("$argument")
done
exec "${arguments[@]}"
