#!/usr/bin/env bash
# The fuzz targets of tests/fuzz (libFuzzer), built with clang in build-fuzz.
#   ovrelux_fuzz_build                  configures and builds them
#   ovrelux_fuzz_run SECONDS [TARGET...] runs the targets (all by default) side by
#       side for SECONDS each, from the corpus kept in tests/fuzz/corpus/<target>;
#       what they find goes to build-fuzz/found/<target>, a crashing input to
#       build-fuzz/crash-<target>-*. Fails when any target fails.
set -euo pipefail

OVRELUX_FUZZ_CXX="$(command -v clang++-14 || command -v clang++ || true)"
OVRELUX_FUZZ_CC="$(command -v clang-14 || command -v clang || true)"

ovrelux_fuzz_available() { [ -n "$OVRELUX_FUZZ_CXX" ] && [ -n "$OVRELUX_FUZZ_CC" ]; }

ovrelux_fuzz_build() {
  CC="$OVRELUX_FUZZ_CC" CXX="$OVRELUX_FUZZ_CXX" cmake -S "$OVRELUX_ROOT" -B "$OVRELUX_ROOT/build-fuzz" \
    -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DOVRELUX_FUZZ=ON >/dev/null
  cmake --build "$OVRELUX_ROOT/build-fuzz" --parallel "$(nproc)"
}

ovrelux_fuzz_run() {
  local seconds="$1"
  shift
  local targets=("$@")
  if [ "${#targets[@]}" -eq 0 ]; then
    local source
    for source in "$OVRELUX_ROOT"/tests/fuzz/*_fuzz.cpp; do
      targets+=("$(basename "$source" .cpp)")
    done
  fi
  local dir="$OVRELUX_ROOT/build-fuzz"
  local target pids=() failed=0
  for target in "${targets[@]}"; do
    mkdir -p "$dir/found/$target"
    "$dir/$target" -max_total_time="$seconds" -max_len=1048576 -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$dir/crash-$target-" \
      "$dir/found/$target" "$OVRELUX_ROOT/tests/fuzz/corpus/$target" >"$dir/$target.log" 2>&1 &
    pids+=("$!")
  done
  local i
  for i in "${!targets[@]}"; do
    target="${targets[$i]}"
    if wait "${pids[$i]}"; then
      echo "$target: $(grep -o 'stat::number_of_executed_units: *[0-9]*' "$dir/$target.log" |
        grep -o '[0-9]*$') runs, nothing found"
    else
      echo "$target FAILED (log: $dir/$target.log):"
      grep -A20 -E '^==[0-9]+==|property broken|ERROR: libFuzzer' "$dir/$target.log" | head -40
      failed=1
    fi
  done
  return "$failed"
}
