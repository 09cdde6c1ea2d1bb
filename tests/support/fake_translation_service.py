#!/usr/bin/python3
"""A stand-in for a translation service's HTTP API, for the tests only.

Listens on 127.0.0.1 at a port the system picks and prints "PORT <n>" once
ready. Every request is appended to the log as one JSON line (method, path,
authorization header, body). How it answers is read from the scenario file
at each request (one word; "normal" when the file is missing):

normal      200, each text answered "<target_lang>:<text>"
forbidden   403 to every request
unavailable 503 to every request
quota       456 to translations
failure     500 to translations
notjson     200 with a body that is not JSON
wrongcount  200 with two translations for one text
oversized   200 with a body of 2 MiB
slow        the answer to a translation comes after 60 seconds; a line is
            appended to "<log>.answered" just before it is sent
hostile     200 with markup that tries to run script
"""

import json
import sys
import threading
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

SCENARIO_FILE = sys.argv[1]
LOG_FILE = sys.argv[2]
LOG_LOCK = threading.Lock()

HOSTILE_PLAIN = "</title><script>alert(1)</script>"
HOSTILE_HTML = '<img src=x onerror=alert(1)><a href="javascript:x">t</a>'


def scenario():
    try:
        with open(SCENARIO_FILE, encoding="utf-8") as f:
            return f.read().strip() or "normal"
    except OSError:
        return "normal"


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def record(self, body):
        entry = {
            "method": self.command,
            "path": self.path,
            "authorization": self.headers.get("Authorization", ""),
            "body": body.decode("utf-8", "replace"),
        }
        with LOG_LOCK, open(LOG_FILE, "a", encoding="utf-8") as log:
            log.write(json.dumps(entry) + "\n")

    def answer(self, status, body, content_type="application/json"):
        data = body if isinstance(body, bytes) else body.encode("utf-8")
        self.send_response(status)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data)

    def do_GET(self):
        self.record(b"")
        if self.path != "/v2/usage":
            self.answer(404, "{}")
        elif scenario() == "forbidden":
            self.answer(403, '{"message":"Forbidden"}')
        elif scenario() == "unavailable":
            self.answer(503, '{"message":"Service unavailable"}')
        else:
            self.answer(200, '{"character_count":0,"character_limit":500000}')

    def do_POST(self):
        length = int(self.headers.get("Content-Length", "0"))
        body = self.rfile.read(length)
        self.record(body)
        if self.path != "/v2/translate":
            self.answer(404, "{}")
            return
        mode = scenario()
        statuses = {"forbidden": 403, "quota": 456, "failure": 500, "unavailable": 503}
        if mode in statuses:
            self.answer(statuses[mode], '{"message":"refused"}')
            return
        if mode == "notjson":
            self.answer(200, "<html>not json</html>", "text/html")
            return
        if mode == "oversized":
            self.answer(200, b"[" + b" " * (2 * 1024 * 1024) + b"]")
            return
        if mode == "slow":
            time.sleep(60)
            with LOG_LOCK, open(LOG_FILE + ".answered", "a", encoding="utf-8") as answered:
                answered.write(self.path + "\n")
        request = json.loads(body.decode("utf-8"))
        target = request.get("target_lang", "")
        html = request.get("tag_handling") == "html"
        texts = []
        for text in request.get("text", []):
            if mode == "hostile":
                texts.append(HOSTILE_HTML if html else HOSTILE_PLAIN)
            else:
                texts.append(target + ":" + text)
        if mode == "wrongcount":
            texts = texts * 2
        translations = [{"detected_source_language": "FR", "text": t} for t in texts]
        self.answer(200, json.dumps({"translations": translations}))


def main():
    server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.daemon_threads = True
    print("PORT %d" % server.server_address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
