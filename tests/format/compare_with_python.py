#!/usr/bin/env python3
"""Random values and formats through format_driver, compared with Python's own format.

Expected results come from format(Decimal(value), format_text) under ROUND_HALF_UP, and from
format(int(value), format_text) for d, x, X, o and b, with this tool's deliberate differences
applied: a precision without a type means f, f without a precision means six places, "_"
groups a decimal value like ",", and a whole type on a fraction gives ERR.

Dates and times by example are compared with what datetime gives for the example's date moved
by the value in the example's smallest unit, written in the example's shape.
"""
import argparse
import datetime
import decimal
import random
import re
import subprocess
import sys

GRAMMAR = re.compile(r'(?:(?P<fill>.)?(?P<align>[<>=^]))?(?P<sign>[-+ ])?(?P<alt>#)?(?P<zero>0)?'
                     r'(?P<width>\d+)?(?P<group>[,_])?(?:\.(?P<precision>\d+))?'
                     r'(?P<type>[f%dxXob])?', re.DOTALL)
FILLS = ['*', '0', ' ', 'x', '\u3000', '\u4e2d', '\U0001F600']


def random_value(rng, whole):
    if rng.random() < 0.03:
        return 'ERR'
    sign = rng.choice(['', '', '-', '+'])
    integer = ''.join(rng.choice('0123456789') for _ in range(rng.choice([1, 1, 2, 4, 8, 25])))
    if rng.random() < 0.3:
        integer = integer.lstrip('0') or '0'
    if rng.random() < 0.5:
        return sign + integer
    if whole:
        return sign + integer + '.' + '0' * rng.randint(1, 3)
    fraction = ''.join(rng.choice('05499') if rng.random() < 0.5 else rng.choice('0123456789')
                       for _ in range(rng.randint(1, 12)))
    return sign + integer + '.' + fraction


def random_format(rng):
    kind = rng.choice(['', 'f', '%', 'd', 'x', 'X', 'o', 'b', 'f', '%', 'd'])
    whole = kind in 'dxXob' and kind != ''
    parts = []
    if rng.random() < 0.4:
        if rng.random() < 0.6:
            parts.append(rng.choice(FILLS))
        parts.append(rng.choice('<>=^'))
    for chance, choices in [(0.3, '-+ '), (0.3 if whole else 0.03, '#'), (0.25, '0')]:
        if rng.random() < chance:
            parts.append(rng.choice(choices))
    if rng.random() < 0.5:
        parts.append(str(rng.randint(0, 30)))
    if rng.random() < 0.3:
        parts.append(rng.choice(',_'))
    if rng.random() < (0.03 if whole else 0.5):
        parts.append('.' + str(rng.randint(0, 12)))
    format_text = ''.join(parts) + kind
    if rng.random() < 0.05:  # a slip of the keyboard
        at = rng.randint(0, len(format_text))
        format_text = format_text[:at] + rng.choice('<>^=+-#0,_.5fdq:') + format_text[at:]
    return format_text


def python_format(match):
    """The format_text to give Python for a decimal value, and whether "," stands for "_"."""
    parts = match.groupdict()
    kind = parts['type'] or ''
    precision = parts['precision']
    if kind == '':
        kind = 'f'  # exact when no precision: Python's f keeps every digit of a Decimal
    elif kind == 'f' and precision is None:
        precision = '6'
    format_text = ''.join(parts[name] or '' for name in ('fill', 'align', 'sign', 'alt', 'zero', 'width'))
    format_text += ',' if parts['group'] else ''
    format_text += '.' + precision if precision is not None else ''
    return format_text + kind, parts['group'] == '_'


def expected(value, format_text):
    match = GRAMMAR.fullmatch(format_text)
    if value == 'ERR' or match is None:
        return 'ERR'
    number = decimal.Decimal(value)
    try:
        if match['type'] and match['type'] in 'dxXob':
            if number != number.to_integral_value():
                return 'ERR'
            return format(int(number), format_text)
        decimal_format, underscore = python_format(match)
        result = format(number, decimal_format)
    except ValueError:
        return 'ERR'
    if underscore:
        # Python groups a Decimal with "," only; a "," fill must stay ",".
        if match['fill'] == ',':
            result = format(number, '\0' + decimal_format[1:]).replace(',', '_').replace('\0', ',')
        else:
            result = result.replace(',', '_')
    return result


DATE_SHAPES = ['day', 'day', 'month', 'time', 'day time']
SEPARATORS = ['-', '/', '.', '年']


