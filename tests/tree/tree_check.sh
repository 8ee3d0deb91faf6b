#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# One check over the files git tracks: "format", every C++ file as .clang-format has it;
# "shell", every shell script (scripts/, the test and benchmark scripts, .ci/) through shellcheck.
# Usage: tree_check.sh format|shell SOURCE_DIR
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
*)
    echo "tree_check: no check named '$check'" >&2
    exit 2
    ;;
esac
