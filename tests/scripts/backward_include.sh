#!/usr/bin/env bash
# The build keeps the layers one way: each layer's library compiles against an include
# tree that holds only its own headers and those of the layers before it
# (cmake/Layers.cmake). In a copy of the sources, a file of each layer is compiled with
# an include of a later layer added at its top, which must fail on that include (the
# game's own build shows that the files compile as they are).
. "$(dirname "$0")/lib.bash"
: "${OVRELUX_SOURCE_DIR:?}"

# library | a source file of it | a header it may not include
cases=(
  "platform|platform/DateTime.cpp|core/save/SaveGameController.h"
  "core|core/save/SaveGameController.cpp|calculators/BaseCalculations.h"
  "calculators|calculators/BaseCalculations.cpp|round/RoundController.h"
  "round|round/RoundController.cpp|progression/research/ResearchController.h"
  "round|round/RoundController.cpp|round/panels/RoundOverPrefab.h"
  "round|round/CreditsController.cpp|managers/ManagerController.h"
  "managers|managers/ManagerController.cpp|round/RoundController.h"
  "managers|managers/ManagerController.cpp|managers/ui/ManagerScreens.h"
  "progression|progression/research/ResearchController.cpp|round/panels/RoundOverPrefab.h"
  "progression|progression/research/ResearchController.cpp|backend/PlayFabCloudSave.h"
  "screens_services|backend/PlayFabCloudSave.cpp|app/Options.h"
)

copy="$WORK/copy"
mkdir -p "$copy"
for part in CMakeLists.txt cmake src tests tools; do
  cp -R "$OVRELUX_SOURCE_DIR/$part" "$copy/"
done
if ! cmake -S "$copy" -B "$copy/build" -G Ninja -DCMAKE_BUILD_TYPE= \
  -DOVRELUX_TESTS_ONLY=ON >"$WORK/configure.log" 2>&1; then
  fail "configuring the copy failed: $(tail -n 20 "$WORK/configure.log")"
  finish
fi

# compile LIBRARY SOURCE: builds the object file of SOURCE (a path under src/) in the
# copy's tree, its output in $WORK/compile.log.
compile() {
  ninja -C "$copy/build" "CMakeFiles/ovrelux_$1.dir/src/$2.o" >"$WORK/compile.log" 2>&1
}

for entry in "${cases[@]}"; do
  IFS='|' read -r library source header <<<"$entry"
  if [ ! -f "$copy/src/$source" ] || [ ! -f "$copy/src/$header" ]; then
    fail "$source or $header is not in the tree: the case needs new names"
    continue
  fi
  cp "$copy/src/$source" "$WORK/original"
  { printf '#include "%s"\n' "$header"; cat "$WORK/original"; } >"$copy/src/$source"
  if compile "$library" "$source"; then
    fail "$source in ovrelux_$library compiled with an include of $header, a later layer"
  elif ! grep -qF "$header: No such file or directory" "$WORK/compile.log"; then
    fail "$source with $header failed for another reason: $(tail -n 20 "$WORK/compile.log")"
  fi
  cp "$WORK/original" "$copy/src/$source"
done
finish
