#!/usr/bin/env bash
# tools/example.sh run on a session of the caller's own, named relative to the caller's folder, as the
# README's "Your own session" shows: it runs, shows what the session printed and counts one session.
#
#   tools/tests/example-own-session.sh BUILD_FOLDER SCRATCH_FOLDER
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(realpath "$1")
scratch=$2
rm -rf "$scratch"
mkdir -p "$scratch/mine"
cd "$scratch"
cp "$root/examples/cellora/cellora-document.json" mine/
printf 'open cellora-document.json\nselect all\n' >mine/first.txt

failures=0
expect() { # what the output must hold, the output
  if ! grep -qF -- "$1" <<<"$2"; then
    echo "FAILED: the output lacks: $1"
    failures=$((failures + 1))
  fi
}

printed=$(XT_EXAMPLE_BUILD="$build" XT_EXAMPLE_OUT=out "$root/tools/example.sh" mine/first.txt 2>&1)
status=$?
echo "$printed"
[ "$status" -eq 0 ] || { echo "FAILED: status $status"; failures=$((failures + 1)); }
expect "own/first: ok" "$printed"
expect '[document] opened "cellora-document.json"' "$printed"
expect "1 session ran" "$printed"
[ -f out/own/first/printed.txt ] || { echo "FAILED: no out/own/first/printed.txt in the caller's folder"; failures=$((failures + 1)); }

printed=$(XT_EXAMPLE_BUILD="$build" XT_EXAMPLE_OUT=out "$root/tools/example.sh" mine/none.txt 2>&1)
status=$?
echo "$printed"
[ "$status" -eq 1 ] || { echo "FAILED: a missing session ended with status $status"; failures=$((failures + 1)); }
expect "there is no session file" "$printed"
expect "1 of 1 session failed" "$printed"
exit $((failures > 0))
