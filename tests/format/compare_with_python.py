#!/usr/bin/env python3
"""Random values and formats through format_driver, compared with Python's own format.

Expected results come from format(Decimal(value), format_text) under ROUND_HALF_UP, and from
format(int(value), format_text) for d, x, X, o and b, with this tool's deliberate differences
applied: a precision without a type means f, f without a precision means six places, "_"
groups a decimal value like ",", and a whole type on a fraction gives ERR.
"""
import argparse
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
    stdin = ''.join(f'{value}\t{format_text}\n' for value, format_text in cases).encode('gb18030')
    run = subprocess.run([args.driver], input=stdin, capture_output=True, check=True)
    results = run.stdout.decode('gb18030').split('\n')[:-1]
    failures = [(value, format_text, want, got) for (value, format_text), got in zip(cases, results)
                if (want := expected(value, format_text)) != got]
    for value, format_text, want, got in failures[:20]:
        print(f'{value!r} with {format_text!r}: expected {want!r}, got {got!r}')
    if len(results) != len(cases):
        print(f'{len(results)} results for {len(cases)} cases')
        return 1
    print(f'{len(cases) - len(failures)} of {len(cases)} cases agree')
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
