#!/usr/bin/env python3
"""An FTP server for the tests: pyftpdlib on 127.0.0.1 (or another address
of the loopback network) at a port the system picks, one user with full
rights on a root folder, in clear or TLS only.

Prints "PORT <number>" on its standard output once it listens, then serves
until it is terminated. Its log (the sessions and every command, among them
STOR and DELE with their paths) goes to the log file.

Beside the command log, it logs "RENAMED <from> TO <to>" for each rename
and "DELETED <path>" for each removal it carried out, paths on its disk, and
"PASSWORD RECEIVED <password>" for each password a client sent, so that a
test sees which password reached which server.

    ftp_test_server.py ROOT USER PASSWORD LOG [--tls CERT KEY] [--host ADDRESS] [--port N]
                       [--refuse-stor-under NAME] [--full-disk-under NAME]
                       [--truncate-stor-under NAME] [--cut-stor-under NAME COUNT]
                       [--hold-stor-under NAME] [--refuse-rename]
                       [--full-after COUNT] [--snapshot-into FOLDER]

A folder NAME may hold "/" (a folder path ending so). Uploads are told
apart by their folder: a client names an upload after the file only once it
renames it.

--host ADDRESS: listens on that address of the loopback network instead of
127.0.0.1.
--port N: listens on that port instead of one the system picks; while the
port is taken (a server on it just stopped and not yet gone), binding is
tried again for up to 20 seconds.
--refuse-stor-under NAME: uploads under any folder named NAME are refused
with 550, for the upload-failure cases.
--full-disk-under NAME: uploads under any folder named NAME are refused
with 452 (no room left).
--truncate-stor-under NAME: the first upload under a folder named NAME is
reported complete, but the server keeps only the first half of it.
--cut-stor-under NAME COUNT: the COUNT-th upload under a folder named NAME
loses its data connection mid-file: the server keeps what came, closes the
connection and answers 426.
--hold-stor-under NAME: the first upload under a folder named NAME is held:
the server keeps its first chunk, logs "HELD <path>" and reads no more of
it, so that the client waits until it is stopped.
--refuse-rename: renames are refused with 550.
--full-after COUNT: a session completes COUNT uploads; its later uploads are
refused with 452 (no room left), as on a server whose quota fills up, until
the next session.
--snapshot-into FOLDER: after each change of the files under the root (an
upload complete, a rename, a removal), the server keeps the root as it then
is in a new folder of FOLDER, numbered from 00001 in order, its files hard
links to those of the root, so that a test can look at every state the
clients left the root in. Meant for clients that upload under a temporary
name and rename it into place: a file written over in place would change in
the earlier snapshots too.
"""
import argparse
import errno
import logging
import os
import sys
import time

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import DTPHandler, FTPHandler, TLS_DTPHandler, TLS_FTPHandler
from pyftpdlib.ioloop import RetryError
from pyftpdlib.servers import FTPServer

# How long a port given is tried while it is taken, in seconds.
TAKEN_PORT_DEADLINE_S = 20


def address_in_use(error):
    """Whether the bind failed on a taken address (pyftpdlib wraps the
    error of the last address it tried)."""
    cause = error.args[0] if error.args and isinstance(error.args[0], OSError) else error
    return cause.errno == errno.EADDRINUSE


