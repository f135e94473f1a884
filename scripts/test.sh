#!/usr/bin/env bash
# Builds and runs every test: the normal build, the sanitizer build
# (AddressSanitizer + UndefinedBehaviorSanitizer) and short fuzz runs.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
scripts/install-deps.sh
jobs="${WORDSEEK_JOBS:-$(nproc)}"

echo "== normal build"
scripts/build.sh build
ctest --test-dir build --output-on-failure -j "$jobs"

echo "== sanitizer build"
scripts/build.sh build-asan -DWORDSEEK_SANITIZE=ON -DWORDSEEK_BENCH=OFF
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp" \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"

echo "== fuzz smoke runs"
cmake -S . -B build-fuzz -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DWORDSEEK_FUZZ=ON -DWORDSEEK_BENCH=OFF >/dev/null
if cmake --build build-fuzz --target help | grep -q '^fuzzers:'; then
  cmake --build build-fuzz --target fuzzers --parallel "$jobs"
  LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp" \
    ctest --test-dir build-fuzz -R '^fuzz\.' --output-on-failure -j "$jobs"
fi
