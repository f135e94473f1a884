#!/bin/sh
# Times a batch lookup of the same words through wslookup and through the
# StarDict console program sdcv, in one run, on a generated dictionary:
#
#   tools/lookup/compare-with-sdcv.sh BUILD_FOLDER [WORDS [QUERIES]]
#
# BUILD_FOLDER holds bin/lexcompile and bin/wslookup. The dictionary of
# WORDS entries (default 500000) is compiled by lexcompile; its entries, as
# wslookup prints them, become a StarDict dictionary through tabfile
# (Debian package stardict-tools). QUERIES words (default 10000), every
# one in both dictionaries, are then looked up by each program from
# standard input. Needs python3, sdcv and stardict-tools.
set -eu
build=$(cd "$1" && pwd)
words=${2:-500000}
queries=${3:-10000}
tabfile=/usr/lib/stardict-tools/tabfile
for tool in "$build/bin/lexcompile" "$build/bin/wslookup" "$tabfile" sdcv python3; do
  command -v "$tool" >/dev/null 2>&1 || { echo "compare-with-sdcv: $tool is missing" >&2; exit 2; }
done
work=$(mktemp -d "${TMPDIR:-/tmp}/wslookup-sdcv-XXXXXX")
trap 'rm -rf "$work"' EXIT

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

mkdir -p "$work/program/011300d2" "$work/stardict"
"$build/bin/lexcompile" "$work/source.txt" "$work/program/011300d2" 2>/dev/null
# The StarDict dictionary holds exactly the text wslookup shows.
"$build/bin/wslookup" -p "$work/program" -b < "$work/all.txt" |
  awk -F '\t' '{ print $3 "\t" $4 }' > "$work/stardict/wordseek.txt" || true
(cd "$work/stardict" && "$tabfile" wordseek.txt >/dev/null 2>&1)
rm -f "$work/stardict/wordseek.txt"

# Seconds each program takes for the queries: wslookup reads them from
# standard input, sdcv (which has no batch input) takes them all as
# arguments of one run. Both write to a pipe that is read and counted.
python3 - "$work" "$build" <<'PY'
import subprocess, sys, time
work, build = sys.argv[1], sys.argv[2]
queries = open(f"{work}/queries.txt").read().split()
def run(args, stdin=None):
    start = time.perf_counter()
    out = subprocess.run(args, stdin=stdin, capture_output=True, text=True).stdout
    return time.perf_counter() - start, out
# One warm-up run each: sdcv writes its index cache on first use.
run([f"{build}/bin/wslookup", "-p", f"{work}/program", queries[0]])
run(["sdcv", "-n", "-x", "-e", "-0", "-1", "--data-dir", f"{work}/stardict", queries[0]])
with open(f"{work}/queries.txt") as q:
    ours, out = run([f"{build}/bin/wslookup", "-p", f"{work}/program", "-b"], q)
found = sum(1 for line in out.splitlines() if line.split("\t")[1:2] == ["exact"])
theirs, out2 = run(["sdcv", "-n", "-x", "-e", "-0", "-1", "--data-dir", f"{work}/stardict"] + queries)
found2 = out2.count("\n-->wordseek\n")
print(f"words in the dictionary: {sys.argv and len(open(work + '/all.txt').read().split())}; "
      f"queries: {len(queries)} (found exactly: wslookup {found}, sdcv {found2})")
print(f"wslookup: {ours:.3f} s; sdcv: {theirs:.3f} s; sdcv / wslookup = {theirs / ours:.2f}")
PY
