#!/usr/bin/env bash
# What scripts/play does before it builds: its help and the check of the options'
# names, both from src/app/Usage.txt (the game's own help text, built into it), and
# the build that shows its progress on one line.
set -euo pipefail

OVRELUX_USAGE_FILE="$OVRELUX_ROOT/src/app/Usage.txt"

ovrelux_play_usage() {
  echo "Usage: scripts/play [options]"
  echo "Installs what is missing, builds the game and the local backend, starts the"
  echo "backend and then the game, which takes every option:"
  tail -n +2 "$OVRELUX_USAGE_FILE"
}

# ovrelux_play_options ARGS...: reads the options' names as the game does. Prints
# the help (status 10) or why a name is wrong (status 2); 0 when the game may start.
# The values themselves are the game's to check.
ovrelux_play_options() {
  local -A takes=([-h]=0)
  local name value
  while IFS= read -r line; do
    if [[ $line =~ ^\ \ (--[a-z-]+)(\ [A-Z]+)? ]]; then
      takes[${BASH_REMATCH[1]}]=$([ -n "${BASH_REMATCH[2]}" ] && echo 1 || echo 0)
    fi
  done <"$OVRELUX_USAGE_FILE"
  local help=0
  while [ "$#" -gt 0 ]; do
    local given="$1"
    name="$1"
    value=""
    local inline=0
    if [[ $name == --*=* ]]; then
      value="${name#*=}"
      name="${name%%=*}"
      inline=1
    fi
    shift
    if [ -z "${takes[$name]+set}" ]; then
      ovrelux_play_refuse "unknown option '$given'"
      return 2
    fi
    if [ "${takes[$name]}" -eq 0 ]; then
      if [ "$inline" -eq 1 ]; then
        ovrelux_play_refuse "option $name takes no value"
        return 2
      fi
      if [ "$name" = --help ] || [ "$name" = -h ]; then help=1; fi
    elif [ "$inline" -eq 0 ]; then
      if [ "$#" -eq 0 ]; then
        ovrelux_play_refuse "option $name needs a value"
        return 2
      fi
      shift
    fi
  done
  if [ "$help" -eq 1 ]; then
    ovrelux_play_usage
    return 10
  fi
  return 0
}

ovrelux_play_refuse() {
  printf "scripts/play: %s\nTry 'scripts/play --help'.\n" "$1" >&2
}

# ovrelux_play_build DIR TARGET: builds TARGET in the build tree DIR, its whole output
# added to DIR/play-build.log. On a terminal one line shows the progress ("building
# 120 of 289"), rewritten at each step; elsewhere one line says that a build runs.
# A failed build names the log and shows its first error.
ovrelux_play_build() {
  local dir="$1" target="$2"
  local log="$dir/play-build.log"
  local code=0
  cmake --build "$dir" --parallel "$(nproc)" --target "$target" 2>&1 | tee -a "$log" |
    ovrelux_play_progress "$log" || code=$?
  if [ "$code" -ne 0 ]; then
    echo "scripts/play: the build failed; its whole output is in $log" >&2
    if grep -q '^FAILED: ' "$log"; then
      sed -n '/^FAILED: /,$p' "$log" | head -n 20 >&2
    else
      tail -n 20 "$log" >&2
    fi
    return "$code"
  fi
}

ovrelux_play_progress() {
  local log="$1" line shown=0
  while IFS= read -r line; do
    [[ $line =~ ^\[([0-9]+)/([0-9]+)\]\  ]] || continue
    # Step 0 is ninja's look at the source folders, made before every build.
    [ "${BASH_REMATCH[1]}" -gt 0 ] || continue
    if [ -t 2 ]; then
      printf '\r\033[Kbuilding %s of %s' "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}" >&2
    elif [ "$shown" -eq 0 ]; then
      echo "scripts/play: building, ${BASH_REMATCH[2]} steps (the whole output goes to $log)" >&2
    fi
    shown=1
  done
  if [ "$shown" -eq 1 ] && [ -t 2 ]; then printf '\r\033[K' >&2; fi
  return 0
}
