#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# One check over the files git tracks: "format", every C++ file as .clang-format has it;
# "shell", every shell script (scripts/, the test and benchmark scripts, .ci/) through shellcheck;
# "plain", the rules (game/, analysis/) without a toolkit or a thread, and the window's
# description (window/, beside the front ends' folders) without a toolkit, so that each builds
# for every front end.
# Usage: tree_check.sh format|shell|plain SOURCE_DIR
set -euo pipefail
check=$1
cd "$2"

skip() { echo "tree_check: skipped: $*"; exit 77; }
command -v git >/dev/null || skip "git is missing (scripts/setup test installs it)"
git rev-parse --is-inside-work-tree >/dev/null 2>&1 || skip "the sources are not a git checkout"

case $check in
format)
    command -v clang-format >/dev/null || skip "clang-format is missing (scripts/setup test installs it)"
    git ls-files -z -- '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
    echo "tree_check: every C++ file is formatted"
    ;;
shell)
    command -v shellcheck >/dev/null || skip "shellcheck is missing (scripts/setup test installs it)"
    scripts=()
    while IFS= read -r -d '' file; do
        [[ "$(head -n1 "$file")" == '#!'*sh ]] && scripts+=("$file")
    done < <(git ls-files -z -- scripts .ci '*.sh')
    shellcheck --external-sources --source-path=SCRIPTDIR "${scripts[@]}"
    echo "tree_check: ${#scripts[@]} shell scripts pass shellcheck"
    ;;
plain)
    rules='#include <(Q|windows|win|thread>|mutex>|shared_mutex>|condition_variable>|future>)|Qt6?::|Threads|find_package\(Qt'
    description='#include <(Q|windows|win)'
    if git grep -nE "$rules" -- game analysis ||
        git grep -nE "$description" -- ':(glob)window/*.h' ':(glob)window/*.cpp'; then
        echo "tree_check: the lines above tie the rules or the window's description to a toolkit or a thread" >&2
        exit 1
    fi
    echo "tree_check: the rules and the window's description are plain C++"
    ;;
*)
    echo "tree_check: no check named '$check'" >&2
    exit 2
    ;;
esac
