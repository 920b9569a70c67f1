#!/usr/bin/env bash
# The player's records on a full disk: a 256 KiB file system of its own (a new file takes 72 KiB),
# full before the start, and filling up while changes are written. Each time every change is still
# acknowledged (kept in memory once the disk is full), the player is told once, and the file written
# so far still opens.
set -euo pipefail
writer=$1

if [ "$(id -u)" -ne 0 ]; then
  echo "SKIPPED: mounting a small file system needs root"
  exit 77
fi
disk=$(mktemp -d)
cleanup() { umount "$disk" 2>/dev/null || true; rmdir "$disk"; }
trap cleanup EXIT
if ! mount -t tmpfs -o size=256k quorvex-full-disk "$disk" 2>/dev/null; then
  echo "SKIPPED: cannot mount a tmpfs here"
  exit 77
fi

failures=0
fail() { echo "FAIL [$1]: $2"; failures=$((failures + 1)); }

# Runs the writer for `count` changes of `bytes`-long meanings; checks every change was acknowledged
# and that the notices match what is expected.
check_run() {
  local name=$1 count=$2 bytes=$3 expect_notices=$4 pattern=$5
  local out
  out=$("$writer" "$disk/quorvex" 0 "$count" "$bytes") || { fail "$name" "the writer failed: $?"; return; }
  local acks notices
  acks=$(grep -c '^ack ' <<<"$out" || true)
  notices=$(grep -c '^notice ' <<<"$out" || true)
  [ "$acks" -eq "$count" ] || fail "$name" "$acks of $count changes acknowledged"
  [ "$notices" -eq "$expect_notices" ] || fail "$name" "$notices notices, expected $expect_notices"
  if [ "$expect_notices" -gt 0 ] && ! grep -q "^notice .*$pattern" <<<"$out"; then
    fail "$name" "the notice does not say \"$pattern\": $(grep '^notice ' <<<"$out")"
  fi
  grep '^notice ' <<<"$out" || true
}

# Full before the first start: nothing can be written, the game plays on in memory.
dd if=/dev/zero of="$disk/filler" bs=1k count=1024 status=none 2>/dev/null || true
check_run "full before the start" 30 0 1 "the disk is full.*kept only until you leave the program"
[ ! -e "$disk/quorvex/progress.sqlite" ] || fail "full before the start" "a file was left behind"

# Filling up while it writes: a switch to memory, told once, every change still acknowledged.
rm -f "$disk/filler"
rm -rf "$disk/quorvex"
check_run "filling up" 4000 350 1 "could not save your progress.*the disk is full"
# What was written before the disk filled is a sound file: opened again it is not moved aside.
out=$("$writer" "$disk/quorvex" 1000 0 0)
if grep -q "kept as" <<<"$out"; then fail "filling up" "the file was taken for damaged: $out"; fi
cards=$(sed -n 's/^cards //p' <<<"$out")
[ "${cards:-0}" -gt 0 ] || fail "filling up" "no card was kept on disk"
ls "$disk/quorvex"

[ "$failures" -eq 0 ] && echo "PASS" || exit 1