def write_date(moment, shape):
    """`moment` written in `shape`: (fields, separator, seconds, two_digits)."""
    fields, separator, seconds, two = shape
    short = '{:02d}' if two else '{}'
    parts = []
    if fields != 'time':
        date = f'{moment.year:04d}'
        if separator == '年':
            date += '年' + short.format(moment.month) + '月'
            date += (short.format(moment.day) + '日') if fields != 'month' else ''
        else:
            date += separator + short.format(moment.month)
            date += (separator + short.format(moment.day)) if fields != 'month' else ''
        parts.append(date)
    if 'time' in fields:
        time = short.format(moment.hour) + f':{moment.minute:02d}'
        parts.append(time + (f':{moment.second:02d}' if seconds else ''))
    return ' '.join(parts)


def random_date_case(rng):
    """A value, a date or time example, and what the value gives in it."""
    fields = rng.choice(DATE_SHAPES)
    seconds = 'time' in fields and rng.random() < 0.4
    start = datetime.datetime(rng.choice([1, 2, 1582, 1900, 2000, 2024, 2026, 9998, 9999]),
                              rng.randint(1, 12), 1, rng.randint(0, 23), rng.randint(0, 59),
                              rng.randint(0, 59) if seconds else 0)
    start = start.replace(day=rng.choice([1, 15, 28, 28 if start.month == 2 else 30]))
    if fields == 'month':
        start = start.replace(day=1)
    # "2026.01" is a number format (a width and a precision), which comes first.
    separators = [s for s in SEPARATORS if fields != 'month' or s != '.']
    shape = [fields, rng.choice(separators), seconds, rng.random() < 0.5]
    example = write_date(start, shape)
    # The example's own fields decide: any single digit among months, days and hours.
    numbers = re.findall(r'\d+', example)
    short_fields = numbers[1:3] if fields != 'time' else []
    short_fields += [numbers[-3 if seconds else -2]] if 'time' in fields else []
    shape[3] = all(len(field) == 2 for field in short_fields)
    span = rng.choice([3, 100, 40000, 4000000, 10 ** 9])
    value = rng.randint(-span, span)
    if rng.random() < 0.03:
        return f'{value}.5', example, 'ERR'
    unit = datetime.timedelta(seconds=1 if seconds else 60) if 'time' in fields else \
        datetime.timedelta(days=1)
    if fields == 'month':
        months = start.year * 12 + start.month - 1 + value
        if not 1 <= months // 12 <= 9999:
            return str(value), example, 'ERR'
        return str(value), example, write_date(start.replace(year=months // 12, month=months % 12 + 1), shape)
    if fields == 'time':
        day = datetime.timedelta(days=1)
        moment = datetime.datetime(2000, 1, 1) + (start - start.replace(hour=0, minute=0, second=0) + value * unit) % day
        return str(value), example, write_date(moment, shape)
    try:
        return str(value), example, write_date(start + value * unit, shape)
    except OverflowError:
        return str(value), example, 'ERR'


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('driver')
    parser.add_argument('--count', type=int, default=4000)
    parser.add_argument('--seed', type=int, default=12)
    args = parser.parse_args()
    decimal.getcontext().rounding = decimal.ROUND_HALF_UP
    decimal.getcontext().prec = 1000
    rng = random.Random(args.seed)
    formats = [random_format(rng) for _ in range(args.count)]
    # Mostly whole values for the whole types, so that few cases end in ERR.
    cases = [(random_value(rng, format_text[-1:] in list('dxXob') and rng.random() < 0.8), format_text)
             for format_text in formats]
    wanted = [expected(value, format_text) for value, format_text in cases]
    for value, example, want in (random_date_case(rng) for _ in range(args.count)):
        cases.append((value, example))
        wanted.append(want)
    stdin = ''.join(f'{value}\t{format_text}\n' for value, format_text in cases).encode('gb18030')
    run = subprocess.run([args.driver], input=stdin, capture_output=True, check=True)
    results = run.stdout.decode('gb18030').split('\n')[:-1]
    failures = [(value, format_text, want, got)
                for (value, format_text), want, got in zip(cases, wanted, results) if want != got]
    for value, format_text, want, got in failures[:20]:
        print(f'{value!r} with {format_text!r}: expected {want!r}, got {got!r}')
    if len(results) != len(cases):
        print(f'{len(results)} results for {len(cases)} cases')
        return 1
    print(f'{len(cases) - len(failures)} of {len(cases)} cases agree')
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
