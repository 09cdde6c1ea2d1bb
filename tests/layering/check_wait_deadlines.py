#!/usr/bin/env python3
"""Fails when a test waits with QtTest's default deadline.

QTRY_COMPARE, QTRY_VERIFY and QTRY_VERIFY2 give up after five seconds, as
do QTest::qWaitFor, qWaitForWindowExposed and qWaitForWindowActive called
without their deadline: too little on a loaded machine. Every wait names one
of the suite's deadlines (tests/support/TestDeadlines.h) through the
_WITH_TIMEOUT forms or the deadline argument. Reads every .cpp and .h file
under the folders given, the excluded ones aside, and reports each such
call with its file and line. Exit status 1 on any finding.
"""
import argparse
import os
import re
import sys

DEFAULT_TRY = re.compile(r'\bQTRY_(?:COMPARE|VERIFY|VERIFY2)\s*\(')
WAIT_CALL = re.compile(r'\bqWaitFor(?:WindowExposed|WindowActive)?\s*\(')
OPENING = {'(': ')', '[': ']', '{': '}'}


def top_level_arguments(text, opening):
    """The count of arguments of the call whose parenthesis opens at the index."""
    depth = 0
    arguments = 1
    i = opening
    while i < len(text):
        c = text[i]
        if c in '"\'':
            i += 1
            while i < len(text) and text[i] != c:
                i += 2 if text[i] == '\\' else 1
        elif text.startswith('//', i):
            i = text.find('\n', i)
            if i < 0:
                break
        elif text.startswith('/*', i):
            i = text.find('*/', i)
            if i < 0:
                break
        elif c in OPENING:
            depth += 1
        elif c in ')]}':
            depth -= 1
            if depth == 0:
                return arguments
        elif c == ',' and depth == 1:
            arguments += 1
        i += 1
    return arguments


def findings_of(path):
    """The file's waits with the default deadline, in the order of its lines."""
    with open(path, encoding='utf-8') as f:
        text = f.read()
    calls = [(found.start(), found.group(), 'use its _WITH_TIMEOUT form') for found in DEFAULT_TRY.finditer(text)]
    calls += [(found.start(), found.group(), 'give it a deadline') for found in WAIT_CALL.finditer(text)
              if top_level_arguments(text, found.end() - 1) < 2]
    for start, call, remedy in sorted(calls):
        line = text.count('\n', 0, start) + 1
        yield '%s:%d: %s waits five seconds: %s' % (path, line, call.rstrip('( '), remedy)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('folders', nargs='+')
    parser.add_argument('--exclude', action='append', default=[], help='a folder left out')
    args = parser.parse_args()
    excluded = {os.path.realpath(folder) for folder in args.exclude}
    findings = []
    for folder in args.folders:
        for root, folders, files in os.walk(folder):
            folders[:] = sorted(name for name in folders if os.path.realpath(os.path.join(root, name)) not in excluded)
            for name in sorted(files):
                if name.endswith(('.cpp', '.h')):
                    findings.extend(findings_of(os.path.join(root, name)))
    for finding in findings:
        print(finding)
    return 1 if findings else 0


if __name__ == '__main__':
    sys.exit(main())
