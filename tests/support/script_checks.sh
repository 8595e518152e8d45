# Shared by the test scripts that check a program through its binary: a scratch folder in $work,
# removed on exit, and checks that count failures instead of stopping at the first.
# shellcheck shell=bash

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

check_equal() { # name expected actual
    [[ "$2" == "$3" ]] || fail "$1: expected [$2], got [$3]"
}

# Ends the script: exit status 1 when any check failed.
finish_checks() { # program name
    if ((failures > 0)); then
        echo "$failures check(s) failed" >&2
        exit 1
    fi
    echo "all $1 checks passed"
}
