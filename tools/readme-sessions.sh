#!/usr/bin/env bash
# Runs every session script the README shows, so that what a newcomer copies from it runs.
#
#   tools/readme-sessions.sh HOST PLUGIN_FOLDER OUT_FOLDER [README]
#
# A session in the README is a fenced block whose opening fence reads ```session. Each runs as
# tools/example.sh runs a session: in a fresh work folder (OUT_FOLDER/line-<N>, N the line of its fence) on
# an empty system folder, holding a copy of examples/example-document.json and of every plug-in's example
# documents (examples/*/*.json), which the README's sessions open by name, and every document the README
# shows whole: a fenced block whose fence reads ```json NAME.json is written there as NAME.json. A session
# that stops with an error, or writes to the error stream, fails the run, named by the README's line where
# it stopped; so does an example of the README's table of session commands that no session block holds.
#
# A picture the README shows (![...](PATH), PATH from the README's folder) is drawn by the nearest session
# block above it in its section: the run fails, naming the picture's line, when that session writes no file
# of the picture's name or one whose bytes differ. With XT_UPDATE_EXAMPLES=1 the drawn file is taken as the
# picture instead; read the difference before committing it.
set -uo pipefail
if [ $# -lt 3 ]; then
  echo "usage: $0 HOST PLUGIN_FOLDER OUT_FOLDER [README]" >&2
  exit 2
fi
root=$(cd "$(dirname "$0")/.." && pwd)
host=$(realpath "$1")
plugins=$(realpath "$2")
out=$3
readme=$(realpath "${4:-$root/README.md}")
mkdir -p "$out"
out=$(realpath "$out")

# Each block as "<fence line>" followed by its lines, blocks apart by a line holding only a form feed.
blocks="$out/blocks.txt"
awk '
  /^```session[ \t]*$/ { inside = 1; print "\f" NR; next }
  inside && /^```/ { inside = 0; next }
  inside { print }
  END { if (inside) { print "an unclosed session block" > "/dev/stderr"; exit 1 } }
' "$readme" >"$blocks" || exit 1

# The documents shown whole, each written as the file its fence names.
documents="$out/documents"
rm -rf "$documents"
mkdir -p "$documents"
awk -v folder="$documents" '
  /^```json [A-Za-z0-9_.-]+\.json[ \t]*$/ { name = folder "/" $2; printf "" > name; inside = 1; next }
  inside && /^```/ { inside = 0; close(name); next }
  inside { print > name }
' "$readme" || exit 1

fence_lines=$(grep -c $'^\f' "$blocks")
if [ "$fence_lines" -eq 0 ]; then
  echo "$readme shows no session block (a fence reading \`\`\`session): there is nothing to run" >&2
  exit 1
fi

# Every document lands in one work folder by its file name, so two of one name would overwrite each other.
clashes=$( { printf '%s\n' "$root/examples/example-document.json" "$root"/examples/*/*.json
             find "$documents" -maxdepth 1 -name '*.json' -printf 'the README shows %f\n'; } |
           awk '{ name = $0; sub(/^.*[\/ ]/, "", name); seen[name] = seen[name] ? seen[name] " and " $0 : $0; count[name]++ }
                END { for (name in count) if (count[name] > 1) print name ": " seen[name] }' | sort)
if [ -n "$clashes" ]; then
  echo "documents of one name would overwrite each other in the sessions' work folders; rename one of each:" >&2
  sed 's/^/    /' <<<"$clashes" >&2
  exit 1
fi

failed=0
# Each example of the session-script table (its last column) is a line of one of the sessions, so that it runs.
while IFS= read -r example; do
  if ! grep -qxF -- "$example" "$blocks"; then
    echo "$readme: the example \"$example\" of the session-script table is in no session block, so nothing runs it"
    failed=1
  fi
done < <(awk '
  /^## / { inside = ($0 == "## Session scripts") }
  inside && /^\| `/ && /\| `[^`]*` \|[ \t]*$/ { line = $0; sub(/[ \t]*\|[ \t]*$/, "", line); sub(/^.*\| `/, "", line); sub(/`$/, "", line); print line }
' "$readme")

while IFS= read -r fence; do
  work_name="line-$fence"
  work="$out/$work_name"
  rm -rf "$work"
  mkdir -p "$work"
  cp "$root/examples/example-document.json" "$work/"
  cp "$root"/examples/*/*.json "$work/"
  cp -r "$documents"/. "$work/"
  # The block's lines, the fence's first: a line of the script is line (fence + its number) of the README.
  awk -v want="$fence" '
    /^\f/ { current = substr($0, 2); next }
    current == want { print }
  ' "$blocks" >"$work/session.txt"
  # The work folder named from where the host starts, as tools/example.sh names it.
  status=0
  (cd "$out" && "$host" --plugins "$plugins" --work-dir "$work_name" --script "$work_name/session.txt") \
    >"$work/printed.txt" 2>"$work/errors.txt" || status=$?
  if [ "$status" -ne 0 ] || [ -s "$work/errors.txt" ]; then
    failed=1
    # "session.txt:4: ..." is README line fence + 4.
    where=$(sed -n 's/^.*session\.txt:\([0-9][0-9]*\):.*$/\1/p' "$work/errors.txt" | head -n 1)
    line=$fence
    [ -n "$where" ] && line=$((fence + where))
    echo "$readme:$line: the session that starts at line $fence stopped (status $status):"
    sed 's/^/    /' "$work/errors.txt"
    echo "    (what it printed: $work/printed.txt)"
  fi
done < <(sed -n $'s/^\f//p' "$blocks")

# Each picture as "<its line> <the fence line of the session above it, or 0> <its path>".
readme_folder=$(dirname "$readme")
pictures=0
while read -r line fence path; do
  pictures=$((pictures + 1))
  if [ "$fence" -eq 0 ]; then
    echo "$readme:$line: the picture $path has no session block above it in its section to draw it"
    failed=1
    continue
  fi
  drawn="$out/line-$fence/$(basename "$path")"
  shown="$readme_folder/$path"
  if [ ! -f "$drawn" ]; then
    echo "$readme:$line: the picture $path is not drawn by the session above it (line $fence), which writes no $(basename "$path")"
    failed=1
  elif ! cmp -s "$drawn" "$shown"; then
    if [ -n "${XT_UPDATE_EXAMPLES:-}" ]; then
      mkdir -p "$(dirname "$shown")"
      cp "$drawn" "$shown"
      echo "$readme:$line: took $path from the session at line $fence"
    else
      echo "$readme:$line: the picture $path is not what the session above it (line $fence) draws:"
      if [ -f "$shown" ]; then
        diff "$shown" "$drawn" | head -n 4 | sed 's/^/    /'
      else
        echo "    there is no $path"
      fi
      echo "    (the drawn one: $drawn; XT_UPDATE_EXAMPLES=1 takes it as the picture)"
      failed=1
    fi
  fi
done < <(awk '
  /^```/ { if (inside) { inside = 0; next } if ($0 ~ /^```session[ \t]*$/) fence = NR; inside = 1; next }
  inside { next }
  /^#/ { fence = 0 }
  { rest = $0
    while (match(rest, /!\[[^]]*\]\([^)]+\)/)) {
      picture = substr(rest, RSTART, RLENGTH); rest = substr(rest, RSTART + RLENGTH)
      sub(/^!\[[^]]*\]\(/, "", picture); sub(/\)$/, "", picture)
      print NR, fence + 0, picture
    } }
' "$readme")

if [ "$failed" -ne 0 ]; then
  exit 1
fi
echo "all $fence_lines sessions of $readme ran to their end, and its $pictures pictures are what they draw"
