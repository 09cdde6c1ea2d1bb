#!/usr/bin/env python3
"""An FTP server for the tests: pyftpdlib on 127.0.0.1 at a port the system
picks, one user with full rights on a root folder, in clear or TLS only.

Prints "PORT <number>" on its standard output once it listens, then serves
until it is terminated. Its log (the sessions and every command, among them
STOR and DELE with their paths) goes to the log file.

Beside the command log, it logs "RENAMED <from> TO <to>" for each rename
and "DELETED <path>" for each removal it carried out, paths on its disk.

    ftp_test_server.py ROOT USER PASSWORD LOG [--tls CERT KEY] [--port N]
                       [--refuse-stor-under NAME] [--full-disk-under NAME]
                       [--truncate-stor NAME] [--cut-stor NAME COUNT]
                       [--refuse-rename]

--port N: listens on that port instead of one the system picks.
--refuse-stor-under NAME: uploads under any folder named NAME are refused
with 550, for the upload-failure cases.
--full-disk-under NAME: uploads under any folder named NAME are refused
with 452 (no room left).
--truncate-stor NAME: an upload of a file whose name ends with NAME is
reported complete, but the server keeps only the first half of it.
--cut-stor NAME COUNT: the COUNT-th upload of a file whose name ends with
NAME loses its data connection mid-file: the server keeps what came, closes
the connection and answers 426.
--refuse-rename: renames are refused with 550.
"""
import argparse
import logging
import os
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import DTPHandler, FTPHandler, TLS_DTPHandler, TLS_FTPHandler
from pyftpdlib.servers import FTPServer


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('root')
    parser.add_argument('user')
    parser.add_argument('password')
    parser.add_argument('log')
    parser.add_argument('--tls', nargs=2, metavar=('CERT', 'KEY'))
    parser.add_argument('--port', type=int, default=0)
    parser.add_argument('--refuse-stor-under')
    parser.add_argument('--full-disk-under')
    parser.add_argument('--truncate-stor')
    parser.add_argument('--cut-stor', nargs=2, metavar=('NAME', 'COUNT'))
    parser.add_argument('--refuse-rename', action='store_true')
    args = parser.parse_args()

    logging.basicConfig(filename=args.log, level=logging.DEBUG,
                        format='%(message)s')

    authorizer = DummyAuthorizer()
    authorizer.add_user(args.user, args.password, args.root, perm='elradfmwMT')

    base = TLS_FTPHandler if args.tls else FTPHandler

    cut_uploads = {'seen': 0}

    def under(folder, file):
        return folder and ('/' + folder + '/') in file

    class Handler(base):
        # Whether the current upload loses its data connection.
        cut_this_upload = False

        def ftp_STOR(self, file, mode='w'):
            if under(args.refuse_stor_under, file):
                self.respond('550 Uploads are refused here.')
                return
            if under(args.full_disk_under, file):
                self.respond('452 Insufficient storage space.')
                return
            self.cut_this_upload = False
            if args.cut_stor and file.endswith(args.cut_stor[0]):
                cut_uploads['seen'] += 1
                self.cut_this_upload = cut_uploads['seen'] == int(args.cut_stor[1])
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
            return renamed

        def ftp_DELE(self, path):
            removed = super().ftp_DELE(path)
            if removed:
                self.log('DELETED %s' % removed)
            return removed

        def on_file_received(self, file):
            if args.truncate_stor and file.endswith(args.truncate_stor):
                with open(file, 'r+b') as received:
                    received.truncate(os.path.getsize(file) // 2)

    class CuttingData:
        # Keeps half of the first chunk of an upload to cut, then drops the
        # connection as a failing network would.
        def recv(self, size):
            chunk = super().recv(size)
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

    server = FTPServer(('127.0.0.1', args.port), Handler)
    port = server.socket.getsockname()[1]
    sys.stdout.write('PORT %d\n' % port)
    sys.stdout.flush()
    server.serve_forever(handle_exit=True)


if __name__ == '__main__':
    main()
