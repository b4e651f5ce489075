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
# Values spelled in letters, numerals, dates and list items, in UTF-8 on the command line
# and in GB18030 passed through, written from the counter and from evaluated values.
expect 'Y,Z,AA,AB,' --start 25 --end 28 --template '_||_,' --rule1 '_||_:A'
expect 'ab' --start 28 --end 28 --template '_||_' --rule1 '_||_*1:a'
expect '   I  II III  IV' --start 1 --end 4 --template '_||_' --rule1 '_||_:>4R'
expect '零,十,一百一十,' --start 0 --end 2 --template '_||_,' --rule1 '_||_*_||_*45-_||_*35：中文'
expect '壹佰元零伍分' --start 5 --end 5 --template '_||_' --rule1 '100+_||_/100:金额'
expect $'\xD2\xBC\xB0\xDB\xD4\xAA\xD5\xFB' --start 100 --end 100 --template '_||_' \
  --rule1 $'_||_\xA3\xBA\xBD\xF0\xB6\xEE' --encoding gb18030
expect '2026年1月30日,2026年1月31日,2026年2月1日,' --start 1 --end 3 --template '_||_,' \
  --rule1 '_||_-1:2026年1月30日'
expect '08:00 08:15 08:30 ' --start 0 --end 2 --template '_||_ ' --rule1 '_||_*15:08:00'
expect '周一周二周三周一' --start 1 --end 4 --template '_||_' --rule1 '_||_:[周一,周二,周三]'
expect '周三周一' --start 3 --end 4 --template '_||_' --rule1 '_||_:[周一,周二,周三]' --rewriting
expect 'ERR ERR ' --start 1 --end 2 --template '_||_ ' --rule1 '_||_/3:R'

if ((failures > 0)); then
  echo "$failures case(s) failed" >&2
  exit 1
fi
