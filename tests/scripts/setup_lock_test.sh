#!/usr/bin/env bash
# scripts/setup against a stand-in package manager (dpkg-query, apt-get and
# sudo on PATH): it waits while another install holds the lock, gives up after
# VQ_APT_LOCK_WAIT seconds saying so, and stops at once on any other failure.
set -uo pipefail
setup="$(cd "$(dirname "$0")/../.." && pwd)/scripts/setup"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"

cat > "$work/bin/dpkg-query" <<'STUB'
#!/usr/bin/env bash
exit 1
STUB
cat > "$work/bin/sudo" <<'STUB'
#!/usr/bin/env bash
exec "$@"
STUB
# Fails with the lock message for the first $LOCKED calls, with another error when $BROKEN is set.
cat > "$work/bin/apt-get" <<'STUB'
#!/usr/bin/env bash
n=$(( $(cat "$CALLS" 2>/dev/null || echo 0) + 1 ))
echo "$n" > "$CALLS"
if [ -n "${BROKEN:-}" ]; then echo "E: Unable to locate package nothing-here"; exit 100; fi
if [ "$n" -le "$LOCKED" ]; then
  echo "E: Could not get lock /var/lib/dpkg/lock-frontend. It is held by process 4242 (apt-get)"
  exit 100
fi
echo "$*" >> "$ARGS"
STUB
chmod +x "$work/bin/"*

failures=0
check() {  # name, condition
  if eval "$2"; then echo "ok: $1"; else echo "FAILED: $1"; failures=$((failures + 1)); fi
}
run() {  # LOCKED, VQ_APT_LOCK_WAIT, BROKEN
  rm -f "$work/calls" "$work/args"
  PATH="$work/bin:$PATH" CALLS="$work/calls" ARGS="$work/args" LOCKED=$1 VQ_APT_LOCK_WAIT=$2 BROKEN=$3 \
    VQ_APT_RETRY_PAUSE=0 bash "$setup" > "$work/out" 2>&1
  status=$?
}

run 2 60 ""
check "a lock held for two tries: it waits, then installs" '[ $status -eq 0 ]'
check "it says it waits for the lock" 'grep -q "waiting for it (up to 60 s)" "$work/out"'
check "then update and install both run" '[ "$(cut -d" " -f3 "$work/args" | head -1)" = "update" ] && grep -q "install -y" "$work/args"'

run 1000000 1 ""
check "a lock that stays held: it gives up" '[ $status -ne 0 ]'
check "and says for how long it waited" 'grep -q "still held after 1 s" "$work/out"'

run 0 60 "yes"
check "another failure stops at once" '[ $status -ne 0 ] && [ "$(cat "$work/calls")" = 1 ]'
check "with apt's own message and no word of a lock" 'grep -q "Unable to locate package" "$work/out" && ! grep -q "waiting" "$work/out"'

[ $failures -eq 0 ]
