#!/bin/sh
# Times a batch lookup of the same words through wslookup and through the
# StarDict console program sdcv, in one run:
#
#   tools/lookup/compare-with-sdcv.sh BUILD_FOLDER [WORDS [QUERIES]]
#   tools/lookup/compare-with-sdcv.sh BUILD_FOLDER --program DIR [QUERIES]
#
# BUILD_FOLDER holds bin/lexcompile and bin/wslookup. The first form
# generates a dictionary of WORDS entries (default 500000) and compiles it
# with lexcompile; the second takes the English-Chinese dictionary installed
# in the program folder DIR (BUILD_FOLDER/bin for the built-in one,
# BUILD_FOLDER/large for the large one), and wslookup then looks words up in
# every dictionary of DIR, as a user's batch would. The entries, as wslookup
# prints them, become a StarDict dictionary through tabfile (Debian package
# stardict-tools), so both programs show the same text. QUERIES words
# (default 10000), every one in both dictionaries, are looked up by each
# program; then as many misses (a word with "qz" appended), by wslookup
# (which lands on the nearest match), by sdcv exact-only and by sdcv's
# fuzzy search (on a hundredth of them: it walks the whole word list).
# Needs python3, sdcv and stardict-tools.
set -eu
build=$(cd "$1" && pwd)
program=
if [ "${2:-}" = --program ]; then
  program=$(cd "$3" && pwd)
  words=0
  queries=${4:-10000}
else
  words=${2:-500000}
  queries=${3:-10000}
fi
tabfile=/usr/lib/stardict-tools/tabfile
for tool in "$build/bin/lexcompile" "$build/bin/wslookup" "$tabfile" sdcv python3; do
  command -v "$tool" >/dev/null 2>&1 || { echo "compare-with-sdcv: $tool is missing" >&2; exit 2; }
done
work=$(mktemp -d "${TMPDIR:-/tmp}/wslookup-sdcv-XXXXXX")
trap 'rm -rf "$work"' EXIT

if [ -n "$program" ]; then
  # Headwords without their homograph numbers: "lead@2" is looked up as "lead".
  "$build/bin/wslookup" -p "$program" -d 00010301 --headwords | sed 's/@[0-9]*$//' | awk 'NF && !seen[$0]++' \
    > "$work/all.txt"
  python3 - "$work" "$queries" <<'PY'
import random, sys
work, queries = sys.argv[1], int(sys.argv[2])
heads = open(f"{work}/all.txt", encoding="utf-8").read().split("\n")[:-1]
rng = random.Random(20270105)
with open(f"{work}/queries.txt", "w", encoding="utf-8") as out:
    out.write("\n".join(rng.sample(heads, min(queries, len(heads)))) + "\n")
PY
  dumped="$program"
  only="-d 00010301"
else
python3 - "$work" "$words" "$queries" <<'PY'
import random, sys
work, count, queries = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
rng = random.Random(20261218)
syl = "ba ker lo min sta tion pre ven dor al qui zen hu mar ip so ter gra fy nu".split()
def word():
    return "".join(rng.choice(syl) for _ in range(rng.randint(2, 5)))
seen, heads = set(), []
with open(f"{work}/source.txt", "w", encoding="utf-8") as out:
    out.write("!dictionary 0x00010301\n\n")
    while len(heads) < count:
        w = word()
        if w in seen:
            continue
        seen.add(w); heads.append(w)
        # Short entries: 500 000 records must fit a 16 MiB data file.
        out.write(f"{w}\n~M`{w[:5]}\n~C同 {word()}\n\n")
with open(f"{work}/all.txt", "w") as out:
    out.write("\n".join(heads) + "\n")
with open(f"{work}/queries.txt", "w") as out:
    out.write("\n".join(rng.sample(heads, min(queries, len(heads)))) + "\n")
PY
  mkdir -p "$work/program/011300d2"
  "$build/bin/lexcompile" "$work/source.txt" "$work/program/011300d2" 2>/dev/null
  program="$work/program"
  only=
fi

mkdir -p "$work/stardict"
# The StarDict dictionary holds exactly the text wslookup shows, under the
# word looked up.
# shellcheck disable=SC2086
"$build/bin/wslookup" -p "$program" $only -b < "$work/all.txt" |
  awk -F '\t' '$2 == "exact" { print $1 "\t" $4 }' > "$work/stardict/wordseek.txt" || true
(cd "$work/stardict" && "$tabfile" wordseek.txt >/dev/null 2>&1)
# tabfile compresses the text (dictzip); sdcv reads it uncompressed fastest.
gzip -dc "$work/stardict/wordseek.dict.dz" > "$work/stardict/wordseek.dict"
rm -f "$work/stardict/wordseek.dict.dz"
rm -f "$work/stardict/wordseek.txt"

# Seconds each program takes for the queries: wslookup reads them from
# standard input, sdcv (which has no batch input) takes them all as
# arguments of one run. Both write to a pipe that is read and counted.
python3 - "$work" "$build" "$program" <<'PY'
import subprocess, sys
import time
work, build, program = sys.argv[1:4]
queries = open(f"{work}/queries.txt", encoding="utf-8").read().split("\n")[:-1]
misses = [q + "qz" for q in queries]
def run(args, lines=None):
    start = time.perf_counter()
    feed = "".join(w + "\n" for w in lines) if lines is not None else None
    out = subprocess.run(args, input=feed, capture_output=True, text=True).stdout
    return time.perf_counter() - start, out
ours = [f"{build}/bin/wslookup", "-p", program, "-b"]
sdcv = ["sdcv", "-n", "-x", "-0", "-1", "--data-dir", f"{work}/stardict"]
# One warm-up run each: sdcv writes its index cache on first use.
run(ours, queries[:1])
run(sdcv + ["-e", queries[0]])
def per_word(seconds, count):
    return f"{seconds:.3f} s ({seconds / count * 1e6:.1f} us a word)"
hit, out = run(ours, queries)
found = sum(1 for line in out.splitlines() if line.split("\t")[1:2] == ["exact"])
their_hit, out2 = run(sdcv + ["-e", "--"] + queries)
found2 = out2.count("\n-->wordseek\n")
miss, _ = run(ours, misses)
their_miss, _ = run(sdcv + ["-e", "--"] + misses)
fuzzy = misses[: max(1, len(misses) // 100)]
their_fuzzy, _ = run(sdcv + ["--"] + fuzzy)
print(f"words in the dictionary: {len(open(work + '/all.txt', encoding='utf-8').read().split(chr(10))) - 1}; "
      f"queries: {len(queries)} (found exactly: wslookup {found}, sdcv {found2})")
print(f"hits:   wslookup {per_word(hit, len(queries))}; sdcv {per_word(their_hit, len(queries))}; "
      f"wslookup / sdcv = {hit / their_hit:.2f}")
print(f"misses: wslookup {per_word(miss, len(misses))} (nearest match; {miss / hit:.2f} x its hits); "
      f"sdcv exact-only {per_word(their_miss, len(misses))}; "
      f"sdcv fuzzy {per_word(their_fuzzy, len(fuzzy))} on {len(fuzzy)}")
PY
