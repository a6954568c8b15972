#!/usr/bin/env bash
# tools/readme-sessions.sh holds each picture the README shows to what the session above it draws: a picture
# that differs, one the session never draws, and one with no session above it in its section fail the run,
# named by the picture's line; a picture the session draws byte for byte passes.
#
#   tools/tests/readme-sessions-pictures.sh HOST PLUGIN_FOLDER SCRATCH_FOLDER
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
scratch=$3
rm -rf "$scratch"
mkdir -p "$scratch"
fence='```'

# A README of one section: a session drawing page 1 as page.svg, then the picture line given.
write_readme() {
  cat >"$scratch/README.md" <<DOC
## A section

${fence}session
open example-document.json
draw 1 page.svg
${fence}

$1
DOC
}

# The drawn page, as the checked picture is to hold it.
write_readme ""
"$root/tools/readme-sessions.sh" "$1" "$2" "$scratch/first" "$scratch/README.md" >/dev/null 2>&1
drawn="$scratch/first/line-3/page.svg"
if [ ! -f "$drawn" ]; then
  echo "FAILED: the session drew no page.svg to compare with"
  exit 1
fi
mkdir -p "$scratch/pictures/other"
cp "$drawn" "$scratch/pictures/same.svg"
cp "$drawn" "$scratch/pictures/page.svg"
sed 's/data-item="65541"/data-item="65549"/' "$drawn" >"$scratch/pictures/other/page.svg"

failed=0
# picture line | status wanted | what the output must hold
while IFS='|' read -r picture status wanted; do
  write_readme "$picture"
  printed=$("$root/tools/readme-sessions.sh" "$1" "$2" "$scratch/out" "$scratch/README.md" 2>&1)
  got=$?
  if { [ "$status" = pass ] && [ "$got" -ne 0 ]; } || { [ "$status" = fail ] && [ "$got" -eq 0 ]; } ||
     ! grep -qF -- "$wanted" <<<"$printed"; then
    echo "FAILED: for \"$picture\" wanted $status holding \"$wanted\"; status $got, printed:"
    sed 's/^/    /' <<<"$printed"
    failed=1
  fi
done <<'CASES'
![the page](pictures/page.svg)|pass|its 1 pictures are what they draw
![the page](pictures/other/page.svg)|fail|README.md:8: the picture pictures/other/page.svg is not what the session above it (line 3) draws
![the page](pictures/same.svg)|fail|README.md:8: the picture pictures/same.svg is not drawn by the session above it (line 3), which writes no same.svg
## Another section ![the page](pictures/page.svg)|fail|README.md:8: the picture pictures/page.svg has no session block above it in its section
CASES
exit $failed
