#!/usr/bin/env python3
"""An SMTP server for the tests: aiosmtpd on 127.0.0.1 at a free port,
accepting one account (login and password) over plain SMTP.

Prints "PORT <number>" on its standard output once it listens, then serves
until its standard input closes. Each mail it accepts is written as
"mail<N>.eml" into the folder; each login tried is appended to
"logins.txt" there as "<login> <password> <accepted>".

    smtp_test_server.py FOLDER LOGIN PASSWORD
"""
import os
import socket
import sys

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult, LoginPassword


def free_port():
    with socket.socket(socket.AF_INET, socket.SOCK_STREAM) as probe:
        probe.bind(('127.0.0.1', 0))
        return probe.getsockname()[1]


def main():
    folder, login, password = sys.argv[1:4]

    class Handler:
        async def handle_DATA(self, server, session, envelope):
            count = len([name for name in os.listdir(folder) if name.endswith('.eml')])
            with open(os.path.join(folder, 'mail%d.eml' % count), 'wb') as mail:
                mail.write(envelope.original_content or envelope.content)
            return '250 OK'

    def authenticator(server, session, envelope, mechanism, auth_data):
        if not isinstance(auth_data, LoginPassword):
            return AuthResult(success=False, handled=False)
        tried_login = auth_data.login.decode('utf-8', 'replace')
        tried_password = auth_data.password.decode('utf-8', 'replace')
        accepted = tried_login == login and tried_password == password
        with open(os.path.join(folder, 'logins.txt'), 'a', encoding='utf-8') as log:
            log.write('%s %s %s\n' % (tried_login, tried_password, accepted))
        return AuthResult(success=accepted)

    port = free_port()
    controller = Controller(Handler(), hostname='127.0.0.1', port=port, authenticator=authenticator,
                            auth_require_tls=False)
    controller.start()
    print('PORT %d' % port, flush=True)
    try:
        sys.stdin.read()
    finally:
        controller.stop()


if __name__ == '__main__':
    main()
