#!/usr/bin/env bash
# tools/readme-sessions.sh refuses a README that shows a document of the name an example document has: both
# would land in one work folder, and one would overwrite the other.
#
#   tools/tests/readme-sessions-clash.sh HOST PLUGIN_FOLDER SCRATCH_FOLDER
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
scratch=$3
rm -rf "$scratch"
mkdir -p "$scratch"
fence='```'
cat >"$scratch/README.md" <<DOC
${fence}json cellora-document.json
{}
${fence}

${fence}session
open cellora-document.json
${fence}
DOC
printed=$("$root/tools/readme-sessions.sh" "$1" "$2" "$scratch/out" "$scratch/README.md" 2>&1)
status=$?
echo "$printed"
if [ "$status" -eq 0 ]; then
  echo "FAILED: the clash was not refused"
  exit 1
fi
if ! grep -qF "cellora-document.json: $root/examples/cellora/cellora-document.json and the README shows cellora-document.json" <<<"$printed"; then
  echo "FAILED: the refusal does not name both documents"
  exit 1
fi
