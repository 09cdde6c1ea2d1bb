#!/usr/bin/env python3
"""Fails when a file of appmodel reaches the editor.

Reads every #include line of every appmodel file and reports those that name an
editor file, a header of a platform library only the editor links, or Qt WebKit;
reports too a forward declaration of an editor class in a model file, except the
pointers the model hands out untouched (the --opaque list). Include names are
resolved as the compiler does: the including file's folder, then src/, then
each platform/<library>/. Exit status 1 on any finding.
"""
import argparse
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]')
DECLARATION = re.compile(r'^\s*(?:class|struct)\s+(\w+)\s*;')
WEBKIT = re.compile(r'^(QtWebKit|QtWebKitWidgets)(/|$)|^QWeb|^QGraphicsWebView$')


def read_lines(path):
    with open(path, encoding='utf-8') as f:
        return [line.strip() for line in f if line.strip()]


def resolve(name, quote, including, src, platform, libraries):
    """('src', path under src/) or ('platform', library/path); None for Qt and system headers."""
    candidates = []
    if quote == '"':
        candidates.append(('src', os.path.normpath(os.path.join(os.path.dirname(including), name))))
    candidates.append(('src', os.path.normpath(name)))
    candidates += [('platform', library + '/' + name) for library in libraries]
    for root, relative in candidates:
        if os.path.isfile(os.path.join(src if root == 'src' else platform, relative)):
            return root, relative
    return None


def findings_of(file, args, editor, editor_classes, opaque, libraries):
    with open(os.path.join(args.src, file), encoding='utf-8') as f:
        for number, line in enumerate(f, 1):
            where = '%s:%d' % (file, number)
            declared = DECLARATION.match(line)
            if declared and declared.group(1) in editor_classes and (file, declared.group(1)) not in opaque:
                yield '%s: declares the editor class %s' % (where, declared.group(1))
            included = INCLUDE.match(line)
            if not included:
                continue
            quote, name = included.groups()
            if WEBKIT.match(name):
                yield '%s: includes Qt WebKit (%s)' % (where, name)
                continue
            target = resolve(name, quote, file, args.src, args.platform, libraries)
            if target is None:
                continue
            root, path = target
            if root == 'src' and path in editor:
                yield '%s: includes the editor header %s' % (where, path)
            elif root == 'platform' and path.split('/')[0] in args.editor_platform:
                yield '%s: includes %s of a library only the editor links' % (where, path)


def main():
    parser = argparse.ArgumentParser()
    for option in ('--src', '--platform', '--model', '--editor', '--opaque'):
        parser.add_argument(option, required=True)
    parser.add_argument('--editor-platform', nargs='+', required=True)
    args = parser.parse_args()

    model = read_lines(args.model)
    editor = set(read_lines(args.editor))
    editor_classes = {os.path.splitext(os.path.basename(f))[0] for f in editor if f.endswith('.h')}
    opaque = {tuple(entry.split(':')) for entry in read_lines(args.opaque)}
    libraries = sorted(d for d in os.listdir(args.platform) if os.path.isdir(os.path.join(args.platform, d)))

    findings = []
    for file in model:
        findings += findings_of(file, args, editor, editor_classes, opaque, libraries)
    for finding in findings:
        print(finding)
    print('%d model files checked, %d findings' % (len(model), len(findings)))
    return 1 if findings else 0


if __name__ == '__main__':
    sys.exit(main())
