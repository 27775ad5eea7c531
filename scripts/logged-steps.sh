# Sourced by scripts/test and scripts/fuzz: each step's output goes to a
# log, so that a good run prints only its summaries; a failing step shows
# what went wrong and stops the script with the step's exit code.

# The log without the lines that only show progress (configure steps, build
# percentages, tests that started or passed), so that a failure's own lines
# stand out.
telling_lines() {
  grep -Ev '^-- |^\[ *[0-9]+%\] |^ +Start +[0-9]+: |Test +#[0-9]+: .* Passed +[0-9.]+ sec$' "$1" || true
}

# logged LOG COMMAND...: runs the command with its output added to LOG.
logged() {
  local log=$1 status=0
  shift
  "$@" >>"$log" 2>&1 || status=$?
  if [ "$status" -ne 0 ]; then
    telling_lines "$log" >&2
    echo "FAILED (exit code $status): $*" >&2
    echo "whole log: $log" >&2
    exit "$status"
  fi
}
