#!/usr/bin/env python3
"""An FTP server for the tests: pyftpdlib on 127.0.0.1 at a port the system
picks, one user with full rights on a root folder, in clear or TLS only.

Prints "PORT <number>" on its standard output once it listens, then serves
until it is terminated. Its log (the sessions and every command, among them
STOR and DELE with their paths) goes to the log file.

    ftp_test_server.py ROOT USER PASSWORD LOG [--tls CERT KEY]
                       [--refuse-stor-under NAME] [--truncate-stor NAME]

--refuse-stor-under NAME: uploads under any folder named NAME are refused
with 550, for the upload-failure cases.
--truncate-stor NAME: an upload of a file named NAME is reported complete,
but the server keeps only the first half of it.
"""
import argparse
import logging
import os
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler, TLS_DTPHandler, TLS_FTPHandler
from pyftpdlib.servers import FTPServer


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('root')
    parser.add_argument('user')
    parser.add_argument('password')
    parser.add_argument('log')
    parser.add_argument('--tls', nargs=2, metavar=('CERT', 'KEY'))
    parser.add_argument('--refuse-stor-under')
    parser.add_argument('--truncate-stor')
    args = parser.parse_args()

    logging.basicConfig(filename=args.log, level=logging.DEBUG,
                        format='%(message)s')

    authorizer = DummyAuthorizer()
    authorizer.add_user(args.user, args.password, args.root, perm='elradfmwMT')

    base = TLS_FTPHandler if args.tls else FTPHandler

    class Handler(base):
        refused = args.refuse_stor_under

        def ftp_STOR(self, file, mode='w'):
            if self.refused and ('/' + self.refused + '/') in file:
                self.respond('550 Uploads are refused here.')
                return
            return super().ftp_STOR(file, mode)

        def on_file_received(self, file):
            if args.truncate_stor and os.path.basename(file) == args.truncate_stor:
                with open(file, 'r+b') as received:
                    received.truncate(os.path.getsize(file) // 2)

    class DataHandler(TLS_DTPHandler):
        # Clients such as libcurl open the data connection and start its TLS
        # handshake before they send the transfer command; pyftpdlib would
        # close a data connection that speaks before that command.
        def readable(self):
            if not self._initialized and not self.receive:
                return self._ssl_accepting or self._ssl_want_read
            return super().readable()

    Handler.authorizer = authorizer
    Handler.passive_ports = None
    if args.tls:
        Handler.certfile = args.tls[0]
        Handler.keyfile = args.tls[1]
        Handler.tls_control_required = True
        Handler.tls_data_required = True
        Handler.dtp_handler = DataHandler

    server = FTPServer(('127.0.0.1', 0), Handler)
    port = server.socket.getsockname()[1]
    sys.stdout.write('PORT %d\n' % port)
    sys.stdout.flush()
    server.serve_forever(handle_exit=True)


if __name__ == '__main__':
    main()