def listening_server(address, handler):
    """The server listening at the address; a port given that is taken is
    tried again until the deadline."""
    give_up = time.monotonic() + TAKEN_PORT_DEADLINE_S
    while True:
        try:
            return FTPServer(address, handler)
        except OSError as error:
            if not address_in_use(error) or address[1] == 0 or time.monotonic() > give_up:
                raise
        time.sleep(0.1)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('root')
    parser.add_argument('user')
    parser.add_argument('password')
    parser.add_argument('log')
    parser.add_argument('--tls', nargs=2, metavar=('CERT', 'KEY'))
    parser.add_argument('--host', default='127.0.0.1')
    parser.add_argument('--port', type=int, default=0)
    parser.add_argument('--refuse-stor-under')
    parser.add_argument('--full-disk-under')
    parser.add_argument('--truncate-stor-under')
    parser.add_argument('--cut-stor-under', nargs=2, metavar=('NAME', 'COUNT'))
    parser.add_argument('--hold-stor-under')
    parser.add_argument('--refuse-rename', action='store_true')
    parser.add_argument('--full-after', type=int)
    parser.add_argument('--snapshot-into')
    args = parser.parse_args()

    logging.basicConfig(filename=args.log, level=logging.DEBUG,
                        format='%(message)s')

    authorizer = DummyAuthorizer()
    authorizer.add_user(args.user, args.password, args.root, perm='elradfmwMT')

    base = TLS_FTPHandler if args.tls else FTPHandler

    seen = {'cut': 0, 'truncated': 0, 'held': 0}

    def under(folder, file):
        return folder and ('/' + folder + '/') in file

    def snapshot():
        """Keeps the root as it is now in the next folder of snapshots."""
        if not args.snapshot_into:
            return
        os.makedirs(args.snapshot_into, exist_ok=True)
        number = len(os.listdir(args.snapshot_into)) + 1
        target = os.path.join(args.snapshot_into, '%05d' % number)
        for folder, _, files in os.walk(args.root):
            place = os.path.join(target, os.path.relpath(folder, args.root))
            os.makedirs(place, exist_ok=True)
            for name in files:
                os.link(os.path.join(folder, name), os.path.join(place, name))

    def counted(key, folder, file):
        """How many uploads under the folder were seen so far, this one
        included; 0 when it is not under the folder."""
        if not under(folder, file):
            return 0
        seen[key] += 1
        return seen[key]

    class Handler(base):
        # Whether the current upload loses its data connection, is kept in
        # half, is held.
        cut_this_upload = False
        truncate_this_upload = False
        hold_this_upload = False
        # The uploads this session completed.
        uploads_completed = 0

        def ftp_PASS(self, line):
            self.log('PASSWORD RECEIVED %s' % line)
            return super().ftp_PASS(line)

        def ftp_STOR(self, file, mode='w'):
            if under(args.refuse_stor_under, file):
                self.respond('550 Uploads are refused here.')
                return
            full = args.full_after is not None and self.uploads_completed >= args.full_after
            if full or under(args.full_disk_under, file):
                self.respond('452 Insufficient storage space.')
                return
            cut = args.cut_stor_under
            self.cut_this_upload = bool(cut) and counted('cut', cut[0], file) == int(cut[1])
            self.truncate_this_upload = counted('truncated', args.truncate_stor_under, file) == 1
            self.hold_this_upload = counted('held', args.hold_stor_under, file) == 1
            return super().ftp_STOR(file, mode)

        def ftp_RNFR(self, path):
            if args.refuse_rename:
                self.respond('550 Renaming is not allowed here.')
                return
            return super().ftp_RNFR(path)

        def ftp_RNTO(self, path):
            renamed = super().ftp_RNTO(path)
            if renamed:
                self.log('RENAMED %s TO %s' % renamed)
                snapshot()
            return renamed

        def ftp_DELE(self, path):
            removed = super().ftp_DELE(path)
            if removed:
                self.log('DELETED %s' % removed)
                snapshot()
            return removed

        def on_file_received(self, file):
            self.uploads_completed += 1
            if self.truncate_this_upload:
                self.truncate_this_upload = False
                with open(file, 'r+b') as received:
                    received.truncate(os.path.getsize(file) // 2)
            snapshot()

    class CuttingData:
        # Keeps half of the first chunk of an upload to cut, then drops the
        # connection as a failing network would; keeps the first chunk of an
        # upload to hold, then stops reading it.
        def recv(self, size):
            chunk = super().recv(size)
            if self.cmd_channel.hold_this_upload and chunk:
                self.cmd_channel.hold_this_upload = False
                self.file_obj.write(chunk)
                self.file_obj.flush()
                self.del_channel()
                self.cmd_channel.log('HELD %s' % self.file_obj.name)
                raise RetryError
            if not self.cmd_channel.cut_this_upload or not chunk:
                return chunk
            self.cmd_channel.cut_this_upload = False
            self.file_obj.write(chunk[:len(chunk) // 2])
            self._resp = ('426 Connection closed; transfer aborted.', logging.warning)
            raise OSError('data connection cut by the test server')

    class PlainDataHandler(CuttingData, DTPHandler):
        pass

    class DataHandler(CuttingData, TLS_DTPHandler):
        # Clients such as libcurl open the data connection and start its TLS
        # handshake before they send the transfer command; pyftpdlib would
        # close a data connection that speaks before that command.
        def readable(self):
            if not self._initialized and not self.receive:
                return self._ssl_accepting or self._ssl_want_read
            return super().readable()

    Handler.authorizer = authorizer
    Handler.passive_ports = None
    Handler.dtp_handler = PlainDataHandler
    if args.tls:
        Handler.certfile = args.tls[0]
        Handler.keyfile = args.tls[1]
        Handler.tls_control_required = True
        Handler.tls_data_required = True
        Handler.dtp_handler = DataHandler

    server = listening_server((args.host, args.port), Handler)
    port = server.socket.getsockname()[1]
    sys.stdout.write('PORT %d\n' % port)
    sys.stdout.flush()
    server.serve_forever(handle_exit=True)


if __name__ == '__main__':
    main()
