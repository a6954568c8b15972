#!/usr/bin/env bash
# Builds the host and the plug-ins, then runs the example session and each plug-in's example sessions, or the
# sessions named, and prints one line per session: its name and the documents and pictures it wrote, or how
# it failed.
#
#   tools/example.sh                                   every session: examples/*.txt, then examples/*/*.txt
#   tools/example.sh examples/amplex/scale-session.txt  the sessions named (yours too), each followed by what
#                                                       it printed
#
# Paths are taken as given, relative to the folder the script is run from. XT_EXAMPLE_BUILD names a build
# folder already made (holding bin/layout-host and plugins/) to run the sessions with instead of building.
# Each session runs in a work folder of its own, made afresh: build/example/<folder>/<session>/, or
# build/example/own/<session>/ for a session outside examples/ (under $XT_EXAMPLE_OUT when it is set),
# holding a copy of examples/example-document.json and of the documents beside the session, and an empty
# system folder, as on a fresh machine. What the session printed is kept there in printed.txt,
# what went wrong in errors.txt. The build's log goes to build/example/build.log. The status is 0 when every
# session ran to its end (and printed what its .expected file holds, where it has one), else 1.
set -euo pipefail
# Sessions named on the command line are taken as the caller gave them, relative to the caller's folder.
named=()
for session in "$@"; do
  case "$session" in
    /*) named+=("$session") ;;
    *) named+=("$PWD/$session") ;;
  esac
done
out="${XT_EXAMPLE_OUT:-}"
if [ -n "$out" ]; then
  mkdir -p "$out"
  out=$(cd "$out" && pwd)
fi
cd "$(dirname "$0")/.."
root=$PWD
out="${out:-build/example}"
mkdir -p "$out"
log="$out/build.log"

if [ -n "${XT_EXAMPLE_BUILD:-}" ]; then
  # A build already made (its tests run this script on the build they test): take it as it is.
  host=$XT_EXAMPLE_BUILD/bin/layout-host
  plugin_folder=$XT_EXAMPLE_BUILD/plugins
  tour_folder=$XT_EXAMPLE_BUILD/tour-plugins
else
  tools/setup.sh
  # The host program and every plug-in module (a plug-in folder's `xt_add_plugin(<name>` names its target);
  # the tests, benches and fuzzers are not needed to run sessions.
  mapfile -t plugins < <(sed -n 's/^xt_add_plugin(\([a-z_]*\).*/\1/p' */CMakeLists.txt)
  echo "building the host and ${#plugins[@]} plug-ins (the build's log: $log)"
  if ! { cmake --preset default ${XT_CMAKE_ARGS:-} && cmake --build --preset default --target layout-host "${plugins[@]}"; } >"$log" 2>&1; then
    echo "the build failed; the end of its log ($log):"
    tail -n 20 "$log"
    exit 1
  fi
  host=build/default/bin/layout-host
  plugin_folder=build/default/plugins
  tour_folder=build/default/tour-plugins
fi

# The tour (examples/session.txt) loads only the plug-ins it draws, which the build links into
# tour-plugins/; every other session loads them all.
plugins_of() {
  if [ "$(realpath -m "$1")" = "$(realpath -m "$root/examples/session.txt")" ] && [ -d "$tour_folder" ]; then
    echo "$tour_folder"
  else
    echo "$plugin_folder"
  fi
}

if [ ${#named[@]} -gt 0 ]; then
  sessions=("${named[@]}")
else
  sessions=(examples/*.txt examples/*/*.txt)
fi

# "amplex/scale-session" for examples/amplex/scale-session.txt; a session elsewhere by its file's name under
# "own/", so that it never takes the folder of an example session.
session_name() {
  local path=${1#"$root/"}
  case "$path" in
    examples/*) path=${path#examples/} ;;
    *) path=own/$(basename "$path") ;;
  esac
  echo "${path%.txt}"
}

# The files the session wrote in its work folder (not its system folder nor what it printed), on one line.
written_files() {
  (cd "$1" && find . -type f -newer .started ! -path './system/*' ! -name printed.txt ! -name errors.txt \
      ! -name .started -printf '%P\n' | sort | paste -s -d ',' | sed 's/,/, /g')
}

failed=()
for session in "${sessions[@]}"; do
  name=$(session_name "$session")
  if [ ! -f "$session" ]; then
    echo "$name: FAILED: there is no session file ${session#"$root/"}"
    failed+=("$name")
    continue
  fi
  work="$out/$name"
  rm -rf "$work"
  mkdir -p "$work"
  cp examples/example-document.json "$work/"
  # A session's own documents lie beside it.
  find "$(dirname "$session")" -maxdepth 1 -name '*.json' -exec cp {} "$work/" \;
  touch "$work/.started"
  status=0
  "$host" --plugins "$(plugins_of "$session")" --work-dir "$work" --script "$session" >"$work/printed.txt" 2>"$work/errors.txt" || status=$?
  expected="${session%.txt}.expected"
  if [ "$status" -ne 0 ] || [ -s "$work/errors.txt" ]; then
    echo "$name: FAILED (status $status): $(head -n 1 "$work/errors.txt") (all of it in $work/errors.txt)"
    failed+=("$name")
  elif [ -f "$expected" ] && ! cmp -s "$expected" "$work/printed.txt"; then
    echo "$name: FAILED: it printed what $expected does not hold (diff $expected $work/printed.txt)"
    failed+=("$name")
  else
    wrote=$(written_files "$work")
    echo "$name: ok, wrote ${wrote:-no file}"
  fi
  # A session named on the command line is the caller's own: show what it printed, not only how it ended.
  if [ ${#named[@]} -gt 0 ] && [ -s "$work/printed.txt" ]; then
    echo "$name printed ($work/printed.txt):"
    sed 's/^/  /' "$work/printed.txt"
  fi
  rm -f "$work/.started"
done

sessions_counted() {
  if [ "$1" -eq 1 ]; then echo "1 session"; else echo "$1 sessions"; fi
}

if [ ${#failed[@]} -gt 0 ]; then
  echo "${#failed[@]} of $(sessions_counted ${#sessions[@]}) failed: ${failed[*]}"
  exit 1
fi
if [ ${#named[@]} -gt 0 ]; then
  echo "$(sessions_counted ${#sessions[@]}) ran; what they wrote is in $out/<session>/"
else
  echo "all $(sessions_counted ${#sessions[@]}) ran; what they wrote is in $out/<session>/"
fi
