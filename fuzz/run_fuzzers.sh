#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in a build tree of their own and runs each on a fresh copy
# of its seed corpus. Any finding (a crash, a sanitizer report, a broken property, a slow input)
# fails the run; the input that caused it lands in <build>/findings/<target>/.
# Usage: fuzz/run_fuzzers.sh <seconds, 0 for no limit> [-libFuzzer-option ...] [target ...]
#   e.g. fuzz/run_fuzzers.sh 20
#        fuzz/run_fuzzers.sh 0 -runs=10000000 search
#        QUADRELO_FUZZ_SANITIZERS=undefined QUADRELO_FUZZ_BUILD=build-fuzz-ub \
#            fuzz/run_fuzzers.sh 0 -runs=5000000 -jobs=2 -workers=2 search
# QUADRELO_FUZZ_SANITIZERS (default address,undefined) names the sanitizers of a new build tree; with
# -jobs each job writes its own log, fuzz-<n>.log, into <build>/jobs/<target>/. A tree that is
# configured already is built as it stands: ./test passes its sanitizer tree, which builds the fuzzers
# beside every test.
set -euo pipefail
shopt -s nullglob
seconds=${1:?usage: run_fuzzers.sh <seconds> [-libFuzzer-option ...] [target ...]}
shift
options=()
targets=()
for argument in "$@"; do
    if [[ $argument == -* ]]; then options+=("$argument"); else targets+=("$argument"); fi
done
[ ${#targets[@]} -gt 0 ] || targets=(catalogue search task)

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${QUADRELO_FUZZ_BUILD:-$root/build-fuzz}")
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
        -DQUADRELO_BUILD_UI=OFF -DQUADRELO_BUILD_BENCHMARKS=OFF -DQUADRELO_FUZZ=ON \
        -DQUADRELO_FUZZ_SANITIZERS="${QUADRELO_FUZZ_SANITIZERS:-address,undefined}" >/dev/null
fi
grep -q '^QUADRELO_FUZZ:BOOL=ON' "$build/CMakeCache.txt" ||
    { echo "$build is no fuzzing tree (QUADRELO_FUZZ is off)" >&2; exit 2; }
cmake --build "$build" --parallel "$(nproc)" --target "${targets[@]/%/_fuzzer}"

# Bytes beyond these lengths mean nothing to the targets (see the head of each source).
declare -A max_len=([catalogue]=4096 [search]=82 [task]=4)
# One target's run; its output goes to <build>/<target>_fuzzer.out.
run_target() { # target
    local target=$1
    local corpus=$build/corpus/$target findings=$build/findings/$target jobs=$build/jobs/$target
    rm -rf "$corpus" "$jobs"
    mkdir -p "$corpus" "$findings" "$jobs"
    cp "$root/fuzz/corpus/$target"/* "$corpus/"
    # A capped search takes well under a second, so an input that runs for 10 s is a finding too.
    if ! (cd "$jobs" && "$build/fuzz/${target}_fuzzer" -max_total_time="$seconds" -timeout=10 \
        -max_len="${max_len[$target]}" -print_final_stats=1 -artifact_prefix="$findings/" "${options[@]}" "$corpus" \
        2>"$build/${target}_fuzzer.log"); then
        tail -n 60 "$build/${target}_fuzzer.log" "$jobs"/*
        echo "${target}_fuzzer found a fault" >&2
        return 1
    fi
    grep -E '^(Done|stat::number_of_executed_units)' "$build/${target}_fuzzer.log" "$jobs"/* || true
}

# Every target at once for the given seconds, sharing the cores: with three targets on two cores,
# 30 seconds give each about 20 seconds of one core.
failed=0
pids=()
for target in "${targets[@]}"; do
    echo "== ${target}_fuzzer for ${seconds}s"
    run_target "$target" >"$build/${target}_fuzzer.out" 2>&1 &
    pids+=($!)
done
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
for target in "${targets[@]}"; do cat "$build/${target}_fuzzer.out"; done
[ "$failed" -eq 0 ] || exit 1
echo "fuzzers ran: no findings"
