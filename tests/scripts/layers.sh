#!/usr/bin/env bash
# Dependencies point one way: a file under src/ or tools/ includes only headers of its
# own layer or of an earlier one. The layers, first to last:
#   0 platform
#   1 core
#   2 calculators
#   3 round, progression, managers (side by side)
#   4 the screens in the ui/ folders (and round/panels, round/view), the backend and
#     the player services
#   5 app and the tools
# platform/ui (the widget toolkit) and core/ui (the shell's screen helpers) belong to
# their own subsystem's layer. A lower layer reaches a later one through an interface
# it owns, which the app wires.
. "$(dirname "$0")/lib.bash"
: "${OVRELUX_SOURCE_DIR:?}"

layer_names=("platform" "core" "calculators" "round, progression and managers"
  "screens, backend and player services" "app and tools")

# check_tree ROOT: prints one line per include of a later layer under ROOT/src and
# ROOT/tools. A path's layer is found from its folders, as an include names it; a
# header outside the game's folders has none and is not checked.
check_tree() {
  local root="$1"
  grep -rnE --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' \
    "$root/src" "$root/tools" 2>/dev/null |
    awk -v root="$root/" -v names="$(IFS='|'; echo "${layer_names[*]}")" '
      function layer(path) {
        if (path ~ /^platform\//) return 0
        if (path ~ /^core\//) return 1
        if (path ~ /^calculators\//) return 2
        if (path ~ /^(round|progression|managers)\/ui\//) return 4
        if (path ~ /^round\/(panels|view)\//) return 4
        if (path ~ /^(round|progression|managers)\//) return 3
        if (path ~ /^(backend|player_services)\//) return 4
        if (path ~ /^(app|backend_server|backend_load)\//) return 5
        return -1
      }
      BEGIN { split(names, name, "|") }
      {
        file = substr($0, 1, index($0, ":") - 1)
        rest = substr($0, length(file) + 2)
        line = substr(rest, 1, index(rest, ":") - 1)
        include = rest
        sub(/^[^"]*"/, "", include)
        sub(/".*/, "", include)
        rel = substr(file, length(root) + 1)
        sub(/^(src|tools)\//, "", rel)
        from = layer(rel)
        to = layer(include)
        if (from >= 0 && to > from)
          printf "%s:%s includes %s (%s), a later layer than %s\n", substr(file, length(root) + 1), line, include, name[to + 1], name[from + 1]
      }'
}

# The check itself finds an upward include and passes a downward one.
mkdir -p "$WORK/tree/src/calculators" "$WORK/tree/src/round/ui" "$WORK/tree/src/round/panels"
printf '#include "core/A.h"\n#include "round/B.h"\n' >"$WORK/tree/src/calculators/Line.h"
printf '#include "round/ui/Header.h"\n' >"$WORK/tree/src/round/Controller.cpp"
printf '#include "round/Controller.h"\n#include "app/Main.h"\n' >"$WORK/tree/src/round/ui/Header.cpp"
mapfile -t found < <(check_tree "$WORK/tree")
expected=(
  "src/calculators/Line.h:2 includes round/B.h (round, progression and managers), a later layer than calculators"
  "src/round/Controller.cpp:1 includes round/ui/Header.h (screens, backend and player services), a later layer than round, progression and managers"
  "src/round/ui/Header.cpp:2 includes app/Main.h (app and tools), a later layer than screens, backend and player services"
)
if [ "$(printf '%s\n' "${found[@]}" | sort)" != "$(printf '%s\n' "${expected[@]}" | sort)" ]; then
  fail "the check on a sample tree found: $(printf '\n  %s' "${found[@]}")"
fi

# The game's own tree.
mapfile -t found < <(check_tree "$OVRELUX_SOURCE_DIR")
for finding in "${found[@]}"; do
  fail "$finding"
done
finish
