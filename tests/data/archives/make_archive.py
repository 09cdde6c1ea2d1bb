#!/usr/bin/env python3
"""Writes the test archive of a kind: python3 make_archive.py KIND OUTPUT.

Hostile kinds put a harmless entry "ok.txt" first, so that an importer that
writes before it has checked every entry leaves it behind. Every kind but
"no_codec", "unnamed" and "traversal_name" has the comment of this program's
archives, "Site#codec#UTF-8"; those two name no project or a path.
"""
import struct
import sys
import zipfile

COMMENT = b"Site#codec#UTF-8"
COMMENTS = {"no_codec": b"", "unnamed": b"#codec#UTF-8", "traversal_name": b"../../x#codec#UTF-8"}
MIB = 1 << 20


def entries_of(kind):
    """The (name, content) entries of a plain kind; None when not plain."""
    plain = {
        "traversal": [("../evil.txt", b"evil")],
        "markup_traversal": [("../<h1>evil</h1>.txt", b"evil")],
        "absolute": [("/abs.txt", b"evil")],
        "drive": [("C:/x.txt", b"evil")],
        "backslash_traversal": [("a\\..\\..\\b", b"evil")],
        "dot_part": [("a/./b.txt", b"evil")],
        "empty_part": [("a//b.txt", b"evil")],
        "control_character": [("a\x07b.txt", b"evil")],
        "eleven_entries": [("f%02d.txt" % i, b"x") for i in range(10)],
        "five_mib_of_zeros": [("zeros.bin", bytes(5 * MIB))],
        "honest": [("page.txt", b"a page")],
        "no_codec": [("Old site/index.html", b"<html></html>")],
        "unnamed": [],
        "traversal_name": [],
    }
    if kind not in plain:
        return None
    return [("ok.txt", b"ok")] + plain[kind]


def write_plain(path, kind, entries):
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as archive:
        archive.comment = COMMENTS.get(kind, COMMENT)
        for name, content in entries:
            archive.writestr(zipfile.ZipInfo(name, (2021, 5, 27, 14, 5, 8)), content,
                             compress_type=zipfile.ZIP_DEFLATED)


def write_symlink(path):
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as archive:
        archive.comment = COMMENT
        archive.writestr("ok.txt", b"ok")
        link = zipfile.ZipInfo("passwd")
        link.create_system = 3
        link.external_attr = 0o120777 << 16
        archive.writestr(link, b"/etc/passwd")


def write_lying_size(path):
    """An entry of 1000 bytes whose headers say 10."""
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as archive:
        archive.comment = COMMENT
        archive.writestr("ok.txt", b"ok")
        archive.writestr("big.txt", b"b" * 1000)
        offset = archive.getinfo("big.txt").header_offset
    data = bytearray(open(path, "rb").read())
    assert data[offset:offset + 4] == b"PK\x03\x04"
    struct.pack_into("<I", data, offset + 22, 10)
    central = data.index(b"PK\x01\x02big.txt"[:4], data.index(b"PK\x01\x02"))
    while True:
        name_length = struct.unpack_from("<H", data, central + 28)[0]
        if data[central + 46:central + 46 + name_length] == b"big.txt":
            break
        central = data.index(b"PK\x01\x02", central + 4)
    struct.pack_into("<I", data, central + 24, 10)
    open(path, "wb").write(bytes(data))


def main():
    kind, path = sys.argv[1], sys.argv[2]
    entries = entries_of(kind)
    if entries is not None:
        write_plain(path, kind, entries)
    elif kind == "symlink":
        write_symlink(path)
    elif kind == "lying_size":
        write_lying_size(path)
    else:
        sys.exit("unknown kind " + kind)


if __name__ == "__main__":
    main()
