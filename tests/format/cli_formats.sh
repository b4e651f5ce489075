#!/bin/bash
# Rule formats through `kolvane-cli gen`, as a user types them on the command line.
# Usage: cli_formats.sh PATH_TO_KOLVANE_CLI
set -u
cli=$1
export LC_ALL=C.UTF-8
failures=0

# expect EXPECTED ARGS...: the output of `gen ARGS...` must be EXPECTED.
expect() {
  local expected=$1
  shift
  local actual
  actual=$("$cli" gen "$@")
  if [[ "$actual" != "$expected" ]]; then
    echo "FAIL: gen $* gave '$actual', expected '$expected'" >&2
    failures=$((failures + 1))
  fi
}

expect '007,008,009,010,' --start 7 --end 10 --template '_||_,' --rule1 '_||_:03'
expect 'line 008: 8' --start 8 --end 8 --template 'line _||_: _|_' --rule1 '_||_:03'
expect '-07 -0.33' --start -7 --end -7 --template '_||_ _|||_' --rule1 '_||_:03' \
  --rule2 '_|||_/21:.2f'
# The full-width colon an input method types, in UTF-8 and in GB18030.
expect '4.50' --start 3 --end 3 --template '_||_' --rule1 '_||_*1.5：.2f'
expect '4.50' --start 3 --end 3 --template '_||_' --rule1 $'_||_*1.5\xA3\xBA.2f' \
  --encoding gb18030
expect '0x00ff ERR 255' --start 255 --end 255 --template '_||_ _|||_ _|_' \
  --rule1 '_||_:#06x' --rule2 '_|||_/2:d'
expect '1,234,000' --start 1234 --end 1234 --template '_||_' --rule1 '_||_*1000:,'
expect 'ERR ERR ' --start 1 --end 2 --template '_||_ ' --rule1 '_||_:q'
expect '0.33333333333' --start 1 --end 1 --template '_||_' --rule1 '_||_/3'
expect '0.33333333333' --start 1 --end 1 --template '_||_' --rule1 '_||_/3' --rewriting
expect '0.33' --start 1 --end 1 --template '_||_' --rule1 '_||_/3:.2f' --rewriting

if ((failures > 0)); then
  echo "$failures case(s) failed" >&2
  exit 1
fi
